#include "platform/controls/GridModel.h"

#include "platform/controls/ControlErrors.h"
#include "platform/vb/Error.h"

#include <QStringList>
#include <algorithm>

namespace controls {

namespace {

bool validAlignment(int code) {
    return code >= flexAlignLeftTop && code <= flexAlignGeneral;
}

} // namespace

GridModel::GridModel()
    : cells_(std::size_t(rows_ * cols_)), colWidths_(std::size_t(cols_), -1),
      rowHeights_(std::size_t(rows_), -1), colAlignments_(std::size_t(cols_), flexAlignGeneral),
      fixedAlignments_(std::size_t(cols_), flexAlignGeneral) {}

// --- Size ---------------------------------------------------------------------------------------

void GridModel::setRows(int rows) {
    if (rows < 0 || rows < fixedRows_) {
        vb::raise(vb::InvalidPropertyValue);
    }
    cells_.resize(std::size_t(rows) * cols_);
    rowHeights_.resize(std::size_t(rows), -1);
    rows_ = rows;
    clampPositions();
}

void GridModel::setCols(int cols) {
    if (cols < 0 || cols < fixedCols_) {
        vb::raise(vb::InvalidPropertyValue);
    }
    std::vector<QString> cells(std::size_t(rows_) * cols);
    const int kept = std::min(cols, cols_);
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < kept; ++c) {
            cells[std::size_t(r) * cols + c] = std::move(cells_[at(r, c)]);
        }
    }
    cells_ = std::move(cells);
    colWidths_.resize(std::size_t(cols), -1);
    colAlignments_.resize(std::size_t(cols), flexAlignGeneral);
    fixedAlignments_.resize(std::size_t(cols), flexAlignGeneral);
    cols_ = cols;
    clampPositions();
}

void GridModel::setFixedRows(int fixedRows) {
    if (fixedRows < 0 || fixedRows > rows_) {
        vb::raise(vb::InvalidPropertyValue);
    }
    fixedRows_ = fixedRows;
    clampPositions();
}

void GridModel::setFixedCols(int fixedCols) {
    if (fixedCols < 0 || fixedCols > cols_) {
        vb::raise(vb::InvalidPropertyValue);
    }
    fixedCols_ = fixedCols;
    clampPositions();
}

void GridModel::clampPositions() {
    const int lastRow = std::max(0, rows_ - 1);
    const int lastCol = std::max(0, cols_ - 1);
    row_ = std::clamp(row_, 0, lastRow);
    rowSel_ = std::clamp(rowSel_, 0, lastRow);
    col_ = std::clamp(col_, 0, lastCol);
    colSel_ = std::clamp(colSel_, 0, lastCol);
    topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, maxTopRow()));
    leftCol_ = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, maxLeftCol()));
}

// --- Current cell and selection -----------------------------------------------------------------

void GridModel::setRow(int row) {
    if (row < 0 || row >= rows_) {
        raiseControlError(InvalidRowValue);
    }
    row_ = rowSel_ = row;
}

void GridModel::setCol(int col) {
    if (col < 0 || col >= cols_) {
        raiseControlError(InvalidColValue);
    }
    col_ = colSel_ = col;
}

void GridModel::setRowSel(int row) {
    if (row < 0 || row >= rows_) {
        raiseControlError(InvalidRowValue);
    }
    rowSel_ = row;
}

void GridModel::setColSel(int col) {
    if (col < 0 || col >= cols_) {
        raiseControlError(InvalidColValue);
    }
    colSel_ = col;
}

CellRange GridModel::selection() const {
    return {std::min(row_, rowSel_), std::min(col_, colSel_), std::max(row_, rowSel_),
            std::max(col_, colSel_)};
}

void GridModel::selectCell(int row, int col) {
    if (rows_ <= fixedRows_ || cols_ <= fixedCols_) {
        return;
    }
    row_ = rowSel_ = std::clamp(row, fixedRows_, rows_ - 1);
    col_ = colSel_ = std::clamp(col, fixedCols_, cols_ - 1);
}

void GridModel::extendSelection(int row, int col) {
    if (rows_ <= fixedRows_ || cols_ <= fixedCols_) {
        return;
    }
    rowSel_ = std::clamp(row, fixedRows_, rows_ - 1);
    colSel_ = std::clamp(col, fixedCols_, cols_ - 1);
}

// --- Cells --------------------------------------------------------------------------------------

void GridModel::requireCell(int row, int col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) {
        vb::raise(vb::InvalidPropertyArrayIndex);
    }
}

void GridModel::requireRowIndex(int row) const {
    if (row < 0 || row >= rows_) {
        vb::raise(vb::InvalidPropertyArrayIndex);
    }
}

