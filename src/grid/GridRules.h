#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace controls {
class GridModel;
}

namespace grid {

// --- Rows ---------------------------------------------------------------------------------------

// A grid never loses its last data row: removing the only one empties it and switches the grid
// off (disabled, in the colour of its fixed cells), which is how an empty table shows. Inserting
// into a switched-off grid switches it on again and adds no row.
enum class RowChange {
    InsertRow, // an empty row at the current row
    SwitchOn,  // enabled again, in the window colour; still one row
    RemoveRow, // the current row goes
    EmptyAndSwitchOff,
    Nothing,
};
RowChange onInsert(bool enabled);
RowChange onRemove(int rows, int fixedRows);

// --- Row filter ---------------------------------------------------------------------------------

// An answer of the filter's input boxes as a row number or count: a number by the locale's
// rules, rounded down. Nothing when the answer is no number (the empty answer of Cancel
// included); error 6 beyond 16 bits.
std::optional<std::int16_t> filterNumber(const QString& answer);

// The step width that leaves about `count` of `range` rows: range / count, halves to even.
// Error 11 for a count of 0.
std::int16_t filterStep(int range, int count);

// --- Pointer positions (twips) ------------------------------------------------------------------

// Whether a press at x starts filling the selection from the current cell: a press in the right
// 15 % of the cell, both edges excluded.
bool inFillCorner(double cellLeft, double cellWidth, double x);

// The column whose tool tip shows at x: the first column in view whose right edge lies beyond x,
// summing the widths of the columns in view from the grid's left edge.
std::optional<int> toolTipColumn(const controls::GridModel& cells, double x);

// --- Header picture (twips) ---------------------------------------------------------------------

// Where the headings of the columns in view go on the picture laid over the header row.
struct HeaderLayout {
    struct Heading {
        int column = 0;
        double centreX = 0.0;
    };
    double width = 0.0;  // of the picture
    double height = 0.0; // the header row's height
    std::vector<Heading> headings;
};

// The picture is as wide as the columns in view, but not wider than the grid less its border, or
// less the room of the vertical scroll bar when not every data row is in view. The headings
// start 56.7 twips from the picture's left edge, each centred over its column's width; columns
// beyond the grid's width are left out.
HeaderLayout headerLayout(const controls::GridModel& cells, double gridWidth);

} // namespace grid
