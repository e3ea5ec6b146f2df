/*
 * Draws on a cairo context with Pango for text, on the model of a classic canvas: a brush fills, a
 * pen outlines and draws lines, a font draws text, and a current position links MoveTo and LineTo.
 * Every text call builds a Pango layout from the font and ppi through MakeLayout and frees it
 * after use. Measuring without a canvas goes through one shared 1×1 context. When a text probe is
 * set, each non-blank text drawn is reported with its box, the clip extents and whether wrapping
 * split a word.
 */
#include "canvas.h"

#include <functional>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>

namespace ui {

namespace {
// Colour channels run 0–255 and cairo wants 0–1; the source is always opaque.
void Source(cairo_t* cr, Color c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

// The caller owns the returned layout and must unref it. An empty font name falls back to Sans,
// and the size is set absolutely in pixels, scaled to Pango units.
PangoLayout* MakeLayout(cairo_t* cr, const Font& f, int ppi, const std::string& text) {
    PangoLayout* l = pango_cairo_create_layout(cr);
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, f.name.empty() ? "Sans" : f.name.c_str());
    pango_font_description_set_absolute_size(d, FontPixels(f, ppi) * PANGO_SCALE);
    pango_font_description_set_weight(d, f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(l, d);
    pango_font_description_free(d);
    if (f.underline) {
        PangoAttrList* a = pango_attr_list_new();
        pango_attr_list_insert(a, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        // The layout keeps its own reference to the attribute list, so this one is released.
        pango_layout_set_attributes(l, a);
        pango_attr_list_unref(a);
    }
    // Invalid UTF-8 never reaches Pango (it would warn and draw nothing useful).
    if (g_utf8_validate(text.c_str(), static_cast<gssize>(text.size()), nullptr)) {
        pango_layout_set_text(l, text.c_str(), static_cast<int>(text.size()));
    } else {
        // Invalid bytes are replaced, so the rest of the text is still drawn and measured.
        gchar* fixed = g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size()));
        pango_layout_set_text(l, fixed, -1);
        g_free(fixed);
    }
    return l;
}

// File-wide state set by SetTextProbe; null turns reporting off.
const TextProbe* probe_ = nullptr;

// A line of a wrapped layout that starts inside a word.
bool SplitsAWord(PangoLayout* l) {
    // Lines after the first are checked: when the character just before a line's start and the one
    // at its start are both letters or digits, Pango broke inside a word. The loop stops at the
    // first such line.
    const char* text = pango_layout_get_text(l);
    bool split = false;
    for (GSList* it = pango_layout_get_lines_readonly(l); it && !split; it = it->next) {
        const int i = static_cast<PangoLayoutLine*>(it->data)->start_index;
        if (i <= 0) continue;
        const gunichar before = g_utf8_get_char(g_utf8_prev_char(text + i));
        const gunichar at = g_utf8_get_char(text + i);
        split = g_unichar_isalnum(before) && g_unichar_isalnum(at);
    }
    return split;
}

void Tell(cairo_t* cr, const std::string& t, double x, double y, int w, int h, PangoLayout* wrapped = nullptr) {
    // Whitespace-only text is not reported. The clip extents are in the current user space, so
    // they show where text could appear at the moment of drawing.
    if (!probe_ || t.find_first_not_of(" \t\r\n") == std::string::npos) return;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    (*probe_)(TextDrawn{t, x, y, static_cast<double>(w), static_cast<double>(h), x1, y1, x2, y2,
                        wrapped && SplitsAWord(wrapped)});
}

cairo_t* MeasureContext() {
    // Created on first use and kept for the program's life; every canvas-free measurement shares
    // it.
    static cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    static cairo_t* cr = cairo_create(s);
    return cr;
}

void PathRect(cairo_t* cr, const Rect& r, int pw) {
    // Insets the path by half the pen so the stroke stays inside r: with pen 3 and a rect from 0
    // to 10, the path runs from 1.5 to 8.5 and the stroke covers 0 to 10.
    const double h = pw / 2.0;
    cairo_rectangle(cr, r.left + h, r.top + h, r.width() - pw, r.height() - pw);
}
}  // namespace

void SetTextProbe(const TextProbe* probe) { probe_ = probe; }

double FontPixels(const Font& f, int ppi) {
    // A pixel height wins over a point size; with neither set, 10 points is used, which is 13.3
    // pixels at 96 ppi.
    if (f.height > 0) return f.height;
    const int pt = f.size > 0 ? f.size : 10;
    return pt * ppi / 72.0;
}

int MeasureTextWidth(const Font& f, const std::string& t, int ppi) {
    PangoLayout* l = MakeLayout(MeasureContext(), f, ppi, t);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(l, &w, &h);
    g_object_unref(l);
    return w;
}

int MeasureTextHeight(const Font& f, const std::string& t, int ppi) {
    // Empty text is measured as "Ag" so it still gives a full line height, ascender and descender
    // included.
    PangoLayout* l = MakeLayout(MeasureContext(), f, ppi, t.empty() ? std::string("Ag") : t);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(l, &w, &h);
    g_object_unref(l);
    return h;
}

int MeasureWrappedHeight(const Font& f, const std::string& t, int width, int ppi) {
    // A temporary Canvas over the shared context reuses WrappedHeight; it takes and drops its own
    // reference.
    Canvas c(MeasureContext(), ppi);
    c.font = f;
    return c.WrappedHeight(t, width);
}

// Each Canvas holds a reference to its context and copies share it; the destructor drops only that
// reference.
Canvas::Canvas(cairo_t* cr, int ppi) : cr_(cairo_reference(cr)), ppi_(ppi) {}
Canvas::Canvas(const Canvas& o)
    : brush(o.brush), pen(o.pen), font(o.font), cr_(cairo_reference(o.cr_)), ppi_(o.ppi_), pos_(o.pos_) {}
Canvas::~Canvas() { cairo_destroy(cr_); }

void Canvas::FillRect(const Rect& r) {
    // A clear brush or a none colour draws nothing.
    if (brush.style == BrushStyle::Clear || brush.color.none) return;
    Source(cr_, brush.color);
    cairo_rectangle(cr_, r.left, r.top, r.width(), r.height());
    cairo_fill(cr_);
}

void Canvas::Rectangle(const Rect& r) {
    // The fill comes first so the outline is drawn over its edge.
    FillRect(r);
    if (pen.width <= 0 || pen.color.none) return;
    Source(cr_, pen.color);
    cairo_set_line_width(cr_, pen.width);
    PathRect(cr_, r, pen.width);
    cairo_stroke(cr_);
}

// Fills a path with the brush, then outlines it with the pen.
void Canvas::FillAndStroke(const std::function<void()>& path) {
    // cairo_fill and cairo_stroke consume the path, so path() rebuilds it before each of them.
    if (brush.style != BrushStyle::Clear && !brush.color.none) {
        path();
        Source(cr_, brush.color);
        cairo_fill(cr_);
    }
    if (pen.width > 0 && !pen.color.none) {
        path();
        Source(cr_, pen.color);
        cairo_set_line_width(cr_, pen.width);
        cairo_stroke(cr_);
    }
}

void Canvas::RoundRect(const Rect& r, int rx, int ry) {
    // rx and ry are full corner widths: they are halved to radii and capped at half the inner
    // size, so rx 20 on a 12-pixel-wide box with no pen gives a radius of 6. The box is inset by
    // half the pen, as in Rectangle.
    const double pw = pen.width > 0 ? pen.width : 0;
    const double x = r.left + pw / 2, y = r.top + pw / 2, w = r.width() - pw, h = r.height() - pw;
    const double ax = std::min<double>(rx / 2.0, w / 2), ay = std::min<double>(ry / 2.0, h / 2);
    auto path = [&] {
        cairo_new_path(cr_);
        cairo_save(cr_);
        if (ax > 0 && ay > 0) {
            cairo_move_to(cr_, x + ax, y);
            cairo_line_to(cr_, x + w - ax, y);
            cairo_save(cr_);
            cairo_translate(cr_, x + w - ax, y + ay);
            // Each corner is a quarter of a unit circle under a scale, which makes it elliptical;
            // the restore right after undoes the scale so the following lines and the stroke width
            // are not scaled.
            cairo_scale(cr_, ax, ay);
            cairo_arc(cr_, 0, 0, 1, -M_PI / 2, 0);
            cairo_restore(cr_);
            cairo_line_to(cr_, x + w, y + h - ay);
            cairo_save(cr_);
            cairo_translate(cr_, x + w - ax, y + h - ay);
            cairo_scale(cr_, ax, ay);
            cairo_arc(cr_, 0, 0, 1, 0, M_PI / 2);
            cairo_restore(cr_);
            cairo_line_to(cr_, x + ax, y + h);
            cairo_save(cr_);
            cairo_translate(cr_, x + ax, y + h - ay);
            cairo_scale(cr_, ax, ay);
            cairo_arc(cr_, 0, 0, 1, M_PI / 2, M_PI);
            cairo_restore(cr_);
            cairo_line_to(cr_, x, y + ay);
            cairo_save(cr_);
            cairo_translate(cr_, x + ax, y + ay);
            cairo_scale(cr_, ax, ay);
            cairo_arc(cr_, 0, 0, 1, M_PI, 3 * M_PI / 2);
            cairo_restore(cr_);
            cairo_close_path(cr_);
        } else {
            // With either radius at zero the corners are square.
            cairo_rectangle(cr_, x, y, w, h);
        }
        cairo_restore(cr_);
    };
    FillAndStroke(path);
}

void Canvas::Ellipse(const Rect& r) {
    const double pw = pen.width > 0 ? pen.width : 0;
    // Shrunk by the pen width like the other shapes; a shape too small for its pen draws nothing.
    const double w = r.width() - pw, h = r.height() - pw;
    if (w <= 0 || h <= 0) return;
    auto path = [&] {
        cairo_new_path(cr_);
        cairo_save(cr_);
        cairo_translate(cr_, r.left + r.width() / 2.0, r.top + r.height() / 2.0);
        // Scaling a unit circle gives the ellipse; the path keeps its device coordinates after the
        // restore.
        cairo_scale(cr_, w / 2, h / 2);
        cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr_);
    };
    FillAndStroke(path);
}

