/*
 * Keeps the list's selection and lays out its rows. A single-select list uses ItemIndex alone. A
 * multi-select list marks items in Selected, grown to the item count when written or painted, with
 * ItemIndex as the focused item. ItemRect, ItemAtPos and PaintRows all add ItemHeightOf row by row
 * from the top row shown, stopping at the bottom edge.
 */
#include "listbox.h"

#include <algorithm>

#include "common.h"

namespace ui {
using namespace detail;

void ListBox::Clear() {
    Items.clear();
    Selected.clear();
    ItemIndex = -1;
    TopIndex = 0;
}

bool ListBox::IsSelected(int i) const {
    if (i < 0 || i >= Count()) return false;
    if (!MultiSelect) return i == ItemIndex;
    return static_cast<std::size_t>(i) < Selected.size() && Selected[static_cast<std::size_t>(i)];
}

void ListBox::SetSelected(int i, bool on) {
    if (i < 0 || i >= Count()) return;
    if (!MultiSelect) {
        if (on) ItemIndex = i;
        else if (ItemIndex == i) ItemIndex = -1;
        return;
    }
    if (Selected.size() < Items.size()) Selected.resize(Items.size(), false);
    Selected[static_cast<std::size_t>(i)] = on;
}

int ListBox::ItemHeightOf(int i) const {
    // A zero or negative ItemHeight falls back to 17. Only variable owner draw asks onMeasureItem,
    // and the result is kept at least 1 so the row walks always advance.
    int h = ItemHeight > 0 ? ItemHeight : 17;
    if (style == ListStyle::OwnerDrawVariable && onMeasureItem) onMeasureItem(i, h);
    return std::max(1, h);
}

Rect ListBox::ItemRect(int i) const {
    if (i < TopIndex || i >= Count()) return {};
    int y = 0;
    for (int k = TopIndex; k < i; ++k) {
        y += ItemHeightOf(k);
        // A row that starts below the bottom edge has no rectangle.
        if (y >= Height) return {};
    }
    return Rect::Bounds(0, y, ItemsWidth(), ItemHeightOf(i));
}

int ListBox::ItemAtPos(Point p) const {
    if (p.x < 0 || p.x >= ItemsWidth() || p.y < 0) return -1;
    int y = 0;
    for (int k = FirstRow(); k < Count(); ++k) {
        const int h = ItemHeightOf(k);
        if (p.y < y + h) return k;
        y += h;
        // A row cut by the bottom edge still takes presses. Example: with rows 17 high in a
        // 100-high list, y = 90 falls in row 5 (85 to 101).
        if (y >= Height) break;
    }
    return -1;
}

void ListBox::PaintRows(Canvas& c, Color bg) {
    if (Selected.size() < Items.size()) Selected.resize(Items.size(), false);
    int y = 0;
    const int w = ItemsWidth();
    for (int i = FirstRow(); i < Count() && y < Height; ++i) {
        const int h = ItemHeightOf(i);
        const Rect r = Rect::Bounds(0, y, w, h);
        DrawState st;
        st.selected = IsSelected(i);
        st.focused = i == ItemIndex;
        // The clip keeps owner drawing inside its row. Save and Restore undo the clip and the
        // brush and font set for each row.
        c.Save();
        c.SetClip(r);
        c.brush.color = st.selected ? SelectionColor : bg;
        c.brush.style = BrushStyle::Solid;
        c.font = font;
        if (st.selected) c.font.color = colores::White;
        if (style != ListStyle::Standard && onDrawItem) {
            onDrawItem(c, i, r, st);
        } else {
            c.FillRect(r);
            c.ShrinkToFit(Items[static_cast<std::size_t>(i)], r.right - r.left - 4);
            c.TextRect({r.left + 2, r.top, r.right, r.bottom}, Items[static_cast<std::size_t>(i)], Alignment::Left, Layout::Center);
        }
        c.Restore();
        y += h;
    }
}

void ListBox::PressRows(MouseButton b, Point p) {
    const int i = ItemAtPos(p);
    if (i >= 0 && b == MouseButton::Left) {
        // A multi-select press toggles the item. Either way, onSelectionChange fires on each left
        // press on an item, even one already chosen.
        if (MultiSelect) SetSelected(i, !IsSelected(i));
        ItemIndex = i;
        if (onSelectionChange) onSelectionChange();
    }
}

void ListBox::Props(PropList& out) const {
    Control::Props(out);
    out.push_back({"items", Join(Items)});
    out.push_back({"count", I(Count())});
    out.push_back({"itemindex", I(ItemIndex)});
    out.push_back({"topindex", I(TopIndex)});
    if (ItemIndex >= 0 && ItemIndex < Count()) out.push_back({"text", Items[static_cast<std::size_t>(ItemIndex)]});
    std::string sel;
    for (int i = 0; i < Count(); ++i)
        if (IsSelected(i)) sel += (sel.empty() ? "" : ",") + I(i);
    out.push_back({"selected", sel});
}

}  // namespace ui
