/*
 * Handles choosing an item, painting the combo box for the headless look, and listing its state
 * for automation.
 */
#include "combobox.h"

#include "common.h"

namespace ui {
using namespace detail;

void ComboBox::Choose(int i) {
    // An index out of range is ignored with no onChange. An index of -1 clears the choice but
    // keeps Text.
    if (i < -1 || i >= static_cast<int>(Items.size())) return;
    ItemIndex = i;
    if (i >= 0) Text = Items[static_cast<std::size_t>(i)];
    // onChange fires even when the same item is chosen again.
    if (onChange) onChange();
}

void ComboBox::Paint(Canvas& c) {
    c.brush.color = colores::White;
    c.pen.color = colores::Gray;
    c.pen.width = 1;
    c.Rectangle(ClientRect());
    c.font = font;
    // Shows the chosen item while ItemIndex is valid, else Text.
    const std::string t = ItemIndex >= 0 && ItemIndex < static_cast<int>(Items.size()) ? Items[static_cast<std::size_t>(ItemIndex)] : Text;
    c.TextRect({4, 0, Width - 18, Height}, t, Alignment::Left, Layout::Center);
    c.brush.color = colores::BtnFace;
    // The drop-down button is the rightmost 18 pixels.
    c.Rectangle({Width - 18, 0, Width, Height});
}

void ComboBox::Props(PropList& out) const {
    Control::Props(out);
    out.push_back({"items", Join(Items)});
    out.push_back({"itemindex", I(ItemIndex)});
    out.push_back({"text", Text});
}

}  // namespace ui
