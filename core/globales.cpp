#include "globales.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "cargadores.h"
#include "imagenes.h"
#include "manifiesto.h"
#include "textos.h"

namespace globales {

namespace {
Avisador avisador;
std::vector<Modulo>& Modulos() {
    static std::vector<Modulo> m;
    return m;
}
std::vector<int>& Handles() {
    static std::vector<int> h;
    return h;
}
int siguienteHandle = 1;
bool reservado = false;


std::optional<long> EnteroCompleto(std::string_view s) {
    std::string t = Recortar(s);
    std::string_view v = t;
    if (!v.empty() && v[0] == '+') v.remove_prefix(1);
    long n = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (v.empty() || ec != std::errc() || p != v.data() + v.size()) return std::nullopt;
    return n;
}
}  // namespace

std::string CarpetaDeIdioma(int idioma) {
    switch (idioma) {
    case 1: return "catVal/";
    case 2: return "galego/";
    case 3: return "euskera/";
    default: return "";
    }
}

void PonerAvisador(Avisador a) { avisador = std::move(a); }

void Avisar(const std::string& texto) {
    if (avisador) avisador(texto);
    else std::cerr << texto << '\n';
}

std::string MensajeFaltaFichero(const std::string& nombre) {
    return "Faltan ficheros (" + nombre + "). Vuelva a instalar el programa";
}

std::string MensajeFicheroDanado(const std::string& nombre) {
    return "El fichero " + nombre + " está dañado. Vuelva a instalar el programa";
}

void AvisarFaltaFichero(const std::string& nombre) {
    FalloArranque = true;
    // Present but not as shipped: the manifest check names it (once).
    if (FicheroDanado(nombre)) return;
    // A folder, a pipe or a huge file in a data file's place was refused:
    // that is damage, and saying "missing" would send the teacher looking.
    Avisar(FicheroRechazado(nombre) ? MensajeFicheroDanado(nombre) : MensajeFaltaFichero(nombre));
}

// ---- settings store ------------------------------------------------------
// A readable text file: "idioma=N" and "centro=NAME" lines, ISO-8859-1 like
// the rest of the data. A name typed in by hand in UTF-8 is taken as it is.

namespace {
// A store is a few lines; anything much bigger is not one.
constexpr std::size_t kTopeAjustes = 64 * 1024;
}  // namespace

Ajustes LeerAjustes(const std::string& ruta) {
    Ajustes a;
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
    // written, is never replaced: its school name would be lost.
    const std::string destino = DestinoDeEnlaces(ruta);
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
    return EscribirFicheroEntero(destino, texto);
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

// ---- command line ----------------------------------------------------------

void AplicarLineaComandos(const std::vector<std::string>& args) {
    // Only the third argument counts, and only behind a non-empty first one.
    // A missing or non-numeric third argument leaves the settings in charge.
    if (args.size() < 3 || args[0].empty()) return;
    const std::string& tercero = args[2];
    const auto n = EnteroCompleto(tercero);
    if (!n) return;
    if (tercero == "1") CarpetaIdioma = "catVal/";
    else if (tercero == "2") CarpetaIdioma = "galego/";
    else if (tercero == "3") CarpetaIdioma = "euskera/";
    if (*n > 0) {
        UsarCarpetaIdioma = true;
    } else {
        UsarCarpetaIdioma = false;
        CarpetaIdioma.clear();
    }
}

std::string RutaIdioma(std::string_view nombre) {
    return UsarCarpetaIdioma ? CarpetaIdioma + std::string(nombre) : std::string(nombre);
}

std::string RutaIdiomaSiHay(std::string_view nombre) {
    std::error_code ec;
    const std::string propia = RutaIdioma(nombre);
    return std::filesystem::exists(propia, ec) ? propia : std::string(nombre);
}

std::string DirectorioEjecutable() {
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) return "./";
    std::string d = exe.parent_path().string();
    if (d.empty() || d.back() != '/') d += '/';
    return d;
}

int RegistrarModulo(Modulo m) {
    Modulos().push_back(std::move(m));
    Handles().push_back(siguienteHandle);
    return siguienteHandle++;
}

void QuitarModulo(int handle) {
    for (std::size_t i = 0; i < Handles().size(); ++i) {
        if (Handles()[i] != handle) continue;
        Handles().erase(Handles().begin() + static_cast<long>(i));
        Modulos().erase(Modulos().begin() + static_cast<long>(i));
        return;
    }
}

// ---- start-up ----------------------------------------------------------------

bool IniciarGlobales(const OpcionesArranque& op) {
    // 1. Tables are reserved once, at their fixed capacities.
    if (!reservado) {
        for (auto& m : Modulos())
            if (m.reservar) m.reservar();
        reservado = true;
    }
    // 2-3. Desktop and colours.
    AltoPantalla = op.altoPantalla;
    ColorFondo = {0xFF, 0xEF, 0xCE};
    ColorPanel = {0xFD, 0xEC, 0xC0};
    ColorTexto = {0x00, 0x00, 0x80};
    ColorResalte = {0xFF, 0xFF, 0x00};
    ColorGranate = {0x80, 0x00, 0x00};
    ColorSombra = {0xFF, 0xFF, 0xFF};
    ColorAzul = {0x00, 0xA9, 0xFB};
    ColorVerde = {0xC0, 0xDC, 0xCE};
    ColorCrema = {0xF1, 0xE1, 0xC0};
    ColorRojo = {0xE7, 0x5A, 0x5E};
    // 4. Every data file is then opened relative to the program's folder.
    DirPrograma = op.dirPrograma.empty() ? DirectorioEjecutable() : op.dirPrograma;
    std::error_code ec;
    // Absolute: the folder becomes the working directory just below, and
    // paths built on it must still lead there.
    if (const auto abs = std::filesystem::absolute(DirPrograma, ec); !ec) DirPrograma = abs.string();
    if (DirPrograma.back() != '/') DirPrograma += '/';
    std::filesystem::current_path(DirPrograma, ec);
    // 5-6.
    FalloArranque = false;
    RutaAjustes = ElegirRutaAjustes(DirPrograma);
    SoloLectura = !ProbarEscritura(RutaAjustes);
    // 7. Settings: the user's own store first; the one beside the program
    // gives an installed program's defaults (a technician may set them).
    const std::string junto = DirPrograma + kFicheroAjustes;
    const Ajustes a = LeerAjustes(std::filesystem::exists(RutaAjustes, ec) ? RutaAjustes : junto);
    NombreCentro = a.centro;
    WebEmpleo = a.empleo;
    Idioma = a.idioma;
    UsarCarpetaIdioma = Idioma >= 1 && Idioma <= 3;
    CarpetaIdioma = CarpetaDeIdioma(Idioma);
    // 8.
    AplicarLineaComandos(op.args);
    // The manifest, once the language folder is known: the sizes now, each
    // file's contents as its loader reads it.
    AbrirManifiesto();
    // 9-10.
    if (FalloArranque || !CargarTextos()) {
        AvisarDanados();
        return false;
    }
    CopiarTextos();
    CargarImagenesCompartidas();
    for (auto& m : Modulos())
        if (m.cargar) m.cargar();
    return true;
}

void LiberarGlobales() {
    for (auto& m : Modulos())
        if (m.liberar) m.liberar();
    LiberarTextos();
    LiberarImagenesCompartidas();
    CerrarManifiesto();
    reservado = false;
}

}  // namespace globales
