// Where windows open: the main and full-size screens, the splash and the
// question box on the desktops schools have, with and without a window frame.
#include <gtest/gtest.h>

#include "ui/placement.h"

namespace {

using ui::Frame;
using ui::Point;
using ui::Rect;

// With no frame the outer window and the client area are the same, so each origin is plain
// centring: a 1024x768 window on 1920x1080 starts at ((1920-1024)/2, (1080-768)/2) = (448, 156).
constexpr Frame kSinMarco{};
// The values are read as left, top, right and bottom, so the window grows by 2 across and 24 down:
// on 1280x1024 a 382x144 box, 384x168 outside, starts at ((1280-384)/2, (1024-168)/2) = (448,
// 428).
constexpr Frame kMarco{1, 20, 1, 4};  // a title bar and thin borders

TEST(Placement, WindowsOpenCentredAndWhole) {
    // Each row holds the work area, the requested client size, whether the window may scroll and
    // so shrink to fit, the frame, and then the expected client size and outer origin.
    struct Caso {
        const char* que;
        Rect escritorio;
        int ancho, alto;
        bool barras;
        Frame marco;
        Point tamano, origen;
    } casos[] = {
        {"screen 1024x768", Rect::Bounds(0, 0, 1024, 768), 1024, 768, false, kSinMarco, {1024, 768}, {0, 0}},
        {"screen 1280x1024", Rect::Bounds(0, 0, 1280, 1024), 1024, 768, false, kSinMarco, {1024, 768}, {128, 128}},
        {"screen 1366x768", Rect::Bounds(0, 0, 1366, 768), 1024, 768, false, kSinMarco, {1024, 768}, {171, 0}},
        {"screen 1920x1080", Rect::Bounds(0, 0, 1920, 1080), 1024, 768, false, kSinMarco, {1024, 768}, {448, 156}},
        {"framed 1920x1080", Rect::Bounds(0, 0, 1920, 1080), 1024, 768, false, kMarco, {1024, 768}, {447, 144}},
        {"framed 1366x768: title bar kept on the desktop", Rect::Bounds(0, 0, 1366, 768), 1024, 768, false, kMarco,
         {1024, 768}, {170, 0}},
        {"panel above the work area", Rect::Bounds(0, 32, 1920, 1048), 1024, 768, false, kSinMarco, {1024, 768}, {448, 172}},
        {"netbook 1024x600, scrolled", Rect::Bounds(0, 0, 1024, 600), 1024, 768, true, kSinMarco, {1024, 600}, {0, 0}},
        {"framed netbook", Rect::Bounds(0, 0, 1024, 600), 1024, 768, true, kMarco, {1022, 576}, {0, 0}},
        {"low 1280x650, scrolled", Rect::Bounds(0, 0, 1280, 650), 1024, 768, true, kSinMarco, {1024, 650}, {128, 0}},
        {"splash 1366x768", Rect::Bounds(0, 0, 1366, 768), 354, 154, false, kSinMarco, {354, 154}, {506, 307}},
        {"splash 1024x600", Rect::Bounds(0, 0, 1024, 600), 354, 154, false, kSinMarco, {354, 154}, {335, 223}},
        {"question box 1920x1080", Rect::Bounds(0, 0, 1920, 1080), 382, 144, false, kSinMarco, {382, 144}, {769, 468}},
        {"framed question box 1280x1024", Rect::Bounds(0, 0, 1280, 1024), 382, 144, false, kMarco, {382, 144}, {448, 428}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        // The size is found first and the origin is centred on it, so a shrunk window centres by
        // its new size: the framed netbook's 1022x576 client with its frame fills 1024x600 exactly
        // and starts at (0, 0).
        const Point t = ui::WindowClientSize(c.escritorio, c.ancho, c.alto, c.barras, c.marco);
        EXPECT_EQ(t, c.tamano);
        // The panel case expects 172, which is 32 + (1048 - 768) / 2.
        const Point o = ui::CentredWindowOrigin(c.escritorio, t.x, t.y, c.marco);
        EXPECT_EQ(o, c.origen);
        // The frame's corner and the client area's start are on the desktop.
        EXPECT_TRUE(c.escritorio.contains(o));
        EXPECT_TRUE(c.escritorio.contains({o.x + c.marco.left, o.y + c.marco.top}));
        // A scrolled window fits whole, frame and all.
        if (c.barras) {
            // Client plus both borders must end inside the work area: on the framed netbook
            // 0+1+1022+1 = 1024 across and 0+20+576+4 = 600 down.
            EXPECT_LE(o.x + c.marco.left + t.x + c.marco.right, c.escritorio.right);
            EXPECT_LE(o.y + c.marco.top + t.y + c.marco.bottom, c.escritorio.bottom);
        }
    }
}

}  // namespace
