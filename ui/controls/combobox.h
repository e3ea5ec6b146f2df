// The combo box: a real toolkit widget.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "control.h"

namespace ui {

class ComboBox : public Control {
public:
    explicit ComboBox(std::string name) : Control(std::move(name)) { Width = 145, Height = 27; }
    std::vector<std::string> Items;
    int ItemIndex = -1;
    std::string Text;  // shown while no item is chosen
    std::function<void()> onChange;
    const char* Kind() const override { return "ComboBox"; }
    bool Drawn() const override { return false; }
    // Choosing an item as the user does.
    void Choose(int index);
    void Paint(Canvas& c) override;
    void Props(PropList& out) const override;
};

}  // namespace ui
