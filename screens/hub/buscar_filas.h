// The search by name over the whole catalogue: an index of every study a
// student can open (university degrees, FP grado superior and grado medio
// titles, initial qualification programmes, professional certificates) with
// what its screen needs to open it, and the match of a typed text against
// it. No components here.
//
// Matching: the names and the typed text are normalised alike (lower case,
// accents and the letters of the four languages folded to plain ones, "·"
// dropped, anything else a word break). Every typed word must be found in
// the name, in any order, as the start of a word or anywhere inside one.
// Names where every typed word starts a word come first; within each of the
// two groups, alphabetical order of the normalised name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace certificados {
struct Certificados;
}

namespace buscar {

enum class Tipo { Grado, Superior, Medio, Programa, Certificado };

// What opens a study on its own screen:
//   Grado        numero: degree (carreran line); grupo: its branch 1..5
//   Superior,    numero: title line of fp / fp2; grupo: the group of families
//   Medio        (1..9, 0 when no group lists it); familia: its family
//   Programa     numero: programme line; grupo: the area that lists it
//   Certificado  numero: certificate line; grupo: its family 1..9;
//                familia: the line of its group's heading
struct Destino {
    int numero = 0, grupo = 0, familia = 0;
    friend bool operator==(const Destino&, const Destino&) = default;
};

struct Entrada {
    Tipo tipo = Tipo::Grado;
    Destino destino;
    std::string nombre;  // as its screen shows it (UTF-8)
    std::string clave;   // Normalizar(nombre)
};

// The words of a text, normalised, each after one blank (" ingenieria
// civil"); empty when there are none. UTF-8 when the text is valid UTF-8,
// else read as ISO-8859-1 (the data files' encoding).
std::string Normalizar(std::string_view texto);

// Sorted by key, then kind, once built.
struct Indice {
    std::vector<Entrada> entradas;
};

// Every study of the catalogue in the language in use. The vocational and
// programme tables are read here when no screen has read them yet; the
// certificates come from their screen's tables (none when null).
Indice Construir(const certificados::Certificados* certificados);
// The same from entries already made (tests): keys filled in and sorted.
Indice Ordenar(std::vector<Entrada> entradas);

// Positions in the index of the entries that match `consulta`, in the order
// above; empty for a text with no words or when nothing matches.
std::vector<int> Buscar(const Indice& indice, std::string_view consulta);

}  // namespace buscar
