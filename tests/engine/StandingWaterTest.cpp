// Water standing on the ground is counted once: as the free water of the slices (VG, HG and,
// for circles, their moment), not in the weight of the soil column. Circles and prisms against
// a hand calculation; the depth of the water against everything the soil column carries.
#include "EngineFixture.h"
#include "engine/CalculationRun.h"
#include "support/Tolerances.h"

#include <cmath>

namespace {

using namespace enginetest;
using data::DataSet;
using samples::DataSetBuilder;
namespace soil = samples::soil;
using schema::E2::BVERF;

// A toe flat at y = 0 up to x = 10, a 1:2 face to the crest at y = 5 from x = 20; one soil
// (gamma 18 above and 20 below water, phi 20, c 5) down to y = -10; one height line at
// `level` over the whole section, acting in the soil; GAW 10; slices of about 3.5 m.
DataSetBuilder pondedSlope(float level) {
    DataSetBuilder set(QStringLiteral("Überstau"));
    set.slices(4, 50, 3.5f)
        .groundSurface({{-10, 0}, {10, 0}, {20, 5}, {40, 5}})
        .layer(soil::coulomb(18, 20, 20, 5), {{-10, -10}, {40, -10}})
        .waterTable({{-10, level}, {40, level}}, false, 0, 0, 0)
        .with([](DataSet& s) { s.E2.KENIN = 0; });
    return set;
}

class StandingWater : public EngineTest {
protected:
    engine::RunState state;
};

// Hand calculation. Water level 2: it stands 2 m deep on the toe flat and on the face up to
// x = 14. Per slice of width b, with y0 the ground and yS the slip surface at the slice centre:
//   G  = the soil column alone; where y0 <= 2 all of it lies below water: (y0 - yS) 20 b,
//        otherwise ((y0 - 2) 18 + (2 - yS) 20) b;
//   VG = (2 - y0) 10 b,  HG = -(2 - y0) 10 (rise of the ground over the slice);
//   u  = (2 - yS) 10 at the base;
//   resistance R = (c b + (G + VG - u b) tan phi) / (cos a + sin a tan phi / eta);
//   driving D = (G + VG) sin a + HG (YM - y0) / R_circle for the circle (the moment M / R),
//             = (G + VG) sin a + HG cos a for the prism;
//   eta = sum R / sum D, iterated from eta = 1 to its fixed point.
//
// Circle, centre (14, 14), R = 16, Bishop: XA = 14 - sqrt(16^2 - 14^2) = 6.2540 on the toe
// flat, XE = 14 + sqrt(16^2 - 9^2) = 27.2288 on the crest; n = 6, b = 20.9747 / 6 = 3.4958;
// sin a = (xc - 14) / 16, yS = 14 - 16 cos a.
//   k   xc       y0      yS       a[deg]  G       VG     HG      u      R       D
//   0   8.0019  0.0000  -0.8332  -22.02   58.25  69.92    0.00  28.33   33.26  -48.05
//   1  11.4977  0.7489  -1.8031   -9.00  178.42  43.74  -20.30  38.03   52.40  -51.56
//   2  14.9935  2.4968  -1.9691    3.56  308.76   0.00    0.00  39.69   78.43   19.17
//   3  18.4893  4.2446  -1.3573   16.29  375.97   0.00    0.00  33.57  109.23  105.49
//   4  21.9851  5.0000   0.1350   29.94  319.17   0.00    0.00  18.65  112.54  159.29
//   5  25.4809  5.0000   2.8560   45.85  134.91   0.00    0.00   0.00   77.89   96.81
// Slice 1 in full: G = (0.7489 + 1.8031) 20 * 3.4958 = 178.42; VG = 1.2511 * 10 * 3.4958 =
// 43.74; the ground rises from 0 at x = 9.7498 to 1.6229 at 13.2456, HG = -1.2511 * 10 *
// 1.6229 = -20.30; D = 222.16 * (-0.1564) - 20.30 * 13.2511 / 16 = -34.75 - 16.81 = -51.56;
// R = (17.48 + (222.16 - 38.03 * 3.4958) * 0.3640) / (0.9877 - 0.0569 / 1.6495) = 49.95 /
// 0.9532 = 52.40. Sum R = 463.75, sum D = 281.15: eta = 1.6495. (With the water in G as well
// the same sums give 2.0807.)
//
// Prism (4, 1) (10, -2) (24, 1) (30, 7), Janbu without interslice forces: it meets the ground
// at x = 6 and x = 28; n = 7, b = 22 / 7 = 3.1429; a is the chord of the prism over the slice.
//   k   xc       y0      yS       a[deg]  G       VG     HG      u      R       D
//   0   7.5714  0.0000  -0.7857  -26.57   49.39  62.86    0.00  27.86   30.72  -50.20
//   1  10.7143  0.3571  -1.8469    1.12  138.54  51.63  -18.78  38.47   40.77  -15.07
//   2  13.8571  1.9286  -1.1735   12.09  194.99   2.24   -1.12  31.73   50.19   40.23
//   3  17.0000  3.5000  -0.5000   12.09  242.00   0.00    0.00  25.00   73.72   50.71
//   4  20.1429  5.0000   0.1735   12.09  284.52   0.00    0.00  18.27   96.44   59.62
//   5  23.2857  5.0000   0.8469   23.20  242.19   0.00    0.00  11.53   90.80   95.40
//   6  26.4286  5.0000   3.4286   45.00   88.90   0.00    0.00   0.00   56.57   62.86
// Sum R = 439.20, sum D = 243.55: eta = 1.8033. (With the water in G as well: 2.2649.)
TEST_F(StandingWater, CountedOnceAsTheFreeWaterOfTheSlices) {
    const struct {
        const char* name;
        DataSet set;
        std::vector<float> G, VG, HG;
        double eta;
    } cases[] = {
        {"circle",
         pondedSlope(2).method(BVERF::CircleBishop).circleCentre({14, 14}, 16, 16, 0).build(),
         {58.25f, 178.42f, 308.76f, 375.97f, 319.17f, 134.91f},
         {69.92f, 43.74f, 0, 0, 0, 0},
         {0, -20.30f, 0, 0, 0, 0},
         1.6495},
        {"prism",
         pondedSlope(2)
             .method(BVERF::PrismJanbu)
             .prism({{4, 1}, {10, -2}, {24, 1}, {30, 7}}, 0, 0, 0)
             .build(),
         {49.39f, 138.54f, 194.99f, 242.00f, 284.52f, 242.19f, 88.90f},
         {62.86f, 51.63f, 2.24f, 0, 0, 0, 0},
         {0, -18.78f, -1.12f, 0, 0, 0, 0},
         1.8033},
    };
    // The hand calculation's forces are written to two decimals (kN/m), its factor to five
    // significant digits; the run agrees with it to 0.1 %.
    constexpr double handForce = 0.02;  // kN/m
    constexpr double handFactor = 1e-3; // relative
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet set = c.set;
        set.E1.EPS = 1e-6f;
        set.E1.NMAX = 100;
        const auto run = prepareSurface(set, state);
        const engine::SliceGeometry& g = run->geometry();
        const engine::SliceForces& f = run->forces();
        ASSERT_EQ(g.n, int(c.G.size()));
        for (int i = 0; i < g.n; ++i) {
            SCOPED_TRACE(i);
            const auto k = std::size_t(i);
            EXPECT_NEAR(f.G(i), c.G[k], handForce);
            EXPECT_NEAR(g.VG(i), c.VG[k], handForce);
            EXPECT_NEAR(g.HG(i), c.HG[k], handForce);
            EXPECT_NEAR(f.V0(i), c.G[k] + c.VG[k], 1.5 * handForce); // two rounded values
        }
        ASSERT_EQ(run->safetyFactor(state), engine::Flow::Next);
        EXPECT_THAT(run->surfaceResult().eta, IsCloseTo(c.eta, handFactor));
    }
}

