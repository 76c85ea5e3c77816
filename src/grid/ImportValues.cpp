/*
 * Decides whether a value cut from a measurement file may go into a grid cell, and otherwise
 * builds the run-time error, in English and German, that ends the import. importRefusal trims the
 * value and checks its length and control characters. It then cuts the prefix and suffix and, for
 * numeric columns, applies the finishing steps before the typed cell check. A refused value is
 * then sorted into error 6 or error 13.
 */
#include "grid/ImportValues.h"

#include "grid/CellCheck.h"
#include "grid/ImportFinishing.h"
#include "grid/ImportPreset.h"
#include "grid/Numbering.h"
#include "platform/vb/Conversions.h"

#include <algorithm>

namespace grid {

namespace {

bool isControl(QChar c) {
    return c.category() == QChar::Other_Control;
}

// The value as a message names it: its first characters, control characters made visible.
QString shownValue(const QString& value) {
    constexpr qsizetype shown = 24;
    QString text = value.left(shown);
    // Control characters are replaced after shortening, so the message never carries one.
    std::replace_if(text.begin(), text.end(), isControl, QChar(QChar::ReplacementCharacter));
    if (value.size() > shown) {
        text += QChar(0x2026); // …
    }
    return text;
}

// Whether the text is a number with either decimal sign, however large.
bool isNumberOfAnySize(const QString& text) {
    // Trying both the point and the comma lets a number written for either locale count as a
    // number here.
    return vb::parseNumber(text, QLatin1Char('.')).has_value() ||
           vb::parseNumber(text, QLatin1Char(',')).has_value();
}

} // namespace

bool takesNumbers(int columnType) {
    return columnType != DateColumn && columnType != TimeColumn && columnType != PickListColumn;
}

std::optional<vb::Error> importRefusal(const QString& value, const ImportMeasurement& measurement,
                                       int columnType, int cycle) {
    const QString trimmed = vb::Trim(value);
    const QString named = shownValue(trimmed);
    const QString number = QString::number(cycle);
    const auto refusal = [&](int errorNumber, const QString& english, const QString& german) {
        return vb::Error{errorNumber, english.arg(named, number), german.arg(named, number)};
    };
    // The length is checked before any parsing, so no longer text reaches the finishing steps.
    if (trimmed.size() > longestImportValue) {
        const QString limit = QString::number(longestImportValue);
        return vb::Error{vb::TypeMismatch,
                         QStringLiteral("The value %1 of cycle %2 is longer than %3 characters.")
                             .arg(named, number, limit),
                         QStringLiteral("Der Wert %1 von ZyklusNr. %2 ist länger als %3 Zeichen.")
                             .arg(named, number, limit)};
    }
    if (std::any_of(trimmed.begin(), trimmed.end(), isControl)) {
        return refusal(vb::TypeMismatch,
                       QStringLiteral("The value %1 of cycle %2 holds a control character."),
                       QStringLiteral("Der Wert %1 von ZyklusNr. %2 enthält ein Steuerzeichen."));
    }
    const QString cut = cutPrefixAndSuffix(trimmed, measurement.PRAEFIX, measurement.SUFFIX);
    bool refused = false;
    if (takesNumbers(columnType)) {
        const QString finished = withLocalDecimal(repairLeadingDecimal(cut));
        // An empty result, such as a value that is only its prefix and suffix, is not refused.
        refused = !finished.isEmpty() && !cellNumber(finished);
    } else {
        // Date, time and pick-list columns take text, so only unusable number spellings are
        // refused there.
        refused = isUnusableNumber(cut);
    }
    if (!refused) {
        return std::nullopt;
    }
    // A refused text that still parses as a number is out of range and gets error 6. Any other
    // refused text gets error 13.
    if (isNumberOfAnySize(repairLeadingDecimal(cut))) {
        return refusal(vb::Overflow,
                       QStringLiteral("The value %1 of cycle %2 is no valid number (beyond the "
                                      "range of the column)."),
                       QStringLiteral("Der Wert %1 von ZyklusNr. %2 ist keine gültige Zahl "
                                      "(außerhalb des Wertebereichs)."));
    }
    return refusal(vb::TypeMismatch, QStringLiteral("The value %1 of cycle %2 is no valid number."),
                   QStringLiteral("Der Wert %1 von ZyklusNr. %2 ist keine gültige Zahl."));
}

} // namespace grid
