/*
 * Makes a button's click hand its ModalResult to the owning form, and paints buttons and picture
 * buttons for the headless look.
 */
#include "button.h"

#include "../form.h"

namespace ui {

namespace {
// The headless look of a button: its colour framed in grey.
void PaintFace(Canvas& c, const Button& b) {
    // A button with no colour falls back to BtnFace, not to its parent's colour.
    c.brush.color = b.color.none ? colores::BtnFace : b.color;
    c.brush.style = BrushStyle::Solid;
    c.pen.color = colores::Gray;
    c.pen.width = 1;
    c.Rectangle(b.ClientRect());
}
}  // namespace

void Button::Click(Point p) {
    Control::Click(p);
    // The form's ModalResult is set after onClick has run, and only when the button has a result
    // and an owner.
    if (ModalResult != mr::None && owner) owner->ModalResult = ModalResult;
}

void Button::Paint(Canvas& c) {
    PaintFace(c, *this);
    c.font = font;
    // A disabled button shows its caption in grey.
    if (!Enabled) c.font.color = colores::Gray;
    c.TextRect(ClientRect(), Caption, Alignment::Center, Layout::Center, false);
}

void PictureButton::Paint(Canvas& c) {
    PaintFace(c, *this);
    int x = 4;
    if (!Glyph.Empty()) {
        // The glyph is centred vertically, and the caption starts 4 pixels past its right edge.
        c.Draw(x, (Height - Glyph.Height()) / 2, Glyph);
        x += Glyph.Width() + 4;
    }
    c.font = font;
    // The caption is left-aligned beside a glyph and centred without one.
    c.TextRect({x, 0, Width, Height}, Caption, Glyph.Empty() ? Alignment::Center : Alignment::Left, Layout::Center);
}

}  // namespace ui
