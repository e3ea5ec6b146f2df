/*
 * Works out what a screen reader hears for a component, and lists the rows, tree nodes or grid
 * cells that a list box, tree or string grid draws inside itself. Each part carries its text,
 * role, rectangle in control coordinates and selected state. AccessibleNameOf picks the name.
 * AccessibleItemsOf builds the parts, or uses onAccessibleItems when a control sets it.
 * RevealAccessibleItem first scrolls a built-in part into view and then rebuilds the list, so the
 * rectangle it reads is the one after scrolling.
 */
#include "accesible.h"

#include <algorithm>
#include <cctype>

#include "../controls.h"

namespace ui {

namespace {

// Doors and picture buttons: the hint says where they lead; a plain button's
// caption already does.
bool ReadByHint(const Control& c) {
    // A drawn control counts when it has a click or mouse-button handler. A PictureButton counts
    // even though buttons report Drawn() false.
    return (c.Drawn() && (c.onClick || c.onMouseUp || c.onMouseDown)) || dynamic_cast<const PictureButton*>(&c);
}

// "ButtonGrabar" -> "Button grabar", "mapac" -> "Mapac".
std::string Readable(const std::string& name) {
    std::string s;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto ch = static_cast<unsigned char>(name[i]);
        if (i == 0) {
            s += static_cast<char>(std::toupper(ch));
        } else if (std::isupper(ch) && std::islower(static_cast<unsigned char>(name[i - 1]))) {
            s += ' ';
            s += static_cast<char>(std::tolower(ch));
        } else {
            s += static_cast<char>(ch);
        }
    }
    return s;
}

// A row that runs past the bottom edge is not whole in view either.
bool Whole(Rect r, const Control& c) { return r.height() > 0 && r.width() > 0 && r.bottom <= c.Height; }

Rect TreeRowRect(const TreeView& t, int row, int node) {
    const int first = t.FirstRow(), h = t.DefaultNodeHeight;
    // Rows above the first shown row, or starting at or below the bottom edge, get an empty Rect,
    // which counts as out of view. Example: first 3, h 18, Height 90: row 8 starts at 90 and is
    // out.
    if (row < first || (row - first) * h >= t.Height) return {};
    // Right of the expand box, so that a click selects the node.
    const int x = 2 + t.Level(node) * t.Indent + 16;
    // The left edge is capped at RowsWidth()-1, so a deeply indented node still keeps a rectangle
    // at least one pixel wide.
    return {std::min(x, t.RowsWidth() - 1), (row - first) * h, t.RowsWidth(), (row - first + 1) * h};
}

}  // namespace

std::string OneLine(const std::string& s) {
    std::string out;
    bool space = false;
    // Runs of spaces, tabs and line breaks become one space. A space is written only before a
    // later non-blank character and never while out is empty, so leading and trailing blanks
    // vanish: "  a\n\n b " -> "a b".
    for (char ch : s) {
        if (ch == '\n' || ch == '\r' || ch == '\t' || ch == ' ') {
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += ch;
    }
    return out;
}

std::string AccessibleNameOf(const Control& c) {
    if (!c.AccessibleName.empty()) return c.AccessibleName;
    const std::string hint = OneLine(c.Hint), caption = OneLine(c.Caption);
    // For clickable drawn controls and picture buttons the hint wins over the caption; for all
    // others the hint is only the fallback after the caption.
    if (ReadByHint(c) && !hint.empty()) return hint;
    if (!caption.empty()) return caption;
    if (!hint.empty()) return hint;
    return Readable(c.Name);
}

std::vector<AccessibleItem> AccessibleItemsOf(Control& c) {
    // A control's own handler replaces the built-in parts entirely.
    if (c.onAccessibleItems) return c.onAccessibleItems();
    std::vector<AccessibleItem> v;
    if (auto* l = dynamic_cast<ListBox*>(&c)) {
        for (int i = 0; i < l->Count(); ++i)
            v.push_back({OneLine(l->Items[static_cast<std::size_t>(i)]), AccessibleRole::ListItem, l->ItemRect(i), {},
                         l->MultiSelect ? l->IsSelected(i) : l->ItemIndex == i});
    } else if (auto* t = dynamic_cast<TreeView*>(&c)) {
        const auto nodes = t->VisibleNodes();
        for (std::size_t row = 0; row < nodes.size(); ++row) {
            const int id = nodes[row];
            v.push_back({OneLine(t->GetNode(id).text), AccessibleRole::TreeItem, TreeRowRect(*t, static_cast<int>(row), id), {},
                         t->Selected == id, t->Level(id)});
        }
    } else if (auto* g = dynamic_cast<StringGrid*>(&c)) {
        // Cells go row by row, so part i is row i / ColCount(), column i % ColCount(), which
        // RevealAccessibleItem relies on. Rows below FixedRows are cells; fixed rows are headers.
        for (int r = 0; r < g->RowCount(); ++r)
            for (int k = 0; k < g->ColCount(); ++k)
                v.push_back({OneLine(g->CellText(k, r)), r < g->FixedRows ? AccessibleRole::ColumnHeader : AccessibleRole::TableCell,
                             g->CellRect(k, r), {}, r == g->Row && k == g->Col});
    }
    return v;
}

std::optional<Point> RevealAccessibleItem(Control& c, int i) {
    if (i < 0) return std::nullopt;
    // Built-in scrolling applies only when the control has no onAccessibleItems, because the parts
    // then need not be its rows.
    if (auto* l = dynamic_cast<ListBox*>(&c); l && !c.onAccessibleItems) {
        if (i < l->Count() && !Whole(l->ItemRect(i), c)) l->ScrollTo(i);
    } else if (auto* t = dynamic_cast<TreeView*>(&c); t && !c.onAccessibleItems) {
        const auto nodes = t->VisibleNodes();
        if (i < static_cast<int>(nodes.size()) && !Whole(TreeRowRect(*t, i, nodes[static_cast<std::size_t>(i)]), c)) t->ScrollTo(i);
    } else if (auto* g = dynamic_cast<StringGrid*>(&c); g && !c.onAccessibleItems && g->ColCount() > 0) {
        // Inverts the row-by-row order: with 4 columns, i 9 is row 2, column 1. Fixed rows never
        // scroll, and ScrollTo gets the row counted from the first non-fixed row.
        const int r = i / g->ColCount(), k = i % g->ColCount();
        if (r >= g->FixedRows && !Whole(g->CellRect(k, r), c)) g->ScrollTo(r - g->FixedRows);
    }
    // Rebuilt after scrolling so the rectangles reflect the new scroll position; an i past the end
    // gives no point.
    const auto items = AccessibleItemsOf(c);
    if (i >= static_cast<int>(items.size())) return std::nullopt;
    const AccessibleItem& it = items[static_cast<std::size_t>(i)];
    // An explicit point wins. Otherwise an empty rect (out of view) gives no point, and any other
    // rect gives its middle: left 10, top 20, width 40, height 20 -> (30, 30).
    if (it.point) return it.point;
    if (it.rect.width() <= 0 || it.rect.height() <= 0) return std::nullopt;
    return Point{it.rect.left + it.rect.width() / 2, it.rect.top + it.rect.height() / 2};
}

}  // namespace ui
