/*
 * Tests the pure geometry behind the drawings: mapping between world and paper coordinates, line
 * helpers, axis line placement, the choice of labelled ticks, and the text rules. The tests call
 * free functions on small value types such as Transform, Rect, Segment and Point. A case table
 * runs through each function and checks it against worked numbers. Runtime errors are read through
 * errorOf as VB error codes.
 */
#include "drawing/geometry/Axis.h"
#include "drawing/geometry/Lines.h"
#include "drawing/geometry/Numbers.h"
#include "drawing/geometry/TextLayout.h"
#include "drawing/geometry/Transform.h"
#include "platform/vb/Error.h"
#include "platform/vb/NumberLocale.h"
#include "support/RuntimeErrors.h"
#include "support/Tolerances.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <tuple>

using namespace geometry;

namespace {

// A window 10..60 x 0..30 at 0.5 world units per mm, 20 mm from the target's corner.
Transform window(int OX, int OY) {
    // With OX and OY 1, paper x is EXDL + RL + (X - XMIN) / MX and paper y is EYDO + RO + (YMAX -
    // Y) / MY. XMIN 10 thus lands at 20 + 12 = 32 and YMAX 30 at 20 + 5 = 25.
    Transform t;
    t.OX = OX;
    t.OY = OY;
    t.RL = 12;
    t.RO = 5;
    t.XMIN = 10;
    t.XMAX = 60;
    t.YMIN = 0;
    t.YMAX = 30;
    t.MX = 0.5f;
    t.MY = 0.5f;
    t.EXDL = 20;
    t.EYDO = 20;
    return t;
}

} // namespace

TEST(Transform, MapsTheWindowByTheAxisDirectionsAndBack) {
    struct Case {
        const char* name;
        int OX, OY;
        float X, Y, XP, YP;
    };
    // Worked numbers: with OX -1, X 10 lies (60 - 10) / 0.5 = 100 mm right of 32, at 132. With OY
    // -1, Y 0 takes the top at 25, and X 35 maps to 32 + 25 / 0.5 = 82.
    const Case cases[] = {
        {"XMIN left, YMAX on top", 1, 1, 10, 30, 32, 25},
        {"OX -1 puts XMAX at the left edge", -1, 1, 60, 30, 32, 25},
        {"OX -1 puts XMIN a window width further right", -1, 1, 10, 0, 132, 85},
        {"OY -1 puts YMIN on top", 1, -1, 35, 0, 82, 25},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        const Transform t = window(tc.OX, tc.OY);
        // Each case checks both directions, so worldX and worldY must invert paperX and paperY
        // exactly.
        EXPECT_FLOAT_EQ(paperX(t, tc.X), tc.XP);
        EXPECT_FLOAT_EQ(paperY(t, tc.Y), tc.YP);
        EXPECT_FLOAT_EQ(worldX(t, tc.XP), tc.X);
        EXPECT_FLOAT_EQ(worldY(t, tc.YP), tc.Y);
    }
}

TEST(Transform, RoundTripsWithShiftsScrollingAndLogarithms) {
    Transform t = window(1, 1);
    t.EXMOD = 1000;
    t.EYMOD = 2.5f;
    t.sx = -7;
    t.sy = -3;
    // With EXMOD, EYMOD and the scroll shifts sx and sy set, the round trip must still return the
    // same world value.
    EXPECT_FLOAT_EQ(worldX(t, paperX(t, 1027.5f)), 1027.5f);
    EXPECT_FLOAT_EQ(worldY(t, paperY(t, 14.25f)), 14.25f);

    Transform log = window(1, 1);
    log.XMIN = -2; // decades
    log.XMAX = 3;
    log.MX = 0.05f;
    log.EXMOD = 0;
    for (float v : {0.01f, 0.5f, 50.0f, 700.0f}) {
        SCOPED_TRACE(v);
        // The paper value is taken from log10(v), and worldX with a final argument of 1 returns v
        // itself rather than its logarithm.
        EXPECT_THAT(worldX(log, paperX(log, std::log10(v)), 1),
                    IsCloseTo(v, tolerance::singleChain));
    }
}

