/*
 * Implements Format for variants and plain numbers. A pattern is read as a named pattern, a date
 * pattern or a number pattern, and the value is rendered either through decimal digits or through
 * a date serial counted in days from 1899-12-30. For numbers, splitSections picks the positive,
 * negative or zero section, parseNumberSection turns it into tokens and counts, and renderNumber
 * rounds the digits and lays them into the placeholders. For dates, splitSerial yields a calendar
 * day and seconds, and formatDate walks the pattern's letter runs. Decimal sign, date order and
 * names follow numberLocale's German or English setting.
 */
#include "platform/vb/Format.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/NumberLocale.h"

#include <QDate>
#include <QLocale>
#include <QTime>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace vb {

namespace {

// ---------------------------------------------------------------------------------------------
// Pattern text: sections, quotes and escapes

// Calls visit(i, c) for every character outside quotes and escapes.
template <class Visit> void forEachActive(QStringView pattern, Visit visit) {
    // A '"' toggles quoting, so a quoted run and its closing quote are skipped; an unclosed quote
    // hides the rest of the pattern.
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == QLatin1Char('\\')) {
            // Skips the escaped character; a trailing backslash simply ends the loop.
            ++i;
        } else {
            visit(i, c);
        }
    }
}

// Splits a pattern at the ';' that are neither quoted nor escaped.
std::vector<QStringView> splitSections(QStringView pattern) {
    // Always yields at least one section: "0;;" gives "0", "" and "", and an empty pattern gives
    // one empty section.
    std::vector<QStringView> sections;
    qsizetype start = 0;
    forEachActive(pattern, [&](qsizetype i, QChar c) {
        if (c == QLatin1Char(';')) {
            sections.push_back(pattern.mid(start, i - start));
            start = i + 1;
        }
    });
    sections.push_back(pattern.mid(start));
    return sections;
}

bool isDatePattern(QStringView pattern) {
    // A date pattern needs a date letter and no '0' or '#' outside quotes: "dd.mm.yy" is a date,
    // "0 d" is a number.
    bool placeholder = false;
    bool dateToken = false;
    forEachActive(pattern, [&](qsizetype i, QChar c) {
        switch (c.toLower().unicode()) {
        case '0':
        case '#':
            placeholder = true;
            break;
        case 'd':
        case 'm':
        case 'y':
        case 'h':
        case 'n':
        case 's':
        case 'w':
        case 'q':
        case 'c':
            dateToken = true;
            break;
        case 't':
            // A lone 't' is no date letter; only a run of five, the long time, counts.
            dateToken = dateToken || pattern.mid(i).startsWith(u"ttttt", Qt::CaseInsensitive);
            break;
        default:
            break;
        }
    });
    return dateToken && !placeholder;
}

// ---------------------------------------------------------------------------------------------
// Number patterns

struct NumberToken {
    enum Kind { Literal, Digit, Point, Percent, Exponent };
    explicit NumberToken(Kind k, QString t = {}) : kind(k), text(std::move(t)) {}
    Kind kind;
    QString text;       // Literal: the text; Exponent: the letter and the sign ("E+")
    bool zero = false;  // Digit: '0' rather than '#'
    bool whole = false; // Digit: before the decimal place
    // Exponent: the number of '0' placeholders after the sign, the least number of exponent digits
    // shown.
    int exponentDigits = 0;
};

// Placeholder counts gathered while parsing; renderNumber uses them to scale, round and place the
// digits.
struct NumberSection {
    std::vector<NumberToken> tokens;
    int wholePlaceholders = 0;
    int wholeZeros = 0;
    int fractionPlaceholders = 0;
    int percents = 0;
    bool scientific = false;
};

