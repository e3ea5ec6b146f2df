// tasmira-datc [-v] SOURCES DEST: compiles the data sources into the data
// files, validating them; exit status 1 (and nothing written) on any error.
#include <iostream>
#include <map>
#include <string>

#include "datc.h"

int main(int argc, char** argv) {
    bool detalle = false;
    if (argc == 4 && std::string(argv[1]) == "-v") {
        detalle = true;
        --argc, ++argv;
    }
    if (argc != 3) {
        std::cerr << "usage: tasmira-datc [-v] SOURCES_DIR OUTPUT_DIR\n";
        return 2;
    }
    datc::Compilador c(argv[1]);
    const bool ok = c.compilar();
    // Untranslated sources are expected while translations are written: one
    // line per language folder unless asked for the detail.
    std::map<std::string, int> sinTraducir;
    for (const auto& a : c.avisos()) {
        if (!detalle && a.regla == "IDIOMA") {
            ++sinTraducir[a.fichero.substr(0, a.fichero.find('/') + 1)];
            continue;
        }
        std::cerr << "warning: " << a.str() << '\n';
    }
    for (const auto& [carpeta, n] : sinTraducir)
        std::cerr << "warning: " << carpeta << ": " << n
                  << " untranslated texts or files use the Castilian ones (-v lists them)\n";
    for (const auto& e : c.errores()) std::cerr << "error: " << e.str() << '\n';
    if (!ok) {
        std::cerr << c.errores().size() << " error(s) in the data sources; nothing written\n";
        return 1;
    }
    if (!c.escribir(argv[2])) {
        std::cerr << "cannot write the data files into " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
