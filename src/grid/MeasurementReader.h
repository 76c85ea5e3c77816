// The reading phase of the measurement-file import: the cycles of a file into the grid's rows.
#pragma once

#include "grid/ColumnLists.h"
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
//
// A value goes into a cell only when the cell may take it (importRefusal): no more than
// longestImportValue characters, no control character, and in a column that takes numbers a
// number that a typed cell takes.
class MeasurementReader {
public:
    // `targets`: the grid column of each measurement (targetColumns); `types`: ELSTYP.
    MeasurementReader(controls::MSFlexGrid& grid, const ImportPreset& preset,
                      std::vector<int> targets, Codes types);

    int firstRow() const { return firstRow_; }

    // Reads until the file ends (layout C: until no cycle separator follows). Damaged cycles
    // and missing cycles are reported with OK and Cancel. False when the user cancelled, and
    // after one message (OK) with the grid as it was before the import:
    //   - when the file would raise more than a handful (faultyCyclesTold) of such messages and
    //     refusals: the message says how many; no other message comes;
    //   - when the file gave the grid no value (an empty file, a start mark at its end).
    // Raises vb::RuntimeError on a run-time failure (a start or number line of layout A that
    // is not a number, a counter or row beyond 32767, a last value too short to cut, a value
    // that the cell may not take, ...); the rows written before stay, the row of a refused
    // value's cycle as it was before the cycle.
    bool read(MeasurementLines& lines);

    // The most faulty cycles a file may have and still be read with a message for each.
    static constexpr int faultyCyclesTold = 5;

private:
    // Import writes the grid and asks; Count only counts the faulty cycles of the whole file, as
    // if every message were answered OK and every cycle with a refused value or a last value
    // too short to cut were dropped.
    enum class Mode { Import, Count };
    // Thrown out of the layouts when the file has more faulty cycles than are told one by one.
    struct TooManyFaults {
        int count;
    };
    // A row of the grid as it was: its texts (none for a row beyond the grid) and the grid's
    // row count then.
    struct KeptRow {
        int row = -1; // −1: none kept
        int rows = 0;
        QStringList texts;
    };

    bool readLayout(MeasurementLines& lines);
    bool readLinePerValue(MeasurementLines& lines);
    bool readLinePerCycle(MeasurementLines& lines);
    bool readOneLine(MeasurementLines& lines);
    // Writes the cut values of a cycle; then raises its failure, or reports it damaged.
    // False when the user cancelled at the message.
    bool writeCycle(const struct CycleCut& cut);
    // The value of cycle place `index` into every measurement that names that place. A value
    // that the cell may not take (importRefusal) puts the cycle's row back as it was before the
    // cycle and raises the refusal; while counting it counts the cycle and answers false.
    bool write(int index, const QString& value);
    // A damaged or missing cycle: its message with OK and Cancel (the exclamation icon); true
    // for OK. While counting: counted, true.
    bool goOn(const QString& message);
    // Before the first message or refusal: counts the faulty cycles of the whole file and
    // raises TooManyFaults, with the grid put back as it was, when there are too many to tell.
    void countFaults();
    // A message of the import's own with OK alone.
    static void tell(const QString& german, const QString& english);
    KeptRow keep(int row) const;
    void putBack(const KeptRow& kept);

    controls::MSFlexGrid& grid_;
    const ImportPreset& preset_;
    std::vector<int> targets_;
    Codes types_;
    Mode mode_ = Mode::Import;
    const MeasurementLines* lines_ = nullptr;
    int firstRow_ = 0;
    int row_ = 0;
    std::int16_t counter_ = 0;
    // The grid before the import and the row of the cycle being read before its first value.
    KeptRow beforeImport_;
    KeptRow beforeCycle_;
    bool wroteValue_ = false;
    bool faultsCounted_ = false;
    int faults_ = 0; // while counting
};

} // namespace grid
