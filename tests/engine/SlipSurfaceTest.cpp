// Where a trial surface meets the ground: the intersections, the choice of the partial sliding
// body, and the slice count.
#include "engine/SlipSurface.h"

#include "HandBuilt.h"
#include "support/RuntimeErrors.h"
#include "support/Tolerances.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// An intersection of a circle with the ground found in Singles (a root of a quadratic of
// values some thousands in size), against the exact value: within 1e-4 m.
constexpr double intersectionInSingles = 1e-4;

using namespace engine;
using namespace enginetest;

TEST(CircleOnTheGround, EndPointFromTheRightThenTheStartPoint) {
    // Segment 2 (slope -0.5, intercept 20) meets the circle at x = -3.62 (outside) and 27.62;
    // segment 1 (y = 10) at x = 5 and 35 (outside).
    const Polylines ground = polylines({{{0, 10}, {20, 10}, {40, 0}}, {}});
    const BodyEnds ends = circleBody(ground, 20, 30, 25, 1);
    ASSERT_TRUE(ends.found());
    EXPECT_NEAR(ends.XE, 27.62, tolerance::quoted(2));
    EXPECT_NEAR(ends.YE, 6.19, tolerance::quoted(2));
    EXPECT_FLOAT_EQ(ends.XA, 5);
    EXPECT_FLOAT_EQ(ends.YA, 10);
}

TEST(CircleOnTheGround, AnIntersectionAtZeroIsFound) {
    // The circle through (0, 10) and (10, 10).
    const Polylines ground = polylines({{{-10, 10}, {20, 10}}, {}});
    const BodyEnds ends = circleBody(ground, 5, 22, 13, 1);
    ASSERT_TRUE(ends.found());
    EXPECT_FLOAT_EQ(ends.XA, 0);
    EXPECT_FLOAT_EQ(ends.XE, 10);
}

TEST(CircleOnTheGround, TheMissedGroundHasNoBody) {
    const Polylines ground = polylines({{{0, 10}, {40, 10}}, {}});
    EXPECT_FALSE(circleBody(ground, 20, 30, 15, 1).found());
    // A circle that meets the ground once within it (the other point beyond its end).
    const BodyEnds once = circleBody(ground, 38, 15, 10, 1);
    EXPECT_TRUE(once.start);
    EXPECT_FALSE(once.end);
}

TEST(CircleOnTheGround, PartialBodiesChosenByKENTK) {
    // Two hills: the circle cuts each of them twice, the right body from 23.85 to 31.22, the
    // left one from 8.78 to 16.15.
    const Polylines ground = polylines({{{0, 0}, {10, 10}, {20, 4}, {30, 10}, {40, 0}}, {}});
    const struct {
        std::int16_t KENTK;
        float XA, XE;
    } cases[] = {
        {1, 23.8519f, 31.2173f}, // the right-hand body
        {2, 8.7827f, 16.1481f},  // the left-hand body
        {3, 8.7827f, 16.1481f},  // no third body: the second, at the end of the scan
        {0, 8.7827f, 16.1481f},  // the last complete body
        {-1, 8.7827f, 16.1481f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.KENTK);
        const BodyEnds ends = circleBody(ground, 20, 30, 24, c.KENTK);
        ASSERT_TRUE(ends.found());
        EXPECT_NEAR(ends.XA, c.XA, tolerance::quoted(4));
        EXPECT_NEAR(ends.XE, c.XE, tolerance::quoted(4));
    }
}

// A radius held as the engine holds it: the distance to the point rounded to a Single.
float radiusThrough(float XM, float YM, float x, float y) {
    return float(std::hypot(double(XM) - x, double(YM) - y));
}