TEST(Transform, AZeroScaleIsADivisionByZero) {
    Transform t = window(1, 1);
    t.MX = 0;
    EXPECT_EQ(errorOf([&] { paperX(t, 1); }), vb::DivisionByZero);
    // Only MX is zero, so paperY still succeeds and reports error 0, while valid() already flags
    // the transform.
    EXPECT_EQ(errorOf([&] { paperY(t, 1); }), 0);
    EXPECT_FALSE(t.valid());
}

TEST(Lines, DirectionAnglesCoverTheFullTurn) {
    struct Case {
        float x2, y2;
        double angle;
    };
    const double pi = std::numbers::pi;
    // Angles lie in 0..2π rather than -π..π, so (1, -1) gives 7π/4. Coinciding points give 0.
    const Case cases[] = {{-1, -1, 5 * pi / 4}, {1, -1, 7 * pi / 4}, {0, 0, 0}, {0, 2, pi / 2},
                          {0, -2, 3 * pi / 2},  {-3, 0, pi},         {2, 0, 0}, {1, 1, pi / 4}};
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.x2 << ", " << tc.y2);
        EXPECT_NEAR(directionAngle(0, 0, tc.x2, tc.y2), tc.angle, tolerance::angleRad);
    }
}

TEST(Lines, CircleAndVerticalLineAndLinearInterpolation) {
    // On a circle of radius 5 at the origin, the line x = 3 meets y = ±sqrt(25 - 9) = ±4, and x =
    // 6 misses the circle, so no value is returned.
    const auto hits = circleVerticalLine(0, 0, 5, 3);
    ASSERT_TRUE(hits);
    EXPECT_FLOAT_EQ((*hits)[0], -4);
    EXPECT_FLOAT_EQ((*hits)[1], 4);
    EXPECT_FALSE(circleVerticalLine(0, 0, 5, 6));

    // 2.5 is a quarter of the way from 0 to 10, so it maps to a quarter of 0..20, which is 5.
    // Equal first two arguments return no value.
    EXPECT_FLOAT_EQ(*LININT(0, 10, 2.5f, 0, 20), 5);
    EXPECT_FALSE(LININT(3, 3, 1, 0, 1));
}

TEST(Lines, ClipsExactlyAtTheBoxEdgesInEitherDirection) {
    const Rect box{10, 20, 50, 60}; // x 10..50, y 20..60 (y downwards)
    struct Case {
        const char* name;
        Segment in;
        std::optional<Segment> out;
    };
    // Worked steep case: from (20, 0) to (40, 80), x grows by 0.25 per unit of y, so y 20 gives x
    // 25 and y 60 gives x 35.
    const Case cases[] = {
        {"wholly inside", {{15, 25}, {45, 55}}, Segment{{15, 25}, {45, 55}}},
        {"inside to outside ends on the edge", {{30, 40}, {70, 40}}, Segment{{30, 40}, {50, 40}}},
        {"crossing ends on both edges", {{0, 10}, {60, 70}}, Segment{{10, 20}, {50, 60}}},
        {"steep line across top and bottom", {{20, 0}, {40, 80}}, Segment{{25, 20}, {35, 60}}},
        {"beyond a corner without touching", {{40, 0}, {70, 30}}, std::nullopt},
        {"lying on an edge counts as inside", {{10, 10}, {10, 70}}, Segment{{10, 20}, {10, 60}}},
        {"both beyond one edge", {{0, 30}, {5, 50}}, std::nullopt},
        {"vertical cut to the box", {{30, 5}, {30, 45}}, Segment{{30, 20}, {30, 45}}},
        {"touching a corner", {{0, 10}, {10, 20}}, Segment{{10, 20}, {10, 20}}},
    };
    // The same line whichever way round: ends compared in the order of x, then y.
    const auto ordered = [](Segment s) {
        // A reversed input may return its ends swapped, so both ends are sorted before they are
        // compared.
        if (std::tie(s.to.x, s.to.y) < std::tie(s.from.x, s.from.y)) {
            std::swap(s.from, s.to);
        }
        return s;
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Each case runs in both directions, so clipping must not depend on which end comes first.
        for (bool reversed : {false, true}) {
            const Segment in = reversed ? Segment{tc.in.to, tc.in.from} : tc.in;
            auto out = clipSegment(in, box);
            if (out) {
                out = ordered(*out);
            }
            ASSERT_EQ(out.has_value(), tc.out.has_value());
            if (out) {
                EXPECT_DOUBLE_EQ(out->from.x, tc.out->from.x);
                EXPECT_DOUBLE_EQ(out->from.y, tc.out->from.y);
                EXPECT_DOUBLE_EQ(out->to.x, tc.out->to.x);
                EXPECT_DOUBLE_EQ(out->to.y, tc.out->to.y);
            }
        }
    }
}

