#include "comun.h"

#include "imagenes.h"

namespace pantallas {

void ReglaGeometria(ui::Form& f) {
    const bool pequena = globales::AltoPantalla < globales::kAltoPantallaPequena;
    f.borderStyle = pequena ? ui::BorderStyle::Sizeable : ui::BorderStyle::Single;
    f.Scrollable = pequena;
    f.ScreenLeft = 0;
    f.ScreenTop = 0;
    f.SetClientSize(1024, 768);
    f.CenterOnScreen = true;
}

void Mosaico(ui::Image& img, globales::ImagenCompartida cual) {
    img.Tile(ui::Bitmap::FromPixbuf(globales::Imagen(cual)));
}

}  // namespace pantallas
