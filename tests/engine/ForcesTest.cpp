// The forces on a slice: strength at the base, weight by layers, earthquake, loads, totals.
#include "engine/Forces.h"

#include "HandBuilt.h"
#include "support/Tolerances.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace enginetest;

TEST(LayerStress, AboveAndBelowTheWaterLevel) {
    // The part of the top layer from yt = 10 down to Y = 6, gamma 18 above and 20 below water.
    const struct {
        const char* name;
        std::int16_t Z1;
        float hw;
        float g;
    } cases[] = {
        {"height line in the middle", 1, 8, 2 * 18 + 2 * 20},
        {"height line 1 m above the ground: the soil's stress alone", 1, 11, 4 * 20},
        {"height line below the part", 1, 5, 4 * 18},
        {"two height lines", 3, 8, 76},
        {"surface water only, 1 m deep", -1, 11, 4 * 18},
        {"triangle net: the unit weight above water", 5, 8, 4 * 18},
        {"no water", 0, 8, 4 * 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Input in = layeredInput({{}, {}});
        in.Z1 = c.Z1;
        const SliceGeometry g = column({10, 0}, 6, c.hw);
        EXPECT_FLOAT_EQ(SCHICHTSPANNUNG(in, g, 0, 0, 6), c.g);
    }
    // Water standing 2 m deep on the ground counts in no layer of the column: it is the free
    // water of the slice.
    Input in = layeredInput({{}, {}, {}});
    in.Z1 = 1;
    const SliceGeometry g = column({14, 10, 0}, 6, 16);
    EXPECT_FLOAT_EQ(SCHICHTSPANNUNG(in, g, 0, 0, 10), 4 * 20);
    EXPECT_FLOAT_EQ(SCHICHTSPANNUNG(in, g, 0, 1, 6), 4 * 20);
}

TEST(BaseStrength, CohesionAndFrictionBetweenTheSurfaceElements) {
    Input in = layeredInput({{}, {}});
    DesignSoil& d = in.design(0);
    d.c1 = 10;
    d.c2 = 4;
    d.phi1 = float(30 * degrees);
    d.phi2 = float(20 * degrees);
    in.layers(0).BQ = 0.3f;
    SliceGeometry g = column({10, 0}, 6);
    g.alpha(0) = float(25 * degrees);
    const struct {
        float AL;
        float c, phi;
    } cases[] = {
        {25, 10, float(30 * degrees)}, // AL = a: c1 and phi1
        {115, 4, float(20 * degrees)}, // AL - a = 90 degrees: c2 and phi2
        {70, 7, float(25 * degrees)},  // 45 degrees: half way
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.AL);
        in.layers(0).ALradians = float(c.AL * degrees);
        SliceForces f;
        f.size(1);
        baseParameters(in, g, SlipLine{}, 0, f);
        EXPECT_EQ(f.layer(0), 0);
        EXPECT_EQ(f.KSCH(0), 1);
        EXPECT_THAT(f.c(0), IsCloseTo(c.c, tolerance::single));
        EXPECT_NEAR(f.phi(0), c.phi, tolerance::angleRad);
        EXPECT_FLOAT_EQ(f.B(0), 0.3f);
        EXPECT_EQ(f.cR(0), 0); // residual values for the local mobilisation only
    }
}

TEST(BaseStrength, MohrLayersAndResidualValues) {
    Input in = layeredInput({{}, {}, {}});
    in.BVERF = 6;
    in.layers(1).KSCH = 2;
    in.layers(1).SI0 = 10;
    in.layers(1).SIB = 100;
    in.design(1).mohrA = 0.5f;
    in.design(1).mohrC = 0.1f;
    in.design(1).mohrAr = 0.4f;
    in.design(1).mohrCr = 0.05f;
    in.design(0).residualCohesion = 2;
    const SliceGeometry g = column({20, 10, 0}, 6);
    SliceForces f;
    f.size(1);
    f.phi(0) = 0.7f; // set by the safety factor of this surface before
    baseParameters(in, g, SlipLine{}, 0, f);
    EXPECT_EQ(f.layer(0), 1);
    EXPECT_EQ(f.KSCH(0), 2);
    EXPECT_FLOAT_EQ(f.aM(0), 0.5f);
    EXPECT_FLOAT_EQ(f.cM(0), 0.1f);
    EXPECT_FLOAT_EQ(f.sigma0(0), 10);
    EXPECT_FLOAT_EQ(f.sigmaB(0), 100);
    EXPECT_FLOAT_EQ(f.arM(0), 0.4f);
    EXPECT_FLOAT_EQ(f.crM(0), 0.05f);
    EXPECT_EQ(f.c(0), 0);
    EXPECT_FLOAT_EQ(f.phi(0), 0.7f); // kept for the Mohr slice

    // A base above the ground has no layer: error 9.
    const SliceGeometry above = column({20, 10, 0}, 21);
    EXPECT_THROW(baseParameters(in, above, SlipLine{}, 0, f), vb::RuntimeError);
}

