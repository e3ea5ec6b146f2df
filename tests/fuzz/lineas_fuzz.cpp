// The line-file disciplines of core/cargadores over any bytes: the line
// table, the strict reader, headers, raw prefixes, blocks and pages.
#include <memory>

#include "cargadores.h"
#include "comun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool listo = [] {
        fuzz::Callar();
        globales::DirPrograma = fuzz::Scratch();
        globales::CarpetaIdioma.clear();
        return true;
    }();
    (void)listo;
    static auto tabla = std::make_unique<globales::Tabla60>();
    static auto larga = std::make_unique<globales::Tabla75>();
    static auto cabeceras = std::make_unique<globales::Tabla60>();
    static std::array<int, 61> numeros{};
    const std::string ruta = fuzz::Scratch() + "lineas";
    fuzz::Escribir(ruta, fuzz::Texto(data, size));

    globales::CargarTabla(ruta, *tabla, 60);
    globales::LeerEstricto(ruta, *larga, 75, 23);
    globales::CargarCabeceras(ruta, *cabeceras, std::span<int>(numeros), 60);
    for (int i = 1; i <= cabeceras->cuenta; ++i)
        if (numeros[static_cast<std::size_t>(i)] < 1) __builtin_trap();
    globales::CargarPrefijo(ruta, *tabla);
    int bloques = 0;
    globales::CargarBloques(ruta, 26, 170, [&](int g, int k, std::string_view s) {
        // Groups 1..170, items 1..25, never more than 60 letters.
        if (g < 1 || g > 170 || k < 1 || k > 25 || globales::ContarCaracteres(s) > 60) __builtin_trap();
        ++bloques;
    });
    // A page of a file of pages: the key is the file's first line.
    const std::string_view todo = fuzz::Texto(data, size);
    const std::string clave(todo.substr(0, todo.find('\n')));
    globales::PaginaDeTexto("lineas", clave.substr(0, 40));
    for (int i = 0; i <= tabla->cuenta; ++i)
        if (!globales::EsUtf8Valido(tabla->linea(i))) __builtin_trap();
    return 0;
}
