/*
 * Keeps radio buttons under one parent exclusive: checking one unchecks its siblings. A click
 * checks the button before the base click runs.
 */
#include "radiobutton.h"

#include "common.h"

namespace ui {
using namespace detail;

void RadioButton::SetChecked(bool on) {
    if (checked_ == on) return;
    checked_ = on;
    // Each sibling's onChange runs before this button's own. The early return above stops the
    // unchecking calls from going back and forth.
    if (on && Parent())
        for (Control* c : Parent()->Children())
            if (auto* r = dynamic_cast<RadioButton*>(c); r && r != this) r->SetChecked(false);
    if (onChange) onChange();
}

void RadioButton::Click(Point p) {
    SetChecked(true);
    Control::Click(p);
}

void RadioButton::Paint(Canvas& c) {
    c.brush.color = colores::White;
    c.pen.color = colores::Gray;
    c.pen.width = 1;
    const int d = 13, y = (Height - d) / 2;
    c.Ellipse(Rect::Bounds(1, y, d, d));
    if (checked_) {
        c.brush.color = colores::Black;
        c.Ellipse(Rect::Bounds(4, y + 3, d - 6, d - 6));
    }
    c.font = font;
    c.TextRect({d + 5, 0, Width, Height}, Caption, Alignment::Left, Layout::Center);
}

void RadioButton::Props(PropList& out) const {
    Control::Props(out);
    out.push_back({"checked", B(checked_)});
}

}  // namespace ui
