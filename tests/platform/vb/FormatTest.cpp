#include "platform/vb/Format.h"

#include "Locales.h"
#include "platform/vb/Conversions.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

using vb::Variant;
using vbtest::english;
using vbtest::german;
using vbtest::text;

struct NumberCase {
    Variant value;
    const char* pattern;
    const char* expected; // English; the German text has ',' for every '.'
};

// Runs each case under both locales.
void expectNumbers(std::initializer_list<NumberCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "pattern " << c.pattern << ", value " << vb::CStr(c.value).toStdString());
        const QString expected = text(c.expected);
        {
            vb::ScopedNumberLocale guard(english);
            EXPECT_EQ(vb::Format(c.value, text(c.pattern)), expected);
        }
        vb::ScopedNumberLocale guard(german);
        EXPECT_EQ(vb::Format(c.value, text(c.pattern)), QString(expected).replace('.', ','));
    }
}

TEST(Format, fixed_patterns_round_half_away_from_zero_at_the_last_shown_digit) {
    expectNumbers({
        {Variant(0.0), "#0", "0"},
        {Variant(12345.0), "#0", "12345"},
        {Variant(2.5), "#0", "3"},
        {Variant(-2.5), "#0", "-3"},
        {Variant(0.05), "#0.0", "0.1"},
        {Variant(1.25), "#0.0", "1.3"},
        {Variant(0.285), "#0.00", "0.29"}, // binary value lies just below 0.285
        {Variant(1.005), "#0.00", "1.01"},
        {Variant(0.0), "#0.00", "0.00"},
        {Variant(1e10), "#0.00", "10000000000.00"},
        {Variant(2.0005), "#0.000", "2.001"},
        {Variant(-123456.7891), "#0.000", "-123456.789"},
        {Variant(1.5), "#0.00#", "1.50"},
        {Variant(1.2345), "#0.00#", "1.235"},
        {Variant(1.0), "#0.0##", "1.0"},
        {Variant(1.25), "#0.0##", "1.25"},
        {Variant(0.1235), "#0.0##", "0.124"},
        {Variant(3.14159265), "#0.000##", "3.14159"},
        {Variant(2.5), "#0.000##", "2.500"},
        {Variant(0.0), "###0", "0"},
        {Variant(12345.5), "###0", "12346"},
        {Variant(0.05), "###0.0", "0.1"},
        {Variant(1234.56), "###0.0", "1234.6"},
        {Variant(99999.5), "####0", "100000"},
        {Variant(0.5), "0", "1"},
        {Variant(0.49), "0", "0"},
        {Variant(-3.5), "0", "-4"},
        {Variant(1e20), "0", "100000000000000000000"},
        {Variant(123456789012345678.0), "0", "123456789012346000"}, // 15 digits of a Double
        {Variant(0.125), "0.00", "0.13"},
        {Variant(1234.5675), "0.000", "1234.568"},
        {Variant(std::int16_t{-42}), "0.0", "-42.0"},
        {Variant(std::int32_t{123456}), "0.00", "123456.00"},
    });
}

TEST(Format, a_single_is_rounded_from_its_seven_significant_digits) {
    // 2.675f is 2.67499995..., which a Single shows as 2.675000 and a Double as 2.67499995...
    expectNumbers({
        {Variant(2.675f), "0.00", "2.68"},
        {Variant(static_cast<double>(2.675f)), "0.00", "2.67"},
        {Variant(0.285f), "#0.00", "0.29"},
        {Variant(1.0f / 3.0f), "0.000000000", "0.333333300"},
        {Variant(16777215.0f), "0", "16777220"},
    });
}

