/*
 * Paints two plain decorative controls from their public fields alone, with no state kept between
 * calls. Shape draws a rectangle, rounded rectangle or ellipse with its own brush and pen.
 * BevelBox draws a raised or lowered 3D edge around the control, or a two-tone line along one of
 * its sides.
 */
#include "shape.h"

#include <algorithm>

#include "common.h"

namespace ui {
using namespace detail;

void Shape::Paint(Canvas& c) {
    c.brush = brush;
    c.pen = pen;
    int w = Width, h = Height;
    // Square, RoundSquare and Circle use the smaller side for both sizes. For a 100x60 control
    // that gives a 60x60 figure, which the next line centres at x offset (100-60)/2 = 20.
    if (shape == ShapeType::Square || shape == ShapeType::Circle || shape == ShapeType::RoundSquare) w = h = std::min(w, h);
    const Rect r = Rect::Bounds((Width - w) / 2, (Height - h) / 2, w, h);
    switch (shape) {
        case ShapeType::Rectangle:
        case ShapeType::Square: c.Rectangle(r); break;
        case ShapeType::RoundRect:
        // The corner radius is a quarter of the smaller side, so a 60x60 figure gets rounded
        // corners of 15.
        case ShapeType::RoundSquare: c.RoundRect(r, std::min(w, h) / 4, std::min(w, h) / 4); break;
        case ShapeType::Ellipse:
        case ShapeType::Circle: c.Ellipse(r); break;
    }
}

void BevelBox::Paint(Canvas& c) {
    const Rect r = ClientRect();
    // With Lowered the grey line comes first and the white one second; Raised swaps the two
    // colours.
    const Color a = style == Bevel::Lowered ? colores::Gray : colores::White;
    const Color b = style == Bevel::Lowered ? colores::White : colores::Gray;
    c.pen.width = 1;
    switch (shape) {
        case BevelShape::Box:
        case BevelShape::Frame:
            Bevel3d(c, r, style);
            // Frame adds a second bevel one pixel inside, in the opposite style, which gives a
            // groove or a ridge.
            if (shape == BevelShape::Frame) Bevel3d(c, {1, 1, Width - 1, Height - 1}, style == Bevel::Lowered ? Bevel::Raised : Bevel::Lowered);
            break;
        case BevelShape::TopLine: c.pen.color = a; c.Line(0, 0, Width, 0); c.pen.color = b; c.Line(0, 1, Width, 1); break;
        case BevelShape::BottomLine: c.pen.color = a; c.Line(0, Height - 2, Width, Height - 2); c.pen.color = b; c.Line(0, Height - 1, Width, Height - 1); break;
        case BevelShape::LeftLine: c.pen.color = a; c.Line(0, 0, 0, Height); c.pen.color = b; c.Line(1, 0, 1, Height); break;
        case BevelShape::RightLine: c.pen.color = a; c.Line(Width - 2, 0, Width - 2, Height); c.pen.color = b; c.Line(Width - 1, 0, Width - 1, Height); break;
    }
}

}  // namespace ui
