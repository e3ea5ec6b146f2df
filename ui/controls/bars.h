// Scroll bars and progress bars: real toolkit widgets.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "control.h"

namespace ui {

// A scroll bar, vertical and 17 by 120 by default, whose Position moves within Min..Max less the
// page.
class ScrollBar : public Control {
public:
    explicit ScrollBar(std::string name) : Control(std::move(name)) { Width = 17, Height = 120; }
    bool Vertical = true;
    int Min = 0, Max = 100, Position = 0;
    // PageSize lowers the highest position SetPosition accepts. SmallChange is the step of a click
    // and of each wheel notch.
    int SmallChange = 1, LargeChange = 1, PageSize = 0;
    std::function<void()> onChange;
    void SetPosition(int p);  // clamps; onChange when it moved
    const char* Kind() const override { return "ScrollBar"; }
    // False: the backend shows this as its own widget, and Paint is only the headless look.
    bool Drawn() const override { return false; }
    void Paint(Canvas& c) override;
    void Click(Point p) override;  // steps toward the clicked end
    bool MouseWheel(int delta, Shift s, Point p) override;
    void Props(PropList& out) const override;
};

// A display-only bar with no input of its own. Position may be set outside Min..Max; painting
// clamps it.
class ProgressBar : public Control {
public:
    explicit ProgressBar(std::string name) : Control(std::move(name)) { Width = 150, Height = 20; }
    int Min = 0, Max = 100, Position = 0;
    const char* Kind() const override { return "ProgressBar"; }
    bool Drawn() const override { return false; }
    void Paint(Canvas& c) override;
    void Props(PropList& out) const override;
};

}  // namespace ui
