// The edit box.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "control.h"

namespace ui {

class Edit : public Control {
public:
    explicit Edit(std::string name) : Control(std::move(name)) { Width = 120, Height = 25; }
    std::string Text;
    int MaxLength = 0;  // characters; 0 no limit
    bool ReadOnly = false;
    std::function<void()> onChange;
    void SetText(const std::string& t);  // as typed: made valid UTF-8, cut to MaxLength, onChange
    const char* Kind() const override { return "Edit"; }
    bool Drawn() const override { return false; }
    void Paint(Canvas& c) override;
    void Props(PropList& out) const override;
};

}  // namespace ui