TEST(Format, negative_values_and_sections) {
    expectNumbers({
        {Variant(-0.001), "0.00", "-0.00"}, // rounds to zero but keeps its sign
        {Variant(-0.0001), "#0.0##", "-0.0"},
        {Variant(-0.0), "0.00", "0.00"},
        {Variant(-1.5), "0.00;(0.00)", "(1.50)"},
        {Variant(-0.001), "0.00;(0.00)", "(0.00)"},
        {Variant(1.5), "0.00;(0.00)", "1.50"},
        {Variant(0.0), "0.00;(0.00);\\n\\i\\l", "nil"},
        {Variant(0.001), "0.00;(0.00);\\n\\i\\l", "0.00"}, // chosen before rounding
        {Variant(0.0), "0.00;(0.00)", "0.00"},
        {Variant(-3.0), "0;;", "-3"}, // empty sections fall back to the first
        {Variant(0.0), "0;;", "0"},
    });
}

TEST(Format, scientific_patterns) {
    expectNumbers({
        {Variant(12345.0), "0.00E+0", "1.23E+4"},
        {Variant(-12345.0), "0.00E+0", "-1.23E+4"},
        {Variant(0.000123456), "0.00E+0", "1.23E-4"},
        {Variant(0.0), "0.00E+0", "0.00E+0"},
        {Variant(9.995), "0.00E+0", "1.00E+1"}, // carry into the exponent
        {Variant(1e100), "0.00E+0", "1.00E+100"},
        {Variant(12345.0), "0.00E+00", "1.23E+04"},
        {Variant(12345.0), "0.0E-0", "1.2E4"},
        {Variant(0.00012), "0.0e-00", "1.2e-04"},
        {Variant(12345.0), "00.0E+0", "12.3E+3"},
        {Variant(1.5), "#0.0##E+0", "1.5E+0"},
    });
}

TEST(Format, placeholders_literals_and_escapes) {
    expectNumbers({
        {Variant(0.5), "#.00", ".50"},
        {Variant(0.0), "#.##", "."},
        {Variant(0.0), "#", ""},
        {Variant(1.5), "0.00 \\m", "1.50 m"},
        {Variant(1.5), "0.00 m", "1.50 m"}, // letters beside placeholders are literal
        {Variant(1.5), "0.0 \"kN/m\"", "1.5 kN/m"},
        {Variant(-1.5), "\\<0.0\\>", "-<1.5>"},
        {Variant(0.125), "0.0%", "12.5%"},
        {Variant(1234567.891), "#,##0.00", "1234567.89"}, // no grouping
        {Variant(12345.0), "00-00", "123-45"},
        {Variant(1.5), "Fixed", "1.50"},
        {Variant(0.5), "percent", "50.00%"},
        {Variant(12345.0), "Scientific", "1.23E+04"},
    });
}

