#include "globales.h"

#include <filesystem>
#include <iostream>

#include "ajustes.h"
#include "cargadores.h"
#include "carpetas.h"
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

std::string RutaIdiomaSiExiste(std::string_view nombre) {
    std::error_code ec;
    const std::string propia = RutaIdioma(nombre);
    return std::filesystem::is_regular_file(propia, ec) ? propia : std::string(nombre);
}

bool PaginaEnCastellano(std::string_view nombre) {
    if (!UsarCarpetaIdioma) return false;
    const std::string propia = CarpetaIdioma + std::string(nombre), castellana(nombre);
    std::error_code ec1, ec2;
    const auto a = std::filesystem::file_size(propia, ec1), b = std::filesystem::file_size(castellana, ec2);
    if (ec1) return true;
    // A translation almost always differs in size: the bytes are read only otherwise.
    if (ec2 || a != b) return false;
    return LeerFicheroEntero(propia) == LeerFicheroEntero(castellana);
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
    DirPrograma = op.dirPrograma.empty() ? DirDatosPorDefecto() : op.dirPrograma;
    std::error_code ec;
    // Absolute: the folder becomes the working directory just below, and
    // paths built on it must still lead there.
    if (const auto abs = std::filesystem::absolute(DirPrograma, ec); !ec) DirPrograma = abs.string();
    if (DirPrograma.back() != '/') DirPrograma += '/';
    std::filesystem::current_path(DirPrograma, ec);
    // 5-6.
    FalloArranque = false;
    ajustes::RutaAjustes = ajustes::ElegirRutaAjustes(DirPrograma);
    SoloLectura = !ajustes::ProbarEscritura(ajustes::RutaAjustes);
    // 7. Settings: the user's own store first; the one beside the program
    // gives an installed program's defaults (a technician may set them).
    std::string junto = DirPrograma + ajustes::kFicheroAjustes;
    // Installed, the data lie apart from the program: the defaults stay where
    // technicians have always put them, beside the executable.
    if (op.dirPrograma.empty() && DirPrograma != DirectorioEjecutable())
        junto = DirectorioEjecutable() + ajustes::kFicheroAjustes;
    const ajustes::Ajustes a =
        ajustes::LeerAjustes(std::filesystem::exists(ajustes::RutaAjustes, ec) ? ajustes::RutaAjustes : junto);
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
    // Past the text table, what failed (a map, a skin) has been told and the
    // program goes on: the screens start with no failure behind them.
    FalloArranque = false;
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
