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

// Icons of the main screen's family icons: a group row, and a family number.
int IconoGrupo(int fila);
int IconoFamilia(Nivel n, int f);

}  // namespace familias