void GridModel::requireColIndex(int col) const {
    if (col < 0 || col >= cols_) {
        vb::raise(vb::InvalidPropertyArrayIndex);
    }
}

const QString& GridModel::text(int row, int col) const {
    requireCell(row, col);
    return cells_[at(row, col)];
}

void GridModel::setText(int row, int col, const QString& text) {
    requireCell(row, col);
    cells_[at(row, col)] = text;
}

void GridModel::clear() {
    std::fill(cells_.begin(), cells_.end(), QString());
}

QString GridModel::clip() const {
    const CellRange range = selection();
    QString text;
    for (int r = range.top; r <= range.bottom; ++r) {
        if (r > range.top) {
            text += QLatin1Char('\r');
        }
        for (int c = range.left; c <= range.right; ++c) {
            if (c > range.left) {
                text += QLatin1Char('\t');
            }
            text += cells_[at(r, c)];
        }
    }
    return text;
}

void GridModel::setClip(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    lines.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    if (lines.endsWith(QLatin1Char('\r'))) {
        lines.chop(1);
    }
    const CellRange range = selection();
    const QStringList rows = lines.split(QLatin1Char('\r'));
    for (int i = 0; i < rows.size() && range.top + i <= range.bottom; ++i) {
        const QStringList cells = rows[i].split(QLatin1Char('\t'));
        for (int j = 0; j < cells.size() && range.left + j <= range.right; ++j) {
            cells_[at(range.top + i, range.left + j)] = cells[j];
        }
    }
}

void GridModel::addItem(const QString& item, std::optional<int> index) {
    const int row = index.value_or(rows_);
    if (row < 0 || row > rows_) {
        vb::raise(vb::InvalidPropertyArrayIndex);
    }
    std::vector<QString> cells(static_cast<std::size_t>(cols_));
    const QStringList parts = item.split(QLatin1Char('\t'));
    for (int c = 0; c < cols_ && c < parts.size(); ++c) {
        cells[std::size_t(c)] = parts[c];
    }
    cells_.insert(cells_.begin() + std::ptrdiff_t(at(row, 0)), cells.begin(), cells.end());
    rowHeights_.insert(rowHeights_.begin() + row, -1);
    ++rows_;
    clampPositions();
}

void GridModel::removeItem(int index) {
    if (index < fixedRows_ || index >= rows_) {
        vb::raise(vb::InvalidPropertyArrayIndex);
    }
    if (rows_ - fixedRows_ <= 1) {
        raiseControlError(CannotRemoveLastNonFixedRow);
    }
    const auto first = cells_.begin() + std::ptrdiff_t(at(index, 0));
    cells_.erase(first, first + cols_);
    rowHeights_.erase(rowHeights_.begin() + index);
    --rows_;
    clampPositions();
}

// --- Widths, heights, alignments ----------------------------------------------------------------

int GridModel::colWidth(int col) const {
    requireColIndex(col);
    const int width = colWidths_[std::size_t(col)];
    return width < 0 ? defaultColWidth : width;
}

void GridModel::setColWidth(int col, int twips) {
    requireColIndex(col);
    if (twips < -1) {
        vb::raise(vb::InvalidPropertyValue);
    }
    colWidths_[std::size_t(col)] = twips;
    clampPositions();
}

int GridModel::rowHeight(int row) const {
    requireRowIndex(row);
    const int height = rowHeights_[std::size_t(row)];
    return height < 0 ? defaultRowHeight_ : height;
}

void GridModel::setRowHeight(int row, int twips) {
    requireRowIndex(row);
    if (twips < -1) {
        vb::raise(vb::InvalidPropertyValue);
    }
    rowHeights_[std::size_t(row)] = twips;
    clampPositions();
}

void GridModel::setDefaultRowHeight(int twips) {
    defaultRowHeight_ = std::max(0, twips);
    clampPositions();
}

int GridModel::colAlignment(int col) const {
    requireColIndex(col);
    return colAlignments_[std::size_t(col)];
}

void GridModel::setColAlignment(int col, int code) {
    requireColIndex(col);
    if (!validAlignment(code)) {
        vb::raise(vb::InvalidPropertyValue);
    }
    colAlignments_[std::size_t(col)] = code;
}

int GridModel::fixedAlignment(int col) const {
    requireColIndex(col);
    return fixedAlignments_[std::size_t(col)];
}

void GridModel::setFixedAlignment(int col, int code) {
    requireColIndex(col);
    if (!validAlignment(code)) {
        vb::raise(vb::InvalidPropertyValue);
    }
    fixedAlignments_[std::size_t(col)] = code;
}

// --- Scrolling and geometry ---------------------------------------------------------------------

int GridModel::fixedHeight() const {
    int height = 0;
    for (int r = 0; r < fixedRows_; ++r) {
        height += rowHeight(r);
    }
    return height;
}

