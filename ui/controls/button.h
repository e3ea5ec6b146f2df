// Buttons: real toolkit buttons, with or without a picture.
#pragma once

#include <string>
#include <utility>

#include "../bitmap.h"
#include "control.h"

namespace ui {

class Button : public Control {
public:
    explicit Button(std::string name) : Control(std::move(name)) { Width = 75, Height = 25; }
    bool Default = false;  // Enter on the form clicks it
    bool Cancel = false;   // Escape on the form clicks it
    int ModalResult = mr::None;
    const char* Kind() const override { return "Button"; }
    bool Drawn() const override { return false; }
    void Click(Point p) override;
    void Paint(Canvas& c) override;  // headless look
};

// A button with a picture beside its caption.
class PictureButton : public Button {
public:
    using Button::Button;
    Bitmap Glyph;
    const char* Kind() const override { return "PictureButton"; }
    void Paint(Canvas& c) override;
};

}  // namespace ui
