#include "image.h"

#include <algorithm>

#include "common.h"

namespace ui {
using namespace detail;

void Image::Tile(const Bitmap& tile) { Picture = TileBitmap(tile, Width, Height); }

Canvas Image::GetCanvas() {
    if (Picture.Empty()) Picture = Bitmap(Width, Height);
    return Picture.GetCanvas();
}

void Image::Paint(Canvas& c) {
    if (Picture.Empty()) return;
    const Bitmap* b = &Picture;
    if (Transparent) {
        if (keyedFrom_ != Picture.surface() || keyed_.Empty()) {
            keyed_ = Picture.Clone();
            keyed_.MakeTransparent();
            keyedFrom_ = Picture.surface();
        }
        b = &keyed_;
    }
    if (Stretch) {
        Rect r = ClientRect();
        if (Proportional) {
            const double k = std::min(static_cast<double>(Width) / b->Width(), static_cast<double>(Height) / b->Height());
            const int w = static_cast<int>(b->Width() * k), h = static_cast<int>(b->Height() * k);
            r = Center ? Rect::Bounds((Width - w) / 2, (Height - h) / 2, w, h) : Rect::Bounds(0, 0, w, h);
        }
        c.StretchDraw(r, *b);
    } else if (Center) {
        c.Draw((Width - b->Width()) / 2, (Height - b->Height()) / 2, *b);
    } else {
        c.Draw(0, 0, *b);
    }
}

void Image::Props(PropList& out) const {
    Control::Props(out);
    out.push_back({"picture", Picture.Empty() ? "empty" : I(Picture.Width()) + "x" + I(Picture.Height())});
}

}  // namespace ui
