#pragma once

#include <QString>
#include <optional>

namespace grid {

// The check of a typed value before it goes into a cell, in the user's locale. `value` is
// trimmed of leading and trailing blanks in place and the trimmed text is checked:
//   - an empty text passes;
//   - with `date`: a date, a time of day or both (see DateTexts.h); the limits are not used;
//   - otherwise a number (the locale's decimal character, no grouping) that fits a Single,
//     within lower ... upper (both inclusive), and a whole number when `wholeNumber`.
// Returns the message that refuses the value, or nothing when it passes.
std::optional<QString> checkCell(QString& value, float lower, float upper, bool wholeNumber,
                                 bool date);

} // namespace grid
