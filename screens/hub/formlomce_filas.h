// The rows of the education-law screen, with no ui: the step texts, the
// explanations and subject lists of the diagram buttons, the calendar and
// the captions, all taken from `informa_l` and `materias_l`.
//
// A line is tagged by a code written right-aligned in columns 1-2 (code 5
// is " 5", code 50 "50"); its text starts at column 3. Lines 1-53 of
// `informa_l` carry no code: hints and captions, from column 4.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "textofijo.h"

namespace lomce {

// Sixty characters a line; an accented letter takes two bytes.
using Tabla = globales::TablaLineas<120, 1100>;

struct Tablas {
    Tabla informa, materias;
};

// Both files, from the language folder when it has them (an older data
// folder may not), else the program's. A missing one is told by the loader
// and leaves its table empty.
bool Cargar(Tablas& t);

inline constexpr int kUltimoPaso = 9;
inline constexpr int kBotones = 40;
inline constexpr int kAyudas = 50;  // hints 1..40 of the buttons; 41..50 empty

// The text code of a step: 50 for step 0 ... 59 for step 9.
inline constexpr int CodigoDePaso(int paso) { return 50 + paso; }

// The text of every line tagged with `codigo`, in file order, without its
// trailing blanks.
std::vector<std::string> LineasDeCodigo(const Tabla& t, int codigo);

// Line n of `informa_l` from column 4, blanks around it removed.
std::string Rotulo(const Tabla& informa, int linea);

// The lines a step writes: its text, an empty line and, unless it is the
// last step, seven blanks and the continuation line.
std::vector<std::string> TextoDePaso(const Tabla& informa, int codigo, bool ultimo,
                                     const std::string& continuacion);

// A subject list: the heading, the subjects of code a and, when b is not 0,
// an empty line and those of code b.
std::vector<std::string> ListaDeMaterias(const Tabla& materias, const std::string& cabecera, int a, int b);

// What each diagram button shows, in the order of its hint lines 1..40.
enum class Muestra { Explicacion, Materias };
struct Boton {
    const char* nombre;
    Muestra muestra;
    int a, b;  // the explanation's code, or the two subject codes (b 0: none)
};
extern const std::array<Boton, kBotones> kBotonesDiagrama;

std::vector<std::string> ListaDeBoton(const Tablas& t, const Boton& b, const std::string& cabecera);

// The forty hints (entries 1..40), entries 0 and 41..50 empty.
std::array<std::string, kAyudas + 1> Ayudas(const Tabla& informa);

// The calendar: 13 rows of 2 cells; the line with code 70 + k fills column
// k mod 2 of row k div 2, a later line overwriting an earlier one.
inline constexpr int kFilasCalendario = 13, kColumnasCalendario = 2;
using Calendario = std::array<std::array<std::string, kColumnasCalendario>, kFilasCalendario>;
Calendario HacerCalendario(const Tabla& informa);

// How a line of the two lists is drawn.
enum class Estilo { Normal, Roja, Vineta };
struct FilaLista {
    Estilo estilo;
    std::string texto;  // a bullet line without its "-"
};
FilaLista LeerFila(std::string_view linea);

}  // namespace lomce
