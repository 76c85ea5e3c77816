// What a value cut from a measurement file must be before the import writes it into a cell.
#pragma once

#include "platform/vb/Error.h"

#include <QString>
#include <optional>

namespace grid {

struct ImportMeasurement;

// The longest value, in characters after trimming, that the import takes from a file into a
// cell. A measured value, a date or a time is a few dozen characters; the limit leaves room for
// a text of a database text column (255 characters) and bounds the work on every value, however
// long a field of a damaged or hostile file is.
inline constexpr int longestImportValue = 255;

// Whether a column of this type (ELSTYP) takes numbers only, as the typed check sees it: every
// type but date, time and pick list.
bool takesNumbers(int columnType);

// Why the import refuses a value (as cut from the file) for a measurement whose column has the
// type given: the run-time error that ends the import, naming the value (shortened, control
// characters shown as U+FFFD) and the cycle. Nothing when the cell may take it. In this order:
//   - longer than longestImportValue after trimming: error 13;
//   - a control character (NUL, tab, escape, ...): error 13;
//   - in a column that takes numbers: the text the finishing steps make of it (prefix and
//     suffix cut, the leading decimal sign's zero, the locale's decimal sign) must be empty or a
//     number that a typed cell takes (cellNumber): no hexadecimal, no thousands separator, no
//     "inf". Error 6 for a number beyond the range of a Single, 13 for any other text;
//   - in any other column: no spelling of a non-finite number and no number beyond the range of
//     a Single (isUnusableNumber), error 13 or 6.
std::optional<vb::Error> importRefusal(const QString& value, const ImportMeasurement& measurement,
                                       int columnType, int cycle);

} // namespace grid
