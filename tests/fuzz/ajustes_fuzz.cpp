// The settings store (tasmira.cfg): any bytes are read without harm, and the
// store written back from what was read reads back as the same settings.
#include "ajustes.h"
#include "comun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool listo = (fuzz::Callar(), true);
    (void)listo;
    const std::string ruta = fuzz::Scratch() + ajustes::kFicheroAjustes;
    fuzz::Escribir(ruta, fuzz::Texto(data, size));

    const ajustes::Ajustes a = ajustes::LeerAjustes(ruta);
    if (a.idioma < 0 || a.idioma > 3) __builtin_trap();
    if (globales::ContarCaracteres(a.centro) > globales::kLargoCentro || !globales::EsUtf8Valido(a.centro)) __builtin_trap();
    if (!ajustes::EscribirAjustes(ruta, a)) return 0;  // a store too big to be one is left alone
    const ajustes::Ajustes b = ajustes::LeerAjustes(ruta);
    if (b.idioma != a.idioma || b.centro != a.centro || b.empleo != a.empleo) __builtin_trap();
    return 0;
}
