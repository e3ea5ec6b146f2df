// The rows of the degree screen's other views: double degrees, masters,
// other studies and the artistic areas. No components here either.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "grados_filas.h"

namespace grados {

// ---- double degrees
// The degrees that are the first or the second of some pair, under a heading
// "- " + branch name for each branch 1..5 (headings have grado 0).
std::vector<FilaLista> GradosConDobles();

// A degree's pairs, per university in file order: the university's heading
// (grado 0, eight blanks + its name) once, then " " + the degree's name (20
// characters) + ". + " + the other degree's name.
std::vector<FilaLista> DoblesDeGrado(int grado);
Informe InformeDeDobles(int grado);

// The grid of a degree's pairs with their marks; `region` 0 for every
// region. `hay` when some university pairs it; `regiones` where.
struct DoblesEnRejilla {
    std::vector<Fila> filas;
    std::array<bool, kRegiones + 1> regiones{};
    bool hay = false;
};
DoblesEnRejilla DoblesDelGrado(int grado, int region);

// ---- masters and other studies
// The lines of the masters page ("master.txt"); none when it is missing.
std::vector<std::string> PaginaDeMasteres();

// What a click on entry k (from 0) of the other-studies list does.
enum class AccionOtros { Nada, PdfDeportes, Enlace1, Enlace2, Enlace3, Asignaturas };
AccionOtros AccionDeOtros(int k, const std::string& entrada);
std::vector<std::string> OtrosEstudios();
// The subjects of study k (from 0): up to 50, ending at the first empty one.
std::vector<std::string> AsignaturasDeOtros(int k);

// ---- artistic areas
enum class Arte { Plastica, Musica, Danza, Drama };
// The area's file, split at its "f1" and "f2" lines (60-character lines).
struct AreaArtistica {
    std::vector<std::string> titulos, especialidades, lugares;
};
const char* FicheroDeArte(Arte a);
AreaArtistica LeerAreaArtistica(Arte a);

// A centre line of the plastic-arts places: region (characters 1-2), name
// (3-24), telephone (25-33), up to five specialty numbers from 35.
struct CentroArtes {
    int region = 0;
    std::string nombre, telefono;
    std::vector<int> especialidades;
};
std::vector<CentroArtes> CentrosDeArtes(const AreaArtistica& a);
// The centres of a region, or of a specialty (1-based), as marked lines.
std::vector<std::string> CentrosDeRegion(const AreaArtistica& a, int region);
std::vector<std::string> CentrosDeEspecialidad(const AreaArtistica& a, int especialidad);
// The area's report: its sections without the marker lines; for plastic arts
// the places are the listing of every region.
Informe InformeDeArea(const AreaArtistica& a, Arte arte, const std::string& titulo);

// ---- the degree-structure animation
inline constexpr int kPasosEstructura = 9;
// The sentence of step 1..kPasosEstructura (one or two lines).
std::vector<std::string> FraseDePaso(int paso);
// The covering panel (1..7) a step uncovers; 0 when it uncovers none.
int PanelDePaso(int paso);

}  // namespace grados
