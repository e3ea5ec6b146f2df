// The rows of the GM interest questionnaire, computed from the catalogue
// alone: the answers of page 1, the items page 2 lists for them, the titles
// the ticked items propose and the result list by family. No components.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace cuesgm {

inline constexpr int kEnunciados = 11;  // rows 1-10 statements, row 11 the way out
inline constexpr int kFilaSalida = 11;
inline constexpr int kFamilias = 30;    // family characters "1".."9", "A".."U"
inline constexpr int kTitulosMarcables = 10;

// The ticked statements among rows 1..10, in row order; row 10 answers 0.
std::vector<int> Respuestas(const std::vector<int>& filasMarcadas);

// Items of page 2 (numbers 1..items), in item order: first key equal to an
// answer, or second key equal to a non-zero answer. Each item once.
std::vector<int> ItemsDePagina2(const std::vector<int>& respuestas);

// What the codes of the ticked items mark: families, and titles 1..10 of
// each family.
struct Marcas {
    std::array<bool, kFamilias + 1> familia{};
    std::array<std::array<bool, kTitulosMarcables + 1>, kFamilias + 1> titulo{};
};
// Family of a code's first character: 1..9, "A" = 10 .. "U" = 30; 0 otherwise.
int FamiliaDeCodigo(char c);
// Marks a two-character code: its family, then title n for a digit, every
// title for "T", titles 1 and 2 for "Z". A bad title character marks the
// family alone; a bad family character marks nothing.
void Marcar(const std::string& codigo, Marcas& m);

// The result list: for each marked family in fp2 order, a heading
// (" - " + `familia` + ":  " + name, title 0), then its marked titles.
struct Fila {
    std::string texto;
    int titulo = 0;  // fp2 line number, 0 for a heading
};
std::vector<Fila> Resultado(const Marcas& m, const std::string& familia);

// Text shown for an item on page 2, and its code.
std::string TextoItem(int item);
std::string CodigoItem(int item);
std::string Enunciado(int fila);
// The picture beside statement row 1..11 (the main screen's icons): what the
// statement is about; the way out is the search by place.
int IconoDeEnunciado(int fila);

}  // namespace cuesgm
