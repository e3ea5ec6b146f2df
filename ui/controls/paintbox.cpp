/*
 * Drawing goes into a backing bitmap that outlives each paint. Paint runs onPaint into it, then
 * copies it out.
 */
#include "paintbox.h"

namespace ui {

Canvas PaintBox::GetCanvas() {
    if (backing_.Width() != Width || backing_.Height() != Height) {
        Bitmap n(Width, Height, Color::None());
        // On a resize the old pixels stay at the top-left.
        if (!backing_.Empty()) n.GetCanvas().Draw(0, 0, backing_);
        backing_ = n;
    }
    Canvas c = backing_.GetCanvas();
    c.font = font;
    return c;
}

void PaintBox::Paint(Canvas& c) {
    if (onPaint) {
        Canvas b = GetCanvas();
        onPaint(b);
    }
    if (!backing_.Empty()) c.Draw(0, 0, backing_);
}

}  // namespace ui