NumberSection parseNumberSection(QStringView text) {
    NumberSection section;
    bool afterPoint = false;
    auto literal = [&](QString piece) {
        if (!section.tokens.empty() && section.tokens.back().kind == NumberToken::Literal) {
            section.tokens.back().text += piece;
        } else {
            section.tokens.emplace_back(NumberToken::Literal, std::move(piece));
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('"')) {
            // An unclosed quote takes the rest of the section as literal text.
            const qsizetype close = text.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype end = close < 0 ? text.size() : close;
            literal(text.mid(i + 1, end - i - 1).toString());
            i = end;
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 < text.size()) {
                literal(QString(text[++i]));
            }
        } else if ((c == QLatin1Char('0') || c == QLatin1Char('#')) && !section.scientific) {
            NumberToken token(NumberToken::Digit);
            token.zero = c == QLatin1Char('0');
            token.whole = !afterPoint;
            if (token.whole) {
                ++section.wholePlaceholders;
                section.wholeZeros += token.zero ? 1 : 0;
            } else {
                ++section.fractionPlaceholders;
            }
            section.tokens.push_back(token);
        } else if (c == QLatin1Char('.') && !afterPoint && !section.scientific) {
            afterPoint = true;
            section.tokens.emplace_back(NumberToken::Point);
        } else if (c == QLatin1Char(',')) {
            // thousands grouping and scaling are not used: ignored
        } else if (c == QLatin1Char('%')) {
            ++section.percents;
            section.tokens.emplace_back(NumberToken::Percent);
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && !section.scientific &&
                   i + 2 < text.size() &&
                   (text[i + 1] == QLatin1Char('+') || text[i + 1] == QLatin1Char('-')) &&
                   (text[i + 2] == QLatin1Char('0') || text[i + 2] == QLatin1Char('#'))) {
            // In "0.00E+00" the token text is "E+" and the two '0' after it give exponentDigits 2;
            // an 'E' without a sign and a placeholder after it is a literal.
            NumberToken token(NumberToken::Exponent, text.mid(i, 2).toString());
            i += 2;
            for (; i < text.size() && (text[i] == QLatin1Char('0') || text[i] == QLatin1Char('#'));
                 ++i) {
                token.exponentDigits += text[i] == QLatin1Char('0') ? 1 : 0;
            }
            --i;
            section.scientific = true;
            section.tokens.push_back(token);
        } else {
            literal(QString(c));
        }
    }
    return section;
}

// Rounds to `keep` significant digits, half away from zero; keep <= 0 may round up to a single
// digit one place higher or down to zero.
void roundDigits(DecimalDigits& value, int keep) {
    // digits holds the significant digits, digits[0] standing at 10^exponent. Example: "1995" with
    // exponent 1 (19.95) kept to 3: the dropped '5' rounds up, the carry turns "199" into "200",
    // and the trailing zeros go, leaving "2" with exponent 1, that is 20.
    std::string& digits = value.digits;
    if (keep >= static_cast<int>(digits.size())) {
        return;
    }
    if (keep < 0) {
        digits.clear();
        return;
    }
    // Only the first dropped digit decides; the sign is kept apart, so this rounds half away from
    // zero.
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
            digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            // All kept digits were 9, or keep was 0: the carry adds a new leading digit one power
            // higher.
            digits.insert(digits.begin(), '1');
            ++value.exponent;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    // Trailing zeros are stripped, so an empty digit string stands for zero.
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
}

// The digit at 10^power of the value, '0' outside its significant digits.
char digitAt(const DecimalDigits& value, int power) {
    // For "125" with exponent 1 (12.5): power 0 gives '2', power -1 gives '5', power 2 gives '0'.
    const int index = value.exponent - power;
    return index >= 0 && index < static_cast<int>(value.digits.size())
               ? value.digits[static_cast<std::size_t>(index)]
               : '0';
}

