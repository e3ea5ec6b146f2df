// Drawing surface with the brush, pen and font model of the screens:
// a thin wrapper over a cairo context, text through Pango.
#pragma once

#include <functional>
#include <string>

#include "bitmap.h"
#include "types.h"

typedef struct _cairo cairo_t;

namespace ui {

struct Brush {
    Color color = colores::White;
    BrushStyle style = BrushStyle::Solid;
};

struct Pen {
    Color color = colores::Black;
    int width = 1;
};

class Canvas {
public:
    // ppi scales font sizes given in points (96 on screen, the printer's resolution
    // on paper). The canvas references cr; it does not own it.
    explicit Canvas(cairo_t* cr, int ppi = 96);
    Canvas(const Canvas&);
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    Brush brush;
    Pen pen;
    Font font;

    void FillRect(const Rect& r);                     // brush, no outline
    void Rectangle(const Rect& r);                    // brush fill + pen outline
    void RoundRect(const Rect& r, int rx, int ry);
    void Ellipse(const Rect& r);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Line(int x1, int y1, int x2, int y2);
    // Text with its top-left corner at (x, y); the text's box is first filled with
    // the brush unless the brush is clear.
    void TextOut(int x, int y, const std::string& utf8);
    // Text clipped to r, aligned and optionally word-wrapped inside it.
    void TextRect(const Rect& r, const std::string& utf8, Alignment a = Alignment::Left,
                  Layout l = Layout::Top, bool wordWrap = false);
    int TextWidth(const std::string& utf8);
    int TextHeight(const std::string& utf8);
    // Makes the font smaller, a point at a time down to kLetraMinima points,
    // until the text fits in width: a long name in a list row reads whole
    // instead of being cut at the row's edge.
    static constexpr int kLetraMinima = 7;
    void ShrinkToFit(const std::string& utf8, int width);
    // Height of the text word-wrapped to width.
    int WrappedHeight(const std::string& utf8, int width);
    void Draw(int x, int y, const Bitmap& b);        // keeps transparency
    void StretchDraw(const Rect& r, const Bitmap& b);
    void DrawFrame(int x, int y, const ImageFrames& list, int n);
    void StretchDrawFrame(const Rect& r, const ImageFrames& list, int n);
    // Copies pixels as they are (transparent ones included) from b's src into dst.
    void CopyRect(const Rect& dst, const Bitmap& b, const Rect& src);
    // Fills r with a vertical gradient from top to bottom colours.
    void GradientV(const Rect& r, Color top, Color bottom);

    void SetClip(const Rect& r);
    void Translate(int dx, int dy);
    void Save();
    void Restore();

    int Ppi() const { return ppi_; }
    cairo_t* cr() const { return cr_; }
    Point PenPos() const { return pos_; }

private:
    void FillAndStroke(const std::function<void()>& path);
    cairo_t* cr_;
    int ppi_;
    Point pos_;
};

// Every text a canvas draws, with the box it takes and the part of the
// surface where it can show (both in the canvas's own coordinates): the
// layout check listens to it to find text that is cut.
struct TextDrawn {
    const std::string& text;
    double x, y, w, h;          // the text's box as laid out
    double cx1, cy1, cx2, cy2;  // what the clip lets show
    bool wordBroken = false;    // wrapping had to split a word
};
using TextProbe = std::function<void(const TextDrawn&)>;
// Listens to every canvas while set; nullptr stops it. Not owned.
void SetTextProbe(const TextProbe* probe);

// Text measures without a drawing target (labels sized to their text).
int MeasureTextWidth(const Font& f, const std::string& utf8, int ppi = 96);
int MeasureTextHeight(const Font& f, const std::string& utf8, int ppi = 96);
int MeasureWrappedHeight(const Font& f, const std::string& utf8, int width, int ppi = 96);
// Pixel size of a font on a canvas of the given resolution.
double FontPixels(const Font& f, int ppi);

}  // namespace ui
