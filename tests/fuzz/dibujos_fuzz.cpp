// The picture reader: the header check and the PNG and BMP decoders behind
// it. Whatever the bytes, a picture comes back only at the size its header
// states, never beyond the bound, and nothing else is decoded.
#include <gdk-pixbuf/gdk-pixbuf.h>

#include "comun.h"
#include "imagenes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Callar();
    const std::string_view b = fuzz::Texto(data, size);
    const auto cabecera = globales::LeerCabeceraDibujo(b);
    if (cabecera && (cabecera->ancho < 1 || cabecera->ancho > globales::kLadoMaximoDibujo ||
                     cabecera->alto < 1 || cabecera->alto > globales::kLadoMaximoDibujo))
        __builtin_trap();
    const globales::Dibujo p = globales::DecodificarDibujo(b);
    if (p && (!cabecera || gdk_pixbuf_get_width(p.get()) != cabecera->ancho ||
              gdk_pixbuf_get_height(p.get()) != cabecera->alto))
        __builtin_trap();
    return 0;
}