// Lays out the magnitude of a value (its sign is the caller's business) in one section.
QString renderNumber(const NumberSection& section, DecimalDigits value) {
    value.negative = false;
    if (!value.digits.empty()) {
        // Each '%' multiplies by 100 by moving the exponent two places; zero stays zero.
        value.exponent += 2 * section.percents;
    }
    int shownExponent = 0;
    if (section.scientific) {
        // Scientific: the leading digits fill the '0' whole placeholders, at least one. For 12345
        // under "0.00E+00" the digits round to "123", the shown exponent is 4, and the mantissa
        // becomes 1.23.
        const int wholeDigits = std::max(1, section.wholeZeros);
        if (!value.digits.empty()) {
            roundDigits(value, wholeDigits + section.fractionPlaceholders);
            shownExponent = value.exponent - (wholeDigits - 1);
            value.exponent = wholeDigits - 1;
        }
    } else if (!value.digits.empty()) {
        // Keeps digits down to 10^-fractionPlaceholders. For 0.006 under "0.00" the exponent is -3
        // and keep is 0; the dropped '6' rounds up to "1" at exponent -2, giving 0.01, while 0.004
        // rounds to zero.
        roundDigits(value, value.exponent + 1 + section.fractionPlaceholders);
    }

    QString whole;
    // The whole part from its highest power down to 10^0; empty for zero and for values below 1,
    // where '0' placeholders supply the 0.
    for (int power = value.exponent; power >= 0 && !value.digits.empty(); --power) {
        whole += QLatin1Char(digitAt(value, power));
    }
    // The fraction placeholders that show their digit: all up to the last '0' placeholder or
    // the last significant digit, whichever comes later.
    int lastShown = 0;
    {
        int place = 0;
        for (const auto& token : section.tokens) {
            if (token.kind == NumberToken::Digit && !token.whole) {
                ++place;
                if (token.zero || digitAt(value, -place) != '0') {
                    // For "0.0#", 1.5 shows one decimal ("1.5") and 1.25 shows two.
                    lastShown = place;
                }
            }
        }
    }

    QString out;
    int wholeIndex = 0;
    int fractionPlace = 0;
    // If it stays false through the loop, as in a section with neither whole placeholders nor a
    // point, the whole part is never written.
    bool wholeWritten = false;
    const auto wholeCount = static_cast<int>(whole.size());
    for (const auto& token : section.tokens) {
        switch (token.kind) {
        case NumberToken::Literal:
            out += token.text;
            break;
        case NumberToken::Digit:
            if (token.whole) {
                // Placeholder k from the left stands for 10^(placeholders - 1 - k); the first
                // one takes every digit the placeholders cannot hold.
                const int power = section.wholePlaceholders - 1 - wholeIndex;
                // For "00", 1234 puts "123" in the first placeholder and "4" in the second; 5
                // gives "05" because the first '0' has no digit to hold.
                if (wholeIndex == 0 && wholeCount > power + 1) {
                    out += whole.left(wholeCount - power);
                } else if (power < wholeCount) {
                    out += whole[wholeCount - 1 - power];
                } else if (token.zero) {
                    out += QLatin1Char('0');
                }
                ++wholeIndex;
                wholeWritten = true;
            } else {
                ++fractionPlace;
                // Fraction placeholders past lastShown are left out, so trailing '#' drop trailing
                // zeros.
                if (fractionPlace <= lastShown) {
                    out += QLatin1Char(digitAt(value, -fractionPlace));
                }
            }
            break;
        case NumberToken::Point:
            if (!wholeWritten) {
                out += whole; // a pattern without whole placeholders still shows the whole part
                wholeWritten = true;
            }
            // The decimal sign comes from numberLocale, not from the pattern's '.'.
            out += numberLocale().decimal;
            break;
        case NumberToken::Percent:
            out += QLatin1Char('%');
            break;
        case NumberToken::Exponent: {
            // The letter keeps its case. A negative exponent always shows '-', a positive one
            // shows '+' only under E+, and the digits are padded with zeros to exponentDigits:
            // exponent 4 gives "E+04" under E+00 and "E4" under E-#.
            out += token.text[0];
            if (shownExponent < 0) {
                out += QLatin1Char('-');
            } else if (token.text[1] == QLatin1Char('+')) {
                out += QLatin1Char('+');
            }
            out += QStringLiteral("%1").arg(std::abs(shownExponent), token.exponentDigits, 10,
                                            QLatin1Char('0'));
            break;
        }
        }
    }
    return out;
}

