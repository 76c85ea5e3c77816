/*
 * Lets the update rules, written against GridCells, read and change an MSFlexGrid: the row count,
 * column count and cell texts pass straight through to the grid, which is held by reference and
 * must outlive this object.
 */
#pragma once

#include "input/GridCells.h"
#include "platform/controls/MSFlexGrid.h"

namespace input {

// A grid control's cells for the update rules.
class FlexGridCells : public GridCells {
public:
    explicit FlexGridCells(controls::MSFlexGrid& grid) : grid_(grid) {}

    int rows() const override { return grid_.Rows(); }
    void setRows(int rows) override { grid_.Rows(rows); }
    int cols() const override { return grid_.Cols(); }
    QString text(int row, int col) const override { return grid_.TextMatrix(row, col); }
    void setText(int row, int col, const QString& text) override {
        grid_.TextMatrix(row, col, text);
    }

private:
    controls::MSFlexGrid& grid_;
};

} // namespace input
