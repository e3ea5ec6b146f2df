/*
 * Turns the catalogue (`g::Cat()`) and the ticked item numbers into the advice questionnaire's
 * rows and lines, without touching any component. `ListasDeParte` reads, for each part, the item
 * numbers that count for each itinerary. `Puntuar` scores the ticks against those lists, `Medias`
 * averages the two parts, and `Clasificar` sorts the scores into ranked lines. `PorqueDe` and
 * `LineasPorque` explain one itinerary's score. The study lists and the two report pages feed
 * `Fichero`, which joins them into the saved text. Itineraries are counted from 1, and entry 0 of
 * every per-itinerary array stays unused.
 */
#include "formconsejo_filas.h"

#include <algorithm>
#include <cstdio>

#include "catalogo.h"
#include "globales.h"
#include "textos.h"

namespace consejo {

namespace g = globales;

namespace {
// Wraps `g::Texto` in a `std::string` so that texts can be joined with `+`.
std::string T(int n) { return std::string(g::Texto(n)); }
}  // namespace

Listas ListasDeParte(Parte p) {
    Listas l;
    // The part's value is the index of its block (`Cualidades` 0, `Intereses` 1). Each character
    // of entries 1..kItinerarios is one item number, read through `unsigned char` so that it stays
    // within 0..255.
    const auto& bloque = g::Cat().datgrub.b[static_cast<std::size_t>(p)];
    for (int it = 1; it <= kItinerarios; ++it)
        for (char c : bloque[static_cast<std::size_t>(it)].vista())
            l[static_cast<std::size_t>(it)].push_back(static_cast<unsigned char>(c));
    return l;
}

void MarcarCualidad(std::vector<bool>& marcas, int i) {
    // An index outside the flags is ignored, so nothing toggles and nothing is forced.
    if (i < 0 || i >= static_cast<int>(marcas.size())) return;
    marcas[static_cast<std::size_t>(i)] = !marcas[static_cast<std::size_t>(i)];
    // `k` is at most 4 here, so only the upper bound needs checking.
    auto forzar = [&marcas](int k) {
        if (k < static_cast<int>(marcas.size())) marcas[static_cast<std::size_t>(k)] = true;
    };
    switch (i) {
    case 2: forzar(0), forzar(1); break;
    case 1: forzar(0); break;
    case 5: forzar(3), forzar(4); break;
    case 4: forzar(3); break;
    default: break;
    }
}

// Example: a list of 4 items with 2 ticked scores 10 * 2.01 / 4 = 5.025. With no hits, a 4-item
// list scores 0.025 and a 10-item list scores 0.01. Entries beyond g stay 0.
std::array<double, kItinerarios + 1> Puntuar(const std::vector<int>& elegidos, const Listas& listas, int g) {
    std::array<double, kItinerarios + 1> p{};
    for (int it = 1; it <= std::min(g, kItinerarios); ++it) {
        const auto& l = listas[static_cast<std::size_t>(it)];
        // An empty list would divide by zero: it scores nothing instead.
        if (l.empty()) continue;
        int aciertos = 0;
        for (int c : l)
            if (std::find(elegidos.begin(), elegidos.end(), c) != elegidos.end()) ++aciertos;
        p[static_cast<std::size_t>(it)] = 10.0 * (aciertos + 0.01) / static_cast<double>(l.size());
    }
    return p;
}

std::array<double, kItinerarios + 1> Medias(const std::array<double, kItinerarios + 1>& a,
                                            const std::array<double, kItinerarios + 1>& b, int g) {
    std::array<double, kItinerarios + 1> m{};
    // Only entries 1..min(g, kItinerarios) are averaged; the rest stay 0.
    for (int it = 1; it <= std::min(g, kItinerarios); ++it)
        m[static_cast<std::size_t>(it)] = (a[static_cast<std::size_t>(it)] + b[static_cast<std::size_t>(it)]) / 2;
    return m;
}

std::string LineaResultado(std::string_view nombre, double puntos) {
    char cifra[16];
    // Width 4 with one decimal: 7.5 gives " 7.5" and 10 gives "10.0".
    std::snprintf(cifra, sizeof cifra, "%4.1f", puntos);
    // The 15 blanks keep a gap before the score whenever the name is shorter than 35 characters;
    // the result is then fitted to 50.
    return g::AjustarAncho(std::string(nombre) + std::string(15, ' '), 50) + cifra;
}

// Capped at kItinerarios even when the catalogue holds more lines.
int NumItinerarios() { return std::min(kItinerarios, g::Cat().itinerar.cuenta); }

std::string NombreItinerario(int it) {
    // An out-of-range itinerary yields an empty name, so `Clasificar` still produces a line for
    // it.
    if (it < 1 || it > NumItinerarios()) return {};
    return g::Recortar(g::Cat().itinerar.linea(it));
}

Ranking Clasificar(const std::array<double, kItinerarios + 1>& puntos, int g) {
    Ranking r;
    const int n = std::min(g, kItinerarios);
    for (int it = 1; it <= n; ++it) {
        r.orden.push_back(it);
        r.puntos.push_back(puntos[static_cast<std::size_t>(it)]);
        r.lineas.push_back(LineaResultado(NombreItinerario(it), puntos[static_cast<std::size_t>(it)]));
    }
    // Exchange sort, best first: only a strictly smaller score moves down.
    for (int p = 1; p < n; ++p)
        for (int j = n - 1; j >= p; --j) {
            const auto a = static_cast<std::size_t>(j - 1), b = static_cast<std::size_t>(j);
            // All three vectors swap together, so each row's itinerary, score and line stay
            // aligned.
            if (r.puntos[a] < r.puntos[b]) {
                std::swap(r.puntos[a], r.puntos[b]);
                std::swap(r.lineas[a], r.lineas[b]);
                std::swap(r.orden[a], r.orden[b]);
            }
        }
    return r;
}

namespace {
// A heading followed by 12 blanks, cut to 60 characters.
std::string Cabecera(int slot) { return g::QuitarBlancosFinales(g::AjustarAncho(T(slot) + std::string(12, ' '), 60)); }

std::vector<std::string> Grados(int it) {
    std::vector<std::string> v;
    const auto& c = g::Cat();
    // A degree belongs to the itinerary when field 3 or field 4 of it matches; degrees keep
    // catalogue order.
    for (int d = 1; d <= c.carreran.cuenta; ++d)
        if (g::CampoGrado(d, 3) == it || g::CampoGrado(d, 4) == it) v.push_back(g::NombreGrado(d));
    return v;
}

std::vector<std::string> TitulosGs(int it) {
    std::vector<std::string> v;
    const auto& c = g::Cat();
    for (int t = 1; t <= c.fp.cuenta; ++t)
        for (int e = 1; e <= 4; ++e) {
            // Each FP title has four itinerary slots, and a zero slot never matches, not even for
            // it = 0.
            const int x = c.datfps.r.en(static_cast<std::size_t>(t), static_cast<std::size_t>(e));
            if (x != 0 && x == it) v.push_back(g::Recortar(g::CortarLetras(c.fp.linea(t), 60)));
        }
    return v;
}

// Itinerary 11 has the artistic studies where the FP heading would be.
std::vector<std::string> CabeceraFp(int it) {
    if (it == 11) return {T(txt::TambienPuedesEstudiar), "", T(txt::EnsenanzasArtisticasSuperiores), T(txt::CiclosArtesPlasticas), T(txt::MusicaDanzaArteDramatico)};
    return {Cabecera(txt::CiclosGradoSuperior)};
}
}  // namespace

std::vector<std::string> EstudiosDelItinerario(int it) {
    // The layout is: the name, a blank line, the degrees heading, the degrees, a blank line, the
    // FP heading (or the artistic block), then the GS titles.
    std::vector<std::string> v{NombreItinerario(it), "", Cabecera(txt::GradosUniversitariosConsejo)};
    for (auto& s : Grados(it)) v.push_back(s);
    v.push_back("");
    for (auto& s : CabeceraFp(it)) v.push_back(s);
    for (auto& s : TitulosGs(it)) v.push_back(s);
    return v;
}

Porque PorqueDe(int it, const std::vector<int>& elegidos, const Listas& listas,
                const std::vector<std::string>& textos) {
    Porque p;
    // An out-of-range itinerary returns a total of 0 and two empty lists.
    if (it < 1 || it > kItinerarios) return p;
    const auto& l = listas[static_cast<std::size_t>(it)];
    p.total = static_cast<int>(l.size());
    for (int c : l) {
        // Item c is 1-based, so its text is entry c - 1; an item with no text shows as its number.
        const std::string texto = c >= 1 && c <= static_cast<int>(textos.size())
                                      ? g::Recortar(textos[static_cast<std::size_t>(c - 1)])
                                      : std::to_string(c);
        const bool marcado = std::find(elegidos.begin(), elegidos.end(), c) != elegidos.end();
        (marcado ? p.contaron : p.faltaron).push_back(texto);
    }
    return p;
}

std::vector<std::string> LineasPorque(const std::string& cabecera, const Porque& p) {
    // E.g. 3 counted out of 8 gives "<heading>: 3 / 8".
    std::vector<std::string> v{cabecera + ": " + std::to_string(p.contaron.size()) + " / " +
                               std::to_string(p.total)};
    for (const auto& s : p.contaron) v.push_back(" + " + s);
    for (const auto& s : p.faltaron) v.push_back(" - " + s);
    return v;
}

Informe PrimeraPagina(const Entrada& e) {
    Informe inf;
    inf.titulo = T(txt::InformeDe) + e.nombre;
    auto& l = inf.lineas;
    auto bloque = [&](int espacios, int slot, const std::vector<std::string>& filas) {
        l.push_back(std::string(static_cast<std::size_t>(espacios), ' ') + T(slot));
        // The size after the push is the heading's 1-based line number.
        inf.negritas.push_back(static_cast<int>(l.size()));
        l.push_back("");
        for (const auto& f : filas) l.push_back(std::string(8, ' ') + f);
    };
    l.push_back(T(txt::InformeCuestionario) + " " + T(txt::ProgramaYCurso));
    l.push_back("");
    bloque(26, txt::Cualidades, e.cualidad);
    l.insert(l.end(), {"", ""});
    bloque(26, txt::Intereses, e.interes);
    l.insert(l.end(), {"", ""});
    bloque(11, txt::ResultadoGlobal, e.media);
    l.push_back("");
    l.push_back(std::string(44, ' ') + T(txt::SigueDetras));
    return inf;
}

Informe SegundaPagina(const Entrada& e) {
    Informe inf;
    inf.titulo = T(txt::EstudiosMejoresItinerarios);
    auto& l = inf.lineas;
    l.push_back("");
    // At most the three best itineraries are shown; k also indexes `porque`, which has four
    // entries.
    for (std::size_t k = 0; k < 3 && k < e.orden.size(); ++k) {
        const int it = e.orden[k];
        l.push_back(NombreItinerario(it));
        inf.negritas.push_back(static_cast<int>(l.size()));
        l.push_back("");
        l.push_back(T(txt::GradosUniversitariosConsejo));
        for (auto& s : Grados(it)) l.push_back(" " + s);
        l.push_back("");
        // The padded FP heading from `Cabecera` is replaced by the raw heading text; itinerary
        // 11's artistic lines pass through unchanged.
        for (auto& s : CabeceraFp(it)) l.push_back(s == Cabecera(txt::CiclosGradoSuperior) ? T(txt::CiclosGradoSuperior) : s);
        for (auto& s : TitulosGs(it)) l.push_back(" " + s);
        // The reasons behind this place, when the student has them.
        if (!e.porque[k].empty()) {
            l.push_back("");
            for (const auto& s : e.porque[k]) l.push_back(s);
        }
        l.insert(l.end(), {"", std::string(29, '_'), ""});
    }
    return inf;
}

std::string Fichero(const Entrada& e) {
    // Holds the first page without its title, then the second page's title as an ordinary line
    // followed by its lines; each line is cut to 65 letters and ends with a newline.
    std::vector<std::string> lineas = PrimeraPagina(e).lineas;
    const Informe dos = SegundaPagina(e);
    lineas.push_back(dos.titulo);
    lineas.insert(lineas.end(), dos.lineas.begin(), dos.lineas.end());
    std::string s;
    for (const auto& l : lineas) {
        s += g::CortarLetras(l, 65);
        s += '\n';
    }
    return s;
}

}  // namespace consejo
