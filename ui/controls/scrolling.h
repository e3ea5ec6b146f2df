// The base of the components whose rows scroll (list box, string grid, tree,
// rich text): one first row, one scroll strip and one wheel rule for all four.
#pragma once

#include "control.h"

namespace ui {

struct DrawState {
    bool selected = false;
    bool focused = false;
    bool fixed = false;  // grid: a fixed cell
};

// Rows are counted among those that scroll (a grid's fixed rows stay put and are
// not counted). The strip at the right shows when the rows are taller than the
// room for them; its arrows move one row, a press on its track a page. A wheel
// notch (120 units) moves kWheelRows rows. The first row never passes the point
// where the last page is full.
class ScrollingControl : public Control {
public:
    using Control::Control;
    static constexpr int kWheelRows = 3;
    static constexpr int kStripWidth = 14;

    int FirstRow() const;      // first scrolling row shown
    int RowsShown() const;     // whole rows shown from the first one (at least 1)
    int LastFirstRow() const;  // the furthest the rows scroll
    void ScrollTo(int first);  // clamped to 0..LastFirstRow()
    void ShowRow(int row);     // scrolls the least that shows the whole row
    bool Overflows() const;    // the rows do not fit: the strip shows
    int RowsWidth() const;     // width left to the rows beside the strip

    void Paint(Canvas& c) override;  // background, rows, strip
    void MouseDown(MouseButton b, Shift s, Point p) override;
    void MouseUp(MouseButton b, Shift s, Point p) override;
    bool MouseWheel(int delta, Shift s, Point p) override;  // onMouseWheel first

    // Scrolling rows: how many there are and how tall each is.
    virtual int ScrollRows() const = 0;
    virtual int ScrollRowHeight(int row) const = 0;

protected:
    // Rows above the scrolling ones that never scroll, and the pixels they take.
    virtual int FixedRowsAbove() const { return 0; }
    virtual int FixedHeight() const { return 0; }
    virtual void PaintRows(Canvas& c, Color background) = 0;
    // A press on the rows (not on the strip), before onMouseDown.
    virtual void PressRows(MouseButton, Point) {}
    // Keys that move among n rows: the row they lead to from `from` (-1: none
    // yet); -1 when the key is not one of them.
    int RowForKey(int key, int from, int n) const;
    // A click at p as the mouse makes it (the pointer passes over it first),
    // and for Enter a double click when the control has one.
    void ClickAt(Point p, bool enter);

    // First row shown, counted with the fixed rows: each kind names it in its
    // own way (TopIndex, TopRow, TopLine).
    int top_ = 0;

private:
    int Room() const { return Height - FixedHeight(); }
    void PaintStrip(Canvas& c) const;
};

}  // namespace ui
