// Bitmaps: cairo image surfaces (ARGB, premultiplied), shared by value.
// Copying a Bitmap shares the pixels (as a picture assigned to two images
// does); Clone() gives an independent copy.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "types.h"

typedef struct _cairo_surface cairo_surface_t;
typedef struct _GdkPixbuf GdkPixbuf;

namespace ui {

class Canvas;

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = colores::White);

    // BMP, PNG or any format gdk-pixbuf reads. Empty bitmap when the file is
    // missing or unreadable (callers decide whether that is an error).
    static Bitmap LoadFromFile(const std::string& path);
    static Bitmap FromPixbuf(const GdkPixbuf* pixbuf);
    bool SaveToPng(const std::string& path) const;

    bool Empty() const { return !surface_; }
    int Width() const;
    int Height() const;
    void SetSize(int width, int height, Color fill = colores::White);
    Bitmap Clone() const;

    // Pixels of this colour become fully transparent (the picture's key colour;
    // by default the bottom-left pixel, as transparent pictures are drawn).
    void MakeTransparent();
    void MakeTransparent(Color key);
    Color Pixel(int x, int y) const;  // None() outside or fully transparent
    std::uint8_t Alpha(int x, int y) const;

    // Canvas drawing into the bitmap's pixels.
    Canvas GetCanvas() const;

    cairo_surface_t* surface() const { return surface_.get(); }

private:
    std::shared_ptr<cairo_surface_t> surface_;
};

// A bitmap of width x height covered with copies of tile, rows from the top-left
// corner stepping by the tile's width and height. An empty tile gives a white bitmap.
Bitmap TileBitmap(const Bitmap& tile, int width, int height);

// Fixed-size frames (a picture list): frame n is drawn with Canvas::DrawFrame.
class ImageFrames {
public:
    int FrameWidth = 16, FrameHeight = 16;
    std::vector<Bitmap> frames;

    int Count() const { return static_cast<int>(frames.size()); }
    void Clear() { frames.clear(); }
    void Add(const Bitmap& b) { frames.push_back(b); }
    // Cuts a strip (frames side by side, or stacked) into frames of the fixed size.
    void AddStrip(const Bitmap& strip);
    const Bitmap* Frame(int n) const {
        return n >= 0 && n < Count() ? &frames[static_cast<std::size_t>(n)] : nullptr;
    }
};

}  // namespace ui
