#include "grid/CellCheck.h"

#include "grid/DateTexts.h"
#include "platform/vb/Conversions.h"

#include <cmath>

namespace grid {

std::optional<float> cellNumber(QStringView text) {
    // A number beyond the range of a Single is refused like any other text that is no number,
    // so the cell never receives a value that cannot be stored.
    const std::optional<double> number = vb::parseNumber(text);
    if (!number || !vb::fitsSingle(*number)) {
        return std::nullopt;
    }
    return static_cast<float>(*number);
}

std::optional<CellRefusal> cellRefusal(QString& value, float lower, float upper, bool wholeNumber,
                                       bool date) {
    value = vb::Trim(value);
    if (value.isEmpty()) {
        return std::nullopt;
    }
    if (date) {
        if (isDate(value)) {
            return std::nullopt;
        }
        return CellRefusal::NotADate;
    }
    const std::optional<float> number = cellNumber(value);
    if (!number) {
        return CellRefusal::NotANumber;
    }
    const float x = *number;
    if (x < lower || x > upper) {
        return CellRefusal::OutOfLimits;
    }
    if (wholeNumber && x != std::floor(x)) {
        return CellRefusal::NotWholeNumber;
    }
    return std::nullopt;
}

std::optional<QString> checkCell(QString& value, float lower, float upper, bool wholeNumber,
                                 bool date) {
    const std::optional<CellRefusal> refusal = cellRefusal(value, lower, upper, wholeNumber, date);
    if (!refusal) {
        return std::nullopt;
    }
    switch (*refusal) {
    case CellRefusal::NotADate:
        return QStringLiteral("Eingegeber Wert ist kein gültiges Datums- oder Zeitformat!");
    case CellRefusal::NotANumber:
        return QStringLiteral("Eingegeber Wert ist kein gültiges Zahlenformat!");
    case CellRefusal::OutOfLimits:
        return QStringLiteral("Zahlenwert außerhalb der vorgegeben Schranken:\nMinimum: ") +
               vb::CStr(lower) + QStringLiteral(", Maximum: ") + vb::CStr(upper);
    case CellRefusal::NotWholeNumber:
        return QStringLiteral("Eingegeber Wert ist keine ganze Zahl!");
    }
    return std::nullopt;
}

} // namespace grid
