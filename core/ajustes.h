// The settings store: where it lives, reading it, writing it whole, and
// saving the language chosen on the configuration panel.
#pragma once

#include <string>

namespace ajustes {

inline constexpr const char* kFicheroAjustes = "tasmira.cfg";
// Beside an installed program (read-only for the students who run it): the
// settings then live in each user's configuration folder.
inline constexpr const char* kMarcaInstalado = "ajustes-de-usuario";
inline std::string RutaAjustes;  // the store in use, chosen at start-up
// $XDG_CONFIG_HOME/tasmira/ (else ~/.config/tasmira/); empty without a home.
std::string CarpetaAjustesUsuario();
// The store for a program in `dirPrograma`: beside it, or in the user's
// folder when the program is installed (kMarcaInstalado beside it).
std::string ElegirRutaAjustes(const std::string& dirPrograma);
inline constexpr const char* kMsgReiniciar = "Recuerda que hay que reiniciar el Tasmira";
inline constexpr const char* kMsgNoGraba = "Lo siento. No puedo grabar.";

struct Ajustes {
    int idioma = 0;
    std::string centro;  // UTF-8
    std::string empleo;  // a web address, as written; empty when not set
};
// Missing or unreadable store: Castilian and no school name.
Ajustes LeerAjustes(const std::string& ruta);
// Whole or nothing: temporary file, flush, rename.
bool EscribirAjustes(const std::string& ruta, const Ajustes& a);
// Can the store be opened for reading and writing (or created)?
bool ProbarEscritura(const std::string& ruta);

// Outcome of saving the language from the configuration panel.
enum class ResultadoGrabar { SinCambio, Reiniciar, Error };
// Sets Idioma, writes the store with the unchanged school name; the text the
// screen should show (empty for none) is kMsgReiniciar / kMsgNoGraba.
ResultadoGrabar GrabarIdioma(int nuevoIdioma);
std::string MensajeDeGrabar(ResultadoGrabar r);

}  // namespace ajustes
