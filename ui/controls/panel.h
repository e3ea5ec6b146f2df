// Panels: containers with a bevel and a caption.
#pragma once

#include <string>
#include <utility>

#include "control.h"

namespace ui {

enum class Bevel { None, Raised, Lowered };

class Panel : public Container {
public:
    explicit Panel(std::string name) : Container(std::move(name)) { Width = 185, Height = 41; }
    Bevel BevelOuter = Bevel::Raised;
    Alignment alignment = Alignment::Center;
    const char* Kind() const override { return "Panel"; }
    void Paint(Canvas& c) override;  // background, bevel and caption; children apart
};

}  // namespace ui
