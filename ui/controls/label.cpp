/*
 * Paints labels: a solid background unless Transparent, then the caption in the label's font, grey
 * when disabled. ShadowLabel uses the same background step and draws the caption twice, first
 * offset in ShadowColor, then in place in the font's colour, so the text lies over its shadow.
 */
#include "label.h"

#include "common.h"

namespace ui {
using namespace detail;

namespace {
void PaintBackground(Canvas& c, const Label& l) {
    if (l.Transparent) return;
    c.brush.color = l.EffectiveColor();
    c.brush.style = BrushStyle::Solid;
    c.FillRect(l.ClientRect());
}
}  // namespace

int Label::TextWidth() const { return MeasureTextWidth(font, Caption); }
int Label::TextHeight() const { return MeasureTextHeight(font, Caption); }
void Label::AdjustSize() {
    if (!AutoSize) return;
    if (WordWrap) {
        // With wrapping the width is kept and only the height follows the wrapped caption.
        Height = MeasureWrappedHeight(font, Caption, Width);
    } else {
        Width = TextWidth();
        Height = TextHeight();
    }
}

void Label::Paint(Canvas& c) {
    PaintBackground(c, *this);
    c.font = font;
    if (!Enabled) c.font.color = colores::Gray;
    c.TextRect(ClientRect(), Caption, alignment, layout, WordWrap);
}

void Label::Props(PropList& out) const {
    Control::Props(out);
    out.push_back({"transparent", B(Transparent)});
    out.push_back({"wordwrap", B(WordWrap)});
}

void ShadowLabel::Paint(Canvas& c) {
    PaintBackground(c, *this);
    c.font = font;
    c.font.color = ShadowColor;
    Rect r = ClientRect();
    // Example: ShadowSize 1 moves the shadow one pixel right and one down.
    Rect sh{r.left + ShadowSize, r.top + ShadowSize, r.right + ShadowSize, r.bottom + ShadowSize};
    c.TextRect(sh, Caption, alignment, layout, WordWrap);
    c.font.color = font.color;
    c.TextRect(r, Caption, alignment, layout, WordWrap);
}

}  // namespace ui
