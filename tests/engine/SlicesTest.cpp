// The slices of a trial surface: count, width, the base of every slice, the run checks of the
// geometry, and the water standing on the ground.
#include "engine/Slices.h"

#include "HandBuilt.h"
#include "support/ScriptedPrompts.h"
#include "support/Tolerances.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace enginetest;

// Flat ground at y = 10 from -20 to 120 over one layer down to `bottom`.
Input flatGround(float bottom = -100) {
    Input in = layeredInput({{{-20, 10}, {120, 10}}, {{-20, bottom}, {120, bottom}}});
    in.ANSTRMAX = 50;
    in.NMI = 8;
    in.BS = 1;
    in.KENTK = 1;
    return in;
}

SlipLine circle(float XM, float YM, float R) {
    SlipLine line;
    line.XM = XM;
    line.YM = YM;
    line.R = R;
    return line;
}

// Divides the body of `line` on the ground of `in` into slices.
RunCheck divide(const Input& in, const SlipLine& line, SliceGeometry& g) {
    const BodyEnds ends = circleBody(in.polygons, line.XM, line.YM, line.R, in.KENTK);
    EXPECT_TRUE(ends.found());
    Trap trap;
    return divideIntoSlices(in, ends, line, g, trap);
}

TEST(Slices, AtMostTheLargestCountOfTheirWidth) {
    // A body 80 m long from x = 0 to 80 at BS = 1: 80 slices, cut down to 50.
    const Input in = flatGround();
    const SlipLine line = circle(40, 60, std::sqrt(4100.0f));
    SliceGeometry g;
    ASSERT_EQ(divide(in, line, g), RunCheck::None);
    ASSERT_EQ(g.n, 50);
    EXPECT_NEAR(g.XA, 0, tolerance::metres);
    EXPECT_NEAR(g.XE, 80, tolerance::metres);
    EXPECT_THAT(g.b, IsCloseTo(1.6, tolerance::single));
    EXPECT_FLOAT_EQ(g.Yb(-1, 0), g.YA);
    EXPECT_FLOAT_EQ(g.ySB(-1), g.YA);
    for (const int k : {0, 17, 49}) {
        SCOPED_TRACE(k);
        const double xc = g.XA + (k + 0.5) * g.b;
        const double s = (xc - 40) / line.R;
        EXPECT_NEAR(g.centreX(k), xc, tolerance::metres);
        EXPECT_NEAR(g.sinAlpha(k), s, tolerance::angleRad);
        EXPECT_NEAR(g.alpha(k), std::asin(s), tolerance::angleRad);
        EXPECT_NEAR(g.yS(k), 60 - line.R * std::sqrt(1 - s * s), tolerance::metres);
        EXPECT_FLOAT_EQ(g.Yc(k, 0), 10);
        EXPECT_FLOAT_EQ(g.Yc(k, 1), -100);
    }
    // The last boundary is back on the ground.
    EXPECT_NEAR(g.ySB(49), 10, tolerance::metres);
    EXPECT_FLOAT_EQ(g.Yb(49, 0), 10);
}

