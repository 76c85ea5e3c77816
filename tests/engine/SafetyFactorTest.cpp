// The iteration of Bishop and Janbu: agreement with simplified Bishop computed in double
// precision on the slices of real trial circles, the first pass, the cap, the Mohr friction
// angle, tension, the inclination of the interslice forces and its warning.
#include "engine/SafetyFactor.h"

#include "EngineFixture.h"
#include "HandBuilt.h"
#include "engine/Numeric.h"
#include "fixtures/ReferenceSlopes.h"
#include "platform/vb/NumberLocale.h"
#include "support/Tolerances.h"

#include <cmath>

namespace {

using namespace enginetest;
using data::DataSet;
using engine::Flow;
using schema::E2::BVERF;

// Simplified Bishop in double precision on the slice data of a prepared run: with
// A_i = V0_i - (u_i + du_i) b and D = sum M_i / R,
//   eta = sum (c_i b + A_i tan phi_i) / (cos a_i + sin a_i tan phi_i / eta) / D,
// iterated to a fixed point.
double bishopOracle(const engine::CalculationRun& run) {
    const engine::SliceGeometry& g = run.geometry();
    const engine::SliceForces& f = run.forces();
    const engine::SliceWater& w = run.water();
    const double R = run.slipLine().R;
    double D = 0;
    for (int i = 0; i < g.n; ++i) {
        D += double(f.M(i)) / R;
    }
    constexpr double converged = 1e-13; // far below what a Single can tell
    double eta = 1;
    for (int pass = 0; pass < 1000; ++pass) {
        double resistance = 0;
        for (int i = 0; i < g.n; ++i) {
            const double tanPhi = std::tan(double(f.phi(i)));
            const double A = double(f.V0(i)) - (double(w.u(i)) + w.du(i)) * g.b;
            resistance += (double(f.c(i)) * g.b + A * tanPhi) /
                          (double(g.cosAlpha(i)) + g.sinAlpha(i) * tanPhi / eta);
        }
        const double next = resistance / D;
        if (std::fabs(next - eta) < converged) {
            return next;
        }
        eta = next;
    }
    return eta;
}

class SafetyFactor : public EngineTest {
protected:
    engine::RunState state;
};

TEST_F(SafetyFactor, BishopAgreesWithSimplifiedBishopInDoublePrecision) {
    DataSet reference = fixtures::reference::homogeneousSlope();
    DataSet wet = slope(); // a water table 2 m under the ground, u at most of the bases
    wet.E2.Z1 = schema::E2::Z1::OneLineHorizontalFlow;
    wet.E5 = {{0, 0, -20, 8}, {0, 1, 0, 8}, {0, 2, 16, 16}, {0, 3, 50, 16}};
    const struct {
        const char* name;
        DataSet set;
        int i;
    } cases[] = {
        {"reference slope, smallest circle", reference, 0},
        {"reference slope, middle circle", reference, 3},
        {"reference slope, largest circle", reference, 6},
        {"embankment, first circle", tensionAllowed(samples::homogeneousEmbankment()), 2},
        {"slope with a water table", wet, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet set = c.set;
        set.E1.EPS = 1e-6f;
        set.E1.NMAX = 100;
        const auto run = prepareSurface(set, state, c.i);
        if (c.set.E2.Z1 != schema::E2::Z1::None) {
            ASSERT_GT(run->water().u(run->geometry().n / 2), 0);
        }
        ASSERT_EQ(run->safetyFactor(state), Flow::Next);
        const double expected = bishopOracle(*run);
        EXPECT_THAT(run->surfaceResult().eta, IsCloseTo(expected, tolerance::iteration));
        EXPECT_GT(run->surfaceResult().NI, 2);
        EXPECT_LT(run->surfaceResult().NI, 100);
    }
}

TEST(BishopIteration, OnePassGivesTheValueAtEtaOne) {
    // With eta = 1, no water and no forces but the weight:
    //   N = (V0 - c b tan a) / (cos a + sin a tan phi), TF = (V0 tan phi + c b) / (same).
    HandSurface h({-10, 5, 20, 35}, {40, 80, 90, 50}, 6, 28, 1.5f);
    h.input.NMAX = 1;
    engine::Trap trap;
    engine::SurfaceResult result;
    float phiMean = 0;
    auto surface = h.surface();
    ASSERT_EQ(engine::iterateSafetyFactor(surface, phiMean, result, trap), Flow::Next);
    EXPECT_EQ(result.NI, 1);
    double R = 0, S = 0;
    for (int i = 0; i < h.g.n; ++i) {
        SCOPED_TRACE(i);
        const double a = h.g.alpha(i), tanPhi = std::tan(double(h.forces.phi(i)));
        const double m = std::cos(a) + std::sin(a) * tanPhi;
        const double V0 = h.forces.V0(i);
        EXPECT_THAT(h.results.N(i), IsCloseTo((V0 - 6 * 1.5 * std::tan(a)) / m, tolerance::single));
        EXPECT_THAT(h.results.TF(i), IsCloseTo((V0 * tanPhi + 6 * 1.5) / m, tolerance::single));
        EXPECT_FLOAT_EQ(h.results.T(i), h.results.TF(i)); // TF / eta with eta = 1
        EXPECT_FLOAT_EQ(h.results.eta(i), 1);
        R += h.results.TF(i);
        S += V0 * std::sin(a);
    }
    EXPECT_THAT(result.eta, IsCloseTo(R / S, tolerance::singleChain));
    EXPECT_THAT(result.R, IsCloseTo(R, tolerance::singleChain));
    EXPECT_THAT(result.S, IsCloseTo(S, tolerance::singleChain));
}

TEST(BishopIteration, LimitsAndSpecialSlices) {
    engine::Trap trap;
    float phiMean = 0;
    {
        SCOPED_TRACE("a safety factor of about 1500 is held at 999.999");
        HandSurface h({0.05f}, {10}, 15, 0);
        h.input.NMAX = 1;
        engine::SurfaceResult result;
        auto surface = h.surface();
        engine::iterateSafetyFactor(surface, phiMean, result, trap);
        EXPECT_GT(result.R / result.S, 1000);
        EXPECT_EQ(result.eta, 999.999f);
    }
    {
        SCOPED_TRACE("phi = 0: TF = c b / cos a + TD, whatever the normal force");
        HandSurface h({30, 30}, {10, 500}, 8, 0, 2);
        h.forces.TD(1) = 5;
        engine::SurfaceResult result;
        auto surface = h.surface();
        engine::iterateSafetyFactor(surface, phiMean, result, trap);
        const double expected = 8 * 2 / std::cos(30 * degrees);
        EXPECT_THAT(h.results.TF(0), IsCloseTo(expected, tolerance::single));
        EXPECT_THAT(h.results.TF(1), IsCloseTo(expected + 5, tolerance::single));
    }
    {
        SCOPED_TRACE("a Mohr slice below SI0 takes its friction angle at SI0; NMAXSI 0: once");
        HandSurface h({20}, {50}, 0, 0, 2);
        h.forces.KSCH(0) = 2;
        h.forces.c(0) = 0;
        h.forces.aM(0) = float(25 * degrees);
        h.forces.cM(0) = float(10 * degrees);
        h.forces.sigma0(0) = 40; // the start value GAW gives sigma = 10 cos 20 / 2 < 40
        h.forces.sigmaB(0) = 100;
        h.input.NMAXSI = 0;
        h.input.NMAX = 1;
        engine::SurfaceResult result;
        auto surface = h.surface();
        engine::iterateSafetyFactor(surface, phiMean, result, trap);
        EXPECT_EQ(h.results.NSI(0), 0);
        EXPECT_NEAR(h.forces.phi(0), (25 + 10 * std::log10(0.4)) * degrees, tolerance::angleRad);
    }
    {
        SCOPED_TRACE("a Mohr slice iterates its friction angle with its normal stress");
        HandSurface h({20}, {500}, 0, 0, 2);
        h.forces.KSCH(0) = 2;
        h.forces.aM(0) = float(25 * degrees);
        h.forces.cM(0) = float(10 * degrees);
        h.forces.sigma0(0) = 10;
        h.forces.sigmaB(0) = 100;
        engine::SurfaceResult result;
        auto surface = h.surface();
        engine::iterateSafetyFactor(surface, phiMean, result, trap);
        EXPECT_GT(h.results.NSI(0), 0);
        const double sigma = h.results.N(0) * std::cos(20 * degrees) / 2;
        // The slice stops when its normal force changes by less than 1 %: the friction angle may
        // belong to a stress 1 % off, 10 log10(1.01) degrees = 7.5e-4 rad.
        constexpr double stressOnePercentOff = 2e-3;
        EXPECT_NEAR(h.forces.phi(0), (25 + 10 * std::log10(sigma / 100)) * degrees,
                    stressOnePercentOff);
    }
    EXPECT_FALSE(trap.left());
    EXPECT_EQ(trap.errorCount(), 0);
}

TEST(BishopIteration, TensionEndsTheRunOnlyWhenItIsExcluded) {
    vb::ScopedNumberLocale german(vb::NumberLocale{QLatin1Char(','), QStringLiteral("de")});
    // Slice 1 is so steep and light that its cohesion lifts it off the base. Two slices on a
    // base that falls with x drive the other way: eta becomes negative without any tension.
    const QString number2 =
        QStringLiteral("Zugspannungen in der Gleitfläche Nr.2\nXM = 1,5 m; YM = 2,5 m; R = 7 m\n"
                       "Berechnung wird abgebrochen!");
    const struct {
        const char* name;
        std::vector<float> alpha, V0;
        float c;
        std::int16_t KENIN;
        std::int16_t BTYP;
        bool valid;
        QString message; // empty: the iteration finishes
    } cases[] = {
        {"base tension allowed", {10, 60}, {100, 2}, 10, 0, 0, false, {}},
        {"base tension excluded",
         {10, 60},
         {100, 2},
         10,
         1,
         0,
         true,
         QStringLiteral("Zugspannungen in der Gleitfläche Nr.1\nXM = 1,5 m; YM = 2,5 m; R = 7 m\n"
                        "Berechnung wird abgebrochen!")},
        {"negative eta, deterministic", {-30, -20}, {100, 100}, 0, 1, 0, true, {}},
        {"negative eta, probabilistic", {-30, -20}, {100, 100}, 0, 1, 1, false, number2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts prompts;
        HandSurface h(c.alpha, c.V0, c.c, 20);
        h.input.KENIN = c.KENIN;
        h.input.BTYP = c.BTYP;
        h.line.XM = 1.5f;
        h.line.YM = 2.5f;
        h.line.R = 7;
        if (!c.message.isEmpty()) {
            prompts->answer(ui::vbOK);
        }
        engine::Trap trap;
        engine::SurfaceResult result;
        float phiMean = 0;
        auto surface = h.surface();
        const Flow flow = engine::iterateSafetyFactor(surface, phiMean, result, trap);
        EXPECT_EQ(result.valid, c.valid);
        if (c.message.isEmpty()) {
            EXPECT_EQ(flow, Flow::Next);
            EXPECT_TRUE(prompts->recorded().empty());
        } else {
            EXPECT_EQ(flow, Flow::EndRun);
            ASSERT_EQ(prompts->recorded().size(), 1u);
            EXPECT_EQ(prompts->recorded()[0].text, c.message);
            EXPECT_EQ(prompts->recorded()[0].buttons, ui::vbOKOnly);
            EXPECT_EQ(prompts->recorded()[0].title, ui::applicationTitle);
        }
        if (c.alpha[0] < 0 && c.BTYP == 0) {
            EXPECT_LT(result.eta, 0); // a deterministic run iterates on with it
            EXPECT_GT(result.NI, 2);
        }
    }
}

TEST(InterSliceInclination, TheFourRules) {
    HandSurface h({10, 20, 30}, {1, 1, 1}, 0, 30, 2);
    h.g.meanGroundInclination = 0.2f;
    const double chord = std::atan((h.g.Yb(2, 0) - h.g.ySB(-1)) / 6.0);
    const struct {
        std::int16_t Z10;
        float FA, DES, phiMean;
        std::vector<double> expected; // boundaries -1 ... 2
    } cases[] = {
        {2, 0, 0, 0.6f, {0.2, 0.2, 0.2, 0.2}},
        {3, 0, 10, 0, {10 * degrees, 10 * degrees, 10 * degrees, 10 * degrees}},
        {4, 0, 0, 0, {chord, chord, chord, chord}},
        {7, 0, 0, 0, {0.5, 0.5, 0.5, 0.5}}, // no rule: the values stay
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Z10);
        h.input.Z10 = c.Z10;
        h.input.DES = c.DES;
        engine::Table<float> delta(-1, 2, 0.5f);
        engine::ERDDRUCKNEIGUNG(h.input, h.g, c.phiMean, delta);
        for (int j = -1; j <= 2; ++j) {
            EXPECT_NEAR(delta(j), c.expected[std::size_t(j + 1)], tolerance::angleRad) << j;
        }
    }
    // Rule 1: the pressure line at a third of the height between the slip surface and the
    // ground, here parallel to the slip surface, so each slice keeps its base inclination and
    // the inner boundaries take the mean of their neighbours.
    h.input.Z10 = 1;
    h.input.FA = 1.0f / 3;
    engine::Table<float> delta(-1, 2);
    engine::ERDDRUCKNEIGUNG(h.input, h.g, 0, delta);
    EXPECT_NEAR(delta(-1), 10 * degrees, tolerance::angleRad);
    EXPECT_NEAR(delta(0), 15 * degrees, tolerance::angleRad);
    EXPECT_NEAR(delta(1), 25 * degrees, tolerance::angleRad);
    EXPECT_NEAR(delta(2), 30 * degrees, tolerance::angleRad);
}

TEST_F(SafetyFactor, EarthPressureForcesFollowTheirInclination) {
    // Bishop with earth-pressure forces at the constant inclination 10 degrees.
    DataSet set = slope();
    set.E2.BVERF = BVERF::CircleBishopEarthPressure;
    set.E11.Z10 = schema::E11::Z10::ConstantInclination;
    set.E11.DES = 10;
    const auto run = prepareSurface(set, state, 1);
    ASSERT_EQ(run->safetyFactor(state), Flow::Next);
    const engine::SliceForces& f = run->forces();
    const int n = run->geometry().n;
    EXPECT_EQ(f.EH(-1), 0);
    for (int j = -1; j < n; ++j) {
        SCOPED_TRACE(j);
        EXPECT_FLOAT_EQ(f.delta(j), 0.1745329f);
        EXPECT_THAT(f.EV(j), IsCloseTo(f.EH(j) * std::tan(10 * degrees), tolerance::single));
    }
    EXPECT_GT(f.EH(n / 2), 0);
    // The inclined interslice forces carry part of the weight: the safety factor differs from
    // that of the method without them, though not by much.
    DataSet without = slope();
    without.E1.KEN = QStringLiteral("ohne");
    const auto plain = prepareSurface(without, state, 1);
    ASSERT_EQ(plain->safetyFactor(state), Flow::Next);
    EXPECT_NE(run->surfaceResult().eta, plain->surfaceResult().eta);
    constexpr double notByMuch = 0.1;
    EXPECT_THAT(run->surfaceResult().eta, IsCloseTo(plain->surfaceResult().eta, notByMuch));
}

TEST_F(SafetyFactor, SteepInterSliceForcesAreWarnedAboutInEveryPass) {
    vb::ScopedNumberLocale german(vb::NumberLocale{QLatin1Char(','), QStringLiteral("de")});
    DataSet set = slope(); // phi 30 degrees
    set.E2.BVERF = BVERF::CircleBishopEarthPressure;
    set.E11.Z10 = schema::E11::Z10::ConstantInclination;
    set.E11.DES = 35;
    const QString warning =
        QStringLiteral("Der max. Erddruckneigungswinkel ist größer als der min. "
                       "Reibungswinkel/Scherwinkel (35,00 > 30,00).");
    {
        SCOPED_TRACE("Z20 0: no warning");
        const auto run = prepareSurface(set, state);
        EXPECT_EQ(run->safetyFactor(state), Flow::Next);
        EXPECT_TRUE(prompts->recorded().empty());
    }
    set.E11.Z20 = 1;
    {
        SCOPED_TRACE("OK goes on");
        const auto run = prepareSurface(set, state);
        for (int pass = 0; pass < 20; ++pass) {
            prompts->answer(ui::vbOK);
        }
        EXPECT_EQ(run->safetyFactor(state), Flow::Next);
        const int passes = run->surfaceResult().NI;
        ASSERT_EQ(int(prompts->recorded().size()), passes);
        EXPECT_EQ(prompts->recorded()[0].text, warning);
        EXPECT_EQ(prompts->recorded()[0].buttons, ui::vbOKCancel);
        EXPECT_EQ(prompts->recorded()[0].title, ui::applicationTitle);
        prompts->clear(); // with the answers not used
    }
    {
        SCOPED_TRACE("Cancel ends the run");
        const auto run = prepareSurface(set, state);
        prompts->answer(ui::vbCancel);
        EXPECT_EQ(run->safetyFactor(state), Flow::EndRun);
        EXPECT_EQ(prompts->recorded().size(), 1u);
    }
}

} // namespace
