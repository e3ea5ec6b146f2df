// The rows of the professions questionnaire, computed from its sentences,
// activities and professions alone: the candidate short sentences, their
// pages, the picks, the activity scores with where each point came from,
// the professions of a sentence or an activity and the studies of each.
// Tests call them directly; the screen and its report are made of them.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace profe {

inline constexpr int kPaginas = 4;
inline constexpr int kPlazas = 11;       // places on a page
inline constexpr int kLineasEstudios = 30;
inline constexpr int kEstudiosDeUnTipo = 50;

struct FraseLarga {
    std::string texto, cola;  // the tail holds up to four codes at 1, 6, 11, 16
};
struct FraseCorta {
    std::string codigoA, codigoB, texto;  // code B may be four blanks
};
struct Actividad {
    std::string codigo, nombre;
};
struct Profesion {
    std::string codigoA, codigoB, nombre;
    int fraseA = 0, fraseB = 0;  // short-sentence numbers, 0 none
};

// The data the questionnaire reads (1-based numbers are index + 1).
struct Datos {
    std::vector<FraseLarga> largas;
    std::vector<FraseCorta> cortas;
    std::vector<Actividad> actividades;
    std::vector<Profesion> profesiones;
};
// The questionnaire's reader: each line with 22 blanks appended, then its
// columns, each display-converted. Missing files give empty lists.
std::vector<FraseLarga> LeerLargas(const std::string& ruta);
std::vector<FraseCorta> LeerCortas(const std::string& ruta);
std::vector<Actividad> LeerActividades(const std::string& ruta);
// The shared professions table as this screen uses it.
std::vector<Profesion> ProfesionesDelCatalogo();

// The codes of the ticked long sentences (indexes into `largas`), in order,
// without blanks or repeats.
std::vector<std::string> Codigos(const Datos& d, const std::vector<int>& marcadas);

// The candidate short sentences: four passes over the professions (number A
// by code A, number B by code A, number A by code B, number B by code B),
// without 0 or repeats.
std::vector<int> Candidatas(const Datos& d, const std::vector<std::string>& codigos);

// The candidates shared out over the pages: four places a page, more than
// four pages' worth widens the pages instead (at most eleven places; the
// rest are left out). Candidate 1 to page 1, 2 to page 2, and so on.
struct Reparto {
    int paginas = 0, porPagina = 4;
    std::array<std::array<int, kPlazas + 1>, kPaginas + 1> r{};  // [page][place], 0 empty
    std::vector<int> Pagina(int p) const;  // its sentences up to the first empty place
};
Reparto Repartir(const std::vector<int>& candidatas);

// A click on line i of a page's list: its pick toggles, and a third pick
// leaves only the clicked line picked. In the final list only the clicked
// line stays picked.
void Elegir(std::vector<bool>& marcas, int i, bool listaFinal);

// Activity scores from the final list: 1 for each sentence whose code A is
// the activity's (1.5 more when it is the one picked), 0.5 for code B (0.75
// more when picked). Each activity keeps where its points came from.
struct Aporte {
    int frase = 0;       // short-sentence number
    double puntos = 0;
    bool elegida = false;
    bool porB = false;   // through the sentence's second code
};
struct PuntoActividad {
    int actividad = 0;   // 1-based
    double puntos = 0;
    std::vector<Aporte> aportes;
};
// Only activities with a positive score, best first (ties keep their order).
std::vector<PuntoActividad> PuntuarActividades(const Datos& d, const std::vector<int>& finales,
                                               const std::vector<bool>& elegidas);

// The professions whose number A or B is sentence `frase`, names not repeated.
std::vector<int> ProfesionesDeFrase(const Datos& d, int frase);
// The professions whose code A or B is the activity's code.
std::vector<int> ProfesionesDeActividad(const Datos& d, int actividad);

// The studies of each profession (1..250): degrees, GS titles, GM titles.
enum class Clase { Ninguna, Grado, Superior, Medio };
struct Estudio {
    std::string nombre;
    int numero = 0;  // its line of carreran, fp or fp2
};
struct Estudios {
    std::vector<Estudio> grados, superior, medio;
};
using Indice = std::vector<Estudios>;  // entry p for profession p
// Built from the catalogue; `fp2` names and `datfpm` rows for the GM titles.
Indice IndiceDeEstudios(const std::vector<std::string>& fp2, const std::vector<std::array<int, 3>>& fpm);
// A profession's studies as marked lines (at most 30): "      heading:" lines
// then the names.
std::vector<std::string> LineasEstudios(const Indice& ind, int profesion);
// What line `linea` (0-based) of those lines names: the study, or Ninguna
// for a heading or past the end.
struct EstudioEnLinea {
    Clase clase = Clase::Ninguna;
    int numero = 0;
    std::string nombre;
};
EstudioEnLinea EstudioDeLinea(const Indice& ind, int profesion, int linea);

// The reasons of an activity's score, one line a sentence.
std::vector<std::string> LineasPorque(const Datos& d, const PuntoActividad& p);

}  // namespace profe