void Canvas::MoveTo(int x, int y) { pos_ = {x, y}; }

void Canvas::LineTo(int x, int y) {
    if (pen.width > 0 && !pen.color.none) {
        // Odd pen widths shift by half a pixel so the line covers whole pixels rather than
        // blurring across two; square caps extend each end by half the pen, so both endpoints are
        // drawn.
        const double off = (pen.width % 2) ? 0.5 : 0.0;
        Source(cr_, pen.color);
        cairo_set_line_width(cr_, pen.width);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE);
        cairo_move_to(cr_, pos_.x + off, pos_.y + off);
        cairo_line_to(cr_, x + off, y + off);
        cairo_stroke(cr_);
    }
    // The position moves even when the pen draws nothing.
    pos_ = {x, y};
}

void Canvas::Line(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

void Canvas::TextOut(int x, int y, const std::string& t) {
    PangoLayout* l = MakeLayout(cr_, font, ppi_, t);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(l, &w, &h);
    // The text box is filled with the brush first, which does nothing for a clear brush, then the
    // text is drawn in the font colour with its top-left at (x, y).
    FillRect(Rect::Bounds(x, y, w, h));
    Source(cr_, font.color);
    cairo_move_to(cr_, x, y);
    pango_cairo_show_layout(cr_, l);
    g_object_unref(l);
    Tell(cr_, t, x, y, w, h);
    // The position ends at the right end of the text, so a following TextOut continues the line.
    pos_ = {x + w, y};
}

void Canvas::TextRect(const Rect& r, const std::string& t, Alignment a, Layout lay, bool wrap) {
    PangoLayout* l = MakeLayout(cr_, font, ppi_, t);
    if (wrap) {
        // When wrapping, the layout width is r's width, at least 1 pixel, and Pango aligns each
        // line, so x stays at r.left; words too long for a line break between characters.
        pango_layout_set_width(l, std::max(1, r.width()) * PANGO_SCALE);
        pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_alignment(l, a == Alignment::Center ? PANGO_ALIGN_CENTER
                                  : a == Alignment::Right ? PANGO_ALIGN_RIGHT
                                                          : PANGO_ALIGN_LEFT);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(l, &w, &h);
    double x = r.left;
    // Without wrapping the layout has no width, so alignment is done here: text 40 wide in a
    // 100-wide rect starts at r.left + 30 when centred, and right alignment puts its right edge on
    // r.right.
    if (!wrap) {
        if (a == Alignment::Center) x = r.left + (r.width() - w) / 2.0;
        if (a == Alignment::Right) x = r.right - w;
    }
    double y = r.top;
    // Vertical placement uses the laid-out height; text taller than r starts above it or runs
    // below and is cut by the clip.
    if (lay == Layout::Center) y = r.top + (r.height() - h) / 2.0;
    if (lay == Layout::Bottom) y = r.bottom - h;
    cairo_save(cr_);
    cairo_rectangle(cr_, r.left, r.top, r.width(), r.height());
    cairo_clip(cr_);
    Source(cr_, font.color);
    // Whole-pixel origins keep glyphs from blurring across pixels.
    cairo_move_to(cr_, std::floor(x), std::floor(y));
    pango_cairo_show_layout(cr_, l);
    // Reported while the clip is set, so the probe sees r's clip extents; the layout is passed
    // only when wrapping.
    Tell(cr_, t, std::floor(x), std::floor(y), w, h, wrap ? l : nullptr);
    cairo_restore(cr_);
    g_object_unref(l);
}

int Canvas::TextWidth(const std::string& t) {
    PangoLayout* l = MakeLayout(cr_, font, ppi_, t);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(l, &w, &h);
    g_object_unref(l);
    return w;
}

void Canvas::ShrinkToFit(const std::string& t, int width) {
    if (width <= 0) return;
    if (font.height > 0) {  // a size in pixels: shrink in pixels, as far as the same floor
        // The floor is kLetraMinima points converted to pixels at 96 ppi with integer division,
        // whatever this canvas's ppi. Each step drops one pixel and measures again.
        const int suelo = kLetraMinima * 96 / 72;
        while (font.height > suelo && TextWidth(t) > width) --font.height;
        return;
    }
    while (font.size > kLetraMinima && TextWidth(t) > width) --font.size;
}

int Canvas::TextHeight(const std::string& t) {
    PangoLayout* l = MakeLayout(cr_, font, ppi_, t.empty() ? std::string("Ag") : t);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(l, &w, &h);
    g_object_unref(l);
    return h;
}

int Canvas::WrappedHeight(const std::string& t, int width) {
    // Empty text is measured as one space, giving the height of a single line.
    PangoLayout* l = MakeLayout(cr_, font, ppi_, t.empty() ? std::string(" ") : t);
    pango_layout_set_width(l, std::max(1, width) * PANGO_SCALE);
    pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(l, &w, &h);
    g_object_unref(l);
    return h;
}

void Canvas::Draw(int x, int y, const Bitmap& b) {
    if (b.Empty()) return;
    // Painted unscaled with its top-left at (x, y), blended by alpha.
    cairo_set_source_surface(cr_, b.surface(), x, y);
    cairo_paint(cr_);
}

void Canvas::StretchDraw(const Rect& r, const Bitmap& b) {
    // An empty bitmap or a rect with zero width or height draws nothing.
    if (b.Empty() || r.width() == 0 || r.height() == 0) return;
    cairo_save(cr_);
    // Padding keeps the scaled edges crisp; the clip keeps the padding inside r.
    cairo_rectangle(cr_, r.left, r.top, r.width(), r.height());
    cairo_clip(cr_);
    cairo_translate(cr_, r.left, r.top);
    // Maps the bitmap's full size onto r: a 16×16 bitmap in a 32×24 rect scales by 2 across and
    // 1.5 down.
    cairo_scale(cr_, static_cast<double>(r.width()) / b.Width(), static_cast<double>(r.height()) / b.Height());
    cairo_set_source_surface(cr_, b.surface(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void Canvas::DrawFrame(int x, int y, const ImageFrames& list, int n) {
    // A frame number out of range draws nothing.
    if (const Bitmap* b = list.Frame(n)) Draw(x, y, *b);
}

void Canvas::StretchDrawFrame(const Rect& r, const ImageFrames& list, int n) {
    if (const Bitmap* b = list.Frame(n)) StretchDraw(r, *b);
}

void Canvas::CopyRect(const Rect& dst, const Bitmap& b, const Rect& src) {
    if (b.Empty() || src.width() <= 0 || src.height() <= 0) return;
    cairo_save(cr_);
    cairo_rectangle(cr_, dst.left, dst.top, dst.width(), dst.height());
    cairo_clip(cr_);
    cairo_translate(cr_, dst.left, dst.top);
    cairo_scale(cr_, static_cast<double>(dst.width()) / src.width(), static_cast<double>(dst.height()) / src.height());
    // src is scaled onto dst with its top-left on dst's, as in StretchDraw, but SOURCE replaces
    // the destination pixels, alpha included, inside dst instead of blending.
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr_, b.surface(), -src.left, -src.top);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void Canvas::GradientV(const Rect& r, Color a, Color b) {
    const int h = r.height();
    for (int y = 0; y < h; ++y) {
        // Row y takes the start colour plus y/h of the difference, rounded: for h = 4 from 0 to
        // 255 the rows are 0, 64, 128 and 191, so the end colour itself is not reached.
        auto mix = [&](int s, int e) { return static_cast<std::uint8_t>(s + std::lround(static_cast<double>(y) * (e - s) / h)); };
        Source(cr_, Color(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)));
        cairo_rectangle(cr_, r.left, r.top + y, r.width(), 1);
        cairo_fill(cr_);
    }
}

// The clip can only narrow the current one and stays until a Restore that matches an earlier Save.
void Canvas::SetClip(const Rect& r) {
    cairo_rectangle(cr_, r.left, r.top, r.width(), r.height());
    cairo_clip(cr_);
}
// Shifts all later drawing in user space; Save and Restore around it undo the shift.
void Canvas::Translate(int dx, int dy) { cairo_translate(cr_, dx, dy); }
void Canvas::Save() { cairo_save(cr_); }
void Canvas::Restore() { cairo_restore(cr_); }

}  // namespace ui
