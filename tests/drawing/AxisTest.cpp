/*
 * Tests the choice of an axis window and its ticks, the derivation of plotting scales, and the
 * scroll settings of a picture wider than its box. chooseAxis takes a request, the data, the
 * stored bounds by reference and five candidate lists. It writes the snapped window back into
 * those bounds and returns the ticks in t, the grid positions in g and an interval count NIT. A
 * failing call raises a VB runtime error, caught by errorOf, and leaves the bounds untouched.
 * computeScales, scrollSetup and scrollOffset are checked as pure functions of the numbers passed
 * in.
 */
#include "drawing/geometry/Axis.h"

#include "CandidateLists.h"
#include "drawing/geometry/Scales.h"
#include "platform/vb/Error.h"
#include "support/RuntimeErrors.h"
#include "support/Tolerances.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace geometry;

namespace {

// The lists a picture of width ELX gets by default: a plain millimetre drawing.
CandidateLists defaultLists(double ELX) {
    // The second list holds only ELX, so every window takes that length: the first case below
    // keeps its lower bound 20 and ends at 20 + 100 = 120.
    return {{0, ELX}, {ELX}, {1}, {0}, {0}};
}

} // namespace

// Each case names its input bounds in lo and hi and the expected result in LO and HI; an empty
// ticks list means the ticks are not checked.
TEST(AxisChoice, SnapsTheWindowToTheCandidateLists) {
    struct Case {
        const char* name;
        AxisRequest request;
        std::vector<float> data;
        float lo, hi; // stored bounds
        CandidateLists lists;
        float LO, HI; // chosen window
        std::vector<float> ticks;
    };
    // Worked numbers: 0..50 with five intervals gives ticks every 10; -10..50 gives 60 / 5 = 12;
    // and the ranged case 0..5 with the lists' 5 intervals gives steps of 1.
    const Case cases[] = {
        {"default lists: the length becomes the picture width",
         {0, false, false, 0},
         {0},
         20,
         50,
         defaultLists(100),
         20,
         120,
         {20, 120}},
        {"automatic bounds from the data alone",
         {-1, true, true, 0},
         {3.2f, 47.9f, 12},
         0,
         0,
         crossSectionLists(),
         0,
         50,
         {0, 10, 20, 30, 40, 50}},
        {"automatic bounds start from the stored ones",
         {0, true, true, 0},
         {3.2f, 47.9f},
         -7.4f,
         12,
         crossSectionLists(),
         -10,
         50,
         {-10, 2, 14, 26, 38, 50}},
        {"data beyond the candidates is clamped to them",
         {-1, true, true, 0},
         {-2000, 3000},
         0,
         0,
         crossSectionLists(),
         -1000,
         -500,
         {}},
        {"ranges only keep the snapped upper bound",
         {1, true, true, 0},
         {0, 4},
         0,
         0,
         {{0, 5, 10}, {5, 10}, {5, 5}, {0, 0}, {0, 0}},
         0,
         5,
         {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Copies, because chooseAxis reads the stored bounds and overwrites them in place.
        float LO = tc.lo;
        float HI = tc.hi;
        const AxisTicks ticks = chooseAxis(tc.request, tc.data, LO, HI, tc.lists);
        EXPECT_FLOAT_EQ(LO, tc.LO);
        EXPECT_FLOAT_EQ(HI, tc.HI);
        if (!tc.ticks.empty()) {
            ASSERT_EQ(ticks.t.size(), tc.ticks.size());
            for (std::size_t i = 0; i < tc.ticks.size(); ++i) {
                EXPECT_THAT(ticks.t[i], IsCloseTo(tc.ticks[i], tolerance::single)) << i;
            }
        }
    }
}

// The bounds are carried from one call into the next: the first call yields 0..4, and the second
// widens it to 0..9 rather than replacing it with 2..9.
TEST(AxisChoice, TwoCallsEncloseBothSeries) {
    const CandidateLists lists{range(0, 100, 1), range(1, 100, 1), std::vector<double>(100, 1),
                               std::vector<double>(100, 0), std::vector<double>(100, 0)};
    float LO = 0, HI = 0;
    chooseAxis({1, true, true, 0}, std::vector<float>{0, 4}, LO, HI, lists);
    chooseAxis({3, true, true, 0}, std::vector<float>{2, 9}, LO, HI, lists);
    EXPECT_FLOAT_EQ(LO, 0);
    EXPECT_FLOAT_EQ(HI, 9);
}

// Ticks are in log10 units: 0.01..50 gives -2, -1, 0 and 1, then log10(50) ≈ 1.69897 for the
// window end. NIT is one less than the number of ticks.
TEST(AxisChoice, LogarithmicTicksSitAtTheDecadesAndTheWindowEnds) {
    const CandidateLists lists{{0.001, 0.01, 0.1, 1, 10, 50, 100, 1000}, {1}, {1}, {1}, {1}};
    struct Case {
        float hi;
        std::vector<float> ticks;
    };
    const Case cases[] = {
        {50, {-2, -1, 0, 1, 1.69897f}},
        {100, {-2, -1, 0, 1, 2, 2}}, // the decade 2 is counted and the end adds it again
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.hi);
        float LO = 0.01f, HI = tc.hi;
        const AxisTicks t = chooseAxis({0, false, false, 1}, std::vector<float>{0}, LO, HI, lists);
        EXPECT_EQ(t.NIT, static_cast<int>(tc.ticks.size()) - 1);
        ASSERT_EQ(t.t.size(), tc.ticks.size());
        for (std::size_t i = 0; i < tc.ticks.size(); ++i) {
            EXPECT_THAT(t.t[i], IsCloseTo(tc.ticks[i], tolerance::single)) << i;
        }
        EXPECT_EQ(t.g, t.t); // grid count = tick count: the grid lies on the ticks
    }
}

TEST(AxisChoice, LogarithmicAxisWithTenthsHasItsGridAtTheDecades) {
    const CandidateLists lists{{0.1, 1, 10, 100, 1000}, {1}, {10}, {1}, {1}};
    float LO = 1, HI = 100;
    const AxisTicks t = chooseAxis({0, false, false, 1}, std::vector<float>{0}, LO, HI, lists);
    EXPECT_EQ(t.g, (std::vector<float>{0, 1, 2, 2}));
    // Ticks: the ends, 2..9 in the first decade, the decade 1 twice, 2..9 in the second.
    ASSERT_EQ(t.t.size(), 20u);
    EXPECT_EQ(t.NIT, 19);
    EXPECT_FLOAT_EQ(t.t.front(), 0);
    EXPECT_THAT(t.t[1], IsCloseTo(std::log10(2.0), tolerance::single));
    EXPECT_FLOAT_EQ(t.t[9], 1);
    EXPECT_FLOAT_EQ(t.t[10], 1);
    EXPECT_THAT(t.t[18], IsCloseTo(1 + std::log10(9.0), tolerance::single));
    EXPECT_FLOAT_EQ(t.t.back(), 2);
}

// The lengths list has two entries but the tick list only one; the snapped length 10 makes the
// call fail with subscript out of range.
TEST(AxisChoice, FailuresLeaveTheWindowAsItWas) {
    float LO = 1, HI = 2;
    const CandidateLists shortTicks{{0, 10}, {5, 10}, {1}, {0, 0}, {0, 0}};
    EXPECT_EQ(errorOf([&] {
                  chooseAxis({-1, true, true, 0}, std::vector<float>{0, 8}, LO, HI, shortTicks);
              }),
              vb::SubscriptOutOfRange);
    // A NaN in the data makes the call fail with overflow instead of producing a window.
    const float nan = std::nanf("");
    EXPECT_EQ(errorOf([&] {
                  chooseAxis({-1, true, true, 0}, std::vector<float>{nan, 1}, LO, HI,
                             crossSectionLists());
              }),
              vb::Overflow);
    // Both failed calls left LO and HI at their starting values 1 and 2.
    EXPECT_EQ(LO, 1);
    EXPECT_EQ(HI, 2);
    // No tick intervals: no ticks, and nothing divided by zero.
    const CandidateLists noTicks{{0, 10}, {10}, {0}, {0}, {0}};
    const AxisTicks t = chooseAxis({0, false, false, 0}, std::vector<float>{0}, LO, HI, noTicks);
    EXPECT_TRUE(t.t.empty());
}

// The scale is the window span over the picture size: 40 / 200 = 0.2 and 10 / 100 = 0.1. A ratio
// MYMX raises MY to at least MYMX times MX, so ratio 2 gives 0.4. computed is false only when both
// scales were given.
TEST(Scales, AreComputedWhenZeroAndTheCoarserWinsUnderARatio) {
    struct Case {
        const char* name;
        float MX, MY, MYMX;
        float expectedMX, expectedMY;
        bool computed;
    };
    // Window 0..40 x 0..10 on a picture of 200 x 100 mm with margins 0: 0.2 and 0.1 per mm.
    const Case cases[] = {
        {"both computed", 0, 0, 0, 0.2f, 0.1f, true},
        {"the ratio raises the finer scale", 0.2f, 0, 1, 0.2f, 0.2f, true},
        {"two stored scales stay, whatever the ratio", 0.2f, 0.3f, 1, 0.2f, 0.3f, false},
        {"ratio 2: MY twice MX", 0, 0, 2, 0.2f, 0.4f, true},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        const Scales s = computeScales({tc.MX, tc.MY, tc.MYMX, 0, 40, 0, 10, 200, 100, 0, 0, 0, 0});
        EXPECT_FLOAT_EQ(s.MX, tc.expectedMX);
        EXPECT_FLOAT_EQ(s.MY, tc.expectedMY);
        EXPECT_EQ(s.computed, tc.computed);
    }
}

// With ELX 20 and margins 12 and 8, nothing is left to draw in, and with 15 and 8 the room is
// negative. A window 5..5 has no length. Each of the three is expected to give a division by zero.
TEST(Scales, APictureWithoutRoomOrWithoutAWindowCannotBeScaled) {
    EXPECT_EQ(errorOf([] {
                  computeScales({0, 0.1f, 0, 0, 40, 0, 10, 20, 100, 12, 8, 0, 0});
              }),
              vb::DivisionByZero); // ELX - RL - RR = 0
    EXPECT_EQ(errorOf([] {
                  computeScales({0, 0.1f, 0, 0, 40, 0, 10, 20, 100, 15, 8, 0, 0});
              }),
              vb::DivisionByZero); // less than no room
    EXPECT_EQ(errorOf([] {
                  computeScales({0, 0.1f, 0, 5, 5, 0, 10, 200, 100, 0, 0, 0, 0});
              }),
              vb::DivisionByZero); // a window of no length
}

TEST(Scrolling, APictureWiderThanItsBoxGetsAScrollBar) {
    // ELX 200 with margins 12 and 8; the window needs 300 mm.
    const ScrollSetup s = scrollSetup(200, 12, 8, 0, 150, 0.5f);
    // needed is the window length over the scale: 150 / 0.5 = 300 mm.
    EXPECT_FLOAT_EQ(s.available, 182);
    EXPECT_FLOAT_EQ(s.needed, 300);
    EXPECT_FALSE(s.fits);
    EXPECT_EQ(s.largeChange, 6067);
    EXPECT_EQ(s.smallChange, 121);
    // The offset runs from 0 at position 0 to -138 at 10000. Half way, at 5000, it is half of
    // that, -69.
    EXPECT_FLOAT_EQ(scrollOffset(10000, s.available, s.needed, 12, 8), -138);
    EXPECT_FLOAT_EQ(scrollOffset(0, s.available, s.needed, 12, 8), 0);
    EXPECT_FLOAT_EQ(scrollOffset(5000, s.available, s.needed, 12, 8), -69);

    // A window of 90 needs 90 / 0.5 = 180 mm, within the 182 available, so it fits.
    EXPECT_TRUE(scrollSetup(200, 12, 8, 0, 90, 0.5f).fits);
}
