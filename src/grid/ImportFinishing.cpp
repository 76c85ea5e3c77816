/*
 * Turns the raw texts cut from a measurement file into cell values. Per-text helpers cut prefixes
 * and suffixes, rebuild dates and times from the positions in a pattern, repair leading decimal
 * signs, switch to the locale's decimal sign, and apply factors. isUnusableNumber also spots
 * non-finite spellings and values too large for a Single. finishImportedRows applies the helpers
 * column by column over the rows from firstRow onward, in a fixed order. Each step rewrites the
 * cell text, and the next step reads the result.
 */
#include "grid/ImportFinishing.h"

#include "grid/EditorBoxes.h"
#include "grid/ImportPreset.h"
#include "grid/ImportText.h"
#include "grid/Numbering.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/ui/PromptService.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/NumberLocale.h"
#include "platform/vb/Variant.h"

#include <QStringView>
#include <algorithm>

namespace grid {

namespace {

bool isDigitAt(QStringView text, qsizetype i) {
    // The bounds test lets the scanning loops stop at the end of the text without a separate
    // check.
    return i < text.size() && text[i].isDigit();
}

// Whether a text spells a non-number or an infinity as C libraries and the old run-time write
// them: "nan", "nan(...)" with letters, digits and "_" between the brackets, "inf", "infinity",
// and a number followed by "#" and "inf", "ind", "qnan" or "snan" and more digits ("1.#INF",
// "-1,#IND00"); any letter case, an optional sign. One pass over the text: a value of any
// length is judged in time linear in its length.
bool spellsNonFinite(QStringView text) {
    QStringView t = text;
    if (!t.isEmpty() && (t.front() == QLatin1Char('+') || t.front() == QLatin1Char('-'))) {
        t = t.mid(1);
    }
    const auto is = [](QStringView part, const char* word) {
        return part.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    };
    if (is(t, "nan") || is(t, "inf") || is(t, "infinity")) {
        return true;
    }
    // The text between the brackets may be empty, so "nan()" also counts.
    if (t.startsWith(QLatin1String("nan("), Qt::CaseInsensitive) && t.endsWith(QLatin1Char(')'))) {
        const QStringView inside = t.mid(4, t.size() - 5);
        return std::all_of(inside.begin(), inside.end(),
                           [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); });
    }
    // A plain scan with no backtracking: digits, at most one decimal sign, then digits again. No
    // digits at all are also allowed, so "#INF" passes this part.
    qsizetype i = 0;
    while (isDigitAt(t, i)) {
        ++i;
    }
    if (i < t.size() && (t[i] == QLatin1Char('.') || t[i] == QLatin1Char(','))) {
        ++i;
    }
    while (isDigitAt(t, i)) {
        ++i;
    }
    if (i >= t.size() || t[i] != QLatin1Char('#')) {
        return false;
    }
    const qsizetype wordStart = ++i;
    // The whole run of letters after '#' must be one of the four words, and only digits may follow
    // it: "1.#IND00" is true, "1.#INFx" is false.
    while (i < t.size() && t[i].isLetter()) {
        ++i;
    }
    const QStringView word = t.mid(wordStart, i - wordStart);
    if (!is(word, "inf") && !is(word, "ind") && !is(word, "qnan") && !is(word, "snan")) {
        return false;
    }
    while (isDigitAt(t, i)) {
        ++i;
    }
    return i == t.size();
}

std::optional<std::array<int, 3>> positionsOf(const std::array<int, 3>& found) {
    // instr gives 0 for a part it cannot find, so any missing part rejects the pattern.
    if (found[0] == 0 || found[1] == 0 || found[2] == 0) {
        return std::nullopt;
    }
    return found;
}

} // namespace

QString cutPrefixAndSuffix(const QString& value, const QString& prefix, const QString& suffix) {
    QString t = value;
    // Only lengths are used. A value "ab" with the prefix "ab" is not longer than the prefix, so
    // it stays whole.
    if (!prefix.isEmpty() && t.size() > prefix.size()) {
        t = t.mid(prefix.size());
    }
    if (!suffix.isEmpty() && t.size() > suffix.size()) {
        t.chop(suffix.size());
    }
    return t;
}

std::optional<std::array<int, 3>> datePositions(const QString& pattern) {
    const int fourDigits = instr(pattern, QStringLiteral("JJJJ"));
    // Points at the last two digits of the year. For "TT.MM.JJJJ" the positions are 1, 4 and 9, so
    // "24.12.2003" becomes "24.12.03".
    const int year = fourDigits > 0 ? fourDigits + 2 : instr(pattern, QStringLiteral("JJ"));
    return positionsOf(
        {instr(pattern, QStringLiteral("TT")), instr(pattern, QStringLiteral("MM")), year});
}

std::optional<std::array<int, 3>> timePositions(const QString& pattern) {
    return positionsOf({instr(pattern, QStringLiteral("hh")), instr(pattern, QStringLiteral("mm")),
                        instr(pattern, QStringLiteral("ss"))});
}

QString rebuildFromPositions(const QString& value, const std::array<int, 3>& positions,
                             QChar separator) {
    return mid(value, positions[0], 2) + separator + mid(value, positions[1], 2) + separator +
           mid(value, positions[2], 2);
}