TEST(Format, values_of_every_kind) {
    struct Case {
        Variant value;
        const char* pattern;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {Variant::null(), "0.00", "", ""},
        {Variant(), "0.00", "0.00", "0,00"},
        {Variant(), "", "", ""},
        // An empty value under a pattern that is no number pattern shows nothing.
        {Variant(), "SYMBOL", "", ""},
        {Variant(), "Short Date", "", ""},
        {Variant(true), "0", "-1", "-1"},
        {Variant(true), "", "True", "Wahr"},
        {Variant("abc"), "0.00", "abc", "abc"},
        {Variant("12.5"), "0.00", "12.50", "12.5"}, // German: not a number, so unchanged
        {Variant("12,5"), "0.00", "12,5", "12,50"},
        {Variant(" -2,5 "), "0", " -2,5 ", "-3"},
        {Variant(1.5), "", "1.5", "1,5"},
        {Variant(1.0f / 3.0f), "", "0.3333333", "0,3333333"},
        {Variant(1.0 / 3.0), "General Number", "0.333333333333333", "0,333333333333333"},
        {Variant(vb::Date{45000.5}), "0.0", "45000.5", "45000,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << ", english " << c.english);
        {
            vb::ScopedNumberLocale guard(english);
            EXPECT_EQ(vb::Format(c.value, text(c.pattern)), text(c.english));
        }
        vb::ScopedNumberLocale guard(german);
        EXPECT_EQ(vb::Format(c.value, text(c.pattern)), text(c.german));
    }
}

TEST(Format, numbers_that_cannot_be_shown_raise_overflow) {
    EXPECT_EQ(errorOf([] { vb::Format(std::numeric_limits<double>::infinity(), u"0.00"); }),
              vb::Overflow);
    EXPECT_EQ(errorOf([] { vb::Format(std::numeric_limits<double>::quiet_NaN(), u"0"); }),
              vb::Overflow);
    EXPECT_EQ(errorOf([] { vb::Format(1e10, u"dd.mm.yyyy"); }), vb::Overflow);
}

TEST(Format, date_and_time_patterns) {
    const vb::Date afternoon = vb::toDate(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    const vb::Date morning = vb::toDate(QDateTime(QDate(2024, 11, 28), QTime(0, 5, 0)));
    struct Case {
        Variant value;
        const char* pattern;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {Variant(afternoon), "hh:mm", "14:07", "14:07"}, // mm after hh: minutes
        {Variant(afternoon), "hh:mm:ss", "14:07:09", "14:07:09"},
        {Variant(afternoon), "HH:MM", "14:07", "14:07"},
        {Variant(afternoon), "dd.mm.yyyy", "05.03.2024", "05.03.2024"},
        {Variant(afternoon), "d/m/yy", "5/3/24", "5.3.24"},
        {Variant(afternoon), "Short Date", "3/5/2024", "05.03.2024"},
        {Variant(afternoon), "Long Time", "2:07:09 PM", "14:07:09"},
        {Variant(afternoon), "Short Time", "14:07", "14:07"},
        {Variant(afternoon), "h:nn am/pm", "2:07 pm", "2:07 pm"},
        {Variant(afternoon), "dd.mm.yyyy \\u\\m hh:nn", "05.03.2024 um 14:07",
         "05.03.2024 um 14:07"},
        {Variant(afternoon), "", "3/5/2024 2:07:09 PM", "05.03.2024 14:07:09"},
        {Variant(morning), "hh:mm A/P", "12:05 A", "12:05 A"},
        {Variant(morning), "hh:mm", "00:05", "00:05"},
        {Variant(morning), "Short Date", "11/28/2024", "28.11.2024"},
        {Variant(45000.75), "dd.mm.yyyy hh:mm", "15.03.2023 18:00", "15.03.2023 18:00"},
        {Variant(45000.0), "General Date", "3/15/2023", "15.03.2023"},
        {Variant(0.75), "General Date", "6:00:00 PM", "18:00:00"},
        {Variant(-1.25), "dd.mm.yyyy hh:mm", "29.12.1899 06:00", "29.12.1899 06:00"},
        {Variant(), "dd.mm.yyyy hh:mm", "", ""}, // an empty value is no date
        {Variant(45000.99999), "hh:mm:ss", "23:59:59", "23:59:59"},
        {Variant(45000.999999), "dd.mm.yyyy hh:mm:ss", "16.03.2023 00:00:00",
         "16.03.2023 00:00:00"},
        {Variant("45000,5"), "hh:mm", "45000,5", "12:00"},
        {Variant("gestern"), "dd.mm.yyyy", "gestern", "gestern"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << ", english " << c.english);
        {
            vb::ScopedNumberLocale guard(english);
            EXPECT_EQ(vb::Format(c.value, text(c.pattern)), text(c.english));
        }
        vb::ScopedNumberLocale guard(german);
        EXPECT_EQ(vb::Format(c.value, text(c.pattern)), text(c.german));
    }
}

TEST(Format, date_serials_convert_to_wall_clock_time_and_back) {
    struct Case {
        QDateTime dateTime;
        double serial;
    };
    const Case cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},
        {QDateTime(QDate(2024, 7, 1), QTime(12, 0)), 45474.5}, // summer time in many zones
        {QDateTime(QDate(2024, 1, 1), QTime(6, 0)), 45292.25},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serial);
        EXPECT_DOUBLE_EQ(vb::toDate(c.dateTime).serial, c.serial);
        EXPECT_EQ(vb::toDateTime(vb::Date{c.serial}), c.dateTime);
    }
}

} // namespace
