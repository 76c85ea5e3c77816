// The check of a typed value before it goes into a cell, in English and German locales.
#include "grid/CellCheck.h"

#include "EditorFixture.h"

#include <limits>

using namespace gridtest;

namespace {

// The expected messages must match checkCell's text word for word, spelling included. notANumber
// answers both text that does not parse and a number beyond a float's range.
const QString notANumber = QStringLiteral("Eingegeber Wert ist kein gültiges Zahlenformat!");
// checkCell gives this message when the date flag is set and the value reads as neither a date nor
// a time, a plain number such as "12.5" included.
const QString notADate =
    QStringLiteral("Eingegeber Wert ist kein gültiges Datums- oder Zeitformat!");
// A value only reaches the whole-number check after it passes the limits. With limits -5..5 and
// the whole flag, "7.5" reports the limits and "-2.5" reports this.
const QString notWhole = QStringLiteral("Eingegeber Wert ist keine ganze Zahl!");

// Joins the fixed heading to the limits text. Callers write the limits as the current locale
// prints them, so 0.5 appears as "0.5" in English and "0,5" in German.
QString outOfLimits(const char* limits) {
    return QStringLiteral("Zahlenwert außerhalb der vorgegeben Schranken:\n") +
           QString::fromUtf8(limits);
}

// One table row: the value and the arguments handed to checkCell, the message it must return, and
// optionally the value it must leave in its argument.
struct Case {
    const char* name;
    QString value;
    float lower;
    float upper;
    bool whole;
    bool date;
    std::optional<QString> message; // nothing: accepted
    // The default is a null QString, which run() reads as "don't compare". A literal "" is empty
    // but not null, so the blank cases still check that the trimmed result is empty.
    QString checked = {};           // the value after the check, when it matters
};

// checkCell takes the value by reference and can rewrite it, for example by trimming blanks. run
// therefore checks a copy and compares that copy only when the case gives an expected value.
void run(const Case& c) {
    SCOPED_TRACE(c.name);
    QString value = c.value;
    EXPECT_EQ(grid::checkCell(value, c.lower, c.upper, c.whole, c.date), c.message);
    if (!c.checked.isNull()) {
        EXPECT_EQ(value, c.checked);
    }
}

// With -noUpper..noUpper as the limits, only the float range decides: "3.4E38" still fits a float
// and passes, while "1E39" does not and is refused as no number at all.
constexpr float noUpper = std::numeric_limits<float>::max();

TEST(CellCheck, numbers_within_inclusive_limits_and_whole_numbers) {
    // The locale object keeps English number rules for the length of the test: the decimal
    // character is '.' and the limits print with points.
    const vb::ScopedNumberLocale locale(english);
    const Case cases[] = {
        {"blanks around", " 12 ", 0, 100, false, false, std::nullopt, "12"},
        {"empty", "", 0, 100, false, false, std::nullopt, ""},
        {"blanks only", "   ", 0, 100, false, false, std::nullopt, ""},
        {"upper limit itself", "10", 1, 10, false, false, std::nullopt},
        {"lower limit itself", "1", 1, 10, false, false, std::nullopt},
        {"just beyond", "10.5", 1, 10, false, false, outOfLimits("Minimum: 1, Maximum: 10")},
        {"limits written as Singles", "-1", 0.5f, 2.25f, false, false,
         outOfLimits("Minimum: 0.5, Maximum: 2.25")},
        {"not whole", "-2.5", -5, 5, true, false, notWhole},
        {"whole", "3", -5, 5, true, false, std::nullopt},
        {"the limits come first", "7.5", -5, 5, true, false,
         outOfLimits("Minimum: -5, Maximum: 5")},
        {"letters", "abc", 0, 100, false, false, notANumber},
        {"beyond a Single", "1E39", -noUpper, noUpper, false, false, notANumber},
        {"a Single's largest", "3.4E38", -noUpper, noUpper, false, false, std::nullopt},
        {"date flag with letters", "abc", 0, 0, false, true, notADate},
        {"date flag with a time", "12:30", 0, 0, false, true, std::nullopt},
        {"date flag with a date", "3/31/2024", 0, 0, false, true, std::nullopt},
        {"date flag with a number", "12.5", 0, 0, false, true, notADate},
    };
    for (const Case& c : cases) {
        run(c);
    }
}

TEST(CellCheck, follows_the_decimal_character_of_the_locale) {
    // With German rules the comma is the decimal character and a point is neither decimal nor
    // grouping, so "2.5" fails. Dates read day first, so "1.13.2024" fails on month 13.
    const vb::ScopedNumberLocale locale(german);
    const Case cases[] = {
        {"comma decimal", "2,5", 0, 10, false, false, std::nullopt},
        {"a point is no decimal and no grouping", "2.5", 0, 10, false, false, notANumber},
        {"limits in the locale", "20", 0.5f, 10, false, false,
         outOfLimits("Minimum: 0,5, Maximum: 10")},
        {"German date", "31.3.2024", 0, 0, false, true, std::nullopt},
        {"German date and time", "31.03.2024 08:15:30", 0, 0, false, true, std::nullopt},
        {"month beyond 12", "1.13.2024", 0, 0, false, true, notADate},
    };
    for (const Case& c : cases) {
        run(c);
    }
}

} // namespace
