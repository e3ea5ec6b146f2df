/*
 * Keeps cell text in row-major vectors that grow as cells are written. Cells are laid out by
 * summing column widths and row heights, and the grid plugs into the scrolling base through
 * FixedHeight, PaintRows and PressRows. CellRect is the one layout routine: painting and
 * MouseToCell both rely on it, so a cell it returns empty is neither drawn nor hit. TopRow is the
 * base's top_ and counts the fixed rows, so the scrolled rows begin at max(TopRow, FixedRows).
 */
#include "stringgrid.h"

#include <algorithm>

#include "common.h"

namespace ui {
using namespace detail;

// Negative counts become 0. A smaller column count keeps the stored text, so widening the grid
// again shows it; only SetRowCount drops stored rows.
void StringGrid::SetColCount(int n) { cols_ = std::max(0, n); }
void StringGrid::SetRowCount(int n) {
    rows_ = std::max(0, n);
    if (cells_.size() > static_cast<std::size_t>(rows_)) cells_.resize(static_cast<std::size_t>(rows_));
}

std::string& StringGrid::Cell(int c, int r) {
    // Cells outside the grid are kept too (a screen may fill before sizing).
    c = std::max(0, c), r = std::max(0, r);
    // Storage grows to reach (c, r) even past ColCount and RowCount; painting and Props read only
    // inside those counts.
    if (cells_.size() <= static_cast<std::size_t>(r)) cells_.resize(static_cast<std::size_t>(r) + 1);
    auto& row = cells_[static_cast<std::size_t>(r)];
    if (row.size() <= static_cast<std::size_t>(c)) row.resize(static_cast<std::size_t>(c) + 1);
    return row[static_cast<std::size_t>(c)];
}

std::string StringGrid::CellText(int c, int r) const {
    // Unlike Cell this never grows the storage, and a cell that was never written reads as an
    // empty string.
    if (c < 0 || r < 0 || static_cast<std::size_t>(r) >= cells_.size()) return {};
    const auto& row = cells_[static_cast<std::size_t>(r)];
    return static_cast<std::size_t>(c) < row.size() ? row[static_cast<std::size_t>(c)] : std::string();
}

int StringGrid::ColWidth(int c) const {
    // A negative entry, like an index past the end, falls back to DefaultColWidth.
    if (c >= 0 && static_cast<std::size_t>(c) < ColWidths.size() && ColWidths[static_cast<std::size_t>(c)] >= 0)
        return ColWidths[static_cast<std::size_t>(c)];
    return DefaultColWidth;
}

int StringGrid::RowHeight(int r) const {
    if (r >= 0 && static_cast<std::size_t>(r) < RowHeights.size() && RowHeights[static_cast<std::size_t>(r)] >= 0)
        return RowHeights[static_cast<std::size_t>(r)];
    return DefaultRowHeight;
}

Rect StringGrid::CellRect(int c, int r) const {
    // Out of range gives an empty rect, which callers test with width() > 0.
    if (c < 0 || c >= cols_ || r < 0 || r >= rows_) return {};
    int x = 0;
    // x sums every column before c, because columns never scroll sideways.
    for (int k = 0; k < c; ++k) x += ColWidth(k);
    // A TopRow below FixedRows still starts the scrolled rows right after the fixed ones.
    const int top = std::max(TopRow, FixedRows);
    int y = 0;
    if (r < FixedRows) {
        for (int k = 0; k < r; ++k) y += RowHeight(k);
    } else {
        // Rows scrolled above the top are hidden. With FixedRows 1 and TopRow 3, row 2 gives an
        // empty rect and row 3 sits at y = FixedHeight().
        if (r < top) return {};
        y = FixedHeight();
        for (int k = top; k < r; ++k) y += RowHeight(k);
    }
    // Only a cell that starts at or past the right or bottom edge is hidden; one that starts
    // inside and overhangs is returned whole.
    if (y >= Height || x >= Width) return {};
    return Rect::Bounds(x, y, ColWidth(c), RowHeight(r));
}

int StringGrid::FixedHeight() const {
    int h = 0;
    // Only fixed rows that exist add height, so a FixedRows above RowCount adds nothing for the
    // missing rows.
    for (int r = 0; r < std::min(FixedRows, rows_); ++r) h += RowHeight(r);
    return h;
}

bool StringGrid::MouseToCell(Point p, int& col, int& row) const {
    // A point on the scroll strip hits no cell, even where a cell's rect reaches under the strip.
    if (Overflows() && p.x >= Width - kStripWidth) {
        col = row = -1;
        return false;
    }
    // This is a linear search over every cell, and the first rect that contains p wins.
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c) {
            const Rect cr = CellRect(c, r);
            if (cr.width() > 0 && cr.contains(p)) {
                col = c, row = r;
                return true;
            }
        }
    col = row = -1;
    return false;
}

void StringGrid::PaintRows(Canvas& c, Color bg) {
    for (int r = 0; r < rows_; ++r)
        for (int k = 0; k < cols_; ++k) {
            const Rect cr = CellRect(k, r);
            if (cr.width() <= 0) continue;
            DrawState st;
            // Fixed rows and columns take FixedColor and are never marked selected.
            st.fixed = r < FixedRows || k < FixedCols;
            st.selected = !st.fixed && r == Row && k == Col;
            // Clipping keeps owner drawing and long text inside the cell; Restore puts back the
            // canvas state for the next cell.
            c.Save();
            c.SetClip(cr);
            c.brush.color = st.fixed ? FixedColor : bg;
            c.brush.style = BrushStyle::Solid;
            c.font = font;
            c.FillRect(cr);
            if (onDrawCell) onDrawCell(c, k, r, cr, st);
            else {
                // Without onDrawCell the text is fitted to the cell width less 4, drawn 2 px in
                // from the left and centred vertically.
                c.ShrinkToFit(CellText(k, r), cr.right - cr.left - 4);
                c.TextRect({cr.left + 2, cr.top, cr.right, cr.bottom}, CellText(k, r), Alignment::Left, Layout::Center);
            }
            c.Restore();
            // The grid lines are drawn after Restore, on the last pixel column and last pixel row
            // of each cell.
            if (GridLines) {
                c.pen.color = colores::Silver;
                c.pen.width = 1;
                c.Line(cr.right - 1, cr.top, cr.right - 1, cr.bottom - 1);
                c.Line(cr.left, cr.bottom - 1, cr.right - 1, cr.bottom - 1);
            }
        }
}

void StringGrid::PressRows(MouseButton b, Point p) {
    int c = 0, r = 0;
    // Only a left press on a cell that is neither fixed nor on the strip selects; onSelectCell can
    // veto it by clearing can.
    if (b == MouseButton::Left && MouseToCell(p, c, r) && r >= FixedRows && c >= FixedCols) {
        bool can = true;
        if (onSelectCell) onSelectCell(c, r, can);
        if (can) Col = c, Row = r;
    }
}

void StringGrid::Props(PropList& out) const {
    Control::Props(out);
    out.push_back({"colcount", I(cols_)});
    out.push_back({"rowcount", I(rows_)});
    out.push_back({"col", I(Col)});
    out.push_back({"row", I(Row)});
    out.push_back({"toprow", I(TopRow)});
    // Each row goes out as one joined entry named row0, row1 and so on, bounded by the current
    // column and row counts.
    for (int r = 0; r < rows_; ++r) {
        std::vector<std::string> v;
        for (int c = 0; c < cols_; ++c) v.push_back(CellText(c, r));
        out.push_back({"row" + I(r), Join(v)});
    }
}

}  // namespace ui
