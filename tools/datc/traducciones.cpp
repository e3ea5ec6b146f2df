// Whatever one language translates, the others translate too: a student of
// Galician should not meet a Castilian line that the Basque student reads in
// Basque. Each language folder is compared with the others and with the
// Castilian sources, file by file, line by line, row by row and block by block.
// A language whose folder does not exist yet is left out. What is left
// untranslated on purpose is listed in traducciones_compartidas.tsv with the
// reason.
#include <algorithm>
#include <map>
#include <set>

#include "estado.h"

namespace datc {

namespace {

constexpr const char* kCompartidas = "traducciones_compartidas.tsv";

// Words, not just codes, figures or the "-" of an unused text slot.
bool TieneTexto(const std::string& l) {
    return std::any_of(l.begin(), l.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x80 || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
    });
}

struct Tabla {
    std::vector<std::string> cabecera;
    std::map<std::string, std::pair<int, std::vector<std::string>>> filas;  // key -> line, cells
};

Tabla LeerTabla(const std::vector<std::string>& lineas) {
    Tabla t;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const auto& l = lineas[i];
        if (Recortar(l).empty() || l[0] == '#') continue;
        auto celdas = Partir(l, '\t');
        for (auto& c : celdas) c = Recortar(c);
        if (t.cabecera.empty()) t.cabecera = celdas;
        else if (!celdas.empty()) t.filas.emplace(celdas[0], std::make_pair(static_cast<int>(i + 1), celdas));
    }
    return t;
}

std::string Celda(const Tabla& t, const std::vector<std::string>& fila, const std::string& columna) {
    const auto it = std::find(t.cabecera.begin(), t.cabecera.end(), columna);
    const auto k = static_cast<std::size_t>(it - t.cabecera.begin());
    return it == t.cabecera.end() || k >= fila.size() ? std::string() : fila[k];
}

// Block file: "== key" lines, then the block's lines.
std::map<std::string, std::pair<int, bool>> LeerBloques(const std::vector<std::string>& lineas) {
    std::map<std::string, std::pair<int, bool>> b;  // key -> header line, has words
    std::pair<int, bool>* actual = nullptr;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        if (lineas[i].rfind("==", 0) == 0) {
            actual = &b[Recortar(lineas[i].substr(2))];
            *actual = {static_cast<int>(i + 1), false};
        } else if (actual && lineas[i].rfind("#", 0) != 0 && TieneTexto(lineas[i])) {
            actual->second = true;
        }
    }
    return b;
}

}  // namespace

