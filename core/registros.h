// Record layouts of every data file, written once and shared by the readers
// of the program and by the data compiler (tools/datc), so that writing and
// reading cannot drift apart.
//
// Binary files are little-endian signed 32-bit integers and fixed-length
// fields (a length byte and N bytes, read and written as they are). Text files
// are ISO-8859-1 with fixed columns; the column tables below count from 1,
// bytes of the Latin-1 line, which are its letters.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "textofijo.h"

namespace registros {

// ---------------------------------------------------------------------------
// Binary building blocks

// Rows x columns of int32, row-major, elements addressed from 1 as the data
// files number them. Out-of-range addresses read 0 and are never written.
template <std::size_t Filas, std::size_t Columnas>
struct MatrizI32 {
    static constexpr std::size_t filas = Filas;
    static constexpr std::size_t columnas = Columnas;
    static constexpr std::size_t bytes = Filas * Columnas * 4;

    std::array<std::int32_t, Filas * Columnas> v{};

    static constexpr bool dentro(std::size_t fila, std::size_t col) {
        return fila >= 1 && fila <= Filas && col >= 1 && col <= Columnas;
    }
    std::int32_t en(std::size_t fila, std::size_t col) const {
        return dentro(fila, col) ? v[(fila - 1) * Columnas + (col - 1)] : 0;
    }
    bool poner(std::size_t fila, std::size_t col, std::int32_t x) {
        if (!dentro(fila, col)) return false;
        v[(fila - 1) * Columnas + (col - 1)] = x;
        return true;
    }
    void escribir(std::vector<std::uint8_t>& b) const;
    // `b` must hold exactly `bytes` bytes.
    void leer(std::span<const std::uint8_t> b);
};

// Fixed-length fields (length byte + N bytes), addressed from 1. Their
// bytes are kept as the file holds them: the record files store numbers in
// them, not text.
template <std::size_t Campos, std::size_t N>
struct BloqueTextos {
    static constexpr std::size_t campos = Campos;
    static constexpr std::size_t capacidad = N;
    static constexpr std::size_t bytes = Campos * (N + 1);

    std::array<globales::BytesFijos<N>, Campos> c{};

