// Shapes and bevels.
#pragma once

#include "control.h"
#include "panel.h"

namespace ui {

// Square, RoundSquare and Circle are drawn at the control's smaller side and centred; the other
// three fill the whole control.
enum class ShapeType { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };

class Shape : public Control {
public:
    using Control::Control;
    ShapeType shape = ShapeType::Rectangle;
    Brush brush;
    Pen pen;
    const char* Kind() const override { return "Shape"; }
    void Paint(Canvas& c) override;
};

// Box and Frame outline the whole control; each Line kind draws two one-pixel lines along that
// edge.
enum class BevelShape { Box, Frame, TopLine, BottomLine, LeftLine, RightLine };

class BevelBox : public Control {
public:
    using Control::Control;
    BevelShape shape = BevelShape::Box;
    Bevel style = Bevel::Lowered;
    const char* Kind() const override { return "Bevel"; }
    void Paint(Canvas& c) override;
};

}  // namespace ui