TEST_F(StandingWater, ItsDepthChangesTheWaterNotWhatTheSoilColumnCarries) {
    // The circle of the hand calculation with the excess pore-water pressure (both pressures
    // kept), an earthquake growing above the toe, interslice forces (sections) and a dowel
    // resisting by friction from the overburden, cut in slice 0 at y = -0.5. Slices 0 and 1
    // lie under 2 m of water and under 3 m; both columns lie below water either way, so what
    // the soil carries is the same.
    auto withDepth = [](float level) {
        schema::row::E9 dowel = samples::elements::dowel({0, -0.5f}, {10, -0.5f}, 1000, 0);
        dowel.KENSPS = schema::E9::KENSPS::FrictionSuperposition;
        dowel.KF = 0.5f;
        dowel.AL0 = 10;
        DataSet set = pondedSlope(level)
                          .method(BVERF::CircleBishopEarthPressure)
                          .circleCentre({14, 14}, 16, 16, 0)
                          .earthquake(0.1f, 0.05f, 0.02f)
                          .element(dowel)
                          .build();
        set.E2.Z2 = 1;
        set.E2.Z7 = schema::E2::Z7::Superposition;
        set.E3[0].BQ = 0.3f;
        return set;
    };
    // Differences of two Singles of some hundred kN/m or kN/m2: each is exact to about 3e-5,
    // the difference to 1e-4; 1e-3 leaves room for the sums behind them.
    constexpr double differenceOfSingles = 1e-3;
    engine::RunState other;
    const auto two = prepareSurface(withDepth(2), state);
    const auto three = prepareSurface(withDepth(3), other);
    const float b = two->geometry().b;
    for (int i = 0; i <= 1; ++i) {
        SCOPED_TRACE(i);
        const engine::SliceForces& f2 = two->forces();
        const engine::SliceForces& f3 = three->forces();
        EXPECT_FLOAT_EQ(f3.G(i), f2.G(i));
        EXPECT_GT(f2.EQH(i), 0);
        EXPECT_FLOAT_EQ(f3.EQH(i), f2.EQH(i));
        EXPECT_FLOAT_EQ(f3.EQV(i), f2.EQV(i));
        EXPECT_GT(two->water().du(i), 0);
        EXPECT_FLOAT_EQ(three->water().du(i), two->water().du(i));
        // The water: one metre more on the slice and at its base.
        EXPECT_NEAR(three->geometry().VG(i) - two->geometry().VG(i), b * 10, differenceOfSingles);
        EXPECT_NEAR(three->water().u(i) - two->water().u(i), 10, differenceOfSingles);
    }
    // The dowel: the soil above the cut, 0.5 m at 20, whatever the water on it.
    const auto& cut2 = two->elementRecords().at(0).at(0);
    const auto& cut3 = three->elementRecords().at(0).at(0);
    ASSERT_EQ(cut2.slice, 0);
    EXPECT_NEAR(cut2.Rp, std::hypot(cut2.x, cut2.y + 0.5f) * 0.5f * 20 * 0.5f, differenceOfSingles);
    EXPECT_FLOAT_EQ(cut3.Rp, cut2.Rp);
    // The section between slices 0 and 1, from the ground (point 0) to the slip surface
    // (point 1): excess pressure from the soil alone, the water's pressure one metre higher.
    const engine::SliceWater& w2 = two->water();
    const engine::SliceWater& w3 = three->water();
    ASSERT_FLOAT_EQ(w2.yV(0, 1), two->geometry().ySB(0));
    EXPECT_EQ(w2.duU(0, 0), 0);
    EXPECT_NEAR(w2.duO(0, 1), -w2.yV(0, 1) * 20 * 0.3f, differenceOfSingles);
    for (int k = 0; k <= 1; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(w3.duO(0, k), w2.duO(0, k));
        EXPECT_FLOAT_EQ(w3.duU(0, k), w2.duU(0, k));
        EXPECT_NEAR(w3.uV(0, k) - w2.uV(0, k), 10, differenceOfSingles);
    }
}

} // namespace
