#include "ajustes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "cargadores.h"
#include "globales.h"

namespace ajustes {

using namespace globales;

// A readable text file: "idioma=N" and "centro=NAME" lines, ISO-8859-1 like
// the rest of the data. A name typed in by hand in UTF-8 is taken as it is.

namespace {
// A store is a few lines; anything much bigger is not one.
constexpr std::size_t kTopeAjustes = 64 * 1024;
}  // namespace

Ajustes LeerAjustes(const std::string& ruta) {
    Ajustes a;
    // Too big to be a store: not read, never written over, and said, so
    // that the teacher knows why the settings are not the ones written.
    if (struct stat st {}; ::stat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                           static_cast<std::size_t>(st.st_size) > kTopeAjustes) {
        Avisar("El fichero de ajustes " + ruta + " es demasiado grande para serlo (más de " +
               std::to_string(kTopeAjustes / 1024) + " KB): no se lee ni se graba.");
        return a;
    }
    const auto lineas = LeerLineasFichero(ruta);
    if (!lineas || FicheroRechazado(ruta, kTopeAjustes)) return a;
    for (std::string linea : *lineas) {
        if (linea.empty() || linea[0] == '#') continue;
        const auto igual = linea.find('=');
        if (igual == std::string::npos) continue;
        const std::string clave = Recortar(std::string_view(linea).substr(0, igual));
        const std::string valor = std::string(linea.substr(igual + 1));
        if (clave == "idioma") {
            auto n = EnteroCompleto(valor.substr(0, valor.find('#')));  // a note may follow
            a.idioma = (n && *n >= 0 && *n <= 3) ? static_cast<int>(*n) : 0;
        } else if (clave == "centro") {
            std::string nombre = Recortar(QuitarBlancosFinales(valor));
            bool ascii = true;
            for (unsigned char c : nombre) ascii = ascii && c < 0x80;
            a.centro = (!ascii && EsUtf8Valido(nombre)) ? nombre : ConvertirPantalla(nombre);
            // Cut at 80 letters (never inside one), then trimmed again: a blank
            // left at the cut would be lost on the next read.
            a.centro = Recortar(CortarLetras(a.centro, kLargoCentro));
        } else if (clave == "empleo") {
            a.empleo = Recortar(valor);
        }
    }
    return a;
}

bool EscribirAjustes(const std::string& ruta, const Ajustes& a) {
    // The store in place is kept as the teacher wrote it: comments, blank
    // lines and keys of its own stay; our keys get their new values where
    // they stand. A store that is there but cannot be read, or may not be
    // written, is never replaced: its school name would be lost. A store
    // that is a link is read through it but replaced by a regular file:
    // writing through it would rewrite whatever file it points at.
    const std::string& destino = ruta;
    std::error_code ec;
    std::vector<std::string> viejas;  // UTF-8
    if (std::filesystem::exists(std::filesystem::symlink_status(destino, ec))) {
        // Mode bits count even for root: a store the teacher made read-only
        // (or unreadable) is meant to stay as it is.
        struct stat st {};
        const auto l = LeerLineasFichero(destino);
        if (!l || FicheroRechazado(destino, kTopeAjustes) || ::stat(destino.c_str(), &st) != 0 ||
            (st.st_mode & 0444) == 0 || (st.st_mode & 0222) == 0 || ::access(destino.c_str(), W_OK) != 0)
            return false;
        for (const std::string& v : *l) {
            bool ascii = true;
            for (unsigned char c : v) ascii = ascii && c < 0x80;
            viejas.push_back(!ascii && EsUtf8Valido(v) ? v : ConvertirPantalla(v));
        }
    } else {
        viejas.push_back("# Ajustes de Tasmira. idioma: 0 castellano, 1 catalán/valenciano, 2 gallego, 3 euskera");
    }
    const std::pair<std::string, std::string> nuevas[] = {
        {"idioma", std::to_string(a.idioma)}, {"centro", a.centro}, {"empleo", a.empleo}};
    std::array<bool, 3> puesta{};
    std::ostringstream s;
    for (const std::string& v : viejas) {
        const auto igual = v.find('=');
        const std::string clave = igual == std::string::npos || v.starts_with("#") ? "" : Recortar(std::string_view(v).substr(0, igual));
        int k = -1;
        for (int i = 0; i < 3; ++i)
            if (clave == nuevas[i].first) k = i;
        if (k < 0) {
            s << v << '\n';
            continue;
        }
        if (puesta[static_cast<std::size_t>(k)]) continue;  // a repeated key: the first one holds the value
        puesta[static_cast<std::size_t>(k)] = true;
        // A school name longer than the program shows stays whole in the
        // store while the name shown is its cut: only a new name replaces it.
        if (k == 1 && Recortar(CortarLetras(Recortar(std::string_view(v).substr(igual + 1)), kLargoCentro)) == a.centro) {
            s << v << '\n';
            continue;
        }
        if (k == 2 && a.empleo.empty()) continue;
        s << nuevas[k].first << '=' << nuevas[k].second << '\n';
    }
    for (int k = 0; k < 3; ++k)
        if (!puesta[static_cast<std::size_t>(k)] && !(k == 2 && a.empleo.empty()))
            s << nuevas[k].first << '=' << nuevas[k].second << '\n';
    // Latin-1 like the data, unless some text holds a character Latin-1
    // lacks, or a line's Latin-1 bytes happen to be valid UTF-8 ("Ã©" is
    // C3 A9), which the reader would take as UTF-8: then UTF-8, which the
    // reader takes as it is.
    std::string texto = ConvertirLatin1(s.str());
    bool latin1 = ConvertirPantalla(texto) == s.str();
    for (std::size_t i = 0; latin1 && i < texto.size();) {
        const std::size_t fin = std::min(texto.find('\n', i), texto.size());
        const std::string_view linea = std::string_view(texto).substr(i, fin - i);
        bool ascii = true;
        for (unsigned char c : linea) ascii = ascii && c < 0x80;
        latin1 = ascii || !EsUtf8Valido(linea);
        i = fin + 1;
    }
    if (!latin1) texto = s.str();
    return EscribirFicheroEntero(destino, texto, Enlace::Sustituir);
}

bool ProbarEscritura(const std::string& ruta) {
    if (std::FILE* f = std::fopen(ruta.c_str(), "r+b")) {
        std::fclose(f);
        return true;
    }
    std::error_code ec;
    if (std::filesystem::exists(ruta, ec)) return false;  // there, but not writable
    // Not there yet: writable when the nearest folder that exists is (the
    // store and its folders are then created).
    std::filesystem::path dir = std::filesystem::path(ruta).parent_path();
    while (!dir.empty() && !std::filesystem::exists(dir, ec) && dir != dir.parent_path()) dir = dir.parent_path();
    if (dir.empty()) dir = ".";
    return std::filesystem::is_directory(dir, ec) && ::access(dir.c_str(), W_OK) == 0;
}

std::string CarpetaAjustesUsuario() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (xdg && xdg[0] == '/') base = xdg;  // the rule: only an absolute path counts
    else if (const char* home = std::getenv("HOME"); home && home[0] == '/') base = std::string(home) + "/.config";
    else return {};
    return base + "/tasmira/";
}

std::string ElegirRutaAjustes(const std::string& dir) {
    const std::string junto = dir + kFicheroAjustes;
    // Only the installation's own mark decides: a store that is merely not
    // writable keeps the program in read-only mode, as it always has.
    std::error_code ec;
    const bool instalado = std::filesystem::exists(dir + kMarcaInstalado, ec);
    const std::string usuario = CarpetaAjustesUsuario();
    return instalado && !usuario.empty() ? usuario + kFicheroAjustes : junto;
}

ResultadoGrabar GrabarIdioma(int nuevoIdioma) {
    const int anterior = Idioma;
    Idioma = nuevoIdioma;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(RutaAjustes).parent_path(), ec);
    if (!EscribirAjustes(RutaAjustes, Ajustes{Idioma, NombreCentro, WebEmpleo}))
        return ResultadoGrabar::Error;
    return Idioma != anterior ? ResultadoGrabar::Reiniciar : ResultadoGrabar::SinCambio;
}

std::string MensajeDeGrabar(ResultadoGrabar r) {
    switch (r) {
    case ResultadoGrabar::Reiniciar: return kMsgReiniciar;
    case ResultadoGrabar::Error: return kMsgNoGraba;
    default: return {};
    }
}

}  // namespace ajustes