// A slice 2 m wide centred on the toe (30, 25) of a 1:2 slope, its base on the ground or a
// rounding above it: a surface that runs below the ground on both sides of the toe puts the base
// into the top layer; one that comes out of the air there leaves it in no layer (error 9).
void expectTheToeInTheTopLayer(const SlipLine& inSoil, const SlipLine& fromTheAir) {
    const Input in = layeredInput({{{0, 25}, {30, 25}, {50, 35}, {90, 35}}, {{0, 20}, {90, 20}}});
    SliceForces f;
    f.size(1);
    for (const float yS : {25.0f, std::nextafter(25.0f, 26.0f)}) {
        SCOPED_TRACE(yS);
        const SliceGeometry g = column({25, 20}, yS, 0, 0, 29, 2);
        f.layer(0) = -2;
        baseParameters(in, g, inSoil, 0, f);
        EXPECT_EQ(f.layer(0), 0);
        EXPECT_THROW(baseParameters(in, g, fromTheAir, 0, f), vb::RuntimeError);
    }
}

TEST(BaseStrength, ABaseOnACornerPassedInTheSoilLiesInTheTopLayer) {
    // The circle through the toe from (25.6, 40.4) stays in the soil; the one from (34, 45)
    // leaves the ground there.
    const auto through = [](float XM, float YM) {
        SlipLine line;
        line.XM = XM;
        line.YM = YM;
        line.R = float(std::hypot(XM - 30.0, YM - 25.0));
        return line;
    };
    expectTheToeInTheTopLayer(through(25.6f, 40.4f), through(34, 45));
}

TEST(BaseStrength, ABaseWhereAPrismMeetsTheGroundInTheSoilLiesInTheTopLayer) {
    // The prism from (20, 23) to (40, 28) runs below the ground on both sides of the toe; the one
    // from (24, 26) comes out of the air there.
    const PrismPolygon inSoil = prismPolygon({{20, 23}, {30, 25}, {40, 28}});
    const PrismPolygon fromTheAir = prismPolygon({{24, 26}, {30, 25}, {40, 28}});
    const auto along = [](const PrismPolygon& prism) {
        SlipLine line;
        line.circle = false;
        line.prism = &prism;
        return line;
    };
    expectTheToeInTheTopLayer(along(inSoil), along(fromTheAir));
}

TEST(Weight, SumsTheLayerPartsOfTheColumn) {
    // Three layers of 6, 4 and 4 m above the base at 6, unit weights 17, 18 and 19; b = 2.
    Input in = layeredInput({{}, {}, {}, {}});
    in.design(0).gammaAbove = 17;
    in.design(2).gammaAbove = 19;
    in.BVERF = 1;
    in.Z5 = 1;
    SliceGeometry g = column({20, 14, 10, 0}, 6);
    g.sinAlpha(0) = 0.25f;
    SlipLine line;
    line.R = 20;
    SliceForces f;
    f.size(1);
    f.layer(0) = 2;
    const float depthMoment = sliceWeight(in, g, line, 0, f);
    const float parts[] = {4 * 19 * 2, 4 * 18 * 2, 6 * 17 * 2};
    EXPECT_FLOAT_EQ(f.G(0), parts[0] + parts[1] + parts[2]);
    EXPECT_FLOAT_EQ(f.M(0), f.G(0) * 20 * 0.25f);
    // The depths of the parts' middles below the ground: 12, 8 and 3 m.
    EXPECT_FLOAT_EQ(depthMoment, 12 * parts[0] + 8 * parts[1] + 3 * parts[2]);
}

TEST(Earthquake, ForcesGrowingAboveTheFirstGroundPoint) {
    Input in = layeredInput({{{0, 10}, {20, 20}}, {{0, 0}, {20, 0}}});
    in.Z5 = 1;
    CurrentValues current;
    current.EPSH = 0.1f;
    current.EPSV = -0.05f;
    SlipLine line;
    line.circle = false;
    const SliceGeometry g = column({15, 0}, 5); // ground 5 m above the first point
    SliceForces f;
    f.size(1);
    f.G(0) = 200;
    f.phi(0) = 0.5f;
    const struct {
        float BEPS;
        float depthMoment;
        float factor;
    } cases[] = {{0, 400, 1}, {0.1f, 400, 1 + (5 - 2) * 0.1f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.BEPS);
        in.BEPS = c.BEPS;
        earthquake(in, current, g, line, 0, c.depthMoment, f);
        EXPECT_FLOAT_EQ(f.EQH(0), 0.1f * 200 * c.factor);
        EXPECT_FLOAT_EQ(f.EQV(0), -0.05f * 200 * c.factor); // base flatter than phi: upwards
    }
    SliceGeometry steep = g;
    steep.alpha(0) = 0.6f;
    earthquake(in, current, steep, line, 0, 400, f);
    EXPECT_GT(f.EQV(0), 0);
    // Ground below the first point: no increase.
    const SliceGeometry low = column({8, 0}, 5);
    earthquake(in, current, low, line, 0, 400, f);
    EXPECT_FLOAT_EQ(f.EQH(0), 20);
    // Without earthquake nothing acts.
    in.Z5 = 0;
    f.EQH(0) = 0;
    earthquake(in, current, g, line, 0, 400, f);
    EXPECT_EQ(f.EQH(0), 0);
}

