// Where FP is taught, computed from the catalogue alone: the province keys,
// the regions that teach a title, a title's places in a region, the towns of
// a province and the places of a province, comarca or zone with what they
// teach. Both FP screens (grado medio and grado superior) and their printed
// reports use these rows, and so does the initial qualification screen for
// its programmes (its own copy of place list 2); they know nothing of
// components.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "lugares_titulos.h"  // Nivel, TitulosDeLugar

namespace lugares {

inline constexpr int kRegiones = 19;
inline constexpr int kProvincias = 64;
inline constexpr int kCataluna = 9, kMadrid = 13;
inline constexpr int kBarcelones = 37;  // the comarca whose sub-areas are listed
inline constexpr int kLineasParaElegirRegiones = 151;

// Province n (1..64): place list (first character) and province code.
std::string ClaveProvincia(int n);
// Town names of these provinces are long (35 characters instead of 17); the
// programmes' private list 2 keeps its "H" towns short.
bool NombresLargos(const std::string& clave, Nivel n = Nivel::Medio);

int PrimeraProvincia(int region);
// The provinces a region's places are searched in: first(i) .. first(i+1) - 1.
int NumProvincias(int region);
// Names of the region's provinces in comunida; the region's own name when
// it has none.
std::vector<std::string> ProvinciasDeRegion(int region);
std::string NombreProvincia(int provincia);
// The province whose places the place-first view lists: the programmes read
// province 35 as 34 (their "A" places are filed with the province's own).
int ProvinciaLeida(Nivel n, int provincia);

// The level's title list: line `titulo` trimmed.
std::string NombreTitulo(Nivel n, int titulo);
// Does place `lugar` of list `tabla` teach title `titulo` of the level?
bool EnsenaTitulo(Nivel n, int tabla, int lugar, int titulo);
// Titles of the level taught at a place: TitulosDeLugar (lugares_titulos.h).

std::array<bool, kRegiones + 1> RegionesConTitulo(Nivel n, int titulo);

// A row of the places grid: name, phone column and the title it opens (0 for
// none).
struct Fila {
    std::string texto, telefono;
    int titulo = 0;
    bool lugar = false;  // a place: its text is the town and the centre
};

// A place's name as the grid shows it, town and centre apart: the town
// fills the name's first 17 characters; a place with no town of its own is
// named "district - centre".
struct PartesLugar {
    std::string pueblo, centro;
};
PartesLugar PartesDeLugar(std::string_view nombre);

// The places of a title in a region: a heading per province when the region
// has two or more, each place, a blank row after each province that had
// places. Empty when none.
std::vector<Fila> LugaresDeTituloEnRegion(Nivel n, int titulo, int region);

// What the place-first view lists: a province (by its key), a Cataluña
// comarca or a Madrid zone (by their keys).
struct Ambito {
    int tabla = 0;
    char codigo = ' ';
    std::string clave;  // comarca or zone key; empty for a province
};
Ambito AmbitoDeProvincia(int provincia);
Ambito AmbitoDeComarca(int comarca);
Ambito AmbitoDeZona(int zona);

// Place lines of the scope, in table order; without `todo` only those that
// teach some title of the level.
std::vector<int> LugaresDe(Nivel n, const Ambito& a, bool todo);

// The towns of those places, a name equal to the one before not repeated;
// each remembers its first place.
struct Pueblo {
    std::string nombre;
    int lugar = 0;
};
std::vector<Pueblo> Pueblos(const Ambito& a, const std::vector<int>& lugares, bool largos,
                           Nivel n = Nivel::Medio);

// The grid of the places: "-" + place | phone, then the titles it teaches
// (of the level, or every level with `todo`), a blank row after each; a place
// without titles is dropped. filaDeLugar[place] is its row (0-based).
struct Rejilla {
    std::vector<Fila> filas;
    std::vector<std::pair<int, int>> filaDeLugar;  // place, row
    int FilaDe(int lugar) const;
};
Rejilla FilasDeLugares(Nivel n, const Ambito& a, const std::vector<int>& lugares, bool todo,
                       const std::string& textoPcpi);

// Capitals of a display text, accented letters too.
std::string Mayusculas(std::string_view utf8);
// Region name in capitals for report headings (characters 3-32 of its line).
std::string RegionEnMayusculas(int region);
// A report line of a place: its name in 44 characters, then its phone.
std::string LineaDeLugar(const Fila& f);
// The report lines of a grid row: a place (a "-" row or one with a phone)
// in one line as above; a title or a note whole, split between words.
std::vector<std::string> LineasDeInforme(const Fila& f);
// The places part of a title's report: for each region of `regiones` (all 19
// when empty) that teaches it, "***  REGION  ***" (a bold line), an empty line
// and its places; then the note on the examples.
void AnadirLugaresDeTitulo(Nivel n, int titulo, const std::vector<int>& regiones, std::vector<std::string>& lineas,
                           std::vector<int>& negritas);
// The note under every list of places: the centres are examples; the
// region's real offer is at its FP address.
std::string NotaDeEjemplo(int region);

}  // namespace lugares
