/*
 * Turns the answers of the GM interest questionnaire into rows, reading only the vocational
 * catalogue from globales::CatFp. Respuestas turns page 1's ticked rows into answers, and
 * ItemsDePagina2 picks the catalogue items whose keys match them. Marcar records in a caller-owned
 * Marcas the family and titles an item's code stands for, and Resultado turns those marks into
 * heading and title rows through medio's family lists. The text lookups return an empty string for
 * an out-of-range number instead of indexing the catalogue.
 */
#include "cuestionario_gm.h"

#include <algorithm>

#include "catalogo_fp.h"
#include "globales.h"
#include "medio_filas.h"

namespace cuesgm {

namespace g = globales;

// Rows are scanned 1..10 rather than the input, so answers come out in row order, duplicates
// collapse and rows outside 1..10 are dropped: {10, 3, 3} gives {3, 0}.
std::vector<int> Respuestas(const std::vector<int>& filas) {
    std::vector<int> v;
    for (int f = 1; f <= 10; ++f)
        if (std::find(filas.begin(), filas.end(), f) != filas.end()) v.push_back(f == 10 ? 0 : f);
    return v;
}

std::vector<int> ItemsDePagina2(const std::vector<int>& respuestas) {
    std::vector<int> v;
    const auto& c = g::CatFp();
    for (int i = 1; i <= c.numItems; ++i) {
        // The catalogue's item array is indexed from 1, matching the item numbers returned.
        const auto& it = c.item[static_cast<std::size_t>(i)];
        // Statement 10 answers 0, and a 0 second key means "no second key".
        const bool sirve = std::any_of(respuestas.begin(), respuestas.end(), [&](int a) {
            // Example: answer 0 matches only items whose first key is 0; answer 3 matches items
            // with 3 as either key.
            return it.clave1 == a || (a != 0 && it.clave2 == a);
        });
        if (sirve) v.push_back(i);
    }
    return v;
}

// '1'..'9' give 1..9 and 'A'..'U' give 10..30, the range of kFamilias; '0', lowercase and anything
// else give 0.
int FamiliaDeCodigo(char c) {
    if (c >= '1' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'U') return c - 'A' + 10;
    return 0;
}

// Example: "B3" marks family 11 and its title 3; "B" alone reads its title character as a blank
// and marks only the family.
void Marcar(const std::string& codigo, Marcas& m) {
    if (codigo.empty()) return;
    const int f = FamiliaDeCodigo(codigo[0]);
    if (f == 0) return;
    auto& t = m.titulo[static_cast<std::size_t>(f)];
    m.familia[static_cast<std::size_t>(f)] = true;
    const char c = codigo.size() > 1 ? codigo[1] : ' ';
    if (c >= '1' && c <= '9') t[static_cast<std::size_t>(c - '0')] = true;
    else if (c == 'T') t.fill(true);
    else if (c == 'Z') t[1] = t[2] = true;
}

// Families are capped both by kFamilias and by the catalogue's count so the Marcas index stays in
// range; mark k of a family means that family's k-th title (titulos[k-1]).
std::vector<Fila> Resultado(const Marcas& m, const std::string& familia) {
    std::vector<Fila> v;
    const int nf = std::min(kFamilias, g::CatFp().NumFamilias());
    for (int f = 1; f <= nf; ++f) {
        if (!m.familia[static_cast<std::size_t>(f)]) continue;
        v.push_back({" - " + familia + ":  " + medio::NombreFamilia(f), 0});
        const auto titulos = medio::TitulosDeFamilia(f);
        const int n = std::min<int>(kTitulosMarcables, static_cast<int>(titulos.size()));
        for (int k = 1; k <= n; ++k)
            if (m.titulo[static_cast<std::size_t>(f)][static_cast<std::size_t>(k)]) {
                const int t = titulos[static_cast<std::size_t>(k - 1)];
                v.push_back({medio::NombreTitulo(t), t});
            }
    }
    return v;
}

std::string TextoItem(int item) {
    const auto& c = g::CatFp();
    if (item < 1 || item > c.numItems) return {};
    return g::QuitarBlancosFinales(c.item[static_cast<std::size_t>(item)].texto.vista());
}

std::string CodigoItem(int item) {
    const auto& c = g::CatFp();
    if (item < 1 || item > c.numItems) return {};
    return c.item[static_cast<std::size_t>(item)].codigo.str();
}

std::string Enunciado(int fila) {
    if (fila < 1 || fila > kEnunciados) return {};
    return g::QuitarBlancosFinales(g::CatFp().enunciado[static_cast<std::size_t>(fila)].vista());
}

int IconoDeEnunciado(int fila) {
    // making and mending (wrench), electricity and computing (lightning),
    // caring for people (heart), the public and selling (cart), the office
    // (briefcase), cooking and tourism (cup), art, image and fashion
    // (palette), the outdoors (leaf), vehicles and engines (car), science and
    // the laboratory (flask), where each cycle is studied (magnifier).
    static constexpr int kIcono[kEnunciados] = {19, 3, 13, 32, 31, 33, 42, 21, 14, 8, 10};
    // Rows outside 1..11 get icon 9, the fallback familias_fp also uses.
    return fila >= 1 && fila <= kEnunciados ? kIcono[fila - 1] : 9;
}

}  // namespace cuesgm
