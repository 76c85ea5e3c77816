#pragma once

#include "platform/vb/Variant.h"

#include <QDateTime>
#include <QString>
#include <QStringView>

namespace vb {

// Format(value, pattern) for the number and date patterns the program uses.
//
// Number patterns: '0' a digit always shown, '#' a digit shown when significant, one '.' for
// the locale's decimal character, "E+0"/"E-0" for scientific notation, literal text otherwise;
// up to three sections separated by ';' (positive; negative; zero). No thousands grouping.
// Digits are taken from the value at its own precision (7 significant digits for a Single, 15
// for a Double) and rounded half away from zero at the last shown place.
// Date patterns: "hh:mm", "hh:mm:ss", "dd.mm.yyyy", "Short Date", "Long Time" and the like.
// An empty pattern formats like CStr. A text that is not numeric is returned unchanged.
QString Format(const Variant& value, QStringView pattern);
QString Format(double value, QStringView pattern);
QString Format(float value, QStringView pattern);

// Conversions between the run-time's date serial and Qt's date-time (local time, no zone).
Date toDate(const QDateTime& dateTime);
QDateTime toDateTime(Date date);

} // namespace vb
