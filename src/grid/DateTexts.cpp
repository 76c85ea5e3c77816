/*
 * Reads cell texts as a day count from 30.12.1899 and/or seconds from midnight, and measures the
 * span between two such moments. readMoment first tries a bare time, then a bare date, then a date
 * and a time split at the first blank. readDate and readTime each match one anchored pattern and
 * check the ranges before they return. timeDifference parses all four texts through readMoment and
 * chooses seconds or days by which of them parsed; ZEITDIFFERENZ narrows that value to a float.
 * The order of day and month follows the number locale's language, which is read anew on each
 * call.
 */
#include "grid/DateTexts.h"

#include "platform/vb/NumberLocale.h"

#include <QDate>
#include <QRegularExpression>

namespace grid {

namespace {

constexpr std::int32_t secondsPerDay = 24 * 60 * 60;

// Day, month and year in the order the locale writes them.
bool dayFirst() {
    // Only the language "de" puts the day first; every other language reads month/day/year.
    return vb::numberLocale().language == QLatin1String("de");
}

std::optional<std::int32_t> readDate(QStringView text) {
    // Compiled once and shared by all calls. The backreference \2 makes both separators equal, so
    // "1.2-2024" does not match.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{1,4})([./-])(\d{1,2})\2(\d{1,4})$)"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    const QStringView first = m.capturedView(1);
    const int a = first.toInt();
    const int b = m.capturedView(3).toInt();
    const QStringView last = m.capturedView(4);
    int year = 0;
    int month = 0;
    int day = 0;
    // A first part of three or four digits means year-month-day: "2024-03-01" gives year 2024,
    // month 3, day 1. The last part must then be the day, so a last part of three or more digits
    // is refused.
    if (first.size() >= 3) {
        if (last.size() > 2) {
            return std::nullopt;
        }
        year = a;
        month = b;
        day = last.toInt();
    } else {
        // Here the last part is the year. A three-digit year is refused, and one or two digits are
        // widened: "05" becomes 2005 and "45" becomes 1945.
        if (last.size() == 3) {
            return std::nullopt;
        }
        year = last.toInt();
        if (last.size() <= 2) {
            year += year < 30 ? 2000 : 1900;
        }
        day = dayFirst() ? a : b;
        month = dayFirst() ? b : a;
    }
    // Catches years such as a four-digit "0050" or a leading "099", which parse to less than 100.
    if (year < 100 || year > 9999) {
        return std::nullopt;
    }
    // QDate rejects impossible days such as 31 February.
    const QDate date(year, month, day);
    if (!date.isValid()) {
        return std::nullopt;
    }
    // Counts from 30.12.1899, so 31.12.1899 is 1 and 1.1.1900 is 2.
    return static_cast<std::int32_t>(QDate(1899, 12, 30).daysTo(date));
}

std::optional<std::int32_t> readTime(QStringView text) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?(?:\s*([AaPp])[Mm]?)?$)"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    int hour = m.capturedView(1).toInt();
    const int minute = m.capturedView(2).toInt();
    const int second = m.hasCaptured(3) ? m.capturedView(3).toInt() : 0;
    if (minute > 59 || second > 59) {
        return std::nullopt;
    }
    if (m.hasCaptured(4)) {
        if (hour < 1 || hour > 12) {
            return std::nullopt;
        }
        const bool pm = m.capturedView(4).compare(QLatin1String("p"), Qt::CaseInsensitive) == 0;
        // Moves to the 24-hour clock: "12:15 AM" gives 0:15, "12:15 PM" gives 12:15 (12 % 12 +
        // 12), and "1:00 p" gives 13:00.
        hour = hour % 12 + (pm ? 12 : 0);
    } else if (hour > 23) {
        return std::nullopt;
    }
    // Ranges from 0 to 86399.
    return hour * 3600 + minute * 60 + second;
}

} // namespace

std::optional<Moment> readMoment(QStringView text) {
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    // A bare time and a bare date cannot both match, because their separators differ.
    if (const auto time = readTime(trimmed)) {
        return Moment{std::nullopt, time};
    }
    if (const auto date = readDate(trimmed)) {
        return Moment{date, std::nullopt};
    }
    // A date and a time, separated by blanks.
    const qsizetype blank = trimmed.indexOf(QLatin1Char(' '));
    // Only a space splits the parts, not a tab. Extra blanks before the time are removed by the
    // trim below.
    if (blank < 0) {
        return std::nullopt;
    }
    const auto date = readDate(trimmed.left(blank));
    const auto time = readTime(trimmed.mid(blank).trimmed());
    if (!date || !time) {
        return std::nullopt;
    }
    return Moment{date, time};
}

bool isDate(QStringView text) {
    // This is also true for a text that holds only a time.
    return readMoment(text).has_value();
}

std::int32_t secondOfDay(QStringView text) {
    const auto moment = readMoment(text);
    // Gives 0 both when the text does not parse and when it holds only a date.
    return moment ? moment->second.value_or(0) : 0;
}

TimeDifference timeDifference(QStringView startDate, QStringView startTime, QStringView endDate,
                              QStringView endTime) {
    // Each text is parsed on its own. A date text that holds only a time has no day and counts as
    // 0, which is 30.12.1899. A time text that holds only a date counts as a valid time with
    // second 0.
    const auto d1 = readMoment(startDate);
    const auto d2 = readMoment(endDate);
    const auto t1 = readMoment(startTime);
    const auto t2 = readMoment(endTime);
    const bool times = t1 && t2;
    if (d1 && d2) {
        const double days = double(d2->day.value_or(0)) - double(d1->day.value_or(0));
        if (times) {
            // For example, "2024-03-01" at 22:00 to "2024-03-02" at 01:30: 1 × 86400 + 5400 −
            // 79200 = 12600 seconds.
            return {TimeDifference::Seconds,
                    days * secondsPerDay + secondOfDay(endTime) - secondOfDay(startTime)};
        }
        return {TimeDifference::Days, days};
    }
    if (times) {
        // Without two dates the result can be negative: 22:00 to 01:30 gives 5400 − 79200 =
        // −73800.
        return {TimeDifference::Seconds, double(secondOfDay(endTime)) - secondOfDay(startTime)};
    }
    // Kind None with value 0.
    return {};
}

float ZEITDIFFERENZ(QStringView startDate, QStringView startTime, QStringView endDate,
                    QStringView endTime) {
    return static_cast<float>(timeDifference(startDate, startTime, endDate, endTime).value);
}

} // namespace grid
