// The finishing steps of the measurement-file import: the raw texts cut from the file become
// the grid's values.
#pragma once

#include "grid/ColumnLists.h"

#include <QChar>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace controls {
class MSFlexGrid;
}

namespace grid {

struct ImportPreset;

// --- One text at a time -------------------------------------------------------------------------

// Drops as many characters from the front as `prefix` has and then as many from the end as
// `suffix` has, each only when the text is longer than the prefix or suffix; the characters
// dropped are not compared.
QString cutPrefixAndSuffix(const QString& value, const QString& prefix, const QString& suffix);

// Where day, month and year stand in a date value (1-based): "TT", "MM", and the last two
// digits of "JJJJ" or else "JJ". Nothing when one of them is missing.
std::optional<std::array<int, 3>> datePositions(const QString& pattern);
// Where hours, minutes and seconds stand: "hh", "mm", "ss".
std::optional<std::array<int, 3>> timePositions(const QString& pattern);
// The two characters at each position joined by the separator ("24.12.03", "13:05:00");
// characters beyond the end of the value are missing.
QString rebuildFromPositions(const QString& value, const std::array<int, 3>& positions,
                             QChar separator);

// A leading decimal sign gets its zero: "-,5" → "-0.5", ",25" → "0.25".
QString repairLeadingDecimal(const QString& value);

// A number written with one decimal sign, "," or ".", in the locale's form ("-0.5" → "-0,5"
// in a German locale, "12,5" → "12.5" in an English one). Any other text stays as it is.
QString withLocalDecimal(const QString& value);

// Whether a value, as the finishing steps would read it, spells a number that no cell may take:
// not a number or an infinity in any spelling ("NaN", "-inf", "Infinity", "1.#INF", "-1.#IND")
// or a number beyond the range of a Single ("1e999", "-3,5E38"), with either decimal sign.
// The import refuses such a value like any other invalid number.
bool isUnusableNumber(const QString& value);

// The value times the factor, both Singles, rounded to three decimals (halves to even), in the
// locale's form. Error 13 when the value is not a number (an empty cell included).
QString timesFactor(const QString& value, float factor);

// --- The grid -----------------------------------------------------------------------------------

// The columns of the grid that the steps look at.
struct FinishingColumns {
    int date = -1; // −1: none
    int time = -1;
    Codes types; // ELSTYP
};

// Steps 1 to 6 over the rows from `firstRow` to the grid's last: prefixes and suffixes, dates,
// times, leading decimal signs, the locale's decimal sign, factors. `targets` is the grid
// column of each measurement (targetColumns). An invalid date or time pattern shows its
// message (OK) and only skips that step. Raises vb::RuntimeError on a failure (a value that
// is not a number where a factor applies); the cells changed before stay changed.
void finishImportedRows(controls::MSFlexGrid& grid, const ImportPreset& preset,
                        const std::vector<int>& targets, int firstRow,
                        const FinishingColumns& columns);

} // namespace grid
