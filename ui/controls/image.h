// Pictures and picture lists.
#pragma once

#include <string>
#include <utility>

#include "../bitmap.h"
#include "control.h"

namespace ui {

class Image : public Control {
public:
    explicit Image(std::string name) : Control(std::move(name)) { Width = 105, Height = 105; }
    Bitmap Picture;
    bool Stretch = false;
    bool Center = false;
    bool Proportional = false;
    bool Transparent = false;  // the picture's key colour is not drawn
    const char* Kind() const override { return "Image"; }
    // Covers the control with copies of tile, painted as a pattern: no
    // control-sized picture is made until something draws into it.
    void Tile(const Bitmap& tile);
    bool Tiled() const { return Picture.Empty() && !tile_.Empty(); }
    // Drawing into the picture (made control-sized and white when empty).
    Canvas GetCanvas();
    void Paint(Canvas& c) override;
    void Props(PropList& out) const override;

private:
    Bitmap tile_;   // the pattern while nothing has drawn into the control
    Bitmap keyed_;  // Picture with its key colour removed, made when first drawn
    cairo_surface_t* keyedFrom_ = nullptr;
};

// A list of pictures of one fixed frame size.
class ImageList : public Component {
public:
    ImageList(std::string name, int w = 16, int h = 16) : Component(std::move(name)) {
        frames.FrameWidth = w, frames.FrameHeight = h;
    }
    ImageFrames frames;
    int Width() const { return frames.FrameWidth; }
    int Height() const { return frames.FrameHeight; }
    int Count() const { return frames.Count(); }
    void Add(const Bitmap& b) { frames.Add(b); }
    void AddStrip(const Bitmap& b) { frames.AddStrip(b); }
    void Draw(Canvas& c, int x, int y, int n) const { c.DrawFrame(x, y, frames, n); }
    const char* Kind() const override { return "ImageList"; }
};

}  // namespace ui
