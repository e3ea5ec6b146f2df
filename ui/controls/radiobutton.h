// Radio buttons.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "control.h"

namespace ui {

// Radio buttons with the same parent exclude each other.
class RadioButton : public Control {
public:
    explicit RadioButton(std::string name) : Control(std::move(name)) { Width = 120, Height = 22; }
    bool Checked() const { return checked_; }
    void SetChecked(bool on);
    std::function<void()> onChange;
    const char* Kind() const override { return "RadioButton"; }
    bool Drawn() const override { return false; }
    void Click(Point p) override;
    void Paint(Canvas& c) override;
    void Props(PropList& out) const override;

private:
    bool checked_ = false;
};

}  // namespace ui
