/*
 * Implements the cell helpers and an in-memory grid: TextTable keeps rows×cols texts in one
 * row-major vector, and every read or write goes through at(), which raises
 * InvalidPropertyArrayIndex outside the grid. textOrEmpty checks the bounds itself first, so
 * callers can look past the edge without the raise.
 */
#include "input/GridCells.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

#include <algorithm>

namespace input {

bool holdsNumber(const QString& text) {
    return vb::parseNumber(text).has_value();
}

void defaultUnlessNumber(GridCells& cells, int row, int col, const QString& text) {
    if (!holdsNumber(cells.text(row, col))) {
        cells.setText(row, col, text);
    }
}

void defaultIfEmpty(GridCells& cells, int row, int col, const QString& text) {
    if (cells.text(row, col).isEmpty()) {
        cells.setText(row, col, text);
    }
}

QString GridCells::textOrEmpty(int row, int col) const {
    if (row < 0 || row >= rows() || col < 0 || col >= cols()) {
        return QString();
    }
    return text(row, col);
}

TextTable::TextTable(int rows, int cols)
    : rows_(rows), cols_(cols), cells_(std::size_t(rows) * std::size_t(cols)) {}

// Two passes: the first finds the widest row so that every row gets that many columns, and shorter
// rows keep empty texts at their end; {{"a"},{"b","c"}} gives a 2×2 table with cell (0,1) empty.
TextTable::TextTable(std::initializer_list<std::vector<QString>> rows) {
    rows_ = static_cast<int>(rows.size());
    for (const std::vector<QString>& r : rows) {
        cols_ = std::max(cols_, static_cast<int>(r.size()));
    }
    cells_.resize(std::size_t(rows_) * std::size_t(cols_));
    int row = 0;
    for (const std::vector<QString>& r : rows) {
        std::copy(r.begin(), r.end(), cells_.begin() + static_cast<std::ptrdiff_t>(at(row, 0)));
        ++row;
    }
}

void TextTable::setRows(int rows) {
    if (rows < 0) {
        vb::raise(vb::InvalidPropertyValue);
    }
    rows_ = rows;
    // The row-major layout keeps rows 0 to rows−1 intact on resize: growing appends empty cells,
    // and shrinking cuts off the trailing rows.
    cells_.resize(std::size_t(rows) * std::size_t(cols_));
}

QString TextTable::text(int row, int col) const {
    return cells_[at(row, col)];
}

void TextTable::setText(int row, int col, const QString& text) {
    cells_[at(row, col)] = text;
}

std::size_t TextTable::at(int row, int col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) {
        vb::raise(vb::InvalidPropertyArrayIndex);
    }
    // Row-major index: with 3 columns, cell (2,1) is 2·3+1 = 7.
    return std::size_t(row) * std::size_t(cols_) + std::size_t(col);
}

} // namespace input
