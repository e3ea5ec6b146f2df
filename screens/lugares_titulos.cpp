/*
 * Reads which titles of a level are taught at one place. Each place's row in the level's catalogue
 * matrix holds a count in column 1 and the titles from column 2 on, and a `tabla` outside 1..4
 * gives none.
 */
#include "lugares_titulos.h"

#include <algorithm>

#include "catalogo.h"
#include "catalogo_fp.h"
#include "globales.h"
#include "registros.h"

namespace lugares {

namespace g = globales;

namespace {
const registros::DatLug& Matriz(Nivel n) {
    if (n == Nivel::Programas) return g::CatFp().datlugip;
    return n == Nivel::Medio ? g::CatFp().datluggm : g::Cat().datluggs;
}
}  // namespace

std::vector<int> TitulosDeLugar(Nivel n, int tabla, int lugar) {
    std::vector<int> v;
    if (tabla < 1 || tabla > 4) return v;
    const auto& m = Matriz(n).r[static_cast<std::size_t>(tabla - 1)];
    // The count is clamped to 0..kTitulosLugar before reading.
    const int cuenta = std::clamp(m.en(static_cast<std::size_t>(lugar), 1), 0, registros::kTitulosLugar);
    for (int j = 0; j < cuenta; ++j) v.push_back(m.en(static_cast<std::size_t>(lugar), static_cast<std::size_t>(j + 2)));
    return v;
}

}  // namespace lugares
