/*
 * Paints panels: a solid background, a one-pixel 3D bevel, and a wrapped caption.
 */
#include "panel.h"

#include "common.h"

namespace ui {
using namespace detail;

void detail::Bevel3d(Canvas& c, const Rect& r, Bevel b) {
    if (b == Bevel::None) return;
    const Color hi = colores::White, lo = colores::Gray;
    c.pen.width = 1;
    // Raised is white on top and left and grey on bottom and right; Lowered swaps the two colours.
    // The far edges sit at right - 1 and bottom - 1, inside r.
    c.pen.color = b == Bevel::Raised ? hi : lo;
    c.Line(r.left, r.bottom - 1, r.left, r.top);
    c.LineTo(r.right - 1, r.top);
    c.pen.color = b == Bevel::Raised ? lo : hi;
    c.LineTo(r.right - 1, r.bottom - 1);
    c.LineTo(r.left, r.bottom - 1);
}

void Panel::Paint(Canvas& c) {
    c.brush.color = EffectiveColor();
    c.brush.style = BrushStyle::Solid;
    c.FillRect(ClientRect());
    Bevel3d(c, ClientRect(), BevelOuter);
    if (!Caption.empty()) {
        c.font = font;
        c.TextRect({2, 2, Width - 2, Height - 2}, Caption, alignment, Layout::Center, true);
    }
}

}  // namespace ui
