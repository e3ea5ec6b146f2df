// tasmira-datc SOURCES DEST: compiles the data sources into the data files,
// validating them; exit status 1 (and nothing written) on any error.
#include <iostream>

#include "datc.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tasmira-datc SOURCES_DIR OUTPUT_DIR\n";
        return 2;
    }
    datc::Compilador c(argv[1]);
    const bool ok = c.compilar();
    for (const auto& a : c.avisos()) std::cerr << "warning: " << a.str() << '\n';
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