QString formatNumber(double number, int precision, QStringView pattern) {
    // Infinity and NaN raise run-time error 6.
    if (!std::isfinite(number)) {
        raise(Overflow);
    }
    const DecimalDigits value = decimalDigits(number, precision);
    const auto sections = splitSections(pattern);
    const auto available = [&](std::size_t index) {
        return index < sections.size() && !sections[index].isEmpty();
    };
    if (value.digits.empty()) {
        // A zero uses the third section if it is present and non-empty, else the first, with no
        // sign.
        return renderNumber(parseNumberSection(sections[available(2) ? 2 : 0]), value);
    }
    if (value.negative) {
        if (available(1)) {
            // A negative value under its own section gets no minus sign added; the section writes
            // any sign itself.
            return renderNumber(parseNumberSection(sections[1]), value);
        }
        return QLatin1Char('-') + renderNumber(parseNumberSection(sections[0]), value);
    }
    return renderNumber(parseNumberSection(sections[0]), value);
}

// ---------------------------------------------------------------------------------------------
// Dates

// The earliest and latest serials the run-time accepts: 100-01-01 and 9999-12-31.
constexpr double firstSerial = -657434.0;
constexpr double lastSerial = 2958465.0;

struct DateParts {
    QDate date;
    qint64 timeUnits = 0; // since midnight, in 1/unitsPerDay of a day
};

// Splits a serial into its calendar day and time of day, rounded to 1/unitsPerDay of a day.
DateParts splitSerial(double serial, qint64 unitsPerDay) {
    // The check allows a day beyond each end because rounding may still move the day; the exact
    // limits are checked on the calendar date below.
    if (!std::isfinite(serial) || serial < firstSerial - 1.0 || serial > lastSerial + 1.0) {
        raise(Overflow);
    }
    // Days truncate toward zero and the time is the absolute fraction, so -1.25 means the day
    // before day 0 at 06:00: the time counts forward from that day, not backward from day 0.
    auto days = static_cast<qint64>(std::trunc(serial));
    const double fraction = std::fabs(serial - static_cast<double>(days));
    auto units = static_cast<qint64>(std::llround(fraction * static_cast<double>(unitsPerDay)));
    if (units >= unitsPerDay) {
        // Rounded up to the next midnight: one calendar day later, whatever the sign.
        units -= unitsPerDay;
        ++days;
    }
    const QDate date = QDate(1899, 12, 30).addDays(days);
    if (date < QDate(100, 1, 1) || date > QDate(9999, 12, 31)) {
        raise(Overflow);
    }
    return {date, units};
}

QLocale dateLocale() {
    return numberLocale().isGerman() ? QLocale(QLocale::German, QLocale::Germany)
                                     : QLocale(QLocale::English, QLocale::UnitedStates);
}

QString shortDate(QDate date) {
    // Fixed text patterns, not the locale's short format: day.month.year with two-digit day and
    // month in German, unpadded month/day/year otherwise.
    return date.toString(numberLocale().isGerman() ? QStringLiteral("dd.MM.yyyy")
                                                   : QStringLiteral("M/d/yyyy"));
}

QString longDate(QDate date) {
    return dateLocale().toString(date, QLocale::LongFormat);
}

QString longTime(QTime time) {
    // 24-hour clock in German, 12-hour with AM/PM otherwise.
    return numberLocale().isGerman() ? time.toString(QStringLiteral("HH:mm:ss"))
                                     : time.toString(QStringLiteral("h:mm:ss AP"));
}

