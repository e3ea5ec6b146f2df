/*
 * Window size and position arithmetic. A scrollable form's client area shrinks to the work area
 * minus the frame, between 1 and its full size. A centred window's corner never goes left of or
 * above the work area.
 */
#include "placement.h"

#include <algorithm>

namespace ui {

Point WindowClientSize(Rect workArea, int clientW, int clientH, bool scrollable, Frame frame) {
    if (!scrollable) return {clientW, clientH};
    const int w = workArea.width() - frame.left - frame.right;
    const int h = workArea.height() - frame.top - frame.bottom;
    return {std::clamp(w, 1, clientW), std::clamp(h, 1, clientH)};
}

Point CentredWindowOrigin(Rect workArea, int clientW, int clientH, Frame frame) {
    const int outerW = clientW + frame.left + frame.right;
    const int outerH = clientH + frame.top + frame.bottom;
    // A 1200 px window on a 1000 px work area gets offset 0, not -100.
    const int x = workArea.left + std::max(0, (workArea.width() - outerW) / 2);
    const int y = workArea.top + std::max(0, (workArea.height() - outerH) / 2);
    return {x, y};
}

}  // namespace ui