TEST(CircleOnTheGround, ACornerPassedInTheSoilIsNoStartPoint) {
    // Level ground, the toe at (30, 25), a 1:2 face up to the crest at (50, 35). A circle
    // through the toe whose tangent there is flatter than the face and rises to the right runs
    // below the ground on both sides of the toe: its body begins on the level ground.
    const Polylines ground = polylines({{{0, 25}, {30, 25}, {50, 35}, {90, 35}}, {}});
    const struct {
        const char* what;
        float XM, YM, R;
        std::int16_t KENTK;
        float XA, XE;
    } cases[] = {
        // Through the toe: (x - 25.6)^2 = R^2 - 15.4^2 gives 21.2 and 30 on the level ground;
        // 1.25 x^2 - 81.6 x + 1323 = 0 gives 30 and 35.28 on the face.
        {"centre left of the toe", 25.6f, 40.4f, radiusThrough(25.6f, 40.4f, 30, 25), 1, 21.2f,
         35.28f},
        {"no second body", 25.6f, 40.4f, radiusThrough(25.6f, 40.4f, 30, 25), 2, 21.2f, 35.28f},
        // A radius of the sweep that reaches the toe exactly: 20 and 30 on the level ground,
        // 30 and 31.6 on the face.
        {"radius 13 about (25, 37)", 25, 37, 13, 1, 20, 31.6f},
        // The lowest point at the toe: the circle lies above the level ground left of it.
        {"centre above the toe", 30, 45, 20, 1, 30, 46},
        // (x - 34)^2 + (x / 2 - 35)^2 = 416 gives 30 and 51.78 on the face.
        {"centre right of the toe", 34, 45, radiusThrough(34, 45, 30, 25), 1, 30, 51.7764f},
        // Through the crest from (40, 50): 46 and 50 on the face, above the level ground
        // beyond: the circle leaves the ground at the crest.
        {"leaving at the crest", 40, 50, radiusThrough(40, 50, 50, 35), 1, 46, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BodyEnds ends = circleBody(ground, c.XM, c.YM, c.R, c.KENTK);
        ASSERT_TRUE(ends.found());
        EXPECT_NEAR(ends.XA, c.XA, intersectionInSingles);
        EXPECT_NEAR(ends.XE, c.XE, intersectionInSingles);
    }
}

TEST(CircleOnTheGround, ACornerPassedInTheSoilIsNoEndPoint) {
    // A valley with its bottom at (10, 0) and its right side ending at (20, 10): the circle
    // through the bottom from (12, 10) runs below both sides of it and meets the right side's
    // line again only at x = 22, beyond the ground. Its start is x = 2 on the left side; the
    // bottom is no end point.
    const Polylines ground = polylines({{{0, 10}, {10, 0}, {20, 10}}, {}});
    const BodyEnds ends = circleBody(ground, 12, 10, radiusThrough(12, 10, 10, 0), 1);
    EXPECT_FALSE(ends.end);
    EXPECT_TRUE(ends.start);
    EXPECT_NEAR(ends.XA, 2, intersectionInSingles);
}

TEST(CircleOnTheGround, ACornerTouchedFromAboveIsNoCut) {
    // The crest (50, 35) of a 1:2 face with level ground beyond, touched from above by circles
    // that lie above the ground on both sides of it: from (48, 43) the circle meets the level
    // ground's line again at 46 (outside its segment) and the face's at 53.2 (outside); from
    // (50, 45) it touches the level ground. Each cuts the ground nowhere, also not at the crest
    // with a body of no length.
    const Polylines ground = polylines({{{0, 25}, {30, 25}, {50, 35}, {90, 35}}, {}});
    for (const auto& [XM, YM] : {std::pair{48.0f, 43.0f}, std::pair{50.0f, 45.0f}}) {
        SCOPED_TRACE(testing::Message() << "centre (" << XM << ", " << YM << ")");
        const BodyEnds ends = circleBody(ground, XM, YM, radiusThrough(XM, YM, 50, 35), 1);
        EXPECT_FALSE(ends.start);
        EXPECT_FALSE(ends.end);
    }

    // A valley with a small peak at (25, 12): the circle about (25, 27) with R 15 touches the
    // peak from above and cuts each side of the valley twice,
    // 3.25 x^2 - 89 x + 569 = 0 on the left (x = 10.1706, 17.2140) and the mirror image about
    // x = 25 on the right (32.7860, 39.8294). The peak bounds no body of its own.
    const Polylines valley = polylines({{{0, 40}, {20, 10}, {25, 12}, {30, 10}, {50, 40}}, {}});
    const struct {
        std::int16_t KENTK;
        float XA, XE;
    } cases[] = {
        {1, 32.7860f, 39.8294f}, // the right-hand body
        {2, 10.1706f, 17.2140f}, // the left-hand body
        {3, 10.1706f, 17.2140f}, // no third body: the second, at the end of the scan
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.KENTK);
        const BodyEnds ends = circleBody(valley, 25, 27, 15, c.KENTK);
        ASSERT_TRUE(ends.found());
        EXPECT_NEAR(ends.XA, c.XA, intersectionInSingles);
        EXPECT_NEAR(ends.XE, c.XE, intersectionInSingles);
    }
}