TEST(Slices, RunChecksWithTheirMessages) {
    struct Case {
        const char* name;
        Input in;
        SlipLine line;
        RunCheck check;
        const char* text;
    };
    Input tooFew = flatGround();
    tooFew.NMI = 10;
    tooFew.BS = 2; // a body 12 m long gives 6 slices
    Input high = flatGround(5);
    Case cases[] = {
        {"too few slices", tooFew, circle(6, 18, 10), RunCheck::TooFewSlices,
         "Die vorgegebene Mindestanzahl der Streifen wird unterschritten bei "
         "Mittelpunkt-/Polygonnummer 3"},
        {"below the lowest polygon", high, circle(6, 13, 9), RunCheck::BelowLowestPolygon,
         "Gleitfläche schneidet unterstes Schichtpolygon bei Mittelpunkt-/Polygonnummer 3"},
        // Ground level with the centre: the last boundary lies at XM + R.
        {"centre level with the end point",
         layeredInput({{{-10, 20}, {30, 20}}, {{-10, -50}, {30, -50}}}), circle(10, 20, 10),
         RunCheck::CentreLevelWithEnd,
         "Mittelpunkt liegt auf gleicher Höhe wie der Schnittpunkt mit dem Gelände bei "
         "Mittelpunkt-/Polygonnummer 3"},
    };
    cases[2].in.ANSTRMAX = 50;
    cases[2].in.NMI = 8;
    cases[2].in.BS = 1;
    cases[2].in.KENTK = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SliceGeometry g;
        EXPECT_EQ(divide(c.in, c.line, g), c.check);
        EXPECT_EQ(runCheckText(c.check, 3), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(
        runCheckText(RunCheck::NoIntersection, 12),
        QStringLiteral("Kein Schnittpunkt mit der Gleitfläche bei Mittelpunkt-/Polygonnummer 12"));
}

TEST(Slices, ZeroWidthShowsTheErrorBoxAndKeepsTheCountOfTheSurfaceBefore) {
    Input in = flatGround();
    SliceGeometry g;
    const SlipLine line = circle(40, 60, std::sqrt(4100.0f));
    ASSERT_EQ(divide(in, line, g), RunCheck::None);
    in.BS = 0;
    ScriptedPrompts prompts;
    prompts->answer(ui::vbOK);
    EXPECT_EQ(divide(in, line, g), RunCheck::None);
    EXPECT_EQ(prompts->recorded().at(0).text, QStringLiteral("VB-Fehler:11\nDivision durch Null"));
    EXPECT_EQ(g.n, 50);
    EXPECT_THAT(g.b, IsCloseTo(1.6, tolerance::single));
}

TEST(Slices, PrismBasesFollowTheChordOverTheSlice) {
    Input in = flatGround();
    in.BS = 2;
    in.NMI = 2;
    const PrismPolygon prism = prismPolygon({{-2, 12}, {2, 6}, {16, 6}, {20, 12}});
    SlipLine line;
    line.circle = false;
    line.prism = &prism;
    const BodyEnds ends = prismBody(in.polygons, prism, 0.01f, 1);
    SliceGeometry g;
    Trap trap;
    ASSERT_EQ(divideIntoSlices(in, ends, line, g, trap), RunCheck::None);
    ASSERT_EQ(g.n, 10);                                            // 19.33 m
    EXPECT_NEAR(g.alpha(0), std::atan(-1.5), tolerance::angleRad); // on the first segment
    EXPECT_NEAR(g.alpha(5), 0, tolerance::angleRad);               // on the floor
    EXPECT_NEAR(g.alpha(9), std::atan(1.5), tolerance::angleRad);
    EXPECT_NEAR(g.yS(5), 6, tolerance::metres);
    EXPECT_NEAR(g.sinAlpha(9), std::sin(std::atan(1.5)), tolerance::angleRad);
}

TEST(FreeWater, StandsOnTheGroundOnlyWithAWaterModel) {
    // Ground sloping down from (0, -2) to (20, -6), below the ordinate 0.
    Input in = layeredInput({{{0, -2}, {20, -6}}, {{0, -50}, {20, -50}}});
    in.BVERF = 1;
    SliceGeometry g = column({-4, -50}, -10, 0, 0, 9, 2);
    g.Yb(-1, 0) = -3.8f; // the ground at x = 9 and x = 11
    g.Yb(0, 0) = -4.2f;
    SlipLine line = circle(10, 20, 30);
    Trap trap;
    waterLevels(in, line, g, trap); // Z1 = 0: the level 0 is no water
    EXPECT_EQ(g.VG(0), 0);
    EXPECT_EQ(g.HG(0), 0);

    // Surface water only, the level at 1: 5 m of water on the slice.
    in.Z1 = -1;
    in.heightLines = polylines({{{0, 1}, {20, 1}}, {}});
    waterLevels(in, line, g, trap);
    EXPECT_FLOAT_EQ(g.Wc(0, 0), 1);
    EXPECT_FLOAT_EQ(g.VG(0), 5 * 2 * 10);
    // Its pressure on the ground, which falls by 0.4 over the slice, pushes towards -x.
    EXPECT_FLOAT_EQ(g.HG(0), (-4 - 1) * 2 * 10 * (-0.4f) / 2);
    EXPECT_FLOAT_EQ(g.MW(0), g.VG(0) * 30 * g.sinAlpha(0) + g.HG(0) * (20 - -4));
    EXPECT_EQ(g.JX, 1); // the last slice, with BVERF = 1
}

TEST(Slices, MeanGroundInclinationForTheInterSliceRuleTwo) {
    Input in = layeredInput({{{-20, 10}, {0, 10}, {40, 30}, {80, 30}}, {{-20, -100}, {80, -100}}});
    in.ANSTRMAX = 50;
    in.NMI = 2;
    in.BS = 10;
    in.Z10 = 2;
    SliceGeometry g;
    const SlipLine line = circle(20, 20, std::sqrt(1000.0f)); // from x = -10 to 50
    ASSERT_EQ(divide(in, line, g), RunCheck::None);
    ASSERT_EQ(g.n, 6);
    // Centres at -5, 5, 15, 25, 35, 45: four on the slope of 1:2.
    EXPECT_NEAR(g.meanGroundInclination, 4 * std::atan(0.5) / 6, tolerance::angleRad);
}

} // namespace
