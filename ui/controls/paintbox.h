// Paint boxes.
#pragma once

#include <functional>

#include "../bitmap.h"
#include "control.h"

namespace ui {

// A drawing area: onPaint draws it. Drawing outside onPaint (GetCanvas) stays
// until drawn over, as the charts need.
class PaintBox : public Control {
public:
    using Control::Control;
    std::function<void(Canvas&)> onPaint;
    Canvas GetCanvas();
    const char* Kind() const override { return "PaintBox"; }
    void Paint(Canvas& c) override;

private:
    Bitmap backing_;
};

}  // namespace ui
