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
    TextoFijo<60> nombre;  // 35 characters, display-converted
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
    TablaLineas<50> otros, reqfp;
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

// Readers, exposed for tests.
bool CargarDobles(const std::string& ruta);
bool CargarLugar(const std::string& ruta);
bool CargarProfesiones(const std::string& ruta);

// A whole number in a fixed set of columns (blanks around it allowed).
bool NumeroEnColumnas(std::string_view linea, int desde, int hasta, int& n);

}  // namespace globales