// The run-time's default date text: the date alone at midnight, the time alone on day 0.
QString generalDate(double serial) {
    const DateParts parts = splitSerial(serial, 86400);
    const QTime time = QTime(0, 0).addSecs(static_cast<int>(parts.timeUnits));
    const bool dayZero = parts.date == QDate(1899, 12, 30);
    if (parts.timeUnits == 0 && !dayZero) {
        return shortDate(parts.date);
    }
    // Day 0 shows its time even at midnight: serial 0 gives "00:00:00" in German, "12:00:00 AM"
    // otherwise.
    if (dayZero) {
        return longTime(time);
    }
    return shortDate(parts.date) + QLatin1Char(' ') + longTime(time);
}

// Names from the locale, without the abbreviation dot some locales add ("Mo." -> "Mo").
QString shortName(QString name) {
    if (name.endsWith(QLatin1Char('.'))) {
        name.chop(1);
    }
    return name;
}

QString twoDigits(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// The AM/PM marker at position i of the pattern: its length, or 0 when there is none.
qsizetype ampmLength(QStringView pattern, qsizetype i) {
    const QStringView rest = pattern.mid(i);
    if (rest.startsWith(QLatin1String("am/pm"), Qt::CaseInsensitive)) {
        return 5;
    }
    if (rest.startsWith(QLatin1String("ampm"), Qt::CaseInsensitive)) {
        return 4;
    }
    if (rest.startsWith(QLatin1String("a/p"), Qt::CaseInsensitive)) {
        return 3;
    }
    return 0;
}

QString formatDate(double serial, QStringView pattern) {
    // Resolution is one second; formatDate reads the whole pattern itself, including quotes and
    // escapes.
    const DateParts parts = splitSerial(serial, 86400);
    const QDate date = parts.date;
    const QTime time = QTime(0, 0).addSecs(static_cast<int>(parts.timeUnits));
    const bool pm = time.hour() >= 12;

    bool twelveHour = false;
    // Any marker outside quotes switches the whole pattern to a 12-hour clock, including an 'h'
    // that comes before the marker.
    forEachActive(pattern, [&](qsizetype i, QChar) {
        twelveHour = twelveHour || ampmLength(pattern, i) > 0;
    });

    QString out;
    bool afterHour = false; // m and mm right after an hour are minutes
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('"')) {
            // Quoted text is copied; an unclosed quote copies the rest of the pattern.
            const qsizetype close = pattern.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype end = close < 0 ? pattern.size() : close;
            out += pattern.mid(i + 1, end - i - 1);
            i = end;
            continue;
        }
        if (c == QLatin1Char('\\')) {
            if (i + 1 < pattern.size()) {
                out += pattern[++i];
            }
            continue;
        }
        if (const qsizetype length = ampmLength(pattern, i)) {
            // "A/P" and "AM/PM" follow the case of their first letter ("a/p" gives "p", "am/pm"
            // gives "pm"); "ampm" always gives upper case.
            if (length == 3) {
                const QChar marker = pm ? QLatin1Char('P') : QLatin1Char('A');
                out += c.isUpper() ? marker : marker.toLower();
            } else {
                const QString marker = pm ? QStringLiteral("PM") : QStringLiteral("AM");
                out += length == 5 && c.isLower() ? marker.toLower() : marker;
            }
            i += length - 1;
            afterHour = false;
            continue;
        }
        const char letter = static_cast<char>(c.toLower().unicode());
        // Runs of one letter in either case count together. Each case below clamps the run, and
        // the letters past the clamp start a new run, so seven 'd' give the long date and then the
        // day number.
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == c.toLower()) {
            ++run;
        }
        bool hour = false;
        switch (letter) {
        case 'd':
            run = std::min<qsizetype>(run, 6);
            out += run == 1   ? QString::number(date.day())
                   : run == 2 ? twoDigits(date.day())
                   : run == 3
                       ? shortName(dateLocale().dayName(date.dayOfWeek(), QLocale::ShortFormat))
                   : run == 4 ? dateLocale().dayName(date.dayOfWeek(), QLocale::LongFormat)
                   : run == 5 ? shortDate(date)
                              : longDate(date);
            break;
        case 'm':
            // Minutes need a preceding hour with only literals between, as in "hh:mm"; a run of
            // three or more is a month name even there.
            if (afterHour && run <= 2) {
                out += run == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            } else {
                run = std::min<qsizetype>(run, 4);
                out += run == 1   ? QString::number(date.month())
                       : run == 2 ? twoDigits(date.month())
                       : run == 3
                           ? shortName(dateLocale().monthName(date.month(), QLocale::ShortFormat))
                           : dateLocale().monthName(date.month(), QLocale::LongFormat);
            }
            break;
        case 'y':
            // One 'y' is the day of the year, two or three give the two-digit year, and four or
            // more give the four-digit year. Three clamp to two, so "yyy" shows the two-digit year
            // followed by the day of the year.
            run = run >= 4 ? 4 : std::min<qsizetype>(run, 2);
            out += run == 1   ? QString::number(date.dayOfYear())
                   : run == 2 ? twoDigits(date.year() % 100)
                              : QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
            break;
        case 'h': {
            run = std::min<qsizetype>(run, 2);
            int shown = time.hour();
            if (twelveHour) {
                // Hours 0 and 12 show as 12, and 13 shows as 1.
                shown = shown % 12 == 0 ? 12 : shown % 12;
            }
            out += run == 1 ? QString::number(shown) : twoDigits(shown);
            hour = true;
            break;
        }
        case 'n':
            run = std::min<qsizetype>(run, 2);
            out += run == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            break;
        case 's':
            run = std::min<qsizetype>(run, 2);
            out += run == 1 ? QString::number(time.second()) : twoDigits(time.second());
            break;
        case 'w':
            if (run == 1) {
                out += QString::number(date.dayOfWeek() % 7 + 1); // 1 = Sunday
            } else {
                // Weeks start on Sunday; the week holding 1 January is week 1.
                run = 2;
                // offset is the weekday of 1 January counted from Sunday as 0. If that day is a
                // Wednesday, offset is 3, and day 5 of the year, a Sunday, lands in week (4 + 3) /
                // 7 + 1 = 2.
                const int offset = QDate(date.year(), 1, 1).dayOfWeek() % 7;
                out += QString::number((date.dayOfYear() - 1 + offset) / 7 + 1);
            }
            break;
        case 'q':
            // Only a single 'q' is consumed; "qq" shows the quarter twice.
            run = 1;
            out += QString::number((date.month() - 1) / 3 + 1);
            break;
        case 't':
            // Fewer than five 't' are copied as literal text and clear the hour context.
            if (run < 5) {
                out += pattern.mid(i, run);
                afterHour = false;
                i += run - 1;
                continue;
            }
            run = 5;
            out += longTime(time);
            break;
        case 'c':
            run = 1;
            // 'c' shows the whole serial in the general date form, whatever else the pattern
            // holds.
            out += generalDate(serial);
            break;
        case '/':
            // Each '/' is the date separator of the locale setting. continue skips the run step,
            // so each '/' is handled alone, and the hour context stays.
            out += numberLocale().isGerman() ? QLatin1Char('.') : QLatin1Char('/');
            continue;
        default:
            // Separators and other literals leave "right after an hour" standing.
            out += pattern.mid(i, run);
            i += run - 1;
            continue;
        }
        // Only an hour token leaves afterHour set; any other letter token clears it.
        afterHour = hour;
        i += run - 1;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Values

