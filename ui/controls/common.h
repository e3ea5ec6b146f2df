// Helpers the component files share (not part of the library's interface):
// properties as text for automation, and the 3D bevel of panels and bevels.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "panel.h"

namespace ui::detail {

inline std::string B(bool v) { return v ? "true" : "false"; }
inline std::string I(int v) { return std::to_string(v); }
inline std::string C(Color c) {
    if (c.none) return "none";
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}
inline std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "|" : "") + v[i];
    return s;
}

// Light top-left and dark bottom-right edges (the other way round when lowered).
void Bevel3d(Canvas& c, const Rect& r, Bevel b);

}  // namespace ui::detail
