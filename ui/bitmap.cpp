/*
 * Wraps cairo ARGB32 image surfaces, held through a shared_ptr, so copying a Bitmap shares one
 * surface and the last holder destroys it. Pixels come in from gdk-pixbuf by converting each row
 * to cairo's premultiplied 32-bit layout, and go out as PNG through cairo. Raw pixel reads flush
 * the surface first, and raw writes mark it dirty afterwards, so cairo drawing and byte access
 * stay in step. Frames, tiles and clones are made by painting one surface into another with a
 * source offset.
 */
#include "bitmap.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstring>

#include "canvas.h"

namespace ui {

namespace {
// Takes ownership of a newly created surface. A null or failed surface is destroyed and reported
// as null, so a non-null surface_ is always a working surface.
std::shared_ptr<cairo_surface_t> Adopt(cairo_surface_t* s) {
    if (!s || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        if (s) cairo_surface_destroy(s);
        return nullptr;
    }
    return std::shared_ptr<cairo_surface_t>(s, cairo_surface_destroy);
}
}  // namespace

Bitmap::Bitmap(int width, int height, Color fill) { SetSize(width, height, fill); }

// A zero or negative size leaves the bitmap empty instead of failing. A new cairo image surface
// starts as transparent black: with fill.none it stays that way, otherwise it is painted opaque in
// the fill colour. Only this bitmap lets go of its old surface; copies that shared it keep theirs.
void Bitmap::SetSize(int width, int height, Color fill) {
    if (width <= 0 || height <= 0) {
        surface_.reset();
        return;
    }
    surface_ = Adopt(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (!surface_) return;
    cairo_t* cr = cairo_create(surface_.get());
    if (!fill.none) {
        cairo_set_source_rgb(cr, fill.r / 255.0, fill.g / 255.0, fill.b / 255.0);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
}

int Bitmap::Width() const { return surface_ ? cairo_image_surface_get_width(surface_.get()) : 0; }
int Bitmap::Height() const { return surface_ ? cairo_image_surface_get_height(surface_.get()) : 0; }

Bitmap Bitmap::FromPixbuf(const GdkPixbuf* pb) {
    Bitmap b;
    if (!pb) return b;
    const int w = gdk_pixbuf_get_width(pb), h = gdk_pixbuf_get_height(pb);
    const int nch = gdk_pixbuf_get_n_channels(pb), stride = gdk_pixbuf_get_rowstride(pb);
    const bool alpha = gdk_pixbuf_get_has_alpha(pb);
    // Only 8-bit samples with three or four channels are converted; any other pixbuf gives an
    // empty bitmap.
    if (gdk_pixbuf_get_bits_per_sample(pb) != 8 || nch < 3) return b;
    b.SetSize(w, h, Color::None());
    if (b.Empty()) return b;
    // Flushing before writing raw bytes keeps pending cairo drawing from landing on top of them
    // later.
    cairo_surface_flush(b.surface());
    const guchar* src = gdk_pixbuf_read_pixels(pb);
    unsigned char* dst = cairo_image_surface_get_data(b.surface());
    const int dstride = cairo_image_surface_get_stride(b.surface());
    for (int y = 0; y < h; ++y) {
        const guchar* s = src + static_cast<std::ptrdiff_t>(y) * stride;
        auto* d = reinterpret_cast<std::uint32_t*>(dst + static_cast<std::ptrdiff_t>(y) * dstride);
        for (int x = 0; x < w; ++x, s += nch) {
            // Premultiplies each channel by alpha, as ARGB32 requires: (200, 100, 50) at alpha 128
            // is stored as (100, 50, 25) at alpha 128. A pixbuf without alpha counts as fully
            // opaque.
            const unsigned a = alpha ? s[3] : 255u;
            const unsigned r = s[0] * a / 255, g = s[1] * a / 255, bl = s[2] * a / 255;
            // One native-endian 32-bit word per pixel with alpha in the top byte, which is cairo's
            // ARGB32 layout.
            d[x] = (a << 24) | (r << 16) | (g << 8) | bl;
        }
    }
    // Tells cairo its memory changed outside its drawing calls, so later painting and PNG writes
    // see the new pixels.
    cairo_surface_mark_dirty(b.surface());
    return b;
}

Bitmap Bitmap::LoadFromFile(const std::string& path) {
    GError* err = nullptr;
    GdkPixbuf* pb = gdk_pixbuf_new_from_file(path.c_str(), &err);
    // An unreadable file frees the error and yields an empty bitmap; no message reaches the
    // caller.
    if (!pb) {
        if (err) g_error_free(err);
        return {};
    }
    Bitmap b = FromPixbuf(pb);
    // FromPixbuf copied the pixels, so the pixbuf reference can be dropped here.
    g_object_unref(pb);
    return b;
}

bool Bitmap::SaveToPng(const std::string& path) const {
    if (!surface_) return false;
    return cairo_surface_write_to_png(surface_.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

Bitmap Bitmap::Clone() const {
    Bitmap b;
    if (!surface_) return b;
    b.SetSize(Width(), Height(), Color::None());
    if (b.Empty()) return b;
    cairo_t* cr = cairo_create(b.surface());
    // SOURCE copies alpha as it is instead of blending onto the new transparent surface, so the
    // clone matches the original byte for byte.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, surface_.get(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return b;
}

std::uint8_t Bitmap::Alpha(int x, int y) const {
    // Points outside the bitmap, and any point of an empty one, read as fully transparent.
    if (!surface_ || x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
    cairo_surface_flush(surface_.get());
    const unsigned char* d = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    // Four bytes per pixel; rows are stride bytes apart, which may be more than width × 4.
    const auto px = *reinterpret_cast<const std::uint32_t*>(d + static_cast<std::ptrdiff_t>(y) * stride + x * 4);
    return static_cast<std::uint8_t>(px >> 24);
}

Color Bitmap::Pixel(int x, int y) const {
    const unsigned a = Alpha(x, y);
    // A fully transparent pixel has no colour to recover. This test also covers out-of-range
    // points, because Alpha gave 0 for them and has already flushed the surface.
    if (a == 0) return Color::None();
    const unsigned char* d = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    const auto px = *reinterpret_cast<const std::uint32_t*>(d + static_cast<std::ptrdiff_t>(y) * stride + x * 4);
    // Undoes premultiplication with rounding: a stored 100 at alpha 128 gives (100 × 255 + 64) /
    // 128 = 199, capped at 255.
    auto un = [a](unsigned v) { return static_cast<std::uint8_t>(std::min(255u, (v * 255 + a / 2) / a)); };
    return Color(un((px >> 16) & 255), un((px >> 8) & 255), un(px & 255));
}

void Bitmap::MakeTransparent() {
    if (Empty()) return;
    // The key is the bottom-left pixel; if that pixel is already fully transparent, nothing
    // changes.
    const Color key = Pixel(0, Height() - 1);
    if (!key.none) MakeTransparent(key);
}

void Bitmap::MakeTransparent(Color key) {
    if (Empty() || key.none) return;
    cairo_surface_flush(surface_.get());
    unsigned char* d = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    // Only fully opaque pixels of exactly the key colour match; partly transparent ones keep their
    // colour. Matches become 0, which is transparent in premultiplied form.
    const std::uint32_t want = 0xFF000000u | (std::uint32_t{key.r} << 16) | (std::uint32_t{key.g} << 8) | key.b;
    for (int y = 0; y < Height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(d + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < Width(); ++x)
            if (row[x] == want) row[x] = 0;
    }
    cairo_surface_mark_dirty(surface_.get());
}

Canvas Bitmap::GetCanvas() const {
    // The canvas keeps its own reference to the context; the surface lives as
    // long as this bitmap's pixels are shared by someone.
    cairo_t* cr = cairo_create(surface_ ? surface_.get() : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    // With no surface the canvas draws into a throwaway 1×1 surface; dropping this reference
    // leaves the context as its only owner.
    if (!surface_) cairo_surface_destroy(cairo_get_target(cr));
    Canvas c(cr);
    // The Canvas took its own reference in its constructor, so this one is released.
    cairo_destroy(cr);
    return c;
}

Bitmap TileBitmap(const Bitmap& tile, int width, int height) {
    Bitmap b(width, height);
    // An empty size or empty tile returns the bitmap as its constructor filled it, white by
    // default.
    if (b.Empty() || tile.Empty()) return b;
    cairo_t* cr = cairo_create(b.surface());
    // Copies start at the top-left and step by the tile size; the surface edge cuts off the last
    // row and column.
    for (int y = 0; y < height; y += tile.Height())
        for (int x = 0; x < width; x += tile.Width()) {
            cairo_set_source_surface(cr, tile.surface(), x, y);
            cairo_paint(cr);
        }
    cairo_destroy(cr);
    return b;
}

void ImageFrames::AddStrip(const Bitmap& strip) {
    // Frames are cut row by row, left to right, and a partial frame at the right or bottom edge is
    // dropped: a 40×16 strip with 16×16 frames gives two frames.
    if (strip.Empty() || FrameWidth <= 0 || FrameHeight <= 0) return;
    for (int y = 0; y + FrameHeight <= strip.Height(); y += FrameHeight)
        for (int x = 0; x + FrameWidth <= strip.Width(); x += FrameWidth) {
            Bitmap f(FrameWidth, FrameHeight, Color::None());
            cairo_t* cr = cairo_create(f.surface());
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            // Offsetting the source by (−x, −y) puts the frame's top-left at the new bitmap's
            // origin, and SOURCE keeps the strip's alpha unblended.
            cairo_set_source_surface(cr, strip.surface(), -x, -y);
            cairo_paint(cr);
            cairo_destroy(cr);
            frames.push_back(f);
        }
}

}  // namespace ui
