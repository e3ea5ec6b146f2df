// The rows of the initial qualification programmes screen, computed from the
// catalogue alone: the nine areas, an area's headings and programmes, a
// programme's modules and jobs, the requirements and study pages, and the two
// printed reports. No components here.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogo_fp.h"
#include "lugares_fp_filas.h"
#include "textofijo.h"

namespace inipro {

inline constexpr int kAreas = 9;
// Programme line numbers are single bytes where the screen keeps them.
inline constexpr int kMaxProgramas = 255;
inline constexpr int kLineasPorPrograma = 10;  // 5 modules, 5 jobs

struct Area {
    std::string codigo;  // four code characters
    std::string nombre;
};

// The screen's own tables: fpip split into areas and programme lines
// (renumbered from 1), the programmes' modules, and its private copy of place
// list 2, read without the zone rewrite of the FP screens.
struct Catalogo {
    std::array<Area, kAreas + 1> areas{};  // 1-based
    globales::Tabla60 programas;
    std::vector<int> cabeceras;
    globales::TablaLineas<60, kMaxProgramas * kLineasPorPrograma> ipmodulos;
    globales::ListaLugares lu2;
    bool cargado = false;
};
Catalogo& Programas();

// Reads fpip, ipmodulos and the private lu2 (once). False when a file was
// missing; the user has been told.
bool CargarProgramas();

// Readers, exposed for tests. The areas are fpip's first nine lines; every
// later line moves up nine places (a file longer than 255 programme lines is
// cut there and the user told).
void LeerProgramas(const globales::Tabla60& fpip, Catalogo& c);
// Place list 2 as this screen reads it: first characters as in the file; from
// the first line starting with "8" up to the line before the first "D", and
// on the "H" lines, character 45 (the zone letter) becomes a blank.
void LeerLugares2(const globales::Tabla60& lineas, globales::ListaLugares& d);

// A row of an area's pop-up list: "-" + heading, or "< " + programme.
struct Fila {
    std::string texto;
    int programa = 0;
};
// The rows of an area: for each of the code's first three characters, the
// programme lines starting with it, in line order (a repeated character
// lists its lines again; a blank one lists nothing).
std::vector<Fila> FilasDeArea(const Catalogo& c, std::string_view codigo);
// An area whose code starts with "0" is the way in by place.
bool EsAreaDeLugares(const Area& a);
// The icon of an area: its first family's, or the magnifier of the search
// by place.
int IconoDeArea(const Area& a);

bool EsCabecera(const Catalogo& c, int programa);
// The programme's text: characters 2 onward, without trailing blanks.
std::string TextoPrograma(const Catalogo& c, int programa);
// Lines 1-5 (modules) or 6-10 (jobs) of the programme's block.
std::vector<std::string> Modulos(const Catalogo& c, int programa);
std::vector<std::string> Empleos(const Catalogo& c, int programa);
// The lines of an informa section ("38" requirements, "39" what is studied).
std::vector<std::string> Seccion(std::string_view seccion);

// What the three detail buttons show: a heading for PanelSelTit and lines.
struct Detalle {
    std::string cabecera;
    std::vector<std::string> lineas;
};
Detalle Requisitos();
Detalle QueSeEstudia();
Detalle ModulosYEmpleos(const Catalogo& c, int programa);

// A printed report: line 0 its heading, then the lines, and the bold ones.
struct Informe {
    std::vector<std::string> lineas;
    std::vector<int> negritas;
};
// By programme: the three pages, then the places listed for one region.
Informe InformeDelPrograma(const Catalogo& c, int programa, int region,
                           const std::vector<lugares::Fila>& filas);
// By place: the places of a province with their programmes.
Informe InformeDelLugar(const std::string& etiqueta, const std::vector<lugares::Fila>& filas);

}  // namespace inipro