TEST(Lines, ArrowheadLegsAre2Point5MmOrHalfTheLine) {
    const ArrowHead h = arrowHead(0, 0, 10, 0);
    EXPECT_EQ(h.tip, (Point{10, 0}));
    // Each leg is 2.5 mm long and turned 15° from the line: 10 - 2.5·cos 15° ≈ 7.585 and 2.5·sin
    // 15° ≈ 0.647.
    EXPECT_NEAR(h.leg1.x, 7.585, tolerance::quoted(3));
    EXPECT_NEAR(h.leg1.y, -0.647, tolerance::quoted(3));
    EXPECT_NEAR(h.leg2.x, 7.585, tolerance::quoted(3));
    EXPECT_NEAR(h.leg2.y, 0.647, tolerance::quoted(3));

    const ArrowHead shortHead = arrowHead(0, 0, 0, 4); // a 4 mm line: legs of 2 mm
    EXPECT_THAT(std::hypot(shortHead.leg1.x, shortHead.leg1.y - 4),
                IsCloseTo(2.0, tolerance::single));
    // A line of no length gets both legs on its single point.
    const ArrowHead none = arrowHead(3, 3, 3, 3);
    EXPECT_EQ(none.leg1, (Point{3, 3}));
    EXPECT_EQ(none.leg2, (Point{3, 3}));
}

