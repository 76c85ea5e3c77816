// Dowels, reinforcements and anchors cut by the slip surface: where, how long, how strong, and
// how their force acts on the slices.
#include "engine/Elements.h"

#include "HandBuilt.h"
#include "support/Tolerances.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace enginetest;

TEST(Crossing, OfTwoUnboundedLines) {
    float XS = -1, YS = -1;
    EXPECT_EQ(SCHNITTPUNKT({0, 2}, {0, 2}, 0, 1, 0, XS, YS), -1);
    EXPECT_FLOAT_EQ(XS, 1);
    EXPECT_FLOAT_EQ(YS, 1);
    EXPECT_EQ(SCHNITTPUNKT({0, 2}, {0, 2}, 0, 1, -1, XS, YS), -1); // beyond the segment too
    EXPECT_FLOAT_EQ(XS, 0.5f);
    XS = -1;
    EXPECT_EQ(SCHNITTPUNKT({0, 2}, {0, 2}, 0, 5, 1, XS, YS), 0); // parallel
    EXPECT_EQ(XS, -1);
}

TEST(Elements, AngleBetweenTheBaseAndTheElement) {
    const struct {
        const char* name;
        std::int16_t KZS;
        double delta, AL0, ALG;
        bool counts;
    } cases[] = {
        {"dowel at 5 degrees, AL0 10", 1, 5, 10, 0, false},
        {"dowel at -12 degrees, AL0 10", 1, -12, 10, 0, true},
        {"anchor at 10 degrees, AL0 10", 3, 10, 10, 0, true},
        {"reinforcement at -20 degrees, ALG 15", 2, -20, 5, 15, true},
        {"reinforcement at -10 degrees, ALG 15", 2, -10, 5, 15, false},
        {"reinforcement at 4 degrees, AL0 5", 2, 4, 5, 15, false},
        {"reinforcement at 6 degrees, AL0 5", 2, 6, 5, 15, true},
        {"reinforcement along the base", 2, 0, 5, 15, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(angleCounts(c.KZS, float(c.delta * degrees), float(c.AL0 * degrees),
                              float(c.ALG * degrees)),
                  c.counts);
    }
}

// Flat ground at y = 10 over a deep layer; the circle (40, 60) through (0, 10) and (80, 10),
// in 50 slices of 1.6 m; the elements given.
struct Body {
    Input in;
    SliceGeometry g;
    SlipLine line;
};
Body body(const std::vector<Element>& elements) {
    Body b{layeredInput({{{-20, 10}, {120, 10}}, {{-20, -100}, {120, -100}}}), {}, {}};
    b.in.ANSTRMAX = 50;
    b.in.NMI = 8;
    b.in.BS = 1;
    b.in.KENTK = 1;
    b.in.Z4 = 1;
    b.in.highestElement = int(elements.size()) - 1;
    b.in.elements.resize(0, b.in.highestElement);
    for (std::size_t e = 0; e < elements.size(); ++e) {
        b.in.elements(int(e)) = elements[e];
    }
    b.in.elementLines.size(b.in.highestElement);
    Trap trap;
    fillElementLines(b.in.elements, b.in.highestElement, b.in.elementLines, trap);
    b.line.XM = 40;
    b.line.YM = 60;
    b.line.R = std::sqrt(4100.0f);
    const BodyEnds ends = circleBody(b.in.polygons, 40, 60, b.line.R, 1);
    divideIntoSlices(b.in, ends, b.line, b.g, trap);
    return b;
}

Element element(std::int16_t KZS, float X4, float Y4, float X9, float Y9) {
    Element e;
    e.KZS = KZS;
    e.X4 = X4;
    e.Y4 = Y4;
    e.X9 = X9;
    e.Y9 = Y9;
    return e;
}

TEST(Elements, ACutInTwoSlicesCountsInTheLaterOne) {
    // The line y = 0 meets the circle at x = 40 -/+ sqrt(500): 17.64 (slice 11) and 62.36
    // (slice 38).
    const Body b = body({element(1, 0, 0, 80, 0)});
    ASSERT_EQ(b.g.n, 50);
    const ElementCut cut = elementCut(b.in, b.g, 0);
    EXPECT_EQ(cut.slice, 38);
    // The cut lies on the chord of its slice, up to b^2 / 8R = 5 mm inside the circle.
    constexpr double onTheChord = 0.01;
    EXPECT_NEAR(cut.x, 40 + std::sqrt(500.0), onTheChord);
    EXPECT_NEAR(cut.y, 0, onTheChord);
    // The base rises there, more steeply than the element: anchored towards its end point.
    EXPECT_NEAR(cut.L, 80 - cut.x, tolerance::metres);

    // Ending before the second crossing, it is cut in slice 11 only; the base falls there, so
    // the anchored length reaches back to the start point.
    const Body shorter = body({element(1, 0, 0, 50, 0)});
    const ElementCut first = elementCut(shorter.in, shorter.g, 0);
    EXPECT_EQ(first.slice, 11);
    EXPECT_NEAR(first.L, first.x, tolerance::metres);
}

TEST(Elements, AnAnchorWhollyBeyondTheSlipSurfaceCountsWithItsLength) {
    // The line y = 5 meets the circle at 72.79 (slice 45); the anchor starts at 74.
    const Body b = body({element(3, 74, 5, 90, 5)});
    const ElementCut cut = elementCut(b.in, b.g, 0);
    EXPECT_EQ(cut.slice, 45);
    EXPECT_FLOAT_EQ(cut.L, 16);
    // A dowel there is not cut at all.
    const Body dowel = body({element(1, 74, 5, 90, 5)});
    EXPECT_EQ(elementCut(dowel.in, dowel.g, 0).slice, -1);
}

TEST(Elements, PullOutResistanceLimitsTheForce) {
    Input in = layeredInput({{}, {}, {}});
    in.design(1).gammaAbove = 20;
    in.elements.resize(0, 0);
    Element& e = in.elements(0);
    e.SPS = 20;
    e.KF = 0.5f;
    const SliceGeometry g = column({10, 6, 0}, 2);
    const ElementCut cut{0, 1, 4, 3};
    EXPECT_FLOAT_EQ(pullOutResistance(in, g, 0, cut), 60); // L * SPS
    EXPECT_FLOAT_EQ(elementForce(50, 60), 50);
    EXPECT_FLOAT_EQ(elementForce(80, 60), 60);
    // "K": the overburden above the cut at y = 4, 4 m of 18 and 2 m of 20, times L and KF.
    e.KENSPS = 1;
    EXPECT_FLOAT_EQ(pullOutResistance(in, g, 0, cut), 3 * (72 + 40) * 0.5f);
}

TEST(Elements, AnAnchorPullsItsHeadTowardsTheSlipSurface) {
    const float omega = std::atan(-0.5f); // sloping down into the ground
    const AnchorPull towardsLargerX = anchorPull(100, omega, 10, 5);
    EXPECT_LT(towardsLargerX.ZH, 0);
    EXPECT_GT(towardsLargerX.ZV, 0);
    EXPECT_FLOAT_EQ(towardsLargerX.ZH, -100 * std::cos(omega));
    EXPECT_FLOAT_EQ(towardsLargerX.ZV, -100 * std::sin(omega));
    const AnchorPull towardsSmallerX = anchorPull(100, omega, 5, 10);
    EXPECT_GT(towardsSmallerX.ZH, 0);
    EXPECT_LT(towardsSmallerX.ZV, 0);
}

TEST(Elements, ForcesOnTheSlices) {
    // Dowel and reinforcements cut at slice 38; an anchor from its head at x = 65 (slice 40)
    // down to the right.
    Element nt = element(2, 0, 0, 80, 0);
    nt.PAS = 1;
    Element t = element(2, 0, 0, 80, 0);
    t.PAS = 2;
    const Body b = body({element(1, 0, 0, 80, 0), nt, t, element(3, 61, 12, 81, 2)});
    SliceForces f;
    f.size(b.g.n);
    for (int e = 0; e < 3; ++e) {
        const ElementCut cut = elementCut(b.in, b.g, e);
        ASSERT_EQ(cut.slice, 38);
        distributeElementForce(b.in, b.g, b.line, e, cut, 10, f);
    }
    const double a = b.g.alpha(38);
    EXPECT_THAT(f.TD(38), IsCloseTo(10 + 10 * std::cos(a) + 10, tolerance::single));
    EXPECT_THAT(f.ND(38), IsCloseTo(10 * std::sin(a), tolerance::single));

    const ElementCut cut = elementCut(b.in, b.g, 3);
    ASSERT_GT(cut.slice, 40);
    distributeElementForce(b.in, b.g, b.line, 3, cut, 100, f);
    const AnchorPull pull = anchorPull(100, std::atan(-0.5f), cut.x, 65);
    EXPECT_FLOAT_EQ(f.ZH(40), pull.ZH);
    EXPECT_FLOAT_EQ(f.ZV(40), pull.ZV);
    EXPECT_THAT(f.M(40), IsCloseTo(pull.ZV * b.line.R * b.g.sinAlpha(40) + (60 - 10) * pull.ZH,
                                   tolerance::single));
    EXPECT_EQ(f.ZH(cut.slice), 0);
}

} // namespace
