// The towns of the place lists against the municipality names of the map
// data: short forms are expected (the label holds 17 characters), misspellings
// are not.
#include "estado.h"

#include <algorithm>

namespace datc {

namespace {

// Only bytes A-Z are lowered; every other byte, such as those of an accented capital, is left
// unchanged.
std::string Minusculas(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Words split at blanks and at the given separators.
std::vector<std::string> Palabras(const std::string& s, const std::string& separadores) {
    std::vector<std::string> v;
    std::string w;
    // Runs of separators produce no empty words: "a--b" with "-" gives "a" and "b".
    for (char c : s) {
        if (c == ' ' || separadores.find(c) != std::string::npos) {
            if (!w.empty()) v.push_back(w);
            w.clear();
        } else {
            w.push_back(c);
        }
    }
    if (!w.empty()) v.push_back(w);
    return v;
}

// A label's words, initials apart: "S.M." is "S." and "M.".
std::vector<std::string> PalabrasEtiqueta(const std::string& s) {
    // Words are split at blanks and hyphens, then cut after each dot, keeping the dot: "s.m.de"
    // gives "s.", "m." and "de". Abrevia relies on that final dot.
    std::vector<std::string> v;
    for (const auto& w : Palabras(s, "-")) {
        std::size_t desde = 0;
        for (std::size_t p = w.find('.'); p != std::string::npos; p = w.find('.', desde)) {
            v.push_back(w.substr(desde, p + 1 - desde));
            desde = p + 1;
        }
        if (desde < w.size()) v.push_back(w.substr(desde));
    }
    return v;
}

// Words are compared after lower-casing, so only lower-case particles match.
bool Particula(const std::string& w) {
    static const std::set<std::string> p = {"de", "del", "la", "las", "los", "el", "les", "els", "i", "y", "e"};
    return p.count(w) > 0;
}

// "Sta." abbreviates "santa": same first letter, its letters in order.
bool Abrevia(const std::string& a, const std::string& w, bool ultimaCortada) {
    // "sta." matches "santa" because the name is longer, starts with s, and contains s, t, a in
    // order. "sta." against "sta" fails, since the name must be longer. A word without a dot can
    // match only as a prefix of the name word, and only when the label's cut last word is being
    // tried: "valdemor" matches "valdemoro".
    if (a == w) return true;
    if (a.size() > 1 && a.back() == '.') {
        const std::string raiz = a.substr(0, a.size() - 1);
        if (w.size() <= raiz.size() || w[0] != raiz[0]) return false;
        std::size_t j = 0;
        for (char c : w)
            if (j < raiz.size() && c == raiz[j]) ++j;
        return j == raiz.size();
    }
    return ultimaCortada && w.rfind(a, 0) == 0;
}

// Matches label words from i against name words from j. Particles in the name may be skipped:
// "villanueva pardillo" names "villanueva del pardillo". At the label's end, the name must be
// finished, the label cut, or the next name word a particle.
bool Casar(const std::vector<std::string>& e, std::size_t i, const std::vector<std::string>& n, std::size_t j,
           bool cortada) {
    if (i == e.size()) return j == n.size() || cortada || Particula(n[j]);
    if (j == n.size()) return false;
    if (Abrevia(e[i], n[j], cortada && i + 1 == e.size()) && Casar(e, i + 1, n, j + 1, cortada)) return true;
    return Particula(n[j]) && Casar(e, i, n, j + 1, cortada);
}

// The forms a municipality goes by: "Donostia/San Sebastián", "Donostia", "San Sebastián".
std::vector<std::string> Formas(const std::string& nombre) {
    // The whole name is always the first form. Each slash part is added unless it equals the whole
    // name, and a hyphenated part also adds its pieces: "Vitoria-Gasteiz" gives "Vitoria" and
    // "Gasteiz".
    std::vector<std::string> v{nombre};
    for (const auto& parte : Partir(nombre, '/')) {
        const auto t = Recortar(parte);
        if (t != nombre) v.push_back(t);
        if (t.find('-') != std::string::npos)
            for (const auto& p : Partir(t, '-')) v.push_back(Recortar(p));
    }
    return v;
}

// A municipality's forms, lower-cased and split into words once: the place
// lists are checked against thousands of names.
struct Municipio {
    // Each pair is a lower-cased form and its words, split at blanks, '-' and '/'.
    std::vector<std::pair<std::string, std::vector<std::string>>> formas;
    explicit Municipio(const std::string& nombre) {
        for (const auto& forma : Formas(nombre)) {
            std::string f = Minusculas(forma);
            auto palabras = Palabras(f, "-/");
            formas.emplace_back(std::move(f), std::move(palabras));
        }
    }
};

struct Etiqueta {
    std::string texto;
    std::vector<std::string> palabras;
    bool cortada;
    explicit Etiqueta(const std::string& etiqueta)
        : texto(Minusculas(Recortar(etiqueta))),
          palabras(PalabrasEtiqueta(texto)),
          // A label that fills (or nearly fills, its last blank dropped) its columns was cut.
          cortada(globales::ContarCaracteres(etiqueta) >= 16) {}
};

// An exact lower-cased match is tried first, then a word-by-word match on each form. An empty
// label names nothing.
bool Nombra(const Etiqueta& e, const Municipio& m) {
    if (e.texto.empty()) return false;
    for (const auto& [f, palabras] : m.formas) {
        if (f == e.texto) return true;
        if (Casar(e.palabras, 0, palabras, 0, e.cortada)) return true;
    }
    return false;
}

}  // namespace

bool EtiquetaDeMunicipio(const std::string& etiqueta, const std::string& nombre) {
    return Nombra(Etiqueta(etiqueta), Municipio(nombre));
}

// Names come from municipios.tsv and the zonas rows. Exact forms keep their case and are compared
// with the raw label. Every other label is matched word by word.
void Compilador::Estado::localidades(const Tsv& lu, const Tsv& zonas) {
    const std::string fm = "municipios.tsv", fa = "localidades_aceptadas.tsv";
    // Without municipios.tsv, no label is checked, not even against the zonas districts.
    if (!existe(fm)) {
        aviso(fm, 0, "PL-7", "missing: the towns of " + lu.nombre + " are not checked");
        return;
    }
    Tsv mu = leerTsv(fm, {"ine", "nombre"});
    std::set<std::string> codigos, exactos;
    std::vector<std::string> nombres;
    for (const auto& f : mu.filas) {
        codigos.insert(mu.get(f, "ine"));
        nombres.push_back(mu.get(f, "nombre"));
    }
    for (const auto& f : zonas.filas) nombres.push_back(zonas.get(f, "nombre"));
    for (const auto& n : nombres)
        for (const auto& forma : Formas(n)) exactos.insert(forma);
    if (existe(fa)) {
        Tsv ac = leerTsv(fa, {"localidad", "ine"});
        for (const auto& f : ac.filas) {
            // An unknown ine code only warns; its localidad is still accepted.
            if (!codigos.count(ac.get(f, "ine")))
                aviso(fa, f.linea, "PL-7", "ine \"" + ac.get(f, "ine") + "\" is no municipality code of " + fm);
            exactos.insert(ac.get(f, "localidad"));
        }
    }
    std::vector<Municipio> municipios;
    municipios.reserve(nombres.size());
    for (const auto& n : nombres) municipios.emplace_back(n);
    std::set<std::string> vistas;
    for (const auto& f : lu.filas) {
        const auto l = lu.get(f, "localidad");
        // Empty, exact and repeated labels are skipped, so each distinct label warns once, at its
        // first line.
        if (l.empty() || exactos.count(l) || !vistas.insert(l).second) continue;
        const Etiqueta e(l);
        // Each remaining label is compared with every municipality and district.
        if (std::none_of(municipios.begin(), municipios.end(), [&](const Municipio& m) { return Nombra(e, m); }))
            aviso(lu.nombre, f.linea, "PL-7", "localidad \"" + l + "\" is no municipality of " + fm +
                                                  " nor a short form of one, no district of zonas_madrid.tsv and not in " + fa);
    }
}

}  // namespace datc
