// The titles taught at a place of study, read from the catalogue alone: the
// FP screens' rows of places (vocational/lugares_fp_filas.*) and the
// statistics' count of places per title read them. No components here.
#pragma once

#include <vector>

namespace lugares {

// The level whose titles are read: FP grado medio, grado superior or the
// initial qualification programmes.
enum class Nivel { Medio, Superior, Programas };

// Titles of the level taught at place `lugar` of place list `tabla` (1..4).
std::vector<int> TitulosDeLugar(Nivel n, int tabla, int lugar);

}  // namespace lugares