QString repairLeadingDecimal(const QString& value) {
    QString t = value;
    if (t.startsWith(QLatin1String("-.")) || t.startsWith(QLatin1String("-,"))) {
        // The result always uses '.'. The minus case produces "-0.", which the next test no longer
        // matches.
        t = QStringLiteral("-0.") + t.mid(2);
    }
    if (t.startsWith(QLatin1Char('.')) || t.startsWith(QLatin1Char(','))) {
        t = QStringLiteral("0.") + t.mid(1);
    }
    return t;
}

QString withLocalDecimal(const QString& value) {
    const qsizetype commas = value.count(QLatin1Char(','));
    const qsizetype points = value.count(QLatin1Char('.'));
    // Texts with no decimal sign, or with several ("1.234,5"), are left alone.
    if (commas + points != 1) {
        return value;
    }
    QString local = value;
    local.replace(commas == 1 ? QLatin1Char(',') : QLatin1Char('.'), vb::numberLocale().decimal);
    // The replacement is kept only when the locale can parse it; otherwise the original text
    // returns.
    return vb::parseNumber(local) ? local : value;
}

bool isUnusableNumber(const QString& value) {
    // Trims the value and adds the leading zero first, as the finishing steps would.
    const QString t = repairLeadingDecimal(vb::Trim(value));
    if (spellsNonFinite(t)) {
        return true;
    }
    for (const QChar decimal : {QLatin1Char('.'), QLatin1Char(',')}) {
        // The first decimal sign that parses decides the result. A text that parses with neither
        // sign gives false.
        if (const auto number = vb::parseNumber(t, decimal)) {
            return !vb::fitsSingle(*number);
        }
    }
    return false;
}

QString timesFactor(const QString& value, float factor) {
    const float x = vb::CSng(vb::Variant(value));
    // The product is taken in double, narrowed to a Single, rounded to three places, and narrowed
    // again.
    const float product = vb::CSng(double(x) * double(factor));
    return vb::CStr(vb::CSng(vb::Round(product, 3)));
}

void finishImportedRows(controls::MSFlexGrid& grid, const ImportPreset& preset,
                        const std::vector<int>& targets, int firstRow,
                        const FinishingColumns& columns) {
    // Every step rewrites one column over the imported rows.
    const auto rewrite = [&](int col, const auto& change) {
        // Rows() is read on each pass, over every row from firstRow to the last.
        for (int r = firstRow; r < grid.Rows(); ++r) {
            grid.TextMatrix(r, col, change(grid.TextMatrix(r, col)));
        }
    };
    // The prefix and suffix step covers every measurement in the preset, while steps 4 to 6 below
    // cover preset.count of them.
    const int highest = int(preset.measurements.size()) - 1;

    for (int m = 0; m <= highest; ++m) {
        const ImportMeasurement& measurement = element(preset.measurements, m);
        rewrite(element(targets, m), [&](const QString& t) {
            return cutPrefixAndSuffix(t, measurement.PRAEFIX, measurement.SUFFIX);
        });
    }

    // Dates and times are rebuilt alike; an invalid pattern is reported and skips its step.
    const auto rebuild = [&](const QString& pattern,
                             const std::optional<std::array<int, 3>>& positions, int col,
                             QChar separator, const char* format) {
        // An empty pattern skips its step without a message. An invalid pattern shows a message
        // and rewrites nothing, and so does a missing column (col −1), without a message.
        if (pattern.isEmpty()) {
            return;
        }
        if (!positions) {
            ui::prompts().MsgBox(
                QStringLiteral("Es wurde für diese Konfiguration ein ungültiges ") +
                    QString::fromUtf8(format) +
                    QStringLiteral(" im Menü Elektronikvorgaben eingegeben!"),
                ui::vbOKOnly | ui::vbExclamation, editorTitle("Importieren"));
        } else if (col >= 0) {
            rewrite(col, [&](const QString& t) {
                return rebuildFromPositions(t, *positions, separator);
            });
        }
    };
    rebuild(preset.DATUM, datePositions(preset.DATUM), columns.date, QLatin1Char('.'),
            "Datumsformat");
    rebuild(preset.UHRZEIT, timePositions(preset.UHRZEIT), columns.time, QLatin1Char(':'),
            "Zeitformat");

    // This runs before the decimal step, so ",5" first becomes "0.5" and only then "0,5" in a
    // German locale.
    for (int m = 0; m < preset.count; ++m) {
        rewrite(element(targets, m), repairLeadingDecimal);
    }
    for (int m = 0; m < preset.count; ++m) {
        const int col = element(targets, m);
        // The types are looked up by grid column. Date and time columns keep their separators.
        const int type = element(columns.types, col);
        if (type != DateColumn && type != TimeColumn) {
            rewrite(col, withLocalDecimal);
        }
    }
    for (int m = 0; m < preset.count; ++m) {
        const std::optional<float>& factor = element(preset.measurements, m).FAKTOR;
        // Without a factor, or with a factor of exactly 1, the cells are not rewritten, so their
        // texts are not reformatted by CStr. For example, "2,5" with a factor of 2 gives "5".
        if (factor && *factor != 1.0f) {
            rewrite(element(targets, m), [&](const QString& t) { return timesFactor(t, *factor); });
        }
    }
}

} // namespace grid
