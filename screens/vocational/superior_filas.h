// The rows of the FP grado superior screen, computed from the catalogue
// alone: a title's explanation, its entry requirements, what is studied, the
// access routes, the family its statistics use and its printed report. The
// groups, families and places are those both FP screens share
// (familias_fp.h, lugares_fp_filas.h). No components here.
#pragma once

#include <string>
#include <vector>

namespace superior {

inline constexpr int kFamiliaSinCodigo = 5;

std::string NombreTitulo(int titulo);
// Lines 1-5 of the title's asignafp record; none when line 1 is empty.
std::vector<std::string> Explicacion(int titulo);
// The reqfp lines named by integers 5 to 17 of the title's datfps record, in
// that order, zeros (and numbers outside reqfp) skipped.
std::vector<std::string> Requisitos(int titulo);
// Row 0: five blanks and the heading of the modules; then lines 1-25 of the
// record, an empty line before line 6 unless line 5 is blank; blank lines at
// the end are dropped, never below 15 rows.
inline constexpr int kMinimoEstudios = 15;
std::vector<std::string> Estudios(int titulo);
// The five lines of the access text.
std::vector<std::string> Acceso();
// Integer 24 of the title's datfps record; 5 when it is 0.
int FamiliaEstadistica(int titulo);

// The printed report of a title: requirements, study, access, then its places
// in every region of `regiones` (all 19 when empty). Line 0 is the title;
// line numbers of the bold lines in `negritas`.
struct Informe {
    std::vector<std::string> lineas;
    std::vector<int> negritas;
};
Informe InformeDelTitulo(int titulo, const std::vector<int>& regiones);

}  // namespace superior
