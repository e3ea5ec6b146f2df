// The families of FP titles as both FP screens browse them: nine groups of
// families, a group's families (group 6 takes the extra families too), a
// family's titles, and the icons of the rows. Grado medio reads fp2 and
// familias lines 30-38, grado superior fp and lines 40-48. No components.
#pragma once

#include <string>
#include <vector>

#include "lugares_fp_filas.h"

namespace familias {

using lugares::Nivel;

struct Grupo {
    std::string nombre;
    int familia[3] = {0, 0, 0};
};
inline constexpr int kGrupoConExtras = 6;
inline constexpr int kFamiliasProfesionales = 26, kArtesYArtesanias = 5;

std::vector<Grupo> Grupos(Nivel n);
int NumFamilias(Nivel n);
// Line of the level's title list where family f starts; past the last
// family, one past the last line.
int Inicio(Nivel n, int f);
// First family whose name starts with '|', 0 when none.
int PrimeraExtra(Nivel n);
// Family numbers listed for group g (1..9): its non-zero families, and for
// group 6 every extra family after them.
std::vector<int> FamiliasDeGrupo(Nivel n, int g);
// Trimmed, without the extras' '|'; grado superior names keep 55 characters.
std::string NombreFamilia(Nivel n, int f);
std::vector<int> TitulosDeFamilia(Nivel n, int f);

// The professional family (1..26, the catalogue's order: 1 sports ... 26
// glass and ceramics) a family of the level's list stands for, read from its
// titles; the art-and-design studies, whose title has no family, stand for
// arts and crafts (5). 0 when none.
int FamiliaProfesional(Nivel n, int f);
// The icon of a professional family, and of a list's family through it: the
// picture follows what the family is, wherever it stands in the list.
int IconoDeFamiliaProfesional(int familia);
// A family's code character (1-9, then A-Q) as its number; 0 for any other.
int FamiliaDeCodigo(char codigo);
int IconoFamilia(Nivel n, int f);
// A group's icon is that of its first family.
int IconoGrupo(Nivel n, int fila);

}  // namespace familias
