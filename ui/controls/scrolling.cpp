/*
 * Scrolls rows of varying height. top_ holds the first row plus FixedRowsAbove(), and the layout
 * queries walk ScrollRowHeight against Room(). A strip at the right edge appears only while the
 * rows overflow, and it narrows the row area by kStripWidth. Presses on the strip scroll the rows
 * and are kept from the rows and from the release. Other presses go to PressRows before the base
 * handler.
 */
#include "scrolling.h"

#include <algorithm>

namespace ui {

namespace {
struct Thumb {
    int top, length;
};

// Where the strip's thumb stands for these rows.
Thumb ThumbOf(int height, int first, int shown, int total) {
    constexpr int kArrow = ScrollingControl::kStripWidth;
    const int track = std::max(1, height - 2 * kArrow);
    // Example: a 60-pixel track with 10 of 40 rows shown gives a 15-pixel thumb. At first row 15
    // of a span of 30 it stands 22 pixels into the track.
    const int len = std::max(12, total > 0 ? track * shown / total : track);
    const int span = std::max(1, total - shown);
    return {kArrow + (track - len) * std::clamp(first, 0, span) / span, len};
}
}  // namespace

int ScrollingControl::FirstRow() const { return std::max(0, top_ - FixedRowsAbove()); }

int ScrollingControl::RowsShown() const {
    const int n = ScrollRows(), room = Room();
    int y = 0, shown = 0;
    for (int k = FirstRow(); k < n && y + ScrollRowHeight(k) <= room; ++k) y += ScrollRowHeight(k), ++shown;
    // At least 1, so a page step on the strip always moves.
    return std::max(1, shown);
}

int ScrollingControl::LastFirstRow() const {
    const int n = ScrollRows(), room = Room();
    int y = 0, last = n;
    // Counts back from the end while the rows from k to the last still fit. The last k that fits
    // is the highest useful first row.
    for (int k = n - 1; k >= 0; --k) {
        y += ScrollRowHeight(k);
        if (y > room) break;
        last = k;
    }
    // A last row taller than the room can still be brought to the top.
    return std::clamp(last, 0, std::max(0, n - 1));
}

void ScrollingControl::ScrollTo(int first) { top_ = FixedRowsAbove() + std::clamp(first, 0, LastFirstRow()); }

bool ScrollingControl::Overflows() const {
    const int n = ScrollRows(), room = Room();
    int y = 0;
    for (int k = 0; k < n; ++k)
        if ((y += ScrollRowHeight(k)) > room) return true;
    return false;
}

int ScrollingControl::RowsWidth() const { return Overflows() ? std::max(0, Width - kStripWidth) : Width; }

void ScrollingControl::Paint(Canvas& c) {
    const Color bg = color.none ? colores::White : color;
    c.brush.color = bg;
    c.brush.style = BrushStyle::Solid;
    c.FillRect(ClientRect());
    PaintRows(c, bg);
    if (Overflows()) PaintStrip(c);
}

// Arrows at both ends, the thumb between.
void ScrollingControl::PaintStrip(Canvas& c) const {
    const int w = Width, h = Height;
    const Rect r{w - kStripWidth, 0, w, h};
    c.brush.color = Color(230, 230, 230);
    c.brush.style = BrushStyle::Solid;
    c.FillRect(r);
    c.brush.color = Color(160, 160, 160);
    const Thumb t = ThumbOf(h, FirstRow(), RowsShown(), ScrollRows());
    c.FillRect({r.left + 3, t.top, r.right - 3, t.top + t.length});
    c.pen.color = Color(120, 120, 120);
    c.pen.width = 1;
    const int mx = r.left + kStripWidth / 2;
    for (int i = 0; i < 4; ++i) {
        c.Line(mx - i, 4 + i, mx + i + 1, 4 + i);
        c.Line(mx - i, h - 5 - i, mx + i + 1, h - 5 - i);
    }
}

void ScrollingControl::MouseDown(MouseButton b, Shift s, Point p) {
    // Only the strip's column counts, and only while the strip is shown.
    pressTaken_ = p.x >= Width - kStripWidth && Overflows();
    if (!pressTaken_) {
        PressRows(b, p);
        Control::MouseDown(b, s, p);
        return;
    }
    const int first = FirstRow(), shown = RowsShown();
    const Thumb t = ThumbOf(Height, first, shown, ScrollRows());
    // The arrows step one row; the track above or below the thumb pages by the rows shown.
    if (p.y < kStripWidth) ScrollTo(first - 1);
    else if (p.y >= Height - kStripWidth) ScrollTo(first + 1);
    else if (p.y < t.top) ScrollTo(first - shown);
    else if (p.y >= t.top + t.length) ScrollTo(first + shown);
}

// A press the strip took makes no release event (and no click).
void ScrollingControl::MouseUp(MouseButton b, Shift s, Point p) {
    if (!pressTaken_) Control::MouseUp(b, s, p);
}

bool ScrollingControl::MouseWheel(int delta, Shift s, Point p) {
    if (Control::MouseWheel(delta, s, p)) return true;
    // Each 120 of delta scrolls kWheelRows rows, and a positive delta moves toward the first row.
    // This runs only when the base handler declines the wheel.
    ScrollTo(FirstRow() - delta * kWheelRows / 120);
    return true;
}

}  // namespace ui