TEST(CircleOnTheGround, StartPointCorrectionOnASteepSegment) {
    // A segment that rises 1000 over 1 m: d = 1000 / 99.9 reaches the segment's end, so the
    // ordinate is taken on the segment's line at XA + d; XA stays.
    const Polylines ground = polylines({{{0, 0}, {1, 1000}, {50, 1000}}, {}});
    float YA = 7;
    startPointCorrection(ground, 1, 0.5f, YA);
    EXPECT_THAT(YA, IsCloseTo(1000 * (0.5 + 1000 / 99.9), tolerance::single));
    float flat = 7;
    startPointCorrection(ground, 2, 10, flat); // d = 0 does not reach x = 50
    EXPECT_FLOAT_EQ(flat, 7);
    startPointCorrection(ground, 3, 10, flat); // no such segment
    EXPECT_FLOAT_EQ(flat, 7);
}

// A trough on flat ground y = 10: the prism leaves the ground at x = -0.667 and 18.667.
PrismPolygon trough() {
    return prismPolygon({{-2, 12}, {2, 6}, {16, 6}, {20, 12}});
}

TEST(PrismOnTheGround, IntersectionsOfTheSegments) {
    const Polylines ground = polylines({{{-10, 10}, {30, 10}}, {}});
    const BodyEnds ends = prismBody(ground, trough(), 0.01f, 1);
    ASSERT_TRUE(ends.found());
    EXPECT_NEAR(ends.XE, 18.6667, tolerance::quoted(4));
    EXPECT_NEAR(ends.XA, -0.6667, tolerance::quoted(4));
    EXPECT_FLOAT_EQ(ends.YA, 10); // no next segment to correct it with
    EXPECT_FLOAT_EQ(ends.YE, 10);
}

TEST(PrismOnTheGround, IntersectionsCloserThanEpsGiveNoStartPoint) {
    const Polylines ground = polylines({{{-10, 10}, {30, 10}}, {}});
    const BodyEnds ends = prismBody(ground, trough(), 20, 1);
    EXPECT_TRUE(ends.end);
    EXPECT_FALSE(ends.start);
}

TEST(PrismOnTheGround, WhereItMeetsTheGroundWithoutPassingIntoTheAir) {
    // The toe (30, 25) of a 1:2 face between level grounds at 25 and 35. Prisms through the toe
    // and along the face, with their bodies and factors, run on the whole section in the
    // results tests; here what they leave out.
    const Polylines ground = polylines({{{0, 25}, {30, 25}, {50, 35}, {90, 35}}, {}});
    const struct {
        const char* what;
        Points points;
        float XA, XE;
    } cases[] = {
        // Along the level ground from 20 to the toe, in the soil on both sides: the body runs
        // from where the first segment (slope -1) meets the level ground, 9, to where the last
        // one (slope 1, y = x - 12) meets the face, 44.
        {"along the level ground to the toe",
         {{4, 30}, {10, 24}, {20, 25}, {30, 25}, {40, 28}, {46, 34}},
         9,
         44},
        // Into the soil at 18, out at 23 (slope 2/3 from (20, 23)), then in the air touching
        // the face at (40, 30) from above (slopes 3/14 before, 0.6 after): the touch is no
        // end point, the body is the one from 18 to 23.
        {"touching the face from above",
         {{14, 29}, {20, 23}, {26, 27}, {40, 30}, {50, 36}, {60, 40}},
         18,
         23},
        // A vertex on the face at (40, 30) where the prism passes from the soil into the air
        // is its end point, as found.
        {"out of the soil at a vertex on the face",
         {{14, 29}, {20, 23}, {30, 24}, {40, 30}, {46, 40}},
         18,
         40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BodyEnds ends = prismBody(ground, prismPolygon(c.points), 0.01f, 1);
        ASSERT_TRUE(ends.found());
        EXPECT_NEAR(ends.XA, c.XA, intersectionInSingles);
        EXPECT_NEAR(ends.XE, c.XE, intersectionInSingles);
    }
}

TEST(SliceCount, RoundsUpExceptWithinATenThousandth) {
    const struct {
        float XA, XE, BS;
        int n;
    } cases[] = {
        {0, 20.0001f, 2, 10}, // 10.00005 + 0.9999
        {0, 20.001f, 2, 11},  // 10.0005 + 0.9999
        {0, 20, 2, 10},       {0, 19, 2, 10}, {-5, 7, 2, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.XE << " / " << c.BS);
        EXPECT_EQ(sliceCount(c.XA, c.XE, c.BS), c.n);
    }
    EXPECT_EQ(errorOf([] { sliceCount(0, 20, 0); }), vb::DivisionByZero);
    EXPECT_EQ(errorOf([] { sliceCount(0, 0, 0); }), vb::Overflow);
    EXPECT_EQ(errorOf([] { sliceCount(0, 1e6f, 1); }), vb::Overflow);
}

} // namespace
