// Painting of component trees, shared by the backends (internal to ui/).
#pragma once

#include "canvas.h"
#include "controls.h"

namespace ui {

class Form;

// Paints c's drawn children (and, with everything, panels and native widgets in
// their own look) in z-order. Coordinates: the container's client area.
void PaintChildren(Container& c, Canvas& cv, bool everything);
// The mark around the focused drawn control when it is one of c's children
// (once the keyboard has been used on the form).
void PaintFocusMark(Container& c, Canvas& cv);
// The whole form as the headless backend shows it.
void RenderForm(Form& f, Canvas& cv);

}  // namespace ui
