/*
 * Builds the assistant's texts by joining text slots with newlines, pulls the lines of one topic
 * out of the information table by their two-digit key, and works out where each helicopter flight
 * starts and how far it moves per tick. Everything returns plain strings, arrays and structs, so
 * callers need no ui objects.
 */
#include "asistente_filas.h"

#include <cstdio>

#include "catalogo_fp.h"
#include "globales.h"
#include "textos.h"

namespace g = globales;

namespace asistente {

namespace {
std::string T(int slot) { return std::string(g::Texto(slot)); }
}  // namespace

// Puts a newline only between two slots. One slot gives its text unchanged, and an empty list
// gives an empty string.
std::string Lineas(std::initializer_list<int> slots) {
    std::string s;
    for (int n : slots) {
        if (!s.empty()) s += '\n';
        s += T(n);
    }
    return s;
}

// Both ends are inclusive. When hasta is below desde the loop never runs and the result is empty.
std::string Lineas(int desde, int hasta) {
    std::string s;
    for (int n = desde; n <= hasta; ++n) s += (n > desde ? "\n" : "") + T(n);
    return s;
}

std::string Introduccion() { return Lineas(txt::AsistenteHola1, txt::AsistenteHola9); }

std::array<std::string, 3> TextosEso() { return {Lineas({txt::NoLoTienesClaro, txt::HazUnCuestionario}), T(txt::EstudiosQuePuedesSeguir), Lineas({txt::OtrasSalidas, txt::SiLaEsoSeComplica})}; }

std::array<std::string, 3> TextosBachillerato() { return {Lineas({txt::NoLoTienesClaro, txt::HazUnCuestionario}), T(txt::EstudiosQuePuedesSeguir), T(txt::PasarelasFpUniversidad)}; }

std::vector<std::string> LineasDeTema(const g::Tabla75& informa, int tema) {
    std::vector<std::string> v;
    // A topic outside 0..99 cannot be written as two digits, so it yields no lines.
    if (tema < 0 || tema > 99) return v;
    char clave[3];
    // clave holds two digits plus the terminator. For example, tema 7 becomes "07", which is
    // compared with the first two characters of each line.
    std::snprintf(clave, sizeof clave, "%02d", tema);
    // The table's lines are read from 1 through cuenta inclusive.
    for (int i = 1; i <= informa.cuenta; ++i) {
        const std::string_view l = informa.linea(i);
        if (l.substr(0, 2) == clave) v.push_back(g::QuitarBlancosFinales(g::ColumnasTexto(l, 3, 0)));
    }
    return v;
}

std::vector<std::string> ListaDiversificacion(const g::Tabla75& informa) { return LineasDeTema(informa, 34); }

std::vector<std::string> ListaFpUniversidad() {
    std::vector<std::string> v;
    for (int n = txt::DesdeFpSuperior1; n <= txt::DesdeFpSuperior5; ++n) v.push_back(T(n));
    return v;
}

std::vector<std::string> ListaMedioASuperior(const g::Tabla75& informa) {
    std::vector<std::string> v{T(txt::PasarelaMedioSuperior1), T(txt::PasarelaMedioSuperior2), T(txt::PasarelaMedioSuperior3), "", T(txt::PasarelaMedioSuperior4)};
    for (auto& l : LineasDeTema(informa, 19)) v.push_back(std::move(l));
    return v;
}

// Arrows 2, 3, 4, 6, 7 and 8 start at x = the panel's width and move 4 per tick to the right.
// Arrow 5 starts at x 10 and only rises. For example, arrow 3 with a panel whose top is 100 and
// height 200 starts at y 200, and Llegada puts it at x = width + 104 and y 200 after 26 ticks.
Vuelo VueloDe(int flecha, Caja p, int arribaFlecha) {
    switch (flecha) {
    case 2: return {2, 4, 0, p.width, p.top};
    case 3: return {3, 4, 0, p.width, p.top + p.height / 2};
    case 4: return {4, 4, 2, p.width, p.top + p.height - 25};
    case 5: return {5, 0, -4, 10, p.top};
    case 6: return {6, 4, 0, p.width, arribaFlecha + 10};
    case 7: return {7, 4, 2, p.width, arribaFlecha};
    case 8: return {8, 4, 2, p.width, arribaFlecha};
    default: return {};
    }
}

}  // namespace asistente
