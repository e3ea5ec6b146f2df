// Plain value types shared by every part of the form library.
#pragma once

#include <cstdint>
#include <string>

namespace ui {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    bool none = false;  // "no colour": nothing is painted
    constexpr Color() = default;
    constexpr Color(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_) : r(r_), g(g_), b(b_) {}
    static constexpr Color Rgb(std::uint32_t rgb) {
        return Color(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                     static_cast<std::uint8_t>(rgb));
    }
    static constexpr Color None() {
        Color c;
        c.none = true;
        return c;
    }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

namespace colores {
inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{255, 255, 255};
inline constexpr Color Maroon{128, 0, 0};
inline constexpr Color Navy{0, 0, 128};
inline constexpr Color Blue{0, 0, 255};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Green{0, 128, 0};
inline constexpr Color Yellow{255, 255, 0};
inline constexpr Color Gray{128, 128, 128};
inline constexpr Color Silver{192, 192, 192};
inline constexpr Color BtnFace{239, 239, 239};
inline constexpr Color Window{255, 255, 255};
}  // namespace colores

struct Point {
    int x = 0, y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

// Left/top inclusive, right/bottom exclusive.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    static constexpr Rect Bounds(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Font {
    std::string name = "Sans";
    int size = 10;     // points; used when height is 0
    int height = 0;    // pixels (character height); overrides size when > 0
    Color color = colores::Black;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class Alignment { Left, Center, Right };
enum class Layout { Top, Center, Bottom };
enum class Align { None, Client, Top, Bottom, Left, Right };
enum class Cursor { Default, HandPoint, No, Cross, Wait };
enum class MouseButton { Left, Right, Middle };
enum class BorderStyle { None, Single, Sizeable, Dialog, ToolWindow };
enum class BrushStyle { Solid, Clear };

struct Shift {
    bool shift = false, ctrl = false, alt = false;
};

// Modal results, numbered as the screens compare them.
namespace mr {
inline constexpr int None = 0;
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace mr

// Key codes delivered to key events (the subset the screens use plus letters/digits
// as their upper-case character codes).
namespace key {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
inline constexpr int F1 = 112;
}  // namespace key

// "Escape", "Return", "Up", "A", "5" ... -> key code; -1 when unknown.
int KeyFromName(const std::string& name);

}  // namespace ui
