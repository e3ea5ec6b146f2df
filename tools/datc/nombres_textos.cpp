// The names the code reads the text slots by (textos_nombres.tsv): the build
// checks them too when it writes the header, but the data compiler is what a
// translator runs, so a broken name is reported here with its line as well.
#include "estado.h"

#include "nombres.h"
#include "textos.h"

namespace datc {

void Compilador::Estado::nombresTextos() {
    const std::string rel = "textos_nombres.tsv";
    if (!existe(rel)) {
        aviso(rel, 0, "TN-1", "missing: the program cannot be built without the names of the text slots");
        return;
    }
    std::string contenido;
    for (const auto& l : leerLineas(rel)) contenido += l + '\n';
    std::vector<nombres_textos::Fallo> fallos;
    const auto nombres = nombres_textos::Leer(contenido, leerLineas("textos.txt"), fallos);
    for (const auto& f : fallos) error(rel, f.fila, "TN-1", f.texto);
    for (const auto& n : nombres)
        if (!globales::CapacidadTexto(n.slot))
            error(rel, n.fila, "TN-1", "slot " + std::to_string(n.slot) + " is never copied by the program: its text would always be empty");
}

}  // namespace datc
