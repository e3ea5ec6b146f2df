/*
 * Scroll bars and progress bars, painted for the headless look as filled blocks whose place scales
 * with Position across Min..Max, and listed as text properties for automation. Every change to a
 * ScrollBar's position from input goes through SetPosition, so clamping and onChange happen in one
 * place.
 */
#include "bars.h"

#include <algorithm>

#include "common.h"

namespace ui {
using namespace detail;

void ScrollBar::SetPosition(int p) {
    // The top position leaves room for a page: Min 0, Max 100, PageSize 10 gives 91. A PageSize of
    // 0 or 1 allows Max itself. If Max is below Min, hi is Min, so the clamp stays valid.
    const int hi = std::max(Min, Max - std::max(PageSize - 1, 0));
    p = std::clamp(p, Min, hi);
    // No onChange when clamping leaves the position where it was.
    if (p == Position) return;
    Position = p;
    if (onChange) onChange();
}

void ScrollBar::Click(Point p) {
    // A click in the half nearer Min steps down by SmallChange, and a click in the other half
    // steps up.
    const bool towardsMin = Vertical ? p.y < Height / 2 : p.x < Width / 2;
    SetPosition(Position + (towardsMin ? -SmallChange : SmallChange));
    // The base Click runs after the move, so onClick already sees the new Position.
    Control::Click(p);
}

bool ScrollBar::MouseWheel(int delta, Shift s, Point p) {
    // A wheel handler that returns true stops the scroll.
    if (Control::MouseWheel(delta, s, p)) return true;
    // Integer division by 120: delta 240 with SmallChange 3 moves back 6, and a delta under 120
    // moves nothing. The wheel always counts as handled.
    SetPosition(Position - delta / 120 * std::max(1, SmallChange));
    return true;
}

void ScrollBar::Paint(Canvas& c) {
    c.brush.color = colores::Silver;
    c.FillRect(ClientRect());
    // A span of at least 1 avoids dividing by zero when Max equals Min.
    const int span = std::max(1, Max - Min);
    c.brush.color = colores::Gray;
    if (Vertical) {
        // The 20-pixel thumb travels Height-20: Height 120 at Position 50 of 0..100 puts it at y
        // 50.
        const int y = (Height - 20) * (Position - Min) / span;
        c.FillRect(Rect::Bounds(1, y, Width - 2, 20));
    } else {
        const int x = (Width - 20) * (Position - Min) / span;
        c.FillRect(Rect::Bounds(x, 1, 20, Height - 2));
    }
}

void ScrollBar::Props(PropList& out) const {
    Control::Props(out);
    out.push_back({"position", I(Position)});
    out.push_back({"min", I(Min)});
    out.push_back({"max", I(Max)});
}

void ProgressBar::Paint(Canvas& c) {
    c.brush.color = colores::White;
    c.pen.color = colores::Gray;
    c.pen.width = 1;
    c.Rectangle(ClientRect());
    const int span = std::max(1, Max - Min);
    c.brush.color = Color(53, 132, 228);
    // Position is clamped only here, at paint time: Width 150 at 30 of 0..100 fills 148*30/100 =
    // 44 pixels.
    c.FillRect(Rect::Bounds(1, 1, (Width - 2) * (std::clamp(Position, Min, Max) - Min) / span, Height - 2));
}

void ProgressBar::Props(PropList& out) const {
    Control::Props(out);
    out.push_back({"position", I(Position)});
    out.push_back({"min", I(Min)});
    out.push_back({"max", I(Max)});
}

}  // namespace ui
