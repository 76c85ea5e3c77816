#pragma once

#include "platform/vb/Variant.h"

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <cstdint>

namespace vb {

// Format(value, pattern): the run-time's formatting of numbers and dates.
//
// Number patterns
//   0      a digit, always shown (leading and trailing zeros included)
//   #      a digit, shown only when significant: no leading zeros in the whole part (so "#.00"
//          on 0.5 gives ".50"), no trailing zeros in the fraction ("#0.0##" on 1.5 gives "1.5")
//   .      the decimal place, shown as the locale's decimal character
//   %      the value is shown multiplied by 100
//   E+0 E-0 e+0 e-0   scientific notation; the zeros after the sign give the smallest number of
//          exponent digits; "E+" always shows the exponent's sign, "E-" only a minus; the whole
//          part of the mantissa has as many digits as the pattern has '0's before the decimal
//          place (at least one)
//   \x     the character x as it is;  "text"  the text as it is
//   ,      ignored: the program shows no thousands grouping
//   anything else is shown as it is.
// A whole part longer than its placeholders is shown in full ("#0" on 12345 gives "12345").
// Up to three sections separated by ';': positive; negative; zero. The negative section shows
// the value without its minus sign; an empty or missing section falls back to the first, with a
// minus sign for a negative value. The section is chosen by the value before rounding, so a
// negative value that rounds to zero keeps its sign (-0.001 with "0.00" gives "-0.00").
// Digits come from the value at its own precision (7 significant digits for a Single, 15 for
// any other number) and are rounded half away from zero at the last shown place, so 0.285 with
// "0.00" gives "0.29" although the binary value lies just below 0.285.
//
// Date and time patterns (letters in any case)
//   d dd ddd dddd ddddd dddddd   day, day with zero, short and long weekday name, short date,
//                                long date
//   m mm mmm mmmm   month, month with zero, short and long month name; m and mm directly after
//                   an hour (literals between) are minutes, so "hh:mm" is hours and minutes
//   yy yyyy y       two- and four-digit year, day of the year
//   h hh n nn s ss  hour, minute, second (hh:mm:ss is 24-hour unless AM/PM appears)
//   w ww q          weekday (1 = Sunday), week of the year, quarter
//   AM/PM am/pm A/P a/p AMPM   twelve-hour clock with that marker
//   ttttt c          long time, general date
//   /  :             the locale's date separator ("." German, "/" English) and ':'
// A pattern is a date pattern when it has no digit placeholder ('0', '#') and contains one of
// the letters d, m, y, h, n, s, w, q, c or the run ttttt outside quotes and escapes; otherwise
// it is a number pattern and such letters are shown as they are ("0.00 m" gives "1.50 m").
//
// Named patterns (any case): "General Date", "Long Date", "Short Date" (German dd.MM.yyyy,
// English M/d/yyyy), "Long Time" (German HH:mm:ss, English h:mm:ss AM/PM), "Short Time"
// (HH:mm), "General Number" (as CStr), "Fixed" ("0.00"), "Standard" ("0.00" without grouping),
// "Percent" ("0.00%"), "Scientific" ("0.00E+00").
//
// Values: Null gives an empty text; Empty counts as 0 (a date pattern shows day 0, 30.12.1899);
// a Boolean is -1 or 0; a numeric text (locale decimal character) is formatted as its number and
// any other text comes back unchanged; a number under a date pattern is a date serial. An empty
// pattern formats like CStr. Errors: 6 (overflow) for an infinite or NaN number and for a date
// outside the years 100 to 9999.
QString Format(const Variant& value, QStringView pattern);
QString Format(double value, QStringView pattern);
QString Format(float value, QStringView pattern);
QString Format(std::int32_t value, QStringView pattern);
QString Format(std::int16_t value, QStringView pattern);

// Conversions between the run-time's date serial and Qt's date-time (local wall-clock time, no
// zone arithmetic). A serial's whole part counts days from 1899-12-30 and its fraction, taken
// without sign, is the time of day: -1.25 is 1899-12-29 06:00. toDateTime keeps milliseconds.
Date toDate(const QDateTime& dateTime);
QDateTime toDateTime(Date date);

} // namespace vb