int GridModel::fixedWidth() const {
    int width = 0;
    for (int c = 0; c < fixedCols_; ++c) {
        width += colWidth(c);
    }
    return width;
}

void GridModel::setTopRow(int row) {
    if (row < 0 || row >= rows_) {
        raiseControlError(InvalidRowValue);
    }
    topRow_ = std::clamp(row, fixedRows_, std::max(fixedRows_, maxTopRow()));
}

void GridModel::setLeftCol(int col) {
    if (col < 0 || col >= cols_) {
        raiseControlError(InvalidColValue);
    }
    leftCol_ = std::clamp(col, fixedCols_, std::max(fixedCols_, maxLeftCol()));
}

int GridModel::maxTopRow() const {
    if (rows_ <= fixedRows_) {
        return fixedRows_;
    }
    const int available = viewportHeight_ - fixedHeight();
    int row = rows_ - 1;
    int used = rowHeight(row);
    while (row - 1 >= fixedRows_ && used + rowHeight(row - 1) <= available) {
        --row;
        used += rowHeight(row);
    }
    return row;
}

int GridModel::maxLeftCol() const {
    if (cols_ <= fixedCols_) {
        return fixedCols_;
    }
    const int available = viewportWidth_ - fixedWidth();
    int col = cols_ - 1;
    int used = colWidth(col);
    while (col - 1 >= fixedCols_ && used + colWidth(col - 1) <= available) {
        --col;
        used += colWidth(col);
    }
    return col;
}

void GridModel::ensureVisible(int row, int col) {
    if (row >= fixedRows_ && row < rows_) {
        if (row < topRow_) {
            topRow_ = row;
        } else {
            // Scroll down until the bottom of the row is in view, or the row is the first.
            int bottom = fixedHeight();
            for (int r = topRow_; r <= row; ++r) {
                bottom += rowHeight(r);
            }
            while (topRow_ < row && bottom > viewportHeight_) {
                bottom -= rowHeight(topRow_);
                ++topRow_;
            }
        }
    }
    if (col >= fixedCols_ && col < cols_) {
        if (col < leftCol_) {
            leftCol_ = col;
        } else {
            int right = fixedWidth();
            for (int c = leftCol_; c <= col; ++c) {
                right += colWidth(c);
            }
            while (leftCol_ < col && right > viewportWidth_) {
                right -= colWidth(leftCol_);
                ++leftCol_;
            }
        }
    }
}

void GridModel::setViewport(int widthTwips, int heightTwips) {
    viewportWidth_ = std::max(0, widthTwips);
    viewportHeight_ = std::max(0, heightTwips);
    clampPositions();
}

std::optional<int> GridModel::rowTop(int row) const {
    requireRowIndex(row);
    int top = 0;
    if (row < fixedRows_) {
        for (int r = 0; r < row; ++r) {
            top += rowHeight(r);
        }
        return top;
    }
    if (row < topRow_) {
        return std::nullopt;
    }
    top = fixedHeight();
    for (int r = topRow_; r < row && top < viewportHeight_; ++r) {
        top += rowHeight(r);
    }
    return top;
}

std::optional<int> GridModel::colLeft(int col) const {
    requireColIndex(col);
    int left = 0;
    if (col < fixedCols_) {
        for (int c = 0; c < col; ++c) {
            left += colWidth(c);
        }
        return left;
    }
    if (col < leftCol_) {
        return std::nullopt;
    }
    left = fixedWidth();
    for (int c = leftCol_; c < col && left < viewportWidth_; ++c) {
        left += colWidth(c);
    }
    return left;
}

bool GridModel::rowIsVisible(int row) const {
    const std::optional<int> top = rowTop(row);
    return top && *top < viewportHeight_;
}

bool GridModel::colIsVisible(int col) const {
    const std::optional<int> left = colLeft(col);
    return left && *left < viewportWidth_;
}

std::optional<std::pair<int, int>> GridModel::cellAt(int xTwips, int yTwips) const {
    if (xTwips < 0 || yTwips < 0) {
        return std::nullopt;
    }
    auto find = [](int position, int fixedCount, int first, int count, auto size) -> int {
        int edge = 0;
        for (int i = 0; i < fixedCount; ++i) {
            edge += size(i);
            if (position < edge) {
                return i;
            }
        }
        for (int i = first; i < count; ++i) {
            edge += size(i);
            if (position < edge) {
                return i;
            }
        }
        return -1;
    };
    const int row =
        find(yTwips, fixedRows_, topRow_, rows_, [this](int r) { return rowHeight(r); });
    const int col =
        find(xTwips, fixedCols_, leftCol_, cols_, [this](int c) { return colWidth(c); });
    if (row < 0 || col < 0) {
        return std::nullopt;
    }
    return std::pair{row, col};
}

} // namespace controls
