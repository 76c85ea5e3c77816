#pragma once

#include "platform/vb/Error.h"
#include "platform/vb/Variant.h"

#include <QString>
#include <QStringView>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace vb {

// Text to number with the locale's decimal character: blanks around the number, an optional
// sign, digits with at most one decimal character and an optional exponent (E or D). Thousands
// separators are not accepted, so "12.5" under a German locale is refused rather than read as
// 125. Returns nothing when the text is not a number.
std::optional<double> parseNumber(QStringView text);
std::optional<double> parseNumber(QStringView text, QChar decimal);

// IsNumeric: numbers, Booleans, Empty and numeric texts (locale) are numeric; Null is not.
bool IsNumeric(const Variant& value);

double CDbl(const Variant& value);
float CSng(const Variant& value);
std::int16_t CInt(const Variant& value);
std::int32_t CLng(const Variant& value);
bool CBool(const Variant& value);
QString CStr(const Variant& value);

// Whole-number conversions of a double: half to even, error 6 outside the range.
std::int16_t CInt(double value);
std::int32_t CLng(double value);
// Whether a double can be stored as a Single: finite and within the float range (a value just
// beyond the largest float does not fit, although it would round to it).
inline bool fitsSingle(double value) {
    // NaN fails the comparison too.
    return std::fabs(value) <= double(std::numeric_limits<float>::max());
}
// A double rounded to the nearest float: the one rounding of every value stored as a Single.
// Error 6 (overflow) when it does not fit, so that no infinity or NaN is ever stored. Inline:
// the calculation rounds every intermediate it stores.
inline float CSng(double value) {
    if (!fitsSingle(value)) {
        raise(Overflow);
    }
    return static_cast<float>(value);
}

// CStr of a Single: at most 7 significant digits; of a Double: at most 15. Scientific
// notation ("1.234568E+07", "1E-05") outside the fixed range, locale decimal character.
QString CStr(float value);
QString CStr(double value);
// CStr, except that a Single gets as many significant digits (7 to 9) as it takes for CSng of
// the text to give the same Single again: the text of a stored value that goes into a box or a
// cell and back into the table keeps the value bit for bit.
QString roundTripText(const Variant& value);

// The decimal digits of a value as the run-time sees it: rounded (half to even on the exact
// binary value) to a number of significant digits, 7 for a Single and 15 for a Double.
// value = d1.d2d3... x 10^exponent; digits has no leading or trailing zeros and is empty for
// zero. The value must be finite.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};
DecimalDigits decimalDigits(double value, int significantDigits);

// Round(value, digits): half to even on the scaled value, like the run-time's Round.
double Round(double value, int digits = 0);
// Int: the largest whole number not above the value. Fix: the whole part (towards zero).
double Int(double value);
double Fix(double value);

// Val: the number at the start of the text, always with a point as decimal character; blanks,
// tabs and line feeds anywhere are skipped; "&H" and "&O" prefixes read hexadecimal and octal;
// anything else ends the number; no number gives 0.
double Val(QStringView text);

// Trim: the text without blanks at both ends; tabs and other white space stay.
QString Trim(const QString& text);

} // namespace vb
