#include "platform/vb/Conversions.h"

#include "Locales.h"
#include "platform/vb/Variant.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

using vb::Variant;
using vbtest::english;
using vbtest::german;
using vbtest::text;

TEST(CStr, singles_show_seven_and_doubles_fifteen_significant_digits) {
    struct Case {
        Variant value;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {Variant(12.5f), "12.5", "12,5"},
        {Variant(0.1f), "0.1", "0,1"},
        {Variant(1.0f / 3.0f), "0.3333333", "0,3333333"},
        {Variant(-2.5f), "-2.5", "-2,5"},
        {Variant(0.0f), "0", "0"},
        {Variant(1000000.0f), "1000000", "1000000"},
        {Variant(9999999.0f), "9999999", "9999999"},
        {Variant(12345678.0f), "1.234568E+07", "1,234568E+07"},
        {Variant(0.0001f), "0.0001", "0,0001"},
        {Variant(0.00001f), "1E-05", "1E-05"},
        {Variant(-1.5e-7f), "-1.5E-07", "-1,5E-07"},
        {Variant(1.0 / 3.0), "0.333333333333333", "0,333333333333333"},
        {Variant(0.1 + 0.2), "0.3", "0,3"},
        {Variant(static_cast<double>(0.1f)), "0.100000001490116", "0,100000001490116"},
        {Variant(1e14), "100000000000000", "100000000000000"},
        {Variant(1e15), "1E+15", "1E+15"},
        {Variant(123456789012345678.0), "1.23456789012346E+17", "1,23456789012346E+17"},
        {Variant(0.0001), "0.0001", "0,0001"},
        {Variant(0.00001234), "1.234E-05", "1,234E-05"},
        {Variant(1e100), "1E+100", "1E+100"},
        {Variant(-0.0), "0", "0"},
        {Variant(std::int16_t{-32768}), "-32768", "-32768"},
        {Variant(std::int32_t{2147483647}), "2147483647", "2147483647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        {
            vb::ScopedNumberLocale guard(english);
            EXPECT_EQ(vb::CStr(c.value), text(c.english));
        }
        vb::ScopedNumberLocale guard(german);
        EXPECT_EQ(vb::CStr(c.value), text(c.german));
    }
    EXPECT_EQ(errorOf([] { vb::CStr(std::numeric_limits<double>::infinity()); }), vb::Overflow);
}

TEST(CStr, round_trip_text_gives_a_single_its_digits_to_read_back_the_same) {
    vb::ScopedNumberLocale guard(german);
    // Near 20 a Single is finer than seven digits: most values read back a few bits off.
    float radius = 19.6f;
    while (vb::CSng(Variant(vb::CStr(radius))) == radius) {
        radius = std::nextafter(radius, 20.0f);
    }
    EXPECT_EQ(vb::CSng(Variant(vb::roundTripText(Variant(radius)))), radius);
    // Typed values keep their short text; other types are CStr.
    EXPECT_EQ(vb::roundTripText(Variant(0.1f)), "0,1");
    EXPECT_EQ(vb::roundTripText(Variant(12.5f)), "12,5");
    EXPECT_EQ(vb::roundTripText(Variant(1.0 / 3.0)), "0,333333333333333");
    EXPECT_EQ(vb::roundTripText(Variant(std::int16_t{7})), "7");
    for (float f : {1.0f / 3.0f, 19.64689f, 1e-7f, 3.4e38f, -123456.78f}) {
        EXPECT_EQ(vb::CSng(Variant(vb::roundTripText(Variant(f)))), f) << f;
    }
}

