// The list box: text or owner-drawn items of fixed or variable height.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "scrolling.h"

namespace ui {

enum class ListStyle { Standard, OwnerDrawFixed, OwnerDrawVariable };

class ListBox : public ScrollingControl {
public:
    explicit ListBox(std::string name) : ScrollingControl(std::move(name)) { Width = 100, Height = 100; }
    std::vector<std::string> Items;
    ListStyle style = ListStyle::Standard;
    int ItemHeight = 17;
    int ItemIndex = -1;
    int& TopIndex = top_;  // first item shown
    bool MultiSelect = false;
    std::vector<bool> Selected;  // per item; kept as long as Items by the list itself
    Color SelectionColor = colores::Navy;
    // Owner draw: the canvas comes with the brush and font set for the state.
    std::function<void(Canvas&, int index, Rect, DrawState)> onDrawItem;
    std::function<void(int index, int& height)> onMeasureItem;
    std::function<void()> onSelectionChange;

    int Count() const { return static_cast<int>(Items.size()); }
    void Clear();
    void Add(const std::string& s) { Items.push_back(s); }
    bool IsSelected(int i) const;
    void SetSelected(int i, bool on);
    int ItemHeightOf(int i) const;
    Rect ItemRect(int i) const;  // in control coordinates; empty when scrolled out
    // Item under p (control coordinates); -1 outside the items.
    int ItemAtPos(Point p) const;
    int VisibleCount() const { return RowsShown(); }
    int ItemsWidth() const { return RowsWidth(); }

    int ScrollRows() const override { return Count(); }
    int ScrollRowHeight(int row) const override { return ItemHeightOf(row); }
    const char* Kind() const override { return "ListBox"; }
    bool KeyDown(int key, Shift s) override;
    void Props(PropList& out) const override;

protected:
    void PaintRows(Canvas& c, Color background) override;
    void PressRows(MouseButton b, Point p) override;
};

}  // namespace ui
