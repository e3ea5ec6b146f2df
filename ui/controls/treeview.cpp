/*
 * Stores the tree as a flat vector of nodes whose ids are their positions; each node holds its
 * parent id and a list of child ids, and ids hold until Clear. VisibleNodes flattens the tree
 * depth first, descending only into expanded nodes. That list is the row list for scrolling,
 * painting, hit testing and Props. Every row is DefaultNodeHeight tall, and FirstRow picks the row
 * drawn at the top.
 */
#include "treeview.h"

#include <algorithm>

#include "common.h"

namespace ui {
using namespace detail;

// Ids restart from 0 after this, so ids held from before no longer name the old nodes.
void TreeView::Clear() {
    nodes_.clear();
    Selected = -1;
    TopIndex = 0;
}

int TreeView::AddChild(int parent, const std::string& text) {
    Node n;
    n.text = text;
    // An out-of-range parent makes the node top-level instead of failing.
    n.parent = parent >= 0 && parent < NodeCount() ? parent : -1;
    nodes_.push_back(n);
    const int id = NodeCount() - 1;
    // The id also joins its parent's children, in order of creation.
    if (n.parent >= 0) nodes_[static_cast<std::size_t>(n.parent)].children.push_back(id);
    return id;
}

// Counts depth first over all nodes, expanded or not, and gives -1 for an unknown id. With root 0,
// its children 1 and 2, and node 3 under 1, AbsoluteIndex(2) is 3.
int TreeView::AbsoluteIndex(int id) const {
    int idx = 0, found = -1;
    std::function<void(int)> walk = [&](int n) {
        // Once the node is found, the rest of the walk is skipped.
        if (found >= 0) return;
        if (n == id) found = idx;
        ++idx;
        for (int ch : GetNode(n).children) walk(ch);
    };
    for (int i = 0; i < NodeCount() && found < 0; ++i)
        if (GetNode(i).parent < 0) walk(i);
    return found;
}

int TreeView::Level(int id) const {
    int l = 0;
    // Counts the ancestors: a top-level node is 0 and its child is 1.
    for (int p = GetNode(id).parent; p >= 0; p = GetNode(p).parent) ++l;
    return l;
}

void TreeView::FullExpand() {
    for (auto& n : nodes_) n.expanded = true;
}
void TreeView::FullCollapse() {
    for (auto& n : nodes_) n.expanded = false;
}

std::vector<int> TreeView::VisibleNodes() const {
    std::vector<int> v;
    std::function<void(int)> walk = [&](int n) {
        v.push_back(n);
        // A collapsed node hides its whole subtree, even where the nodes below it are expanded.
        if (GetNode(n).expanded)
            for (int ch : GetNode(n).children) walk(ch);
    };
    for (int i = 0; i < NodeCount(); ++i)
        if (GetNode(i).parent < 0) walk(i);
    return v;
}

int TreeView::NodeAtPos(Point p) const {
    // Points on the strip or outside the control hit nothing.
    if (p.x < 0 || p.x >= RowsWidth() || p.y < 0 || p.y >= Height) return -1;
    const auto v = VisibleNodes();
    // With height 18 and FirstRow 5, y = 40 gives row 40/18 + 5 = 7.
    const int row = p.y / DefaultNodeHeight + FirstRow();
    return row >= 0 && row < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(row)] : -1;
}

void TreeView::PaintRows(Canvas& c, Color) {
    const auto v = VisibleNodes();
    const int h = DefaultNodeHeight, first = FirstRow();
    // Drawing stops at the first row that would start below the bottom; the last row drawn may be
    // cut off.
    for (int row = first; row < static_cast<int>(v.size()) && (row - first) * h < Height; ++row) {
        const int id = v[static_cast<std::size_t>(row)];
        const Node& n = GetNode(id);
        const int y = (row - first) * h;
        // Each level indents from a 2 px margin. The 9 px box of a parent node sits at x, and the
        // image or text starts 14 px further on.
        int x = 2 + Level(id) * Indent;
        c.pen.color = colores::Gray;
        c.pen.width = 1;
        if (!n.children.empty()) {
            c.brush.color = colores::White;
            c.Rectangle(Rect::Bounds(x, y + h / 2 - 4, 9, 9));
            c.Line(x + 2, y + h / 2, x + 7, y + h / 2);
            // The vertical stroke turns the minus into a plus while the node is collapsed.
            if (!n.expanded) c.Line(x + 4, y + h / 2 - 2, x + 4, y + h / 2 + 3);
        }
        x += 14;
        int img = -1;
        // The image index is asked for each painted row, together with whether that node is
        // selected.
        if (onGetImageIndex) onGetImageIndex(id, id == Selected, img);
        if (Images && img >= 0) {
            Images->Draw(c, x, y + (h - Images->Height()) / 2, img);
            x += Images->Width() + 2;
        }
        c.font = font;
        // The hook runs after the font is reset to the control's, so a change it makes lasts for
        // this node only.
        if (onPaintText) onPaintText(c, id);
        // The text is fitted to the width left before the strip, less 4. The width measured after
        // fitting sizes the selection highlight.
        c.ShrinkToFit(n.text, Width - (Overflows() ? kStripWidth : 0) - x - 4);
        const int tw = c.TextWidth(n.text);
        if (id == Selected) {
            c.brush.color = colores::Silver;
            c.FillRect(Rect::Bounds(x - 1, y, tw + 4, h));
        }
        c.TextRect({x + 1, y, Width, y + h}, n.text, Alignment::Left, Layout::Center);
    }
}

void TreeView::PressRows(MouseButton b, Point p) {
    const int id = NodeAtPos(p);
    if (id >= 0 && b == MouseButton::Left) {
        const int x = 2 + Level(id) * Indent;
        // A press in the 14 px band from the box on a parent node toggles it instead of selecting.
        // Pressing the node already selected does not fire onChange.
        if (!GetNode(id).children.empty() && p.x >= x && p.x < x + 14) {
            GetNode(id).expanded = !GetNode(id).expanded;
        } else if (Selected != id) {
            Selected = id;
            if (onChange) onChange(id);
        }
    }
}

void TreeView::DblClick(Point p) {
    const int id = NodeAtPos(p);
    // A double click on a parent node toggles its expansion before the press is handed on to
    // Control::DblClick.
    if (id >= 0 && !GetNode(id).children.empty()) GetNode(id).expanded = !GetNode(id).expanded;
    Control::DblClick(p);
}

void TreeView::Props(PropList& out) const {
    Control::Props(out);
    out.push_back({"count", I(NodeCount())});
    out.push_back({"selected", I(Selected)});
    // items lists only the visible nodes, in row order.
    out.push_back({"text", Selected >= 0 ? GetNode(Selected).text : std::string()});
    std::vector<std::string> v;
    for (int id : VisibleNodes()) v.push_back(GetNode(id).text);
    out.push_back({"items", Join(v)});
}

}  // namespace ui