TEST(Rounding, whole_numbers_round_half_to_even_int_floors_and_fix_truncates) {
    struct Case {
        const char* name;
        std::function<double(double)> function;
        double input;
        double expected;
    };
    const auto cint = [](double v) { return static_cast<double>(vb::CInt(v)); };
    const auto clng = [](double v) { return static_cast<double>(vb::CLng(v)); };
    const auto round0 = [](double v) { return vb::Round(v); };
    const auto round2 = [](double v) { return vb::Round(v, 2); };
    const Case cases[] = {
        {"CInt", cint, 2.5, 2},
        {"CInt", cint, 3.5, 4},
        {"CInt", cint, -2.5, -2},
        {"CInt", cint, -3.5, -4},
        {"CInt", cint, 0.5, 0},
        {"CInt", cint, 2.4999, 2},
        {"CInt", cint, -2.6, -3},
        {"CLng", clng, 100000.5, 100000},
        {"CLng", clng, 100001.5, 100002},
        {"CLng", clng, -0.5, 0},
        {"Round", round0, 2.5, 2},
        {"Round", round0, 3.5, 4},
        {"Round", round0, -2.5, -2},
        {"Round", round2, 0.125, 0.12},
        {"Round", round2, 0.135, 0.14},
        // 2.675 is stored a little below, but 2.675 * 100 is exactly 267.5 in double
        // arithmetic, which goes to the even 268.
        {"Round", round2, 2.675, 2.68},
        // 0.285 * 100 stays below 28.5, so Round gives 0.28 where Format shows "0.29".
        {"Round", round2, 0.285, 0.28},
        {"Int", vb::Int, -2.5, -3},
        {"Int", vb::Int, 2.5, 2},
        {"Int", vb::Int, -0.1, -1},
        {"Fix", vb::Fix, -2.5, -2},
        {"Fix", vb::Fix, 2.7, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << "(" << c.input << ")");
        EXPECT_DOUBLE_EQ(c.function(c.input), c.expected);
    }
    EXPECT_EQ(errorOf([] { vb::Round(1.5, -1); }), vb::InvalidProcedureCall);
}

TEST(Rounding, whole_number_conversions_overflow_after_rounding) {
    struct Case {
        const char* name;
        std::function<double()> convert;
        double expected; // ignored when an error is expected
        int error;
    };
    const Case cases[] = {
        {"CInt(32767.4)", [] { return vb::CInt(32767.4); }, 32767, 0},
        {"CInt(32767.5)", [] { return vb::CInt(32767.5); }, 0, vb::Overflow},
        {"CInt(-32768.5)", [] { return vb::CInt(-32768.5); }, -32768, 0},
        {"CInt(-32768.6)", [] { return vb::CInt(-32768.6); }, 0, vb::Overflow},
        {"CInt(NaN)", [] { return vb::CInt(std::nan("")); }, 0, vb::Overflow},
        {"CInt(\"40000\")", [] { return vb::CInt(Variant("40000")); }, 0, vb::Overflow},
        {"CLng(2147483647.5)", [] { return vb::CLng(2147483647.5); }, 0, vb::Overflow},
        {"CLng(-2147483648.5)", [] { return vb::CLng(-2147483648.5); }, -2147483648.0, 0},
        {"CSng(1e39)", [] { return vb::CSng(1e39); }, 0, vb::Overflow},
        {"CSng(\"-1e39\")", [] { return vb::CSng(Variant("-1e39")); }, 0, vb::Overflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double result = 0.0;
        EXPECT_EQ(errorOf([&] { result = c.convert(); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(result, c.expected);
        }
    }
}

TEST(Val, reads_the_leading_number_with_a_point_whatever_the_locale) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"12,5", 12},   {"12.5", 12.5}, {" 1 2.5e1x", 125}, {"&HFF", 255},
        {"&hFFFF", -1}, {"&O17", 15},   {"&H", 0},          {"", 0},
        {"-.5", -0.5},  {"+3", 3},      {"1.2.3", 1.2},     {"1e", 1},
        {"2D2", 200},   {"abc", 0},     {"\t-\n4", -4},     {".", 0},
        {"1e-400", 0},  {"007", 7},
    };
    for (const bool localeIsGerman : {false, true}) {
        vb::ScopedNumberLocale guard(localeIsGerman ? german : english);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << '"' << c.text << "\" german " << localeIsGerman);
            EXPECT_DOUBLE_EQ(vb::Val(text(c.text)), c.expected);
        }
    }
    EXPECT_EQ(errorOf([] { vb::Val(u"1e400"); }), vb::Overflow);
}

TEST(Trim, removes_blanks_at_both_ends_and_keeps_other_white_space) {
    EXPECT_EQ(vb::Trim(QStringLiteral("  12 ")), QStringLiteral("12"));
    EXPECT_EQ(vb::Trim(QStringLiteral("\t1 2\n ")), QStringLiteral("\t1 2\n"));
    EXPECT_EQ(vb::Trim(QStringLiteral("   ")), QString());
}