TEST(AxisLines, LieAtTheEdgeOrSoManyMillimetresOutside) {
    // Window corners on paper: x 20..120, y 90 (YMIN) .. 10 (YMAX) with OY = 1.
    struct Case {
        const char* name;
        int position, OY;
        AxisLine expected;
    };
    // Position 1 is the bottom edge and -1 the top. Other values move the line that many
    // millimetres outward: 8 gives paper 98 and world 0 - 8 · 0.5 = -4, while -5 gives paper 5 and
    // world 40 + 5 · 0.5 = 42.5.
    const Case cases[] = {
        {"bottom edge", 1, 1, {90, 0, 1, 0}},
        {"bottom edge with OY -1 is the paper y of YMAX", 1, -1, {90, 40, 1, 0}},
        {"top edge", -1, 1, {10, 40, -1, 2}},
        {"8 mm below the bottom edge", 8, 1, {98, -4, 1, 0}},
        {"5 mm above the top edge", -5, 1, {5, 42.5f, -1, 2}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        const float pymin = tc.OY == 1 ? 90 : 10;
        const float pymax = tc.OY == 1 ? 10 : 90;
        const AxisLine line = xAxisLine(tc.position, tc.OY, pymin, pymax, 0, 40, 0.5f);
        EXPECT_FLOAT_EQ(line.paper, tc.expected.paper);
        EXPECT_FLOAT_EQ(line.world, tc.expected.world);
        EXPECT_EQ(line.d, tc.expected.d);
        EXPECT_EQ(line.a, tc.expected.a);
    }
    const AxisLine left = yAxisLine(1, 1, 20, 120, 0, 50, 0.5f);
    EXPECT_EQ(left.paper, 20);
    EXPECT_EQ(left.d, -1);
    EXPECT_EQ(left.a, 2);
    // Position -3 lies 3 mm beyond the right edge: paper 120 + 3 = 123, world 50 + 3 · 0.5 = 51.5.
    const AxisLine right = yAxisLine(-3, 1, 20, 120, 0, 50, 0.5f);
    EXPECT_EQ(right.paper, 123);
    EXPECT_EQ(right.world, 51.5f);
}

TEST(AxisLines, GridAndLabelsEveryNthTickRoundHalfToEven) {
    // The step is n / k rounded half to even, and indices 0..n are taken at that step: 5 / 1 gives
    // step 5, and 1 / 5 gives step 0.
    EXPECT_EQ(everyNth(5, 5), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(everyNth(5, 2), (std::vector<int>{0, 2, 4})); // 2.5 rounds to 2, 4.5 to 4
    EXPECT_EQ(everyNth(5, 1), (std::vector<int>{0, 5}));
    EXPECT_EQ(everyNth(5, 0), (std::vector<int>{}));
    EXPECT_EQ(everyNth(1, 5), (std::vector<int>{0})); // a step rounding to 0 stops
}

TEST(TextRules, NumbersWithAnExponentAreRewrittenAsPowersOfTen) {
    struct Case {
        const char* text;
        std::optional<QString> rewritten;
    };
    const Case cases[] = {
        {"1.5E-03", QStringLiteral("1.5*10{h,3}-03")},
        {"2e5", QStringLiteral("2*10{h,1}5")},
        {"Erde", std::nullopt},   // a word with an E
        {"1.5", std::nullopt},    // a number without one
        {"{g,1}E", std::nullopt}, // tags make it no number
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.text);
        EXPECT_EQ(exponentRewrite(tc.text), tc.rewritten);
    }
    // Under a comma decimal separator, a point no longer makes the text a number.
    vb::ScopedNumberLocale german(vb::NumberLocale{QLatin1Char(','), QStringLiteral("de")});
    EXPECT_EQ(exponentRewrite("1,5E-03"), QStringLiteral("1,5*10{h,3}-03"));
    EXPECT_FALSE(exponentRewrite("1.5E-03"));
}

TEST(TextRules, TheClipBoxNarrowsByTheTextsExtentAndTheAnchorMustLieStrictlyInside) {
    const Rect box{0, 0, 100, 50};
    struct Case {
        const char* name;
        int ARX, ARY;
        double c;
        Rect narrowed;
    };
    // Width 20, height 4. Left aligned keeps x 0..80, and centred takes 10 off each side. Top
    // keeps y 0..46, and middle takes 2 off each. With c 0, the box is not narrowed.
    const Case cases[] = {
        {"left aligned, top", 0, 0, 1, {0, 0, 80, 46}},
        {"centred, middle", 1, 1, 1, {10, 2, 90, 48}},
        {"right aligned, bottom", 2, 2, 1, {20, 4, 100, 50}},
        {"at 90 degrees only the anchor counts", 0, 0, 0, {0, 0, 100, 50}},
        {"an unknown horizontal anchor counts as 0", 7, 0, 1, {0, 0, 80, 46}},
        {"an unknown vertical anchor narrows nothing", 0, 5, 1, {0, 0, 80, 50}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        const Rect r = narrowClipBox(box, tc.ARX, tc.ARY, 20, 4, tc.c);
        EXPECT_DOUBLE_EQ(r.left, tc.narrowed.left);
        EXPECT_DOUBLE_EQ(r.top, tc.narrowed.top);
        EXPECT_DOUBLE_EQ(r.right, tc.narrowed.right);
        EXPECT_DOUBLE_EQ(r.bottom, tc.narrowed.bottom);
    }
    // A point on the edge is rejected and one just inside it is accepted.
    EXPECT_FALSE(strictlyInside(box, 100, 25)); // on the edge
    EXPECT_TRUE(strictlyInside(box, 99.99, 25));

    // Centred at (50, 20), a 20 by 4 text starts half its size back: at (40, 18).
    const Point centred = textStart(50, 20, 1, 1, 20, 4, 0);
    EXPECT_DOUBLE_EQ(centred.x, 40);
    EXPECT_DOUBLE_EQ(centred.y, 18);
    const Point upright = textStart(50, 20, 2, 2, 20, 4, std::numbers::pi / 2);
    // Moved back "up" along the turned baseline's normal, and back along the baseline, which
    // points up.
    EXPECT_NEAR(upright.x, 46, tolerance::doubleRounding);
    EXPECT_NEAR(upright.y, 40, tolerance::doubleRounding);
}
