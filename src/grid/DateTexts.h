#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace grid {

// Dates and times typed into grid cells, read in the user's locale: a date, a time of day, or a
// date followed by blanks and a time.
//   Dates: day.month.year in German, month/day/year in the other languages (the order in which
//   Format writes the short date); the parts separated by '.', '/' or '-', the same separator
//   twice. A first part of three or four digits is the year (2024-03-01). Two-digit years 00 to
//   29 are 2000 to 2029, 30 to 99 are 1930 to 1999; years run from 100 to 9999.
//   Times: h:mm or h:mm:ss from 0:00 to 23:59:59, or with AM/PM (also A/P, any case) from 1 to
//   12 o'clock.
struct Moment {
    std::optional<std::int32_t> day;    // days from 30.12.1899, when the text has a date
    std::optional<std::int32_t> second; // seconds from midnight, when the text has a time
};
std::optional<Moment> readMoment(QStringView text);

// Whether the text is a date, a time of day or both.
bool isDate(QStringView text);

// The seconds from midnight of the time in the text; 0 when it holds no time.
std::int32_t secondOfDay(QStringView text);

// The time from a start to an end moment, each given as a date text and a time text:
//   - both dates valid and both times valid: the seconds between them;
//   - both dates valid, the times not both: the calendar days between the dates;
//   - the dates not both valid, both times valid: the seconds from the start to the end time
//     (negative when the end is earlier);
//   - otherwise nothing (0).
// A text that is valid as a date but holds only a time counts as the day 30.12.1899; one that
// holds only a date counts as midnight.
struct TimeDifference {
    enum Kind { None, Seconds, Days };
    Kind kind = None;
    double value = 0.0;
};
TimeDifference timeDifference(QStringView startDate, QStringView startTime, QStringView endDate,
                              QStringView endTime);

// The elapsed time as the grid editor hands it on: the value of timeDifference() as a Single.
float ZEITDIFFERENZ(QStringView startDate, QStringView startTime, QStringView endDate,
                    QStringView endTime);

} // namespace grid
