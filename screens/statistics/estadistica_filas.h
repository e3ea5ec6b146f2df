// The statistics charts without components: the screen's own tables and
// their loader, the values of each chart, where every bar, box and text goes,
// the scroll positions and the steps of the growing bar. The screen draws
// exactly what these functions return; tests read the same tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "globales.h"
#include "textofijo.h"

namespace estad {

// ---- drawing constants (pixels of the paint box) --------------------------
inline constexpr int kOrigen = 350;                // labels end here, bars measure from here
inline constexpr int kInicioBarra = kOrigen + 10;  // bars start
inline constexpr int kAltoBarra = 20;
inline constexpr int kAltoFilaUna = 30;            // row r of a one-bar chart: top 30 r
inline constexpr int kAltoFilaPar = 50;            // row r of the comparison: centre 50 r - 20
inline constexpr int kHueco = 15;                  // bar end to value box
inline constexpr int kAnchoCaja = 42;
inline constexpr int kFilasUna = 15, kFilasPar = 9;
// A bar never goes further than this from the origin: far past any box, and
// every sum of a position with it stays far inside an int.
inline constexpr int kLargoMaximo = 4000;

// ---- the screen's tables ---------------------------------------------------
inline constexpr int kCapTitulos = 172, kCapFamilias = 172, kCapCifras = 170;
inline constexpr int kTitulosConValor = 170;       // places are counted for these

struct Tablas {
    globales::TablaLineas<60, kCapTitulos> titulos;     // fp
    globales::TablaLineas<120, kCapFamilias> familias;  // familias
    globales::TablaLineas<40, kCapCifras> cifras;       // fami_estad.txt
    bool cargadas = false;
};

// How a file went: missing, or longer than its table (what fits is kept).
struct Lectura {
    bool falta = false;
    bool desborde = false;
};

// The screen's loader over a file's lines: each line stripped of the
// characters 0 to 32 at both ends; an empty line ends the reading; the rest
// display-converted. At most `capacidad` are kept.
std::vector<std::string> LineasEstad(const std::vector<std::string>& crudas, std::size_t capacidad,
                                     bool& desborde);

// The same into a table, from entry 1 (entry 0: the file's name).
template <std::size_t N, std::size_t C>
Lectura LeerLineasEstad(const std::string& nombre, const std::vector<std::string>& crudas,
                        globales::TablaLineas<N, C>& t) {
    Lectura r;
    const auto v = LineasEstad(crudas, C, r.desborde);
    t.limpiar();
    t[0] = nombre;
    for (std::size_t i = 0; i < v.size(); ++i) t[i + 1] = v[i];  // the field keeps N letters
    t.cuenta = static_cast<int>(v.size());
    return r;
}

// fp and familias of the language folder (the program's when it lacks them)
// and fami_estad.txt of the program's folder, in that order. The messages to show: a missing file, a file too long.
std::vector<std::string> CargarTablas(const std::string& dir, Tablas& t);

// Line without the characters 0 to 32 at its ends.
std::string Pelar(std::string_view s);

// ---- numbers ----------------------------------------------------------------
// A share in % ("12.5", blanks around allowed) times ten, rounded to the
// nearest whole number, halves to the even one, and held to -100.0..100.0 %.
// False when the field is not a decimal number with "." (then n is left alone).
inline constexpr int kTopeDecimas = 1000;
bool DecimasDe(std::string_view campo, int& n);
// n / d rounded to the nearest, halves to the even neighbour (d > 0).
int DividirAlPar(long long n, long long d);

enum class Modo { Cuenta, Porcentaje };
// Bar length: counts (v + 40) / 3.4 rounded, tenths of a percent v + 11;
// never beyond kLargoMaximo either way.
int LargoBarra(Modo m, int v);
// 125 -> "12.5%".
std::string Porcentaje(int decimas);
// The text of a value box: a count as a number ("----" for 0 unless it is the
// growing bar's), a share in %.
std::string TextoValor(Modo m, int v, bool creciendo);
// Where that text starts, from the bar end.
int XTexto(Modo m, int fin);

// ---- what a chart shows --------------------------------------------------------
struct Item {
    std::string etiqueta;
    int valor = 0, valor2 = 0;  // the comparison's study and job shares in tenths
    bool ejemplo = true;        // its figures are made up
    bool cabecera = false;      // a family heading of fp (red label)
};

struct Grafico {
    Modo modo = Modo::Cuenta;
    std::vector<Item> items;     // item i is items[i - 1]
    std::vector<std::string> avisos;  // one "problema decimales" per bad field
    std::string fuente;          // where the figures come from
};

inline constexpr const char* kProblemaDecimales = "problema decimales";

// Places per title: every line of fp, valued by the places of the four lists
// (lu1..lu4 line counts, datluggs) that teach it; a title listed twice at a
// place counts twice.
Grafico PlazasPorTitulo(const Tablas& t);
// Families in %: their share of studies.
Grafico FamiliasEnPorcentaje(const Tablas& t);
// Studies against jobs: both shares (valor, valor2).
Grafico EstudiosYEmpleo(const Tablas& t);

// ---- rows, scrolling and the growing bar ---------------------------------------
struct Desplazamiento {
    int maximo = 1, posicion = 1;
};
// One-bar charts: maximum items - 14, position highlighted - 8; the
// comparison: items - 8 and highlighted - 5; never below 1 nor above the maximum.
Desplazamiento DesplazarUna(int items, int elegido);
Desplazamiento DesplazarPar(int items, int elegido);

struct Barra {
    int arriba = 0, abajo = 0, fin = 0, valor = 0;
};

// A one-bar row as drawn.
struct FilaUna {
    int fila = 0, item = 0;
    std::string etiqueta;
    bool roja = false;  // a label beginning with "-"
    Barra barra;
    std::string texto;
    int xTexto = 0;
};
// Rows 1..15 from item `primero`, as far as items exist.
std::vector<FilaUna> FilasUna(const Grafico& g, int primero);

// A comparison row as drawn: its centre line, the green study bar, the red
// job bar.
struct FilaPar {
    int fila = 0, item = 0, centro = 0;
    std::string etiqueta;
    Barra estudios, empleo;
};
std::vector<FilaPar> FilasPar(const Grafico& g, int primero);

// The row (1..filas) where item `elegido` is drawn from `primero`; 0 when it
// is not in view.
int FilaDe(int elegido, int primero, int filas, int items);

// One step of the growing bar: (end - 360, at least 30) / 10 pixels more;
// the end reached stops the animation.
struct Paso {
    int progreso = 0, fin = 0;
    bool acabado = false;
};
Paso Avanzar(int progreso, int finBarra);

}  // namespace estad