TEST(Loads, IntegralOfTheIntensityOverTheLoadedPart) {
    EXPECT_FLOAT_EQ(loadIntegral(10, 0, 4, 6), 20); // 10 over a slice of width 2
    // From x = 2 (10) to x = 6 (30): intensity 5 x, over the slice [3, 5].
    const LoadSpan span = loadSpan(4, 2, 0, 0, 0, 5, 2, 6);
    ASSERT_TRUE(span.acts);
    EXPECT_FLOAT_EQ(span.x1, 3);
    EXPECT_FLOAT_EQ(span.x2, 5);
    EXPECT_FLOAT_EQ(span.yL, 5);
    EXPECT_FLOAT_EQ(loadIntegral(0, 5, span.x1, span.x2), 40);
}

TEST(Loads, OnlyThePartAboveTheBase) {
    // The slice [3, 5] with its base through (4, yS); the load line y = slope x + intercept.
    const struct {
        const char* name;
        float X3, X5;
        float yS, tanAlpha, slope, intercept;
        bool acts;
        float x1, x2;
    } cases[] = {
        {"beside the slice", 6, 9, 0, 0, 0, 5, false, 0, 0},
        {"parallel above the base", 2, 6, 0, 0.5f, 0.5f, 1, true, 3, 5},
        {"parallel below the base", 2, 6, 0, 0.5f, 0.5000001f, -4, false, 0, 0},
        {"crossing the base at x = 4: the left part", 2, 6, 0, 1, 0, 0, true, 3, 4},
        {"crossing the base at x = 4: the right part", 2, 6, 0, -1, 0, 0, true, 4, 5},
        {"wholly below a steeper base", 2, 6, 10, 1, 0, 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadSpan span = loadSpan(4, 2, c.yS, c.tanAlpha, c.slope, c.intercept, c.X3, c.X5);
        EXPECT_EQ(span.acts, c.acts);
        if (c.acts) {
            EXPECT_FLOAT_EQ(span.x1, c.x1);
            EXPECT_FLOAT_EQ(span.x2, c.x2);
        }
    }
}

TEST(Loads, VerticalTypeTwoOnlyWhereTheBaseIsSteeperThanItsFriction) {
    // One load from 0 to 10 on the ground at 10, 10 kN/m^2 of every type.
    Input in = layeredInput({{{-10, 10}, {20, 10}}, {{-10, 0}, {20, 0}}});
    in.Z3 = 1;
    in.highestLoad = 0;
    in.loads.resize(0, 0);
    in.loads(0) = Load{0, 10, 10, 10, {10, 10, 10, 10}, {10, 10, 10, 10}};
    in.loadLines.size(0);
    Trap trap;
    fillLoadLines(in.loads, 0, in.loadLines, trap);
    SliceGeometry g = column({10, 0}, 4, 0, 0, 4, 2);
    SlipLine line;
    line.XM = 5;
    line.YM = 30;
    line.R = 26;
    g.sinAlpha(0) = 0.1f;
    const struct {
        float alpha, phi;
        float PV;
    } cases[] = {{0.2f, 0.5f, 20}, {0.6f, 0.5f, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha);
        g.alpha(0) = c.alpha;
        SliceForces f;
        f.size(1);
        f.phi(0) = c.phi;
        sliceLoads(in, g, line, 0, f);
        EXPECT_FLOAT_EQ(f.PV(0), c.PV);
        EXPECT_FLOAT_EQ(f.PH(0), 40); // types 1 and 3 always
        // Moments: the vertical loads on the lever R sin a, the horizontal ones on YM - yL.
        EXPECT_FLOAT_EQ(f.M(0), c.PV * 26 * 0.1f + 40 * (30 - 10));
    }
}

TEST(Totals, SumOfTheForcesOfTheSlice) {
    SliceGeometry g = column({10, 0}, 5);
    g.VG(0) = 3;
    g.HG(0) = -2;
    SliceForces f;
    f.size(1);
    f.G(0) = 100;
    f.EQV(0) = 5;
    f.PV(0) = 20;
    f.ZV(0) = 7;
    f.EQH(0) = 10;
    f.PH(0) = 4;
    f.ZH(0) = -6;
    sliceTotals(g, 0, f);
    EXPECT_FLOAT_EQ(f.V0(0), 135);
    EXPECT_FLOAT_EQ(f.H0(0), 6);
}

} // namespace
