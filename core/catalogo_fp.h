// The vocational-training tables the FP screens read: the grado medio titles
// and their pages, the requirements text, the places of study of both levels
// with their comarca and zone keys, the Catalan comarcas and Madrid zones,
// the initial-qualification programmes and the GM interest questionnaire.
// Loaded by the FP screens at their creation; the shared catalogue's own
// place tables are never changed.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "registros.h"
#include "textofijo.h"

namespace globales {

inline constexpr int kFamiliasGm = 60;
inline constexpr int kTitulosGm = 170;     // asignagm blocks
inline constexpr int kComarcas = 41;       // Cataluña's comarcas; Barcelona's sub-areas follow
inline constexpr int kEntradasComarcas = 60;
inline constexpr int kZonasMadrid = 28;
inline constexpr int kItemsCuesGm = 1100;
inline constexpr int kEnunciadosCuesGm = 11;

// A place of study, as the FP screens read it: the one-character code of its
// province (after the key rewrite), its name (44 characters), its phone (9)
// and, in lists 2 and 4, its zone or comarca key (letter + code).
struct LugarFp {
    char codigo = ' ';
    TextoFijo<60> nombre;
    TextoFijo<12> telefono;
    TextoFijo<4> clave;
};

struct ListaLugares {
    std::array<LugarFp, registros::kLugares + 1> l{};  // 1-based
    int cuenta = 0;
};

struct ItemCuesGm {
    TextoFijo<4> codigo;  // title code: family character, title character
    int clave1 = 0, clave2 = 0;
    TextoFijo<75> texto;
};

struct CatalogoFp {
    Tabla60 fp2;                                    // GM titles, "-" lines open a family
    Tabla60 fp2Familias;                            // family names, without the '-'
    std::array<int, kFamiliasGm + 2> fp2Inicio{};   // family j's heading line in fp2
    std::array<std::array<TextoFijo<60>, 26>, kTitulosGm + 1> asignagm{};
    Tabla75 informa;
    Tabla60 fpip;                                   // initial-qualification programmes
    std::array<ListaLugares, 5> lu;                 // lu[1]..lu[4]
    registros::DatLug datluggm, datlugip;
    // comarcas: 1..41 the comarcas, 42.. Barcelona's sub-areas.
    std::array<TextoFijo<60>, kEntradasComarcas + 1> comarca{};
    std::array<TextoFijo<4>, kEntradasComarcas + 1> claveComarca{};
    int numComarcas = 0;
    // Madrid's zones: up to three localities each, and the first one's key.
    std::array<std::array<TextoFijo<60>, 3>, kZonasMadrid + 1> zona{};
    std::array<int, kZonasMadrid + 1> localidadesZona{};
    std::array<TextoFijo<4>, kZonasMadrid + 1> claveZona{};
    // cuesgm: the first page's statements, then the items.
    std::array<TextoFijo<75>, kEnunciadosCuesGm + 1> enunciado{};
    std::array<ItemCuesGm, kItemsCuesGm + 1> item{};
    int numItems = 0;
    bool cargado = false;  // CargarCatalogoFp has run

    int NumFamilias() const { return fp2Familias.cuenta; }
    // Line of fp2 where family f (1..families+1) starts; families+1 is one
    // past the last line.
    int Inicio(int f) const;
};

CatalogoFp& CatFp();
void LiberarCatalogoFp();

// Loads every table above (language files from the language folder). False
// when a file was missing; the user has been told.
bool CargarCatalogoFp();
// The same, once: the FP screens that share these tables call it when first
// shown.
bool CargarCatalogoFpUnaVez();

// Readers, exposed for tests: the place lists with their key rewrite (list 4:
// "A" becomes "5" and, from the first "5" line on, character 45 is the
// comarca letter; list 2: "H" becomes "8" and, from the first "8" line to the
// line before the first "D", character 45 is the zone letter).
void LeerLugares(int lista, const Tabla60& lineas, ListaLugares& destino);
bool LeerComarcas(const std::string& ruta, CatalogoFp& c);
bool LeerZonasMadrid(const std::string& ruta, CatalogoFp& c);
void LeerCuestionarioGm(const Tabla75& lineas, CatalogoFp& c);

// Characters desde..hasta (1-based, inclusive; 0 = to the end) of a UTF-8 line.
std::string ColumnasTexto(std::string_view utf8, int desde, int hasta);

}  // namespace globales
