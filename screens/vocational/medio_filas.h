// The rows of the FP grado medio screen, computed from the catalogue alone:
// the nine groups of families, a group's families, a family's titles, a
// title's pages and its printed report. No components here.
#pragma once

#include <string>
#include <vector>

#include "familias_fp.h"

namespace medio {

using Grupo = familias::Grupo;
// The nine GM groups (familias lines 30 to 38).
std::vector<Grupo> Grupos();
inline constexpr int kGrupoConExtras = familias::kGrupoConExtras;

// Family numbers listed for group g (1..9): its non-zero families, and for
// group 6 every extra family after them.
std::vector<int> FamiliasDeGrupo(int g);
std::string NombreFamilia(int f);  // trimmed, without the extras' '|'
int PrimeraExtra();                // first family whose name starts with '|', 0 when none
// Title lines of family f in fp2.
std::vector<int> TitulosDeFamilia(int f);
std::string NombreTitulo(int titulo);
// Icon of the main screen's family icons for a group row and a family.
int IconoGrupo(int fila);
int IconoFamilia(int f);

// The pages of a title: jobs (record lines 1-5), the GM requirements (the
// "17" lines of informa) and what is studied (lines 6-25, an empty line
// before line 7 unless it is blank).
std::vector<std::string> Puestos(int titulo);
std::vector<std::string> Requisitos();
std::vector<std::string> Estudios(int titulo);

// The printed report of a title: its pages, then its places in every region
// of `regiones` (all 19 when empty). `regionesUsadas` says how many regions
// listed places.
struct Informe {
    std::vector<std::string> lineas;  // line 0 is the title
    std::vector<int> negritas;
};
Informe InformeDelTitulo(int titulo, const std::vector<int>& regiones);

}  // namespace medio