struct Number {
    // Significant digits the rendering keeps: 7 for a float, 15 otherwise.
    double value = 0.0;
    int precision = 15;
};

// The number a value stands for, or nothing for a text that is not numeric.
std::optional<Number> numberOf(const Variant& value) {
    if (const auto* single = value.get<float>()) {
        return Number{*single, 7};
    }
    if (const auto* text = value.get<QString>()) {
        // A text counts as a number only if parseNumber reads it; otherwise Format returns the
        // text unchanged.
        const auto number = parseNumber(*text);
        if (!number) {
            return std::nullopt;
        }
        return Number{*number, 15};
    }
    return Number{CDbl(value), 15};
}

enum class PatternKind { Number, Date, General };

struct NamedPattern {
    const char* name;
    PatternKind kind;
    const char* pattern;
};

// Names match case-insensitively; the ',' in "Standard" is ignored by the parser, so it renders as
// "0.00" does.
constexpr std::array namedPatterns{
    NamedPattern{"General Number", PatternKind::General, ""},
    NamedPattern{"Fixed", PatternKind::Number, "0.00"},
    NamedPattern{"Standard", PatternKind::Number, "#,##0.00"},
    NamedPattern{"Percent", PatternKind::Number, "0.00%"},
    NamedPattern{"Scientific", PatternKind::Number, "0.00E+00"},
    NamedPattern{"General Date", PatternKind::Date, "c"},
    NamedPattern{"Long Date", PatternKind::Date, "dddddd"},
    NamedPattern{"Short Date", PatternKind::Date, "ddddd"},
    NamedPattern{"Long Time", PatternKind::Date, "ttttt"},
    NamedPattern{"Short Time", PatternKind::Date, "hh:nn"},
};

} // namespace

