// tasmira-datc [-v] [SOURCES [DEST]]: compiles the data sources into the data
// files, validating them; exit status 1 (and nothing written) on any error.
// Then rewrites DEST's manifest; `tasmira-datc --manifest DIR` only does that
// (the build runs it once the pictures and documents are copied too).
// Shipped with the program and a copy of the sources in datos-fuente/ of its
// data folder, so that run with no arguments it rebuilds the program's data.
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "carpetas.h"
#include "datc.h"
#include "globales.h"
#include "manifiesto.h"

namespace {
const char* const kUso =
    "usage: tasmira-datc [-v] [SOURCES_DIR [OUTPUT_DIR]]\n"
    "       tasmira-datc --manifest DIR\n"
    "       tasmira-datc --help | --version\n"
    "  Compiles and checks the data sources into the program's data files;\n"
    "  -v lists every file that still falls back to Castilian.\n"
    "  defaults: datos-fuente/ in the program's data folder, and that folder\n";

bool Manifiesto(const std::string& dir) {
    std::vector<std::string> avisos;
    const bool ok = globales::EscribirManifiesto(dir, avisos);
    for (const auto& a : avisos) std::cerr << "warning: " << a << '\n';
    if (!ok) std::cerr << "cannot write " << globales::kFicheroManifiesto << " into " << dir << '\n';
    return ok;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << kUso;
        return 0;
    }
    if (argc == 2 && std::string(argv[1]) == "--version") {
        std::cout << "tasmira-datc " << TASMIRA_VERSION << '\n';
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--manifest") {
        if (std::error_code ec; !std::filesystem::is_directory(argv[2], ec)) {
            std::cerr << "tasmira-datc: " << argv[2] << ": no such folder\n";
            return 2;
        }
        return Manifiesto(argv[2]) ? 0 : 1;
    }
    bool detalle = false;
    if (argc >= 2 && std::string(argv[1]) == "-v") {
        detalle = true;
        --argc, ++argv;
    }
    if (argc > 3 || (argc >= 2 && std::string(argv[1]).starts_with("-"))) {
        std::cerr << kUso;
        return 2;
    }
    const std::string aqui = globales::DirDatosPorDefecto();
    const std::string fuentes = argc >= 2 ? argv[1] : aqui + "datos-fuente";
    const std::string destino = argc >= 3 ? argv[2] : aqui;
    datc::Compilador c(fuentes);
    const bool ok = c.compilar();
    // Untranslated sources are expected while translations are written: one
    // line per language folder unless asked for the detail.
    for (const auto& a : c.avisos())
        if (detalle || a.regla != "IDIOMA") std::cerr << "warning: " << a.str() << '\n';
    for (const auto& [carpeta, n] : c.respaldo())
        if (n) std::cerr << "note: " << carpeta << ": " << n << " lines or texts still fall back to Castilian (-v lists the files)\n";
    for (const auto& e : c.errores()) std::cerr << "error: " << e.str() << '\n';
    if (!ok) {
        std::cerr << c.errores().size() << " error(s) in the data sources; nothing written\n";
        return 1;
    }
    if (!c.escribir(destino)) {
        std::cerr << "error: " << c.fallo() << "\n"
                  << "cannot write the data files into " << destino << "; nothing changed (or only its manifest could not be written)\n";
        return 1;
    }
    std::cerr << c.escritos() << " data files written, " << c.sinCambios() << " unchanged, and "
              << globales::kFicheroManifiesto << " brought up to date in " << destino << '\n';
    return 0;
}
