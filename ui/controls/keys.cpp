// The keys of the components whose rows scroll: arrows, Page Up/Down, Home and
// End move the selection, keeping it in view, with the selection's own event
// (the list's change, the tree's change, the grid's cell choice); Enter and
// Space click the current row as the mouse does (same events, same order). A
// click on a list often opens what it names: walking the rows must not.
#include <algorithm>

#include "listbox.h"
#include "stringgrid.h"
#include "treeview.h"

namespace ui {

void ScrollingControl::ShowRow(int row) {
    if (row < FirstRow()) {
        ScrollTo(row);
        return;
    }
    // The first row that still shows `row` whole at the bottom.
    int first = row, y = ScrollRowHeight(row);
    while (first > 0 && y + ScrollRowHeight(first - 1) <= Room()) y += ScrollRowHeight(--first);
    if (row >= FirstRow() + RowsShown()) ScrollTo(std::max(first, FirstRow()));
}

int ScrollingControl::RowForKey(int key, int from, int n) const {
    if (n <= 0) return -1;
    const int page = std::max(1, RowsShown() - 1);
    int to = -1;
    switch (key) {
        case key::Up: to = from < 0 ? 0 : from - 1; break;
        case key::Down: to = from < 0 ? 0 : from + 1; break;
        case key::PageUp: to = from - page; break;
        case key::PageDown: to = from < 0 ? page : from + page; break;
        case key::Home: to = 0; break;
        case key::End: to = n - 1; break;
        default: return -1;
    }
    return std::clamp(to, 0, n - 1);
}

void ScrollingControl::ClickAt(Point p, bool enter) {
    MouseMove({}, p);
    Click(p);
    if (enter && onDblClick) DblClick(p);
}

bool ListBox::KeyDown(int key, Shift) {
    if (key == key::Return || key == key::Space) {
        if (ItemIndex < 0 || ItemIndex >= Count()) return false;
        ShowRow(ItemIndex);
        const Rect r = ItemRect(ItemIndex);
        ClickAt({r.left + r.width() / 2, r.top + r.height() / 2}, key == key::Return);
        return true;
    }
    const int to = RowForKey(key, ItemIndex, Count());
    if (to < 0) return false;
    if (to == ItemIndex) return true;  // at the end already: nothing happens
    ShowRow(to);
    ItemIndex = to;
    // In a multi-select list the cursor moves alone: Space chooses, as a click.
    if (!MultiSelect && onSelectionChange) onSelectionChange();
    return true;
}

bool StringGrid::KeyDown(int key, Shift) {
    if (RowCount() <= FixedRows || ColCount() <= FixedCols) return false;
    // Before any choice the cursor stands on no cell: the first key finds the first one.
    const bool none = Row < FixedRows || Col < FixedCols;
    int r = std::max(Row, FixedRows), c = std::max(Col, FixedCols);
    const bool enter = key == key::Return || key == key::Space;
    if (key == key::Left) c = none ? c : std::max(FixedCols, c - 1);
    else if (key == key::Right) c = none ? c : std::min(ColCount() - 1, c + 1);
    else if (!enter) {
        const int to = RowForKey(key, none ? -1 : Row - FixedRows, ScrollRows());
        if (to < 0) return false;
        r = FixedRows + to;
    }
    if (!enter) {
        if (r == Row && c == Col) return true;
        bool can = true;
        if (onSelectCell) onSelectCell(c, r, can);
        if (!can) return true;
        Col = c, Row = r;
    }
    ShowRow(r - FixedRows);
    const Rect cr = CellRect(c, r);
    if (enter && cr.width() > 0) ClickAt({cr.left + cr.width() / 2, cr.top + cr.height() / 2}, key == key::Return);
    return true;
}

bool TreeView::KeyDown(int key, Shift) {
    const auto v = VisibleNodes();
    const auto it = std::find(v.begin(), v.end(), Selected);
    const int at = it == v.end() ? -1 : static_cast<int>(it - v.begin());
    int to = -1;
    if (key == key::Return || key == key::Space) {
        if (at < 0) return false;
        to = at;
    } else if ((key == key::Right || key == key::Left) && at >= 0) {
        Node& n = GetNode(Selected);
        if (key == key::Right && !n.children.empty() && !n.expanded) n.expanded = true;
        else if (key == key::Left && n.expanded) n.expanded = false;
        else if (key == key::Right && !n.children.empty()) to = at + 1;  // the first child
        else if (key == key::Left && n.parent >= 0) to = static_cast<int>(std::find(v.begin(), v.end(), n.parent) - v.begin());
        if (to < 0) return true;
    } else {
        to = RowForKey(key, at, static_cast<int>(v.size()));
        if (to < 0) return false;
        if (to == at) return true;
    }
    ShowRow(to);
    const int id = v[static_cast<std::size_t>(to)];
    if (to != at) {
        Selected = id;
        if (onChange) onChange(id);
        return true;
    }
    // Clear of the expander box, on the node's text, as automation clicks it.
    const Point p{std::min(Width - 1, 2 + Level(id) * Indent + 30), (to - FirstRow()) * DefaultNodeHeight + DefaultNodeHeight / 2};
    ClickAt(p, key == key::Return);
    return true;
}

}  // namespace ui
