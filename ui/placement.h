// Where a window goes on the desktop and how big it is, worked out from the
// desktop's work area, the form's client area and the window manager's frame.
// Pure arithmetic, so the rules can be checked on any desktop size.
#pragma once

#include "types.h"

namespace ui {

// Widths of the frame a window manager draws around a window (all zero
// without one).
struct Frame {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The client size of a form's window: the whole client area, or, for a form
// with scroll bars, as much of it as fits in the work area with its frame.
Point WindowClientSize(Rect workArea, int clientW, int clientH, bool scrollable, Frame frame = {});

// Top-left corner of the frame of a window centred, frame included, on the
// work area (the client area's corner when there is no frame). A window larger
// than the desktop keeps that corner on it, so its title bar and the start of
// its client area stay in reach.
Point CentredWindowOrigin(Rect workArea, int clientW, int clientH, Frame frame = {});

}  // namespace ui
