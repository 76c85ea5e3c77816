// The presets of the measurement-file import: how a file is laid out and where each measured
// value goes in the grid.
#pragma once

#include "grid/ColumnLists.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace grid {

// One measurement of a preset (a row of ZAB_VE2): where its value stands in a cycle of the file
// and which grid column receives it.
struct ImportMeasurement {
    QString SPALTE; // the ELSELEK key of the column that receives the values
    // The value's place in a cycle: in layout A the line (0 the start line, 1 the cycle number),
    // in layouts B and C the place among the separated values, from 0. Nothing (Null): the
    // measurement takes nothing from the file.
    std::optional<double> POSITION;
    QString PRAEFIX; // its length is the number of characters cut from the front of a value
    QString SUFFIX;  // its length is the number of characters cut from the end of a value
    // Multiplier of every value; nothing (Null) leaves the values as they are, like 1.
    std::optional<float> FAKTOR = 1.0f;
    QString FORMAT; // kept with the preset; the import does not use it

    bool operator==(const ImportMeasurement&) const = default;
};

// A preset ("configuration"): its row of ZAB_VE1 and its measurements.
struct ImportPreset {
    std::int32_t IDK = 0;
    QString AKVK;
    // Size of a cycle: lines per cycle in layout A, values per cycle in layouts B and C.
    std::int16_t ZL = 0;
    QString DATUM;   // date pattern with TT, MM and JJJJ or JJ; empty: no date conversion
    QString UHRZEIT; // time pattern with hh, mm and ss; empty: no time conversion
    QString KENZ1NR; // a whole number: how much of the file to skip before the first cycle
    QString KENZ1KZ; // the start mark, used when KENZ1NR is empty
    QString TZS;     // value separator; "<BLANK>" and "<TAB>" stand for a blank and a tab
    QString TZZ;     // cycle separator (layout C); the same codes
    // Indexed by MNR from 0 to the highest MNR; an MNR without a row is an empty measurement
    // (no position, no factor), which changes nothing.
    std::vector<ImportMeasurement> measurements;
    // The number of rows of ZAB_VE2 (N): the measurements 0 to N − 1 are matched to columns and
    // receive values; with MNR numbered from 0 without gaps, that is every measurement.
    int count = 0;

    bool operator==(const ImportPreset&) const = default;
};

// The three layouts of a measurement file.
enum class FileLayout {
    LinePerValue, // A: one value per line, a cycle is ZL lines
    LinePerCycle, // B: one cycle per line, values separated by TZS
    OneLine,      // C: all cycles in one line, each ended by TZZ, values separated by TZS
};
// The layout of a file by its separators (after separatorOf): a value separator without a
// cycle separator is B, both are C, anything else A.
FileLayout layoutOf(const QString& valueSeparator, const QString& cycleSeparator);

// A separator as the preset stores it: "<BLANK>" a blank, "<TAB>" a tab, anything else itself.
QString separatorOf(const QString& stored);

// Reads the preset named AKVK from the defaults database through two table-access objects
// (ZAB_VE1 and ZAB_VE2); the name is bound, never part of the statement. Of several presets of
// that name the one with the lowest IDK. Nothing when no preset carries the name, or when a
// read of a measurement failed (the table-access object has shown its message). Raises
// vb::RuntimeError for a stored value that its field cannot hold (an MNR below 0, a POSITION
// that is not a number, ...).
std::optional<ImportPreset> readImportPreset(const QString& AKVK);

// The grid column of each measurement, indexed like `measurements`: for the measurements 0 to
// N − 1 the last column whose key in `keys` (ELSELEK) equals its SPALTE, 0 where none does and
// for the others. Error 9 when `keys` has fewer elements than `cols`.
std::vector<int> targetColumns(const ImportPreset& preset, const Texts& keys, int cols);

} // namespace grid