QString Format(const Variant& value, QStringView pattern) {
    // Null gives an empty text; an empty pattern gives CStr of the value, even for a text.
    if (value.isNull()) {
        return {};
    }
    if (pattern.isEmpty()) {
        return CStr(value);
    }
    const auto number = numberOf(value);
    if (!number) {
        // numberOf gives nothing only for a text, so the value holds a QString here and is
        // returned as it is.
        return *value.get<QString>();
    }
    const auto named = std::find_if(namedPatterns.begin(), namedPatterns.end(), [&](const auto& n) {
        return pattern.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0;
    });
    // An empty value counts as 0 for a number, but is no date: it shows nothing (an empty table
    // cell under a date or text pattern stays empty).
    const bool datePattern =
        named != namedPatterns.end() ? named->kind == PatternKind::Date : isDatePattern(pattern);
    if (value.isEmpty() && datePattern) {
        return {};
    }
    if (named == namedPatterns.end()) {
        // A custom pattern goes to formatDate or formatNumber by the same test as datePattern
        // above.
        return isDatePattern(pattern) ? formatDate(number->value, pattern)
                                      : formatNumber(number->value, number->precision, pattern);
    }
    const QString namedPattern = QString::fromLatin1(named->pattern);
    switch (named->kind) {
    case PatternKind::General:
        // General Number of a float converts back to float so that CStr shows its float form.
        return number->precision == 7 ? CStr(static_cast<float>(number->value))
                                      : CStr(number->value);
    case PatternKind::Date:
        return formatDate(number->value, namedPattern);
    case PatternKind::Number:
        break;
    }
    return formatNumber(number->value, number->precision, namedPattern);
}

QString Format(double value, QStringView pattern) {
    return Format(Variant(value), pattern);
}
QString Format(float value, QStringView pattern) {
    return Format(Variant(value), pattern);
}
QString Format(std::int32_t value, QStringView pattern) {
    return Format(Variant(value), pattern);
}
QString Format(std::int16_t value, QStringView pattern) {
    return Format(Variant(value), pattern);
}

Date toDate(const QDateTime& dateTime) {
    // Negative day counts subtract the time, matching splitSerial's reading: the day before day 0
    // at 06:00 gives -1.25.
    const qint64 days = QDate(1899, 12, 30).daysTo(dateTime.date());
    const double fraction = dateTime.time().msecsSinceStartOfDay() / 86400000.0;
    return Date{days < 0 ? static_cast<double>(days) - fraction
                         : static_cast<double>(days) + fraction};
}

QDateTime toDateTime(Date date) {
    // Counts milliseconds per day, so the time keeps millisecond resolution; splitSerial's
    // rounding and range checks still apply and raise run-time error 6 out of range.
    const DateParts parts = splitSerial(date.serial, 86400000);
    return QDateTime(parts.date,
                     QTime::fromMSecsSinceStartOfDay(static_cast<int>(parts.timeUnits)));
}

} // namespace vb
