#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace grid {

// Why a typed value is refused.
enum class CellRefusal {
    NotADate,       // the date test failed
    NotANumber,     // no number in the locale, or beyond the range of a Single
    OutOfLimits,    // below the lower or above the upper limit
    NotWholeNumber, // a fraction where a whole number is asked for
};

// The check of a typed value before it goes into a cell (and of a form's text box), in the
// user's locale. `value` is trimmed of leading and trailing blanks in place and the trimmed
// text is checked:
//   - an empty text passes;
//   - with `date`: a date, a time of day or both (see DateTexts.h); the limits are not used;
//   - otherwise a number (the locale's decimal character, no grouping) that fits a Single,
//     within lower ... upper (both inclusive), and a whole number when `wholeNumber`.
// The limits are tested before the whole number. Returns why the value is refused, or nothing
// when it passes.
std::optional<CellRefusal> cellRefusal(QString& value, float lower, float upper, bool wholeNumber,
                                       bool date);

// The number a trimmed text gives a cell: the locale's decimal character, no grouping, no other
// notation (no hexadecimal, no "inf"), within the range of a Single. Nothing for any other text.
// The typed check and the measurement import take numbers by this test alone.
std::optional<float> cellNumber(QStringView text);

// The same check with the grid editor's message for a refused value.
std::optional<QString> checkCell(QString& value, float lower, float upper, bool wholeNumber,
                                 bool date);

} // namespace grid
