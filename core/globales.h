// The shared unit: state every screen reads, the command line, the data directory and the loaders' reading disciplines.
// No GTK here: the desktop height comes in from the caller.
#pragma once

#include <cstdint>
#include <optional>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "textofijo.h"

namespace globales {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

// ---- shared state -------------------------------------------------------
inline std::string DirPrograma;          // ends in '/'
inline int Idioma = 0;                   // 0 Castilian, 1 Catalan/Valencian, 2 Galician, 3 Basque
inline std::string CarpetaIdioma;        // "", "catVal/", "galego/", "euskera/"
inline bool UsarCarpetaIdioma = false;
inline std::string NombreCentro;         // UTF-8, as shown
inline std::string WebEmpleo;            // the employment service's address (settings key "empleo")
inline bool FalloArranque = false;
inline int AltoPantalla = 768;
inline bool SoloLectura = false;         // settings store could not be opened for writing
inline int AjusteLetra = 0;              // added to help and result font sizes (-2 on dense screens)
// The adjustment for a screen of `ppi` pixels per inch.
inline int AjusteLetraPara(int ppi) { return ppi > 100 ? -2 : 0; }
inline std::string NombreAlumno;         // heads questionnaire reports, at most 45 characters

inline Color ColorFondo, ColorPanel, ColorTexto, ColorResalte, ColorGranate, ColorSombra,
    ColorAzul, ColorVerde, ColorCrema, ColorRojo;

inline constexpr const char* kCurso = "2013/14";  // the school year of the whole catalogue
constexpr int kAltoPantallaPequena = 700;  // below this, screens get scroll bars

// Language code -> folder; an out-of-range code gives the program directory.
std::string CarpetaDeIdioma(int idioma);

// ---- messages -----------------------------------------------------------
// Core cannot show a window; the program installs a sink that does (a message
// box), tests install one that records. The default writes to stderr.
using Avisador = std::function<void(const std::string&)>;
void PonerAvisador(Avisador a);
void Avisar(const std::string& texto);

// "Faltan ficheros (" + name + "). Vuelva a instalar el programa", and FalloArranque.
void AvisarFaltaFichero(const std::string& nombre);
std::string MensajeFaltaFichero(const std::string& nombre);
// "El fichero X está dañado. Vuelva a instalar el programa"
std::string MensajeFicheroDanado(const std::string& nombre);
// The school name shown on the main screen and atop every report, in letters;
// a longer one in the store is shown cut (the hub's sign holds about this
// much), and the store keeps it whole.
inline constexpr std::size_t kLargoCentro = 80;

// ---- command line -------------------------------------------------------
// args excludes the program name. See the README for the rules.
void AplicarLineaComandos(const std::vector<std::string>& args);

// ---- start-up -----------------------------------------------------------
struct OpcionesArranque {
    std::vector<std::string> args;  // without the program name
    int altoPantalla = 768;
    std::string dirPrograma;        // empty: the executable's real directory
};
// Steps 1-10 of start-up. Returns false when the text table failed to load
// (nothing after it is available).
bool IniciarGlobales(const OpcionesArranque& op);
// Frees tables, texts and pictures; safe to call twice.
void LiberarGlobales();

// Directory of the running executable (symlinks resolved), ending in '/'.
std::string DirectorioEjecutable();

// Parts of the program above core (shared pictures, catalogue tables) join
// start-up without core knowing them: `reservar` runs with the reservation of
// the tables, `cargar` after the texts are in, `liberar` in the release routine.
struct Modulo {
    std::function<void()> reservar, cargar, liberar;
};
int RegistrarModulo(Modulo m);  // returns a handle for QuitarModulo
void QuitarModulo(int handle);

// ---- names of data files -----------------------------------------------
// Language-dependent files live in CarpetaIdioma when UsarCarpetaIdioma.
std::string RutaIdioma(std::string_view nombre);
// For files that a data folder may have only in Castilian (the law screen's
// texts, region and province names): the language folder's copy when it is
// there, else the program folder's.
std::string RutaIdiomaSiExiste(std::string_view nombre);
// True when the student reads another language and the page of `nombre`
// comes in Castilian: the language folder lacks the file or holds the
// Castilian one byte for byte (the data compiler copies what is untranslated).
bool PaginaEnCastellano(std::string_view nombre);

// ---- text helpers -------------------------------------------------------
std::string ConvertirPantalla(std::string_view latin1);       // ISO-8859-1 -> UTF-8
std::string ConvertirLatin1(std::string_view utf8);           // inverse, '?' for the unencodable
std::string QuitarBlancosFinales(std::string_view s);         // spaces only
// Without the spaces, tabs and line ends at either end (data lines may come
// with a carriage return or a tab that a person typed).
std::string Recortar(std::string_view s);
bool EsBlanco(std::string_view s);
std::string Caracteres(int n, char c);                        // n-1 copies, at most 80
// Every cut of the program counts letters (UTF-8 code points), never bytes;
// a broken sequence counts a letter a byte (LargoLetra, textofijo.h).
// Pads with spaces and keeps the first w letters.
std::string AjustarAncho(std::string_view utf8, std::size_t w);
// The first n letters, never ending inside one.
std::string_view CortarLetras(std::string_view utf8, std::size_t n);
std::size_t ContarCaracteres(std::string_view utf8);  // letters
bool EsUtf8Valido(std::string_view s);
// The whole of `s` (blanks around it allowed, a leading '+') as a number.
std::optional<long> EnteroCompleto(std::string_view s);

}  // namespace globales