    globales::BytesFijos<N>& operator[](std::size_t i1) { return c[i1 - 1]; }
    const globales::BytesFijos<N>& operator[](std::size_t i1) const { return c[i1 - 1]; }
    void escribir(std::vector<std::uint8_t>& b) const;
    void leer(std::span<const std::uint8_t> b);
};

// ---------------------------------------------------------------------------
// The binary data files, one record group each.

constexpr int kGrados = 350;          // degrees
constexpr int kCamposGrado = 14;
constexpr int kUniversidadesGrado = 100;
constexpr int kFilasFp = 200;         // rows of datfps / datfpm
constexpr int kLugares = 1100;        // rows of each place record
constexpr int kTitulosLugar = 25;     // titles per place and level
constexpr int kMapaAncho = 281;
constexpr int kMapaAlto = 196;
constexpr int kMapaCAlto = 220;

// datgrados: 350 records of 14 int32 (fields 1..14, see GradoCampo).
struct DatGrados {
    static constexpr const char* fichero = "datgrados";
    MatrizI32<kGrados, kCamposGrado> r;
    static constexpr std::size_t bytes = decltype(r)::bytes;  // 19,600
};
namespace GradoCampo {
constexpr int rama = 1, grupo = 2, itinerario1 = 3, itinerario2 = 4, profesion1 = 5,
              familia = 9, codigo = 10, materia1 = 11;
constexpr int finMaterias = 50;  // ends the weighting list (a fixed text)
}  // namespace GradoCampo

// datcarn: per degree, the universities (lugar line numbers) that teach it and,
// byte for byte, the cut-off marks in tenths (10 = no mark).
struct DatCarn {
    static constexpr const char* fichero = "datcarn";
    static constexpr int sinNota = 10;
    BloqueTextos<kGrados, kUniversidadesGrado> universidades;
    BloqueTextos<kGrados, kUniversidadesGrado> notas;
    static constexpr std::size_t bytes = 2 * decltype(universidades)::bytes;  // 70,700
};

// notasfuente: line g holds one character per university of datcarn's
// record g, in its order; doblesfuente: line j one per pair of the j-th
// university of dobles. The datcarn layout has no room for them.
inline constexpr const char* kFicheroNotasFuente = "notasfuente";
inline constexpr const char* kFicheroDoblesFuente = "doblesfuente";
// A blank is a university with no cut-off (private, distance); '?' a public
// one whose mark is not known.
inline constexpr char kFuenteOficial = 'O', kFuenteEjemplo = 'E', kFuenteSinNota = ' ', kFuenteSinDato = '?';

// datgrub: three blocks of 20 lists of up to 50 small numbers.
struct DatGrub {
    static constexpr const char* fichero = "datgrub";
    std::array<BloqueTextos<20, 50>, 3> b;  // 0 cualidad, 1 interes, 2 cuestion
    static constexpr std::size_t bytes = 3 * BloqueTextos<20, 50>::bytes;  // 3,060
};

// datfps: row i belongs to line i of fp.
struct DatFps {
    static constexpr const char* fichero = "datfps";
    MatrizI32<kFilasFp, 25> r;
    static constexpr std::size_t bytes = decltype(r)::bytes;  // 20,000
};
namespace FpsCampo {
constexpr int itinerario1 = 1, requisito1 = 5, requisitos = 12, profesion1 = 18,
              profesiones = 6, familia = 24;
}

// datfpm: row i belongs to line i of fp2.
struct DatFpm {
    static constexpr const char* fichero = "datfpm";
    MatrizI32<kFilasFp, 5> r;
    static constexpr std::size_t bytes = decltype(r)::bytes;  // 4,000
};
namespace FpmCampo {
constexpr int profesion1 = 1, profesiones = 3, familia = 4;
}

// datluggs / datluggm / datlugip: record k belongs to place list lu<k>; row p
// = place line p: element 1 the count n, elements 2..n+1 the title numbers.
struct DatLug {
    std::array<MatrizI32<kLugares, kTitulosLugar + 1>, 4> r;
    static constexpr std::size_t bytes = 4 * MatrizI32<kLugares, kTitulosLugar + 1>::bytes;  // 457,600
};

// puntos3: 281 blocks (map columns) of 636 int32: 196 region numbers of
// "mapa", 220 comarca numbers of "mapac", 220 zone numbers of "mapam".
struct Puntos3 {
    static constexpr const char* fichero = "puntos3";
    MatrizI32<kMapaAncho, kMapaAlto + 2 * kMapaCAlto> r;
    static constexpr std::size_t bytes = decltype(r)::bytes;  // 714,864
};

// Whole-file image of each record group, and its reading back. `Leer*` takes
// the whole file content: the last complete group wins; false when the content
// is shorter than one group.
std::vector<std::uint8_t> Escribir(const DatGrados& d);
std::vector<std::uint8_t> Escribir(const DatCarn& d);
std::vector<std::uint8_t> Escribir(const DatGrub& d);
std::vector<std::uint8_t> Escribir(const DatFps& d);
std::vector<std::uint8_t> Escribir(const DatFpm& d);
std::vector<std::uint8_t> Escribir(const DatLug& d);
std::vector<std::uint8_t> Escribir(const Puntos3& d);
bool Leer(std::span<const std::uint8_t> b, DatGrados& d);
bool Leer(std::span<const std::uint8_t> b, DatCarn& d);
bool Leer(std::span<const std::uint8_t> b, DatGrub& d);
bool Leer(std::span<const std::uint8_t> b, DatFps& d);
bool Leer(std::span<const std::uint8_t> b, DatFpm& d);
bool Leer(std::span<const std::uint8_t> b, DatLug& d);
bool Leer(std::span<const std::uint8_t> b, Puntos3& d);

// Reads a record file from disk (last complete group wins). False when the
// file is missing or shorter than one group; the caller tells the user.
template <class T>
bool LeerFichero(const std::string& ruta, T& d);

// Writes a file whole or not at all (temporary file, then rename).
bool GrabarFichero(const std::string& ruta, std::span<const std::uint8_t> b);
bool GrabarFichero(const std::string& ruta, std::string_view b);

// ---------------------------------------------------------------------------
// Fixed-column text layouts (columns counted from 1, bytes of the Latin-1 line)

struct Columnas {
    int desde;
    int hasta;  // inclusive; 0 = to the end of the line
    constexpr int ancho() const { return hasta ? hasta - desde + 1 : 0; }
};

// Puts `latin1` into columns c of `linea`, padding the line with spaces up to
// them; the text is cut to the columns' width. Right-aligned on request.
void PonerColumnas(std::string& linea, Columnas c, std::string_view latin1,
                   bool derecha = false);
// Columns c of a (Latin-1 or display-converted) line, empty past its end.
std::string_view TomarColumnas(std::string_view linea, Columnas c);

namespace col {
// comunida: region lines 1-19 and province lines 20 on
constexpr Columnas comunidaNumero{1, 2}, comunidaNombre{3, 0};
// lugar (universities)
constexpr Columnas lugarRegion{1, 2}, lugarNombre{3, 37}, lugarWeb{38, 137};
// comuint
constexpr Columnas comuintNombre{1, 14}, comuintWeb{15, 114};
// lu1..lu4 (places)
constexpr Columnas luCodigo{1, 1}, luNombre{2, 45}, luLocalidad{2, 18}, luCentro{19, 44},
    luZona{45, 45}, luTelefono{46, 54};
// comarcas / comarcasm
constexpr Columnas comarcaClave{1, 2}, comarcaNumero{3, 4}, comarcaNombre{5, 0},
    subareaNombre{3, 0};
// dobles
constexpr Columnas doblesCodigo{1, 2}, doblesNombre{3, 37}, doblesGrado1{5, 7},
    doblesGrado2{8, 10}, doblesNota{11, 14};
// familias
constexpr Columnas familiaCodigo{1, 1}, familiaNombre{2, 0}, grupoFamilias{1, 6},
    grupoNombre{7, 0};
// fpip
constexpr Columnas fpipArea{1, 4}, fpipAreaNombre{5, 0}, fpipFamilia{1, 1}, fpipTexto{2, 0};
// certifica / certificah
constexpr Columnas certAreaCodigos{2, 8}, certAreaNombre{9, 0}, certGrupo{1, 1},
    certTexto{2, 0};
constexpr Columnas certhCodigo{1, 1}, certhNombre{2, 29}, certhRequisitos{2, 3},
    certhHoras{4, 6}, certhDescripcion{8, 90};
// activida, profesio, fracortas, fralargas
constexpr Columnas actividadCodigo{1, 4}, actividadNombre{6, 65};
constexpr Columnas profesionA{1, 4}, profesionB{6, 9}, profesionNombre{11, 50},
    profesionFraseA{51, 53}, profesionFraseB{54, 56};
constexpr Columnas fraseA{1, 4}, fraseB{6, 9}, fraseTexto{11, 70};
constexpr Columnas fraseLarga{1, 115}, fraseLargaCola{116, 134};
// fami_estad.txt
constexpr Columnas estadEstudios{1, 4}, estadEmpleo{6, 10};
// where the row's figures come from: kFuenteOficial or kFuenteEjemplo
constexpr Columnas estadFuente{12, 12};
}  // namespace col

// Line and block sizes of the text files with positional structure.
constexpr int kBloqueAsignaturasFp = 26;   // asignafp / asignagm
constexpr int kBloqueAsignaturasOtros = 51;  // asignaot
constexpr int kLineasModulosPcpi = 10;    // ipmodulos lines per fpip line
constexpr int kAreasPcpi = 9;
constexpr int kLineasFamilias = 48;       // familias: 26 families, groups at 30 and 40

}  // namespace registros
