#pragma once

#include "platform/ui/StepRunner.h"

#include <QString>
#include <initializer_list>
#include <vector>

namespace input {

// Whether a text is a number as the user's locale reads numbers; the empty text and letters
// are none. The updates of the input form fill a default wherever this fails.
bool holdsNumber(const QString& text);

// The cells of a grid as texts, row 0 the header row: what the update rules of the input
// tabs read and write. The input form hands them its grid controls; anything else that keeps
// such a grid (the graphic input, the tests) hands them a TextTable. A cell outside the grid
// raises run-time error 381, as the grid control does.
class GridCells {
public:
    virtual ~GridCells() = default;
    virtual int rows() const = 0;
    virtual void setRows(int rows) = 0;
    virtual int cols() const = 0;
    virtual QString text(int row, int col) const = 0;
    virtual void setText(int row, int col, const QString& text) = 0;

    // The text of a cell, or the empty text where the grid has no such cell.
    QString textOrEmpty(int row, int col) const;
};

// Grid cells in memory.
class TextTable : public GridCells {
public:
    TextTable(int rows, int cols);
    // Rows of texts from row 0; every row has as many cells as the longest.
    TextTable(std::initializer_list<std::vector<QString>> rows);

    int rows() const override { return rows_; }
    // Rows added are empty; rows beyond are dropped.
    void setRows(int rows) override;
    int cols() const override { return cols_; }
    QString text(int row, int col) const override;
    void setText(int row, int col, const QString& text) override;

private:
    std::size_t at(int row, int col) const;

    int rows_ = 0;
    int cols_ = 0;
    std::vector<QString> cells_;
};

// Runs f(row) for every row below the header, each row as one step of `run`: a failing row shows
// the update's error box; OK goes on with the next row, Cancel ends the loop.
template <class F> void forEachDataRow(GridCells& cells, ui::StepRunner& run, F&& f) {
    const int rows = cells.rows();
    for (int row = 1; row < rows && !run.left(); ++row) {
        run.step([&] { f(row); });
    }
}

// The defaults of one cell: `text` unless the cell holds a number, or unless it holds any text.
void defaultUnlessNumber(GridCells& cells, int row, int col, const QString& text);
void defaultIfEmpty(GridCells& cells, int row, int col, const QString& text);

} // namespace input
