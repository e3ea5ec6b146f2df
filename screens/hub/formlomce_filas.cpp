/*
 * Reads the screen's two text tables and turns their coded lines into the step texts, hints, panel
 * lists and calendar the screen shows. Each table line starts with a two-column code;
 * LineasDeCodigo gathers the lines of one code in table order, and the step texts, button lists
 * and calendar build on the same codes. LeerFila then tells the drawing how each line looks.
 * Cargar fills the Tablas that every other reader here takes.
 */
#include "formlomce_filas.h"

#include "cargadores.h"
#include "globales.h"

namespace lomce {

namespace g = globales;

namespace {

// The code of a line: columns 1-2, a number right-aligned; -1 for none.
int CodigoDe(std::string_view l) {
    // Examples: " 7" gives 7, "12" gives 12, "07" gives -1 because a leading zero is refused, and
    // a line whose second character is not a digit gives -1.
    if (l.size() < 2 || l[1] < '0' || l[1] > '9') return -1;
    if (l[0] == ' ') return l[1] - '0';
    if (l[0] < '1' || l[0] > '9') return -1;
    return (l[0] - '0') * 10 + (l[1] - '0');
}

// The text from character `columna` (1-based) on.
std::string_view DesdeColumna(std::string_view s, std::size_t columna) {
    // Counts characters, not bytes: each step skips the UTF-8 continuation bytes (10xxxxxx), so an
    // accented letter counts once; column 1 gives the whole text and a column past the end gives
    // an empty view.
    std::size_t i = 0, vistos = 1;
    while (i < s.size() && vistos < columna) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        ++vistos;
    }
    return s.substr(i);
}

}  // namespace

bool Cargar(Tablas& t) {
    // Both tables are always loaded, even when the first fails; the result is true only when both
    // loaded.
    const bool informa = g::CargarTabla(g::RutaIdiomaSiExiste("informa_l"), t.informa, 60);
    const bool materias = g::CargarTabla(g::RutaIdiomaSiExiste("materias_l"), t.materias, 60);
    return informa && materias;
}

std::vector<std::string> LineasDeCodigo(const Tabla& t, int codigo) {
    std::vector<std::string> lineas;
    for (int i = 1; i <= t.cuenta; ++i) {
        const std::string_view l = t.linea(i);
        // The two code columns are dropped and the trailing blanks trimmed.
        if (CodigoDe(l) == codigo) lineas.push_back(g::QuitarBlancosFinales(l.substr(2)));
    }
    return lineas;
}

std::string Rotulo(const Tabla& informa, int linea) {
    // Skips the first three characters of the line and trims what is left.
    return g::Recortar(DesdeColumna(informa.linea(linea), 4));
}

std::vector<std::string> TextoDePaso(const Tabla& informa, int codigo, bool ultimo,
                                     const std::string& continuacion) {
    std::vector<std::string> lineas = LineasDeCodigo(informa, codigo);
    // A blank line follows the step's text; on every step but the last, so does the continuation,
    // whose seven leading blanks make LeerFila draw it red.
    lineas.emplace_back();
    if (!ultimo) lineas.push_back(std::string(7, ' ') + continuacion);
    return lineas;
}

std::vector<std::string> ListaDeMaterias(const Tabla& materias, const std::string& cabecera, int a, int b) {
    std::vector<std::string> lineas{cabecera};
    for (auto& l : LineasDeCodigo(materias, a)) lineas.push_back(std::move(l));
    // A second code of 0 means a single list; otherwise a blank line separates the second code's
    // lines from the first's.
    if (b != 0) {
        lineas.emplace_back();
        for (auto& l : LineasDeCodigo(materias, b)) lineas.push_back(std::move(l));
    }
    return lineas;
}

