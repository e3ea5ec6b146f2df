/*
 * Shows a picture, or one tile repeated over the control without a control-sized picture. Tile
 * keeps the pattern in tile_ and leaves Picture empty, so Tiled() holds. GetCanvas turns the
 * pattern into a real picture and drops tile_. From then on, painting goes through Picture, drawn
 * at its size, centred or stretched, or as a copy with the key colour removed, cached in keyed_.
 */
#include "image.h"

#include <algorithm>

#include <cairo.h>

#include "common.h"

namespace ui {
using namespace detail;

void Image::Tile(const Bitmap& tile) {
    // A screen-sized skin costs 3 MB a screen; the pattern costs the tile.
    tile_ = tile;
    // A non-empty tile leaves Picture empty, which is what makes Tiled() true.
    Picture = tile.Empty() ? TileBitmap(tile, Width, Height) : Bitmap();
}

Canvas Image::GetCanvas() {
    if (Picture.Empty()) {
        // Dropping tile_ once Picture holds its pixels ends the tiled state until Tile is called
        // again.
        Picture = tile_.Empty() ? Bitmap(Width, Height) : TileBitmap(tile_, Width, Height);
        tile_ = Bitmap();
    }
    return Picture.GetCanvas();
}

void Image::Paint(Canvas& c) {
    if (Tiled() && !Transparent) {
        // The same pixels as TileBitmap: white under the copies, each copy at
        // a whole multiple of the tile's size from the top-left corner.
        cairo_t* cr = c.cr();
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, Width, Height);
        cairo_clip(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_surface(cr, tile_.surface(), 0, 0);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
        return;
    }
    // A transparent tile cannot use the pattern path, so the tiled picture is made here and keyed
    // below.
    if (Tiled()) Picture = TileBitmap(tile_, Width, Height);
    if (Picture.Empty()) return;
    const Bitmap* b = &Picture;
    if (Transparent) {
        // The keyed copy is rebuilt only when Picture's surface is not the one it was made from.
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
            // Example: a 105x105 control and a 210x100 picture give k = 0.5, drawn 105x50, at y =
            // 27 when centred.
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
    out.push_back({"picture", Tiled()        ? I(Width) + "x" + I(Height)
                              : Picture.Empty() ? "empty"
                                                : I(Picture.Width()) + "x" + I(Picture.Height())});
}

}  // namespace ui
