/*
 * Turns the two loaded line tables into everything the certificates screen lists and prints.
 * Cargar reads both files, and Separar moves the nine leading lines of each into per-family
 * arrays, renumbering the remaining lines from 1. The query functions then read only Certificados.
 * A group heading is a line whose second character is '-', its first a group letter. The
 * certificates of a group are the lines starting with that same letter without the '-'. Detail
 * lines are read by column: requirement codes at bytes 2 and 3, hours from character 4,
 * description from character 8.
 */
#include "certifi_filas.h"

#include <algorithm>
#include <memory>

#include "cargadores.h"
#include "globales.h"
#include "informe.h"
#include "textos.h"

namespace certificados {

namespace g = globales;

// Counts UTF-8 characters, not bytes. For example, Trozo("ñandú", 2, 3) skips the two-byte "ñ" and
// returns "and". A start past the end gives an empty string.
std::string Trozo(std::string_view s, int desde, int cuantos) {
    std::size_t i = 0;
    auto avanzar = [&s](std::size_t& p) {
        ++p;
        while (p < s.size() && (static_cast<unsigned char>(s[p]) & 0xC0) == 0x80) ++p;
    };
    for (int car = 1; car < desde && i < s.size(); ++car) avanzar(i);
    std::size_t fin = i;
    for (int n = 0; fin < s.size() && (cuantos == 0 || n < cuantos); ++n) avanzar(fin);
    return std::string(s.substr(i, fin - i));
}

namespace {
// Reads a 1-based byte, not a character. A line too short yields a space, which the callers treat
// as "nothing there".
char Caracter(std::string_view s, std::size_t pos1) { return pos1 <= s.size() ? s[pos1 - 1] : ' '; }
}  // namespace

void Separar(const TablaNombres& nombres, const TablaDetalles& detalles, Certificados& c) {
    for (int k = 1; k <= kFamilias; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        const std::string_view a = nombres.linea(k), r = detalles.linea(k);
        // Family code is characters 1..8 and the name is the rest, trimmed.
        c.codigoFamilia[kk] = Trozo(a, 1, 8);
        c.nombreFamilia[kk] = g::Recortar(Trozo(a, 9));
        // The detail line holds the requirement kind's code in byte 1 and its name in the next 28
        // characters.
        c.codigoRequisito[kk] = Caracter(r, 1);
        c.nombreRequisito[kk] = g::QuitarBlancosFinales(Trozo(r, 2, kLargoRequisito));
    }
    c.linea.limpiar();
    c.detalle.limpiar();
    // With fewer than nine lines loaded there are no certificates, rather than a negative count.
    c.cuenta = std::max(0, nombres.cuenta - kFamilias);
    for (int i = 1; i <= c.cuenta; ++i) {
        c.linea[static_cast<std::size_t>(i)] = nombres.linea(i + kFamilias);
        c.detalle[static_cast<std::size_t>(i)] = detalles.linea(i + kFamilias);
    }
    c.linea.cuenta = c.detalle.cuenta = c.cuenta;
}

bool Cargar(Certificados& c) {
    auto nombres = std::make_unique<TablaNombres>();
    auto detalles = std::make_unique<TablaDetalles>();
    bool ok = g::CargarTabla(g::RutaIdioma("certifica"), *nombres, 60);
    // The call comes before "&& ok", so the second file is still read when the first failed.
    ok = g::CargarPrefijo(g::RutaIdioma("certificah"), *detalles) && ok;
    Separar(*nombres, *detalles, c);
    return ok;
}

std::vector<Fila> GruposDeFamilia(const Certificados& c, int familia) {
    std::vector<Fila> filas;
    if (familia < 1 || familia > kFamilias) return filas;
    // The family's group letters are the seven characters after the first of its code.
    const std::string letras = Trozo(c.codigoFamilia[static_cast<std::size_t>(familia)], 2, 7);
    for (int i = 1; i <= c.cuenta; ++i) {
        const std::string_view s = c.linea.linea(i);
        // Only heading lines pass: a letter, then '-', then the group's text.
        if (s.size() < 2 || s[1] != '-' || s[0] == ' ') continue;
        // A letter listed twice still gives the group once.
        if (letras.find(s[0]) != std::string::npos) filas.push_back({g::Recortar(s.substr(2)), i});
    }
    return filas;
}

std::vector<Fila> CertificadosDelGrupo(const Certificados& c, int cabecera) {
    std::vector<Fila> filas;
    const std::string_view h = c.linea.linea(cabecera);
    // Out-of-range or empty headings give no rows.
    if (cabecera < 1 || cabecera > c.cuenta || h.empty()) return filas;
    for (int i = 1; i <= c.cuenta; ++i) {
        const std::string_view s = c.linea.linea(i);
        // A line with the heading's letter but no '-' second is one of its certificates. For
        // example, under "A-…" the line "ACert…" is listed as "Cert…", and the heading itself is
        // left out.
        if (!s.empty() && s[0] == h[0] && Caracter(s, 2) != '-') filas.push_back({g::Recortar(s.substr(1)), i});
    }
    return filas;
}

std::vector<std::string> Requisitos(const Certificados& c, int linea) {
    std::vector<std::string> nombres;
    if (linea < 1 || linea > c.cuenta) return nombres;
    const std::string_view d = c.detalle.linea(linea);
    // The detail line carries up to two requirement codes, at bytes 2 and 3.
    for (std::size_t pos : {2u, 3u}) {
        const char codigo = Caracter(d, pos);
        if (codigo == ' ') continue;  // no requirement in that place
        // A code shared by several kinds yields each of their names. The same code in both places
        // yields the names twice.
        for (int k = 2; k <= kFamilias; ++k)
            if (c.codigoRequisito[static_cast<std::size_t>(k)] == codigo)
                nombres.push_back(c.nombreRequisito[static_cast<std::size_t>(k)]);
    }
    return nombres;
}

Detalle DetalleDe(const Certificados& c, int linea) {
    Detalle d;
    if (linea < 1 || linea > c.cuenta) return d;
    const std::string_view s = c.detalle.linea(linea);
    // The title skips the group letter and keeps at most 60 characters.
    d.titulo = g::Recortar(Trozo(c.linea.linea(linea), 2, 60));
    for (const auto& r : Requisitos(c, linea)) d.requisitos += r + "\n";
    // Hours are characters 4..6 and the description is characters 8..97, both trimmed.
    d.horas = g::Recortar(Trozo(s, 4, 3));
    d.descripcion = g::Recortar(Trozo(s, 8, 90));
    return d;
}

void Anadir(Informe& inf, std::string_view texto, bool negrita) {
    const auto partes = g::LineasDeInforme(texto);
    // Empty text still adds one blank line, which is how the report spaces its entries.
    if (partes.empty()) inf.lineas.emplace_back();
    for (const auto& p : partes) {
        inf.lineas.push_back(p);
        // Marks the line just pushed, so each bold part is recorded by its index.
        if (negrita) inf.negritas.push_back(static_cast<int>(inf.lineas.size()) - 1);
    }
}

Informe InformeDelGrupo(const Certificados& c, int cabecera) {
    Informe inf;
    // The title goes in directly, so it is never split or bolded.
    inf.lineas.push_back(std::string(g::Texto(txt::CertificadosProfesionalidad)));
    const std::string_view h = c.linea.linea(cabecera);
    // Drops the heading's "letter-dash" prefix; min guards a heading shorter than two bytes.
    Anadir(inf, std::string(g::Texto(txt::Familia)) + " " + g::Recortar(h.substr(std::min<std::size_t>(2, h.size()))));
    for (const Fila& f : CertificadosDelGrupo(c, cabecera)) {
        const Detalle d = DetalleDe(c, f.linea);
        Anadir(inf, "");
        Anadir(inf, f.texto, true);
        Anadir(inf, d.descripcion);
        Anadir(inf, g::Texto(txt::Requisitos));
        // Requirements are indented seven spaces under their heading.
        for (const auto& r : Requisitos(c, f.linea)) Anadir(inf, "       " + r);
        Anadir(inf, std::string(g::Texto(txt::HorasFormacion)) + ": " + d.horas);
    }
    return inf;
}

}  // namespace certificados
