// The rows and lines of the advice questionnaire, computed from the
// catalogue and the ticked items alone. They know nothing of components: the
// screen fills its grid and lists with them, the printed and saved report is
// made of them, and tests call them directly.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace consejo {

inline constexpr int kItinerarios = 12;
inline constexpr int kElementos = 1100;  // items of a list, at most

enum class Parte { Cualidades = 0, Intereses = 1 };

// The item numbers (1-based) that count for each itinerary in one part, as
// the grouping file holds them; entry 0 unused.
using Listas = std::array<std::vector<int>, kItinerarios + 1>;
Listas ListasDeParte(Parte p);

// Ticking quality i (0-based) by mouse: the flag toggles, and the graded
// items below it are ticked too (item 3 ticks 1 and 2, item 2 ticks 1, item
// 6 ticks 4 and 5, item 5 ticks 4), even when the click cleared item i.
void MarcarCualidad(std::vector<bool>& marcas, int i);

// Scores out of ten, entries 1..g: 10 * (hits + 0.01) / n, so that among
// itineraries with no hits those with shorter lists come first. An itinerary
// with an empty list scores 0 and so stands last.
std::array<double, kItinerarios + 1> Puntuar(const std::vector<int>& elegidos, const Listas& listas,
                                             int g);

// Averages of the two parts, entries 1..g.
std::array<double, kItinerarios + 1> Medias(const std::array<double, kItinerarios + 1>& a,
                                            const std::array<double, kItinerarios + 1>& b, int g);

// A result line: the name part in 50 characters, then the score in four
// (" 7.5", "10.0").
std::string LineaResultado(std::string_view nombre, double puntos);

// A ranking: the itineraries best first (exchange sort that only moves a
// strictly smaller score down, so ties keep itinerary order), with their lines.
struct Ranking {
    std::vector<int> orden;             // itinerary of each row, best first
    std::vector<double> puntos;         // in row order
    std::vector<std::string> lineas;    // in row order
};
Ranking Clasificar(const std::array<double, kItinerarios + 1>& puntos, int g);

// Itinerary names (trimmed, entries 1..g) and the number of itineraries.
int NumItinerarios();
std::string NombreItinerario(int it);

// The studies an itinerary leads to: its name, its degrees, its GS titles
// (itinerary 11 gets the artistic studies in place of the FP heading).
std::vector<std::string> EstudiosDelItinerario(int it);

// Why an itinerary scored what it did in one part: the ticked items of its
// list and those of its list left unticked.
struct Porque {
    int total = 0;                       // items in its list
    std::vector<std::string> contaron;   // ticked and in its list
    std::vector<std::string> faltaron;   // in its list, not ticked
};
// `textos` holds the part's item texts, entry i-1 for item i.
Porque PorqueDe(int it, const std::vector<int>& elegidos, const Listas& listas,
                const std::vector<std::string>& textos);
// The lines of the "why" view for one part: a heading with the count, then
// the items that counted ("+ ") and those that did not ("- ").
std::vector<std::string> LineasPorque(const std::string& cabecera, const Porque& p);

// The report: printed as two reports, saved as one file.
struct Informe {
    std::string titulo;
    std::vector<std::string> lineas;
    std::vector<int> negritas;  // 1-based line numbers
};
struct Entrada {
    std::string nombre;
    std::vector<std::string> cualidad, interes, media;  // the three rankings' lines
    std::vector<int> orden;                              // the last ranking computed
    // The "why" of each of the three best itineraries (empty: none shown).
    std::array<std::vector<std::string>, 4> porque;
};
Informe PrimeraPagina(const Entrada& e);
Informe SegundaPagina(const Entrada& e);
// The saved file: both pages without the title line, one line each, UTF-8.
std::string Fichero(const Entrada& e);

}  // namespace consejo
