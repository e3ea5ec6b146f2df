#include "edit.h"

#include <glib.h>

namespace ui {

void Edit::SetText(const std::string& t) {
    // Typed or pasted bytes that are not UTF-8 would reach Pango: each bad
    // sequence becomes U+FFFD here, before anything measures or cuts it.
    std::string v = t;
    if (!g_utf8_validate(t.data(), static_cast<gssize>(t.size()), nullptr)) {
        gchar* bueno = g_utf8_make_valid(t.data(), static_cast<gssize>(t.size()));
        v = bueno;
        g_free(bueno);
    }
    if (MaxLength > 0) {
        // Cut at a character boundary after MaxLength characters.
        int n = 0;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if ((static_cast<unsigned char>(v[i]) & 0xC0) != 0x80 && n++ == MaxLength) {
                v.resize(i);
                break;
            }
        }
    }
    if (v == Text) return;
    Text = v;
    if (onChange) onChange();
}

void Edit::Paint(Canvas& c) {
    c.brush.color = color.none ? colores::White : color;
    c.pen.color = colores::Gray;
    c.pen.width = 1;
    c.Rectangle(ClientRect());
    c.font = font;
    c.TextRect({4, 0, Width - 4, Height}, Text, Alignment::Left, Layout::Center);
}

void Edit::Props(PropList& out) const {
    Control::Props(out);
    out.push_back({"text", Text});
}

}  // namespace ui
