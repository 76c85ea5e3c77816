#pragma once

#include <QString>
#include <optional>

namespace controls {
class GridModel;
}

namespace grid {

// How a grid's elapsed-time column is computed from its date and time columns.
struct ElapsedTimeSettings {
    int dateColumn = -1; // −1: the grid has none
    int timeColumn = -1;
    int elapsedColumn = -1;
    // The row each row is measured from: −1 the row above, 0 row 1, a positive value the
    // grouping column (the nearest row above whose cell in it differs).
    int reference = -1;
    // "hh" hours, "mm" minutes, anything else seconds.
    QString unit = QStringLiteral("mm");
    // The elapsed column's format pattern; nothing: the value as a Single is written.
    std::optional<QString> format;
};

// The row that `row` is measured from. With a grouping column the search goes up from `row` to
// the first row whose cell in that column differs; reaching the header (row 0), or finding no
// such row at all, gives row 1. A reference below −1 counts as −1.
int referenceRow(const controls::GridModel& cells, int row, int reference);

// The text of the elapsed cell of `row`, or nothing when the row is not filled (neither its date
// nor its time cell, of those that exist, holds text), whose elapsed cell then keeps its text.
// Without a date column the times give seconds; without a time column the dates give whole
// days, in no unit; with both, the seconds between the moments, a missing time counting as
// midnight. Seconds are converted into the unit. Cell indexes outside the grid raise 381.
std::optional<QString> elapsedText(const controls::GridModel& cells, int row,
                                   const ElapsedTimeSettings& settings);

} // namespace grid
