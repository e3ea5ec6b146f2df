// The catalogue tables the university screen loads: degree names and groups,
// itineraries, FP titles and their families, subjects, activities and
// professions (language files, loaded by the screen's refresh routine), and
// regions, universities, places, the binary records and the double degrees
// (plain files, loaded at the screen's creation). Every table has a fixed
// capacity reserved once at start-up; a file that does not fit is reported.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "registros.h"
#include "textofijo.h"

namespace globales {

inline constexpr int kProfesiones = 250;
inline constexpr int kActividades = 30;
inline constexpr int kUniversidades = 255;    // numbers are single bytes in datcarn
inline constexpr int kGruposDobles = 100;
inline constexpr int kParesDobles = 25;
inline constexpr int kTitulosFp = 170;        // asignafp blocks
inline constexpr int kLineasTituloFp = 25;
inline constexpr int kOtrosEstudios = 50;     // asignaot blocks
inline constexpr int kAsignaturasOtros = 60;  // entries per study (50 filled)
inline constexpr int kFamiliasFp = 60;        // family headings of fp
inline constexpr int kGruposFamilias = 9;
inline constexpr int kItinerarios = 12;
inline constexpr int kFamilias = 26;

inline constexpr const char* kErrorDobles = "ERROR en fichero de dobles";

struct Universidad {
    int region = 0;
    TextoFijo<35> nombre;  // display-converted, padded to its 35 letters
    TextoFijo<60> web;     // as stored, without the web prefix
};

struct Actividad {
    TextoFijo<4> codigo;
    TextoFijo<60> nombre;
};

struct Profesion {
    TextoFijo<4> codigoA, codigoB;
    TextoFijo<50> nombre;
    int fraseA = 0, fraseB = 0;
};

struct ParDoble {
    int grado1 = 0, grado2 = 0;  // degree numbers (0: unset or no such code)
    TextoFijo<4> nota;
};

struct GrupoDobles {
    int codigo = 0;  // the header's number (the university's region)
    int cuenta = 0;  // members 1..cuenta
    std::array<ParDoble, kParesDobles + 1> par{};  // 1-based
};

struct GrupoFamilias {
    TextoFijo<60> nombre;
    int familia[3] = {0, 0, 0};
};

struct Catalogo {
    // Language files (refresh routine).
    TablaLineas<70, 100> materiasp;
    Tabla60 carreran, carreranb, itinerar, fp;
    TablaLineas<50> otros;
    TablaLineas<50> reqfp;
    Tabla60 fpFamilias;                        // heading names of fp, without the '-'
    std::array<int, kFamiliasFp + 1> fpInicio{};  // heading j's line in fp
    std::array<std::array<TextoFijo<60>, kLineasTituloFp + 1>, kTitulosFp + 1> asignafp{};
    int asignafpCuenta = 0;
    std::array<std::array<TextoFijo<60>, kAsignaturasOtros + 1>, kOtrosEstudios + 1> asignaot{};
    int asignaotCuenta = 0;
    Tabla60 activida;                          // raw 60-byte prefixes
    std::array<Actividad, kActividades + 1> actividad{};
    int numActividades = 0;
    Tabla60 familias;                          // raw 60-byte prefixes
    std::array<GrupoFamilias, kGruposFamilias + 1> gruposFamilias{};
    std::array<Profesion, kProfesiones + 1> profesion{};
    int numProfesiones = 0;
    int numItinerarios = 0;
    int numFamilias = 0;

    // Plain files (creation).
    TablaLineas<50> comunida;
    std::array<Universidad, kUniversidades + 1> lugar{};
    int numUniversidades = 0;
    std::array<TextoFijo<60>, 20> webRegion{};  // comuint, line i = region i
    int numWebRegion = 0;
    std::array<Tabla60, 5> lu;                 // lu[1]..lu[4]
    registros::DatGrub datgrub;
    registros::DatCarn datcarn;
    registros::DatGrados datgrados;
    registros::DatFps datfps;
    registros::DatLug datluggs;
    TablaLineas<40, kGruposDobles> doblesNombre;  // entry 0: the file name
    std::array<GrupoDobles, kGruposDobles + 1> dobles{};
    int numDobles = 0;
    // Where each mark comes from (registros::kFuente*), parallel to datcarn
    // (entry g, character k) and to the dobles groups (entry j, pair k+1).
    TablaLineas<registros::kUniversidadesGrado, registros::kGrados> notasFuente;
    TablaLineas<kParesDobles, kGruposDobles> doblesFuente;

    // Work lines of the degree screen (also the artistic studies' table).
    Tabla60 trabajo;
};

// The one catalogue, reserved at start-up and freed by the release routine.
Catalogo& Cat();

// Refresh routine: the language files, then activities, family groups and
// professions. False when a file was missing (FalloArranque is then set).
bool CargarCatalogoIdioma();
// Creation: the plain files. False when one was missing.
bool CargarCatalogoFijo();

// The first degree i (1..lines of carreran) whose code is `codigo`; 0 when none.
int BuscarGrado(int codigo);
int NumGrados();
int CampoGrado(int grado, int campo);  // 0 outside the table
std::string NombreGrado(int grado);    // trimmed; empty outside the table
// Region 1..19: its comunida line from character 3, trimmed.
std::string NombreRegion(int region);

// ---- published or made-up marks -----------------------------------------
// A mark is an example unless its data says it was published: a data folder
// without the source files, or a shorter line, reads as examples. A place
// without a mark is no example of anything.
bool NotaDeEjemplo(int grado, std::size_t k);     // k: 0-based, in datcarn's order
bool NotaDobleDeEjemplo(int grupo, int par);      // dobles group 1.., pair 1..
// The marks a grid shows, counted: a heading reads "(ejemplo)" when every mark
// is one, each made-up row is marked when they mix.
struct ResumenNotas {
    int oficiales = 0, ejemplos = 0;
    bool TodasDeEjemplo() const { return ejemplos > 0 && oficiales == 0; }
    bool Mezcladas() const { return ejemplos > 0 && oficiales > 0; }
    bool HayEjemplos() const { return ejemplos > 0; }
};
ResumenNotas NotasDelGrado(int grado);  // the universities grid of a degree
// The degree grid of university `u` (a lugar line): its degrees and the
// double degrees of the dobles group named as it is.
ResumenNotas NotasDeUniversidad(int u);
bool HayNotasDeEjemplo(int grado);
// The dobles group whose name is university u's; 0 when none.
int GrupoDoblesDe(int u);

// Readers, exposed for tests.
// Both source files; a missing one leaves its marks as examples, unreported,
// so that a data folder compiled before them still opens.
void CargarFuentesNotas(const std::string& notas, const std::string& dobles);
bool CargarDobles(const std::string& ruta);
bool CargarLugar(const std::string& ruta);
bool CargarProfesiones(const std::string& ruta);

// A whole number in a fixed set of columns (blanks around it allowed).
bool NumeroEnColumnas(std::string_view linea, int desde, int hasta, int& n);

}  // namespace globales
