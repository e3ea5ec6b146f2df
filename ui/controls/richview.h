// Read-only rich text: lines each with its own font and colour, word-wrapped.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "scrolling.h"

namespace ui {

class RichView : public ScrollingControl {
public:
    explicit RichView(std::string name) : ScrollingControl(std::move(name)) { Width = 300, Height = 200; }
    struct Line {
        std::string text;
        Font font;
    };
    std::vector<Line> Lines;
    int& TopLine = top_;  // first line shown
    void Clear() { Lines.clear(), TopLine = 0; }
    void AddLine(const std::string& text) { Lines.push_back({text, font}); }
    void AddLine(const std::string& text, const Font& f) { Lines.push_back({text, f}); }
    std::string Text() const;  // all lines joined with '\n'

    int ScrollRows() const override { return static_cast<int>(Lines.size()); }
    int ScrollRowHeight(int row) const override;  // the line wrapped to the width left of the strip
    const char* Kind() const override { return "RichView"; }
    void Props(PropList& out) const override;

protected:
    int FixedHeight() const override { return kMargin; }
    void PaintRows(Canvas& c, Color background) override;

private:
    static constexpr int kMargin = 2;  // above the first line; 3 at the sides
    const std::string& Shown(int row) const;
};

}  // namespace ui
