// The string grid: cells of text with fixed rows and columns and an owner-draw hook.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "scrolling.h"

namespace ui {

// A grid of text cells on the scrolling base. Fixed rows sit above the scrolling area and are left
// out of ScrollRows, while fixed columns only change colour and cannot be selected.
class StringGrid : public ScrollingControl {
public:
    explicit StringGrid(std::string name) : ScrollingControl(std::move(name)) { Width = 320, Height = 120; }
    int ColCount() const { return cols_; }
    int RowCount() const { return rows_; }
    void SetColCount(int n);
    void SetRowCount(int n);
    int FixedCols = 0, FixedRows = 0;
    int DefaultColWidth = 64, DefaultRowHeight = 24;
    // Indexed by column or row; a negative entry, or an index past the end, uses the default size.
    std::vector<int> ColWidths, RowHeights;  // empty entries: the defaults
    int Col = 0, Row = 0;    // selected cell
    // Bound to the base's top_, so TopRow, FirstRow and ScrollTo share one value, counted with the
    // fixed rows.
    int& TopRow = top_;      // first scrolled (non-fixed) row shown
    bool GridLines = true;
    // The background of fixed cells; the other cells use the background passed to PaintRows.
    Color FixedColor = colores::BtnFace;

    std::string& Cell(int c, int r);
    std::string CellText(int c, int r) const;
    int ColWidth(int c) const;
    int RowHeight(int r) const;
    Rect CellRect(int c, int r) const;  // control coordinates; empty when not shown
    bool MouseToCell(Point p, int& c, int& r) const;

    std::function<void(Canvas&, int col, int row, Rect, DrawState)> onDrawCell;
    std::function<void(int col, int row, bool& canSelect)> onSelectCell;

    // The base scrolls only the rows after FixedRows; ScrollRowHeight maps its row 0 to grid row
    // FixedRows.
    int ScrollRows() const override { return std::max(0, rows_ - FixedRows); }
    int ScrollRowHeight(int row) const override { return RowHeight(FixedRows + row); }
    const char* Kind() const override { return "StringGrid"; }
    bool KeyDown(int key, Shift s) override;
    void Props(PropList& out) const override;

protected:
    int FixedRowsAbove() const override { return FixedRows; }
    int FixedHeight() const override;
    void PaintRows(Canvas& c, Color background) override;
    void PressRows(MouseButton b, Point p) override;

private:
    // These are counts only; cells_ grows separately as cells are written, and can hold more or
    // fewer rows than rows_.
    int cols_ = 5, rows_ = 5;
    std::vector<std::vector<std::string>> cells_;  // [row][col]
};

}  // namespace ui
