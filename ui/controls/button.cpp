#include "button.h"

#include "../form.h"
#include "common.h"

namespace ui {
using namespace detail;

void Button::Click(Point p) {
    Control::Click(p);
    if (ModalResult != mr::None && owner) owner->ModalResult = ModalResult;
}

void Button::Paint(Canvas& c) {
    c.brush.color = color.none ? colores::BtnFace : color;
    c.brush.style = BrushStyle::Solid;
    c.pen.color = colores::Gray;
    c.pen.width = 1;
    c.Rectangle(ClientRect());
    c.font = font;
    if (!Enabled) c.font.color = colores::Gray;
    c.TextRect(ClientRect(), Caption, Alignment::Center, Layout::Center, false);
}

void PictureButton::Paint(Canvas& c) {
    c.brush.color = color.none ? colores::BtnFace : color;
    c.brush.style = BrushStyle::Solid;
    c.pen.color = colores::Gray;
    c.pen.width = 1;
    c.Rectangle(ClientRect());
    int x = 4;
    if (!Glyph.Empty()) {
        c.Draw(x, (Height - Glyph.Height()) / 2, Glyph);
        x += Glyph.Width() + 4;
    }
    c.font = font;
    c.TextRect({x, 0, Width, Height}, Caption, Glyph.Empty() ? Alignment::Center : Alignment::Left, Layout::Center);
}

}  // namespace ui
