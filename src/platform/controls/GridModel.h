#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace controls {

// Cell alignments of ColAlignment and FixedAlignment.
enum GridAlignment : int {
    flexAlignLeftTop = 0,
    flexAlignLeftCenter = 1,
    flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3,
    flexAlignCenterCenter = 4,
    flexAlignCenterBottom = 5,
    flexAlignRightTop = 6,
    flexAlignRightCenter = 7,
    flexAlignRightBottom = 8,
    flexAlignGeneral = 9, // numbers right, other texts left, both vertically centred
};

// A range of cells, both corners included.
struct CellRange {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    bool contains(int row, int col) const {
        return row >= top && row <= bottom && col >= left && col <= right;
    }
};

// The state and rules of the grid control without a widget: cells, fixed rows and columns, the
// current cell and the selection, column widths and row heights in twips, alignments, the
// scroll position and the geometry of the visible cells.
//
// Rows 0 to FixedRows − 1 and columns 0 to FixedCols − 1 are fixed: they stay in view while the
// rest scrolls, and the user cannot make them current (code can). TopRow and LeftCol are the
// first scrollable row and column in view. Geometry is in twips from the top left corner of the
// cell area, whose size the widget sets with setViewport().
//
// Errors are the control's run-time errors: 381 for a cell, column or row index outside the grid
// (TextMatrix, ColWidth, ...), 30009/30010 for Row, Col, RowSel, ColSel, TopRow or LeftCol outside
// the grid, 380 for an invalid count or code, 30015 for removing the last non-fixed row.
class GridModel {
public:
    static constexpr int defaultColWidth = 960;  // twips
    static constexpr int defaultRowHeight = 240; // twips, until the widget sets its font's

    GridModel();

    int rows() const { return rows_; }
    void setRows(int rows);
    int cols() const { return cols_; }
    void setCols(int cols);
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int fixedRows);
    int fixedCols() const { return fixedCols_; }
    void setFixedCols(int fixedCols);

    // The current cell. Setting Row or Col also sets RowSel or ColSel: the selection shrinks to
    // the current cell.
    int row() const { return row_; }
    void setRow(int row);
    int col() const { return col_; }
    void setCol(int col);
    // The corner of the selection opposite the current cell.
    int rowSel() const { return rowSel_; }
    void setRowSel(int row);
    int colSel() const { return colSel_; }
    void setColSel(int col);
    CellRange selection() const;

    // The user's selection: a click makes the cell current, a drag or Shift moves the other
    // corner. Cells are clamped to the scrollable part of the grid.
    void selectCell(int row, int col);
    void extendSelection(int row, int col);

    const QString& text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    void clear();
    // The selected cells as text: cells separated by tabs, rows by carriage returns. Setting it
    // fills the selection from its top left cell; text beyond the selection is dropped and cells
    // the text does not reach keep theirs. Rows may also be separated by CR LF or LF, and a
    // final line break is not an empty row.
    QString clip() const;
    void setClip(const QString& text);
    // A row at `index` (0 to Rows, default the end) whose cells take the tab-separated parts
    // of `item` from column 0.
    void addItem(const QString& item, std::optional<int> index = {});
    void removeItem(int index);

    int colWidth(int col) const;
    // −1 gives the default width back.
    void setColWidth(int col, int twips);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int defaultRowHeightNow() const { return defaultRowHeight_; }
    void setDefaultRowHeight(int twips);
    int colAlignment(int col) const;
    void setColAlignment(int col, int code);
    int fixedAlignment(int col) const;
    void setFixedAlignment(int col, int code);

    // Scrolling. TopRow is kept between FixedRows and the last row that still lets the end of
    // the grid fill the view; setting a value beyond is clamped.
    int topRow() const { return topRow_; }
    void setTopRow(int row);
    int leftCol() const { return leftCol_; }
    void setLeftCol(int col);
    int maxTopRow() const;
    int maxLeftCol() const;
    // Scrolls so that the cell is in view (fixed rows and columns always are).
    void ensureVisible(int row, int col);

    void setViewport(int widthTwips, int heightTwips);
    int viewportWidth() const { return viewportWidth_; }
    int viewportHeight() const { return viewportHeight_; }
    // Position of a row or column in the cell area; nullopt when it is scrolled out of view.
    std::optional<int> rowTop(int row) const;
    std::optional<int> colLeft(int col) const;
    // Whether any part of the row or column is in view.
    bool rowIsVisible(int row) const;
    bool colIsVisible(int col) const;
    // The cell at a position of the cell area; nullopt outside every cell.
    std::optional<std::pair<int, int>> cellAt(int xTwips, int yTwips) const;

private:
    std::size_t at(int row, int col) const { return std::size_t(row) * cols_ + col; }
    void requireCell(int row, int col) const;
    void requireRowIndex(int row) const;
    void requireColIndex(int col) const;
    void clampPositions();
    int fixedHeight() const;
    int fixedWidth() const;

    int rows_ = 2;
    int cols_ = 2;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    int rowSel_ = 1;
    int colSel_ = 1;
    int topRow_ = 1;
    int leftCol_ = 1;
    std::vector<QString> cells_;       // row by row
    std::vector<int> colWidths_;       // twips; −1 default
    std::vector<int> rowHeights_;      // twips; −1 default
    std::vector<int> colAlignments_;   // of the scrollable cells
    std::vector<int> fixedAlignments_; // of the cells in fixed rows
    int defaultRowHeight_ = defaultRowHeight;
    int viewportWidth_ = 0;
    int viewportHeight_ = 0;
};

} // namespace controls