TEST(IsNumeric, follows_the_locale_decimal_character) {
    struct Case {
        Variant value;
        bool german;
        bool english;
    };
    const Case cases[] = {
        {Variant("12,5"), true, false},
        {Variant("12.5"), false, true}, // no thousands separators: refused, not read as 125
        {Variant(" -1,5E+2 "), true, false},
        {Variant("1e3"), true, true},
        {Variant("1d3"), true, true},
        {Variant(""), false, false},
        {Variant("   "), false, false},
        {Variant("1e"), false, false},
        {Variant("1,5,"), false, false},
        {Variant("abc"), false, false},
        {Variant(), true, true},
        {Variant::null(), false, false},
        {Variant(true), true, true},
        {Variant(2.5f), true, true},
        {Variant(vb::Date{45000.0}), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cases);
        {
            vb::ScopedNumberLocale guard(german);
            EXPECT_EQ(vb::IsNumeric(c.value), c.german);
        }
        vb::ScopedNumberLocale guard(english);
        EXPECT_EQ(vb::IsNumeric(c.value), c.english);
    }
}

TEST(Conversions, text_to_number_uses_the_locale) {
    vb::ScopedNumberLocale guard(german);
    EXPECT_DOUBLE_EQ(vb::CDbl(Variant(" -1,5E+2 ")), -150.0);
    EXPECT_EQ(vb::CSng(Variant("0,1")), 0.1f);
    EXPECT_EQ(vb::CInt(Variant("2,5")), 2);
    EXPECT_EQ(vb::CDbl(Variant("1e-400")), 0.0); // underflow is zero, not an overflow
    EXPECT_EQ(errorOf([] { vb::CDbl(Variant("1e400")); }), vb::Overflow);
    EXPECT_EQ(errorOf([] { vb::CDbl(Variant("12.5")); }), vb::TypeMismatch);
    EXPECT_EQ(errorOf([] { vb::CLng(Variant("")); }), vb::TypeMismatch);
    EXPECT_EQ(vb::parseNumber(u"12.5", QLatin1Char('.')), 12.5);
}

TEST(Conversions, empty_null_and_boolean) {
    EXPECT_EQ(vb::CDbl(Variant()), 0.0);
    EXPECT_EQ(vb::CSng(Variant()), 0.0f);
    EXPECT_EQ(vb::CInt(Variant()), 0);
    EXPECT_EQ(vb::CLng(Variant()), 0);
    EXPECT_FALSE(vb::CBool(Variant()));
    EXPECT_EQ(vb::CStr(Variant()), QString());

    const std::function<void()> nullConversions[] = {
        [] { vb::CDbl(Variant::null()); },  [] { vb::CSng(Variant::null()); },
        [] { vb::CInt(Variant::null()); },  [] { vb::CLng(Variant::null()); },
        [] { vb::CBool(Variant::null()); }, [] { vb::CStr(Variant::null()); },
    };
    for (std::size_t i = 0; i < std::size(nullConversions); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(errorOf(nullConversions[i]), vb::InvalidUseOfNull);
    }

    EXPECT_EQ(vb::CDbl(Variant(true)), -1.0);
    EXPECT_EQ(vb::CInt(Variant(true)), -1);
    EXPECT_EQ(vb::CDbl(Variant(false)), 0.0);
    EXPECT_TRUE(vb::CBool(Variant(-0.5)));
    EXPECT_FALSE(vb::CBool(Variant(std::int16_t{0})));
    {
        vb::ScopedNumberLocale guard(english);
        EXPECT_EQ(vb::CStr(Variant(true)), QStringLiteral("True"));
        EXPECT_EQ(vb::CStr(Variant(false)), QStringLiteral("False"));
        EXPECT_TRUE(vb::CBool(Variant("wahr")));
        EXPECT_FALSE(vb::CBool(Variant("False")));
        EXPECT_TRUE(vb::CBool(Variant("2.5")));
    }
    vb::ScopedNumberLocale guard(german);
    EXPECT_EQ(vb::CStr(Variant(true)), QStringLiteral("Wahr"));
    EXPECT_EQ(vb::CStr(Variant(false)), QStringLiteral("Falsch"));
    EXPECT_FALSE(vb::CBool(Variant("0")));
    EXPECT_EQ(errorOf([] { vb::CBool(Variant("ja")); }), vb::TypeMismatch);
}

} // namespace
