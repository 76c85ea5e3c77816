// The reading phase of the measurement-file import: the cycles of a file into the grid's rows.
#pragma once

#include "grid/ImportPreset.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace controls {
class MSFlexGrid;
}

namespace grid {

class MeasurementLines;

// Reads the cycles of a measurement file into a grid, one cycle per row, by a preset whose
// separators are resolved (separatorOf) and whose ZL is at least 1. Rows are only added, never
// removed; cells that no measurement addresses keep their text.
//
// Where the first cycle goes (firstRow, F): layout A overwrites the grid's last row, layouts B
// and C append below it, except that a grid with one data row receives the first cycle in that
// row in every layout.
class MeasurementReader {
public:
    // `targets`: the grid column of each measurement (targetColumns).
    MeasurementReader(controls::MSFlexGrid& grid, const ImportPreset& preset,
                      std::vector<int> targets);

    int firstRow() const { return firstRow_; }

    // Reads until the file ends (layout C: until no cycle separator follows). Damaged cycles
    // and missing cycles are reported with OK and Cancel; false when the user cancelled.
    // Raises vb::RuntimeError on a run-time failure (a start or number line of layout A that
    // is not a number, a counter or row beyond 32767, a last value too short to cut, ...);
    // the rows written before stay.
    bool read(MeasurementLines& lines);

private:
    bool readLinePerValue(MeasurementLines& lines);
    bool readLinePerCycle(MeasurementLines& lines);
    bool readOneLine(MeasurementLines& lines);
    // Writes the cut values of a cycle; then raises its failure, or reports it damaged.
    // False when the user cancelled at the message.
    bool writeCycle(const struct CycleCut& cut);
    // The value of cycle place `index` into every measurement that names that place. A value
    // that spells no usable number (isUnusableNumber, after the measurement's prefix and
    // suffix) puts the cycle's row back as it was before the cycle and raises error 13 (NaN,
    // infinities) or 6 (beyond the range), naming the value.
    void write(int index, const QString& value);
    // The row of the cycle being read as it was before its first value.
    void keepRowBeforeCycle();
    void restoreRowBeforeCycle();
    // OK and Cancel with the exclamation icon; true for OK.
    static bool goOn(const QString& message);

    controls::MSFlexGrid& grid_;
    const ImportPreset& preset_;
    std::vector<int> targets_;
    int firstRow_ = 0;
    int row_ = 0;
    std::int16_t counter_ = 0;
    // What keepRowBeforeCycle saw: the row (−1: none yet), the grid's row count then and the
    // row's texts (empty for a row appended by the cycle).
    int keptRow_ = -1;
    int keptRows_ = 0;
    QStringList keptTexts_;
};

} // namespace grid
