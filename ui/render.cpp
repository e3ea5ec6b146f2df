/*
 * Paints a form and its control tree onto a Canvas in stacking order. Within each container, the
 * drawn non-container controls are painted first, then the panels and widgets over them. Each
 * control is painted under its own origin and clip, with a default pen and brush and its own font.
 * RenderForm adds the background fill, the form's onPaint handler and its layer between the two
 * passes. PaintOne recurses into containers through PaintChildren and adds each container's focus
 * mark after its children.
 */
#include "render.h"

#include <cairo.h>

#include <algorithm>

#include "form.h"

namespace ui {

namespace {
void PaintOne(Control& k, Canvas& cv, bool everything) {
    // Save and Restore keep this control's translation, clip and drawing state from leaking into
    // its siblings.
    cv.Save();
    cv.Translate(k.Left, k.Top);
    cv.SetClip(k.ClientRect());
    cv.brush = Brush{};
    cv.pen = Pen{};
    cv.font = k.font;
    k.Paint(cv);
    if (k.IsContainer()) {
        PaintChildren(static_cast<Container&>(k), cv, everything);
        PaintFocusMark(static_cast<Container&>(k), cv);
    }
    cv.Restore();
}
}  // namespace

void PaintChildren(Container& c, Canvas& cv, bool everything) {
    for (Control* k : c.Children()) {
        if (!k->Visible) continue;
        if (auto* l = dynamic_cast<Label*>(k)) l->AdjustSize();
        if (k->Drawn() && !k->IsContainer()) PaintOne(*k, cv, everything);
    }
    // Without everything, only drawn controls are painted, and containers and widgets are skipped
    // entirely.
    if (!everything) return;
    for (Control* k : c.Children())
        if (k->Visible && (!k->Drawn() || k->IsContainer())) PaintOne(*k, cv, everything);
}

void PaintFocusMark(Container& c, Canvas& cv) {
    Form* f = c.owner;
    Control* k = f && f->FocusMarkShown() ? f->Focused() : nullptr;
    // The mark is painted only by the focused control's own parent, so it appears once and in that
    // parent's coordinates.
    if (!k || !k->Drawn() || k->Parent() != &c) return;
    // Two pixels, white under black dashes: seen on dark and light pictures.
    cairo_t* cr = cv.cr();
    cairo_save(cr);
    // Inset by one pixel: a control at 10,10 sized 20 by 8 gets a rectangle at 11,11 sized 18 by
    // 6, and never less than 1 by 1.
    cairo_rectangle(cr, k->Left + 1, k->Top + 1, std::max(1, k->Width - 2), std::max(1, k->Height - 2));
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke_preserve(cr);
    const double dash[] = {3, 3};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void RenderForm(Form& f, Canvas& cv) {
    f.Realign();
    // A form whose colour is "none" gets the BtnFace background instead.
    cv.brush.color = f.color.none ? colores::BtnFace : f.color;
    cv.brush.style = BrushStyle::Solid;
    cv.FillRect(f.ClientRect());
    // Drawn components, the form's own painting and its sprite layer, then
    // panels and widgets, as the windowing backend stacks them.
    for (Control* k : f.Children()) {
        if (!k->Visible) continue;
        if (auto* l = dynamic_cast<Label*>(k)) l->AdjustSize();
        if (k->Drawn() && !k->IsContainer()) PaintOne(*k, cv, true);
    }
    if (f.onPaint) f.onPaint(cv);
    cv.Draw(0, 0, f.Layer());
    // The mark is painted before the panels and widgets, so any of them overlapping the focused
    // control covers it.
    PaintFocusMark(f, cv);
    for (Control* k : f.Children())
        if (k->Visible && (!k->Drawn() || k->IsContainer())) PaintOne(*k, cv, true);
}

}  // namespace ui
