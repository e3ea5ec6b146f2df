// tasmira-cabecera-textos NAMES TEXTOS HEADER: checks the names of the text
// slots against the Castilian text file and writes the header the code
// includes. The header is rewritten only when it changes, so that editing a
// text does not rebuild every screen; on any fault nothing is written and the
// exit status is 1.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "nombres.h"

namespace {
bool Leer(const std::string& ruta, std::string& contenido) {
    std::ifstream in(ruta, std::ios::binary);
    if (!in) return false;
    std::ostringstream o;
    o << in.rdbuf();
    contenido = o.str();
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: tasmira-cabecera-textos NAMES.tsv TEXTOS.txt HEADER.h\n";
        return 2;
    }
    std::string nombres, textos;
    if (!Leer(argv[1], nombres)) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    if (!Leer(argv[2], textos)) {
        std::cerr << argv[2] << ": cannot be read\n";
        return 1;
    }
    std::vector<std::string> lineas;
    std::istringstream in(textos);
    for (std::string l; std::getline(in, l);) lineas.push_back(l);
    std::vector<nombres_textos::Fallo> fallos;
    const auto v = nombres_textos::Leer(nombres, lineas, fallos);
    for (const auto& f : fallos) std::cerr << argv[1] << ":" << f.fila << ": " << f.texto << '\n';
    if (!fallos.empty()) return 1;

    const std::string cabecera = nombres_textos::Cabecera(v);
    std::string antes;
    if (Leer(argv[3], antes) && antes == cabecera) return 0;
    // Whole or not at all: a temporary beside it, then renamed over it.
    const std::string tmp = std::string(argv[3]) + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << cabecera;
        if (!out.flush()) {
            std::cerr << tmp << ": cannot be written\n";
            std::remove(tmp.c_str());
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), argv[3]) != 0) {
        std::cerr << argv[3] << ": cannot be written\n";
        std::remove(tmp.c_str());
        return 1;
    }
    return 0;
}
