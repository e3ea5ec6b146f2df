#include "render.h"

#include "form.h"

namespace ui {

namespace {
void PaintOne(Control& k, Canvas& cv, bool everything) {
    cv.Save();
    cv.Translate(k.Left, k.Top);
    cv.SetClip(k.ClientRect());
    cv.brush = Brush{};
    cv.pen = Pen{};
    cv.font = k.font;
    k.Paint(cv);
    if (k.IsContainer()) PaintChildren(static_cast<Container&>(k), cv, everything);
    cv.Restore();
}
}  // namespace

void PaintChildren(Container& c, Canvas& cv, bool everything) {
    for (Control* k : c.Children()) {
        if (!k->Visible) continue;
        if (auto* l = dynamic_cast<Label*>(k)) l->AdjustSize();
        if (k->Drawn() && !k->IsContainer()) PaintOne(*k, cv, everything);
    }
    if (!everything) return;
    for (Control* k : c.Children())
        if (k->Visible && (!k->Drawn() || k->IsContainer())) PaintOne(*k, cv, everything);
}

void RenderForm(Form& f, Canvas& cv) {
    f.Realign();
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
    for (Control* k : f.Children())
        if (k->Visible && (!k->Drawn() || k->IsContainer())) PaintOne(*k, cv, true);
}

}  // namespace ui
