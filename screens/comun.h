// Small helpers every screen uses: shared colours as form-library colours,
// text slots as strings, the screen geometry rule.
#pragma once

#include <string>

#include "globales.h"
#include "imagenes.h"
#include "textos.h"
#include "ui/ui.h"

namespace pantallas {

inline ui::Color C(const globales::Color& c) { return ui::Color(c.r, c.g, c.b); }

// Text slot n as a caption.
inline std::string T(int slot) { return std::string(globales::Texto(slot)); }

// Every full-size screen: 1024 x 768 client area, centred; on desktops lower
// than 700 pixels the window can be resized and scrolled.
void ReglaGeometria(ui::Form& f);

// Covers an image with copies of a shared picture (the skins).
void Mosaico(ui::Image& img, globales::ImagenCompartida cual);

}  // namespace pantallas
