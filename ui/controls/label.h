// Labels: plain and shadowed.
#pragma once

#include <string>

#include "control.h"

namespace ui {

class Label : public Control {
public:
    using Control::Control;
    bool Transparent = false;
    bool WordWrap = false;
    bool AutoSize = false;  // Width/Height follow the caption (see TextWidth)
    Alignment alignment = Alignment::Left;
    Layout layout = Layout::Top;
    const char* Kind() const override { return "Label"; }
    int TextWidth() const;
    int TextHeight() const;
    void AdjustSize();  // AutoSize now (the backend also does it on every update)
    void Paint(Canvas& c) override;
    void Props(PropList& out) const override;
};

// A label drawn with a shadow of a second colour.
class ShadowLabel : public Label {
public:
    using Label::Label;
    Color ShadowColor = colores::Gray;
    int ShadowSize = 1;
    const char* Kind() const override { return "ShadowLabel"; }
    void Paint(Canvas& c) override;
};

}  // namespace ui
