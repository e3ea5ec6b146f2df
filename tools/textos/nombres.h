// The names of the interface text slots (datasrc/textos_nombres.tsv): the
// code writes T(txt::SinDato), never T(800). Read and checked here, with no
// dependency on the rest of the program, so that the build can generate the
// header the code includes before anything else is compiled.
#pragma once

#include <string>
#include <vector>

namespace nombres_textos {

struct Nombre {
    int slot = 0;
    std::string nombre;
    int fila = 0;  // 1-based line of the names file
};

struct Fallo {
    int fila = 0;  // 1-based line of the names file, 0 for the whole file
    std::string texto;
};

// Reads the names file (`# ` comments, a header "ranura<TAB>nombre", then one
// slot and its name a line) against the Castilian text lines: each name a
// capital letter and then ASCII letters or digits, no name or slot twice,
// each slot a line of the text file that is not "-". Every fault goes to
// `fallos`; the names are returned in slot order.
std::vector<Nombre> Leer(const std::string& contenido, const std::vector<std::string>& textos, std::vector<Fallo>& fallos);

// The header: namespace txt, one `inline constexpr int Name = slot;` a name.
std::string Cabecera(const std::vector<Nombre>& nombres);

}  // namespace nombres_textos
