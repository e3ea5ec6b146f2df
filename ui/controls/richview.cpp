#include "richview.h"

#include "common.h"

namespace ui {
using namespace detail;

std::string RichView::Text() const {
    std::string s;
    for (std::size_t i = 0; i < Lines.size(); ++i) s += (i ? "\n" : "") + Lines[i].text;
    return s;
}

// An empty line still takes a line's height.
const std::string& RichView::Shown(int row) const {
    static const std::string blank = " ";
    const std::string& t = Lines[static_cast<std::size_t>(row)].text;
    return t.empty() ? blank : t;
}

// The text always wraps beside the strip, so showing the strip moves no line.
int RichView::ScrollRowHeight(int row) const {
    return MeasureWrappedHeight(Lines[static_cast<std::size_t>(row)].font, Shown(row), Width - 2 * (kMargin + 1) - kStripWidth);
}

void RichView::PaintRows(Canvas& c, Color) {
    int y = kMargin;
    for (int i = FirstRow(); i < ScrollRows() && y < Height; ++i) {
        c.font = Lines[static_cast<std::size_t>(i)].font;
        const int h = ScrollRowHeight(i);
        c.TextRect({kMargin + 1, y, Width - kMargin - 1 - kStripWidth, y + h}, Shown(i), Alignment::Left, Layout::Top, true);
        y += h;
    }
}

void RichView::Props(PropList& out) const {
    Control::Props(out);
    out.push_back({"text", Text()});
    out.push_back({"count", I(static_cast<int>(Lines.size()))});
}

}  // namespace ui
