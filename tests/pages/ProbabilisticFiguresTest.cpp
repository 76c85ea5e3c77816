// The pure parts of the probabilistic pages: fitted densities and their labels, the common
// range of r and s, the limit-state points that are drawn, and the limit lines.
#include "pages/ProbabilisticFigures.h"

#include "platform/vb/NumberLocale.h"
#include "support/Tolerances.h"

#include <gtest/gtest.h>

namespace {

using pages::FitParameters;

// Distribution codes as fittedDensity and densityLabel take them; the tests show that other codes,
// such as 3, 7 or -1, give no density and an empty label.
constexpr std::int16_t normal = 0;
constexpr std::int16_t triangle = 1;
constexpr std::int16_t logNormal = 2;

TEST(FittedDensity, values_at_known_points) {
    // A symmetric triangle of deviation 1 has half width √6 ≈ 2.449. That fits the expected peak 2
    // / (2w) = 0.40825 and the value (w − 1) / w² ≈ 0.24158 at x = 1, while x = 3 lies beyond w
    // and gives 0.
    const float w = float(pages::standardTriangleHalfWidth);
    struct Case {
        const char* name;
        std::int16_t code;
        FitParameters fit;
        std::vector<float> x;
        std::vector<double> expected; // quoted to five decimals
    };
    // The log-normal case traces as ln(1.25 − 0.5) = −0.2877, z = (−0.2877 + 0.3) / 0.25 = 0.0493,
    // then φ(z) / (0.25 × 0.75) = 0.3985 / 0.1875 = 2.1251. The triangle peak is 2 / (120 − 80) =
    // 0.05, halved 10 below it.
    const Case cases[] = {
        {"standard normal", normal, {0, 1, 0, 0, 0, 0}, {0, 1, -1}, {0.39894, 0.24197, 0.24197}},
        {"normal of R", normal, {100, 10, 0, 0, 0, 0}, {100, 110}, {0.039894, 0.024197}},
        // 0 at both bounds and beyond, 2 / (b - a) at the middle.
        {"triangle 80 to 120",
         triangle,
         {0, 0, 80, 120, 0, 0},
         {100, 90, 80, 120, 70, 130},
         {0.05, 0.025, 0, 0, 0, 0}},
        {"standardised triangle", triangle, {0, 1, -w, w, 0, 0}, {0, 1, 3}, {0.40825, 0.24158, 0}},
        // 0 at the shift and below it.
        {"log-normal",
         logNormal,
         {0, 0, 0.5f, 0, -0.3f, 0.25f},
         {1.25f, 0.5f, 0.4f},
         {2.12511, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto values = pages::fittedDensity(c.code, c.fit, c.x);
        ASSERT_TRUE(values.has_value());
        ASSERT_EQ(values->size(), c.x.size());
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            EXPECT_NEAR((*values)[i], c.expected[i], tolerance::quoted(5)) << "x = " << c.x[i];
        }
    }
}

// A degenerate fit or an unknown code yields std::nullopt instead of a vector. The cases are zero
// deviation, equal triangle bounds (1 and 1), a zero last parameter for log-normal, and the codes
// 3 and -1.
TEST(FittedDensity, none_where_the_fit_has_no_density) {
    const std::vector<float> x = {-1, 0, 1};
    struct Case {
        const char* name;
        std::int16_t code;
        FitParameters fit;
    };
    const Case cases[] = {
        {"normal without deviation", normal, {5, 0, 0, 0, 0, 0}},
        {"triangle without width", triangle, {0, 0, 1, 1, 0, 0}},
        {"log-normal with zeta 0", logNormal, {0, 0, -2, 0, 0.3f, 0}},
        {"unknown code", 3, {0, 1, -1, 1, 0, 1}},
        {"negative code", -1, {0, 1, -1, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(pages::fittedDensity(c.code, c.fit, x).has_value());
    }
}

TEST(FittedDensity, labels_name_the_fit_with_two_decimals_in_the_locale) {
    // 12.345f is stored slightly above 12.345, so two decimals give 12.35, and 1.7f is padded to
    // 1.70; code 7 has no name and gives an empty label.
    EXPECT_EQ(pages::densityLabel(normal, 12.345f, 1.7f), "NV (12.35; 1.70)");
    EXPECT_EQ(pages::densityLabel(logNormal, 1.17f, 0.24f), "LogNV (1.17; 0.24)");
    EXPECT_EQ(pages::densityLabel(7, 1, 2), "");
    // The scoped locale switches the decimal separator to a comma until the end of the test.
    vb::ScopedNumberLocale german(vb::NumberLocale{QLatin1Char(','), QStringLiteral("de")});
    EXPECT_EQ(pages::densityLabel(triangle, 0, 1), "DRV (0,00; 1,00)");
}

// k counts deviations STR from RQ to the farther of MINR and MAXR, rounded up: (100 − 62) / 10 =
// 3.8 and (135 − 100) / 10 = 3.5 both give 4. With STR 0, MAXR 1500 gives ±1500.
TEST(SymmetricRange, whole_deviations_to_the_farther_class_bound) {
    struct Case {
        const char* name;
        float MINR, MAXR, RQ, STR;
        float k;
    };
    const Case cases[] = {
        {"both bounds round up to 4", 62, 135, 100, 10, 4},
        {"symmetric about the mean", 70, 130, 100, 10, 3},
        {"the upper bound farther", 90, 150, 100, 10, 5},
        {"the lower bound farther", 20, 110, 100, 10, 8},
        {"no deviation: the bounds as read", 0, 1500, 100, 0, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const pages::SymmetricRange r = pages::symmetricRange(c.MINR, c.MAXR, c.RQ, c.STR);
        EXPECT_EQ(r.lower, -c.k);
        EXPECT_EQ(r.upper, c.k);
    }
}

// The third argument supplies x and the fourth y. A class whose GFR and GFS hold -1 is dropped,
// but a 0 in the coordinate columns is a real value: class 1 gives (0.2, 0) and class 2 gives (0,
// 0.4).
TEST(LimitStatePoints, classes_without_a_point_are_left_out_and_points_at_zero_kept) {
    // Class 0 has no point (-1); class 1 lies at r = 0, class 2 at s = 0 in standard units.
    const std::vector<float> GFR = {-1, 80, 100, -1};
    const std::vector<float> GFS = {-1, 90, 95, -1};
    const std::vector<float> NGFR = {0, 0, 0.4f, 0};
    const std::vector<float> NGFS = {0, 0.2f, 0, 0};
    const pages::ScatterPoints standard = pages::limitStatePoints(GFR, GFS, NGFS, NGFR);
    EXPECT_EQ(standard.x, (std::vector<float>{0.2f, 0}));
    EXPECT_EQ(standard.y, (std::vector<float>{0, 0.4f}));
    // Passing GFS and GFR themselves as coordinates gives the points in plain units.
    const pages::ScatterPoints plain = pages::limitStatePoints(GFR, GFS, GFS, GFR);
    EXPECT_EQ(plain.x, (std::vector<float>{90, 95}));
    EXPECT_EQ(plain.y, (std::vector<float>{80, 100}));
    EXPECT_EQ(NGFR, (std::vector<float>{0, 0, 0.4f, 0})); // the columns stay as they were
}

// The piece of S = R runs from the larger of MINS and MINR to the smaller of MAXS and MAXR on both
// axes. With S in 20 to 120 and R in 0 to 100, it goes from (20, 20) to (100, 100).
TEST(LimitLine, the_part_of_S_equal_R_in_the_window) {
    struct Case {
        const char* name;
        float MINS, MAXS, MINR, MAXR;
        pages::LineEnds expected;
    };
    const Case cases[] = {
        {"the same ranges: the diagonal", 0, 100, 0, 100, {0, 0, 100, 100}},
        {"S higher: left edge to top edge", 20, 120, 0, 100, {20, 20, 100, 100}},
        {"S lower: bottom edge to right edge", 0, 100, 20, 120, {20, 20, 100, 100}},
        {"the same start, S shorter", 0, 80, 0, 100, {0, 0, 80, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const pages::LineEnds l = pages::limitLine(c.MINS, c.MAXS, c.MINR, c.MAXR);
        EXPECT_EQ(l.x0, c.expected.x0);
        EXPECT_EQ(l.y0, c.expected.y0);
        EXPECT_EQ(l.x1, c.expected.x1);
        EXPECT_EQ(l.y1, c.expected.y1);
    }
}

// Case one traces as r = (10 s + 110 − 100) / 10 = s + 1: at s = −4, r = −3 lies inside, and r
// meets the top edge 4 at s = 3. For r = 2 s, s = −4 would give r = −8, so the line enters at the
// bottom edge, at s = −2.
TEST(LimitLine, in_standard_units_enters_left_or_bottom_and_leaves_top_or_right) {
    // Window [-4, 4] in s and r; the line r = (s STS + SQ - RQ) / STR.
    struct Case {
        const char* name;
        float RQ, STR, SQ, STS;
        pages::LineEnds expected;
    };
    const Case cases[] = {
        {"left edge to top edge (r = s + 1)", 100, 10, 110, 10, {-4, -3, 3, 4}},
        {"left edge to right edge (r = s / 2)", 100, 10, 100, 5, {-4, -2, 4, 2}},
        {"bottom edge to top edge (r = 2 s)", 100, 10, 100, 20, {-2, -4, 2, 4}},
        {"bottom edge to right edge (r = s - 1)", 110, 10, 100, 10, {-3, -4, 4, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto l = pages::standardLimitLine(-4, 4, -4, 4, c.RQ, c.STR, c.SQ, c.STS);
        ASSERT_TRUE(l.has_value());
        EXPECT_NEAR(l->x0, c.expected.x0, tolerance::pageMm);
        EXPECT_NEAR(l->y0, c.expected.y0, tolerance::pageMm);
        EXPECT_NEAR(l->x1, c.expected.x1, tolerance::pageMm);
        EXPECT_NEAR(l->y1, c.expected.y1, tolerance::pageMm);
    }
    // A zero STR or a zero STS yields no line.
    EXPECT_FALSE(pages::standardLimitLine(-4, 4, -4, 4, 100, 0, 90, 10).has_value());
    EXPECT_FALSE(pages::standardLimitLine(-4, 4, -4, 4, 100, 10, 90, 0).has_value());
}

} // namespace