void Compilador::Estado::traducciones() {
    std::vector<std::string> idiomas;
    for (const char* i : kIdiomas)
        if (*i && fs::is_directory(fuentes / i)) idiomas.emplace_back(i);
    if (idiomas.empty()) return;

    // The findings, each under its file and its line or key, so that the list
    // of what is shared on purpose can excuse it.
    struct Hallazgo {
        std::string fichero, donde, texto;
        int fila;
    };
    std::vector<Hallazgo> hallados;
    auto hallar = [&](const std::string& f, const std::string& donde, int fila, const std::string& t) {
        hallados.push_back({f, donde, t, fila});
    };

    std::set<std::string> nombres;
    for (const auto& i : idiomas)
        for (const auto& e : fs::directory_iterator(fuentes / i))
            if (e.is_regular_file()) nombres.insert(e.path().filename().string());

    for (const auto& n : nombres) {
        std::vector<std::string> con;  // the languages that have the file
        for (const auto& i : idiomas)
            if (existe(i + n)) con.push_back(i);
        for (const auto& i : idiomas)
            if (!existe(i + n)) hallar(i + n, "", 0, "missing: " + con.front() + n + " is translated");
        const bool tabla = n.ends_with(".tsv");
        if (!tabla && !n.ends_with(".txt")) continue;

        std::map<std::string, std::vector<std::string>> lineas;  // "" the Castilian
        if (existe(n)) lineas[""] = leerLineas(n);
        for (const auto& i : con) lineas[i] = leerLineas(i + n);
        const auto& cast = lineas[""];

        if (tabla) {
            std::map<std::string, Tabla> t;
            for (const auto& [i, v] : lineas) t[i] = LeerTabla(v);
            std::set<std::string> claves;
            for (const auto& i : con)
                for (const auto& [k, f] : t[i].filas) claves.insert(k);
            for (const auto& k : claves) {
                bool falta = false;
                for (const auto& i : con)
                    if (!t[i].filas.count(k)) {
                        hallar(i + n, k, 0, "no row \"" + k + "\": another language translates it");
                        falta = true;
                    }
                if (falta) continue;
                for (std::size_t c = 1; c < t[con.front()].cabecera.size(); ++c) {
                    const std::string col = t[con.front()].cabecera[c];
                    bool alguno = false;
                    for (const auto& [i, tt] : t)
                        if (auto it = tt.filas.find(k); it != tt.filas.end()) alguno |= TieneTexto(Celda(tt, it->second.second, col));
                    if (!alguno) continue;
                    for (const auto& i : con) {
                        const auto& [fila, celdas] = t[i].filas.at(k);
                        if (!TieneTexto(Celda(t[i], celdas, col)))
                            hallar(i + n, k, fila, col + " of \"" + k + "\" is not translated: another language has it");
                    }
                }
            }
            continue;
        }

        const bool bloques = std::any_of(cast.begin(), cast.end(), [](const std::string& l) { return l.rfind("==", 0) == 0; });
        if (bloques) {
            std::map<std::string, std::map<std::string, std::pair<int, bool>>> b;
            for (const auto& [i, v] : lineas) b[i] = LeerBloques(v);
            std::set<std::string> claves;
            for (const auto& i : con)
                for (const auto& [k, x] : b[i]) claves.insert(k);
            for (const auto& k : claves) {
                bool alguno = false;
                for (const auto& [i, bb] : b)
                    if (auto it = bb.find(k); it != bb.end()) alguno |= it->second.second;
                for (const auto& i : con) {
                    const auto it = b[i].find(k);
                    if (it == b[i].end()) {
                        hallar(i + n, k, 0, "no block \"" + k + "\": another language translates it");
                    } else if (alguno && !it->second.second) {
                        hallar(i + n, k, it->second.first, "block \"" + k + "\" is empty: another language has its text");
                    }
                }
            }
            continue;
        }

        // A line file: line N of every language is the same text.
        std::size_t largo = 0;
        for (const auto& [i, v] : lineas) largo = std::max(largo, v.size());
        for (std::size_t k = 0; k < largo; ++k) {
            bool alguno = false;
            for (const auto& [i, v] : lineas) alguno |= k < v.size() && TieneTexto(v[k]);
            if (!alguno) continue;
            for (const auto& i : con) {
                const auto& v = lineas[i];
                if (k < v.size() && !TieneTexto(v[k]))
                    hallar(i + n, std::to_string(k + 1), static_cast<int>(k + 1),
                           "line " + std::to_string(k + 1) + " has no text: another language translates it");
            }
        }
    }

    // What is shared on purpose: file, line or key, and why.
    std::map<std::pair<std::string, std::string>, bool> compartidas;  // -> used
    if (existe(kCompartidas)) {
        Tsv t = leerTsv(kCompartidas, {"fichero", "linea", "motivo"});
        for (const auto& f : t.filas) {
            if (t.get(f, "motivo").empty())
                error(kCompartidas, f.linea, "TR-4", "every entry says why the text is shared");
            compartidas[{t.get(f, "fichero"), t.get(f, "linea")}] = false;
        }
    }
    for (const auto& h : hallados) {
        const auto it = compartidas.find({h.fichero, h.donde});
        if (it != compartidas.end()) {
            it->second = true;
            continue;
        }
        const std::string regla = h.donde.empty() ? "TR-1" : h.fila == 0 ? "TR-3" : "TR-2";
        error(h.fichero, h.fila, regla, h.texto + " (or list it in " + kCompartidas + " with the reason)");
    }
    for (const auto& [clave, usada] : compartidas)
        if (!usada)
            aviso(kCompartidas, 0, "TR-4", clave.first + " " + clave.second + " is translated everywhere: the entry can go");
}

}  // namespace datc