// The order of the hint lines 1..40 and of the button pictures: the table's
// left column top to bottom, then its right column.
const std::array<Boton, kBotones> kBotonesDiagrama = {{
    {"BitESO1", Muestra::Materias, 1, 0},        {"BitESO2", Muestra::Materias, 2, 0},
    {"BitESO3", Muestra::Materias, 3, 30},       {"BitESO4", Muestra::Materias, 4, 30},
    {"BitMej1", Muestra::Explicacion, 5, 0},     {"BitMej2", Muestra::Explicacion, 6, 0},
    {"BitBas1", Muestra::Explicacion, 7, 0},     {"BitBas2", Muestra::Explicacion, 8, 0},
    {"BitBas3", Muestra::Explicacion, 9, 0},     {"BitBas4", Muestra::Explicacion, 10, 0},
    {"BitBas5", Muestra::Explicacion, 11, 0},    {"BitFleESO1", Muestra::Explicacion, 12, 0},
    {"BitFleESO2", Muestra::Explicacion, 13, 0}, {"BitFleDejar", Muestra::Explicacion, 14, 0},
    {"BitGM1", Muestra::Explicacion, 15, 0},     {"BitGM2", Muestra::Explicacion, 16, 0},
    {"BitFleFP", Muestra::Explicacion, 17, 0},   {"BitFleGM", Muestra::Explicacion, 18, 0},
    {"BitEva1", Muestra::Explicacion, 19, 0},    {"BitEva2", Muestra::Explicacion, 20, 0},
    {"BitFleSel", Muestra::Explicacion, 21, 0},  {"BitSal1", Muestra::Materias, 14, 10},
    {"BitCie1", Muestra::Materias, 14, 10},      {"BitSoc1", Muestra::Materias, 13, 10},
    {"BitArt1", Muestra::Materias, 11, 10},      {"BitIng1", Muestra::Materias, 14, 10},
    {"BitHu1", Muestra::Materias, 12, 10},       {"BitArt2", Muestra::Materias, 21, 20},
    {"BitHu2", Muestra::Materias, 22, 20},       {"BitSoc2", Muestra::Materias, 23, 20},
    {"BitIng2", Muestra::Materias, 24, 20},      {"BitSal2", Muestra::Materias, 24, 20},
    {"BitCie2", Muestra::Materias, 24, 20},      {"BitGS", Muestra::Explicacion, 34, 0},
    {"BitArt3", Muestra::Explicacion, 41, 0},    {"BitHu3", Muestra::Explicacion, 42, 0},
    {"BitSoc3", Muestra::Explicacion, 43, 0},    {"BitIng3", Muestra::Explicacion, 44, 0},
    {"BitSal3", Muestra::Explicacion, 45, 0},    {"BitCie3", Muestra::Explicacion, 46, 0},
}};

std::vector<std::string> ListaDeBoton(const Tablas& t, const Boton& b, const std::string& cabecera) {
    // An explanation reads informa and has no header; a subject list reads materias under the
    // header.
    if (b.muestra == Muestra::Explicacion) return LineasDeCodigo(t.informa, b.a);
    return ListaDeMaterias(t.materias, cabecera, b.a, b.b);
}

std::array<std::string, kAyudas + 1> Ayudas(const Tabla& informa) {
    std::array<std::string, kAyudas + 1> a{};
    // Only slots 1 to kBotones are filled, from the same informa lines; slot 0 and any slot above
    // kBotones stay empty.
    for (int i = 1; i <= kBotones; ++i) a[static_cast<std::size_t>(i)] = Rotulo(informa, i);
    return a;
}

Calendario HacerCalendario(const Tabla& informa) {
    Calendario cal;  // no "{}": clang 14 crashes on it (strings start empty anyway)
    for (int i = 1; i <= informa.cuenta; ++i) {
        const std::string_view l = informa.linea(i);
        // Codes from 70 on fill the calendar row by row, two cells a row: code 75 gives k = 5, row
        // 2, column 1. Lines with no code give -71 and are skipped; a repeated code keeps its last
        // line.
        const int k = CodigoDe(l) - 70;
        if (k >= 0 && k < kFilasCalendario * kColumnasCalendario)
            cal[static_cast<std::size_t>(k / 2)][static_cast<std::size_t>(k % 2)] = g::QuitarBlancosFinales(l.substr(2));
    }
    return cal;
}

FilaLista LeerFila(std::string_view linea) {
    // Each rfind(..., 0) == 0 is a starts-with test; a line starting with two blanks is red and
    // keeps its blanks.
    if (linea.rfind("  ", 0) == 0) return {Estilo::Roja, std::string(linea)};
    // The bullet line loses its leading dash; the drawing puts the bullet picture in its place.
    if (linea.rfind("-", 0) == 0) return {Estilo::Vineta, std::string(DesdeColumna(linea, 2))};
    return {Estilo::Normal, std::string(linea)};
}

}  // namespace lomce
