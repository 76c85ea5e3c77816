// The method of local mobilisation degrees on slices built by hand and on trial circles of a
// data set: self-carrying and fully mobilised slices, the local safety factor, the mobilisation
// degrees, softening, the critical partial slip surface, both directions, tension.
#include "EngineFixture.h"
#include "HandBuilt.h"
#include "engine/SafetyFactor.h"
#include "platform/vb/NumberLocale.h"
#include "support/Tolerances.h"

#include <cmath>
#include <numbers>

namespace {

using namespace enginetest;
using engine::Flow;

// The local method on slices built by hand (BVERF 6, against the x direction unless changed).
struct LocalSurface : HandSurface {
    using HandSurface::HandSurface;

    Flow run() {
        auto s = surface();
        return engine::localMobilisation(s, 0, result, trap);
    }

    engine::SurfaceResult result;
    engine::Trap trap;
};

LocalSurface local(const std::vector<float>& alpha, const std::vector<float>& V0, float c,
                   float phi) {
    LocalSurface h(alpha, V0, c, phi);
    h.input.BVERF = 6;
    return h;
}

TEST(LocalMobilisation, ASelfCarryingBodyPassesNothingOn) {
    // Every base is flatter than the friction angle: each slice carries its weight alone.
    LocalSurface h = local({5, 10, 15}, {100, 120, 80}, 5, 30);
    ASSERT_EQ(h.run(), Flow::Next);
    double R = 0, S = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const double a = h.g.alpha(i);
        const double V0 = h.forces.V0(i);
        EXPECT_EQ(h.forces.EH(i - 1), 0);
        EXPECT_EQ(h.forces.EV(i - 1), 0);
        EXPECT_NEAR(h.results.theta(i), std::numbers::pi / 2, tolerance::angleRad);
        EXPECT_NEAR(h.results.psi(i), a, tolerance::angleRad);
        EXPECT_THAT(h.results.N(i), IsCloseTo(V0 * std::cos(a), tolerance::single));
        EXPECT_THAT(h.results.T(i), IsCloseTo(V0 * std::sin(a), tolerance::single)); // Q sin psi
        EXPECT_THAT(h.results.TF(i),
                    IsCloseTo(h.results.N(i) * std::tan(30 * degrees) + 5 / std::cos(a),
                              tolerance::single));
        EXPECT_FLOAT_EQ(h.results.eta(i), h.results.TF(i) / h.results.T(i));
        EXPECT_FLOAT_EQ(h.results.muB(i), 1 / h.results.eta(i));
        EXPECT_EQ(h.results.muZS(i), 0); // no construction element
        R += h.results.TF(i);
        S += h.results.T(i);
    }
    EXPECT_THAT(h.result.eta, IsCloseTo(R / S, tolerance::singleChain));
    EXPECT_EQ(h.result.NI, 0);
    EXPECT_EQ(h.result.KENMY, 0);
    EXPECT_TRUE(h.result.valid);
}

TEST(LocalMobilisation, AFullyMobilisedSliceHandsTheRestOn) {
    // Against the x direction slice 1 comes first: its base at 40 degrees cannot carry its
    // weight with a friction angle of 20 and no cohesion, so it is fully mobilised and pushes
    // on slice 0, whose flat base carries the push.
    LocalSurface h = local({0, 40}, {1000, 100}, 0, 20);
    ASSERT_EQ(h.run(), Flow::Next);
    EXPECT_EQ(std::fabs(h.results.eta(1)), 1.0f);
    EXPECT_FLOAT_EQ(h.results.T(1), h.results.TF(1));
    EXPECT_EQ(h.results.muB(1), 1.0f);
    EXPECT_GT(h.forces.EH(0), 0); // handed on at the inclination 0
    EXPECT_EQ(h.forces.EV(0), 0);
    // Slice 0 takes the push: its resultant leans towards -x.
    EXPECT_LT(h.results.theta(0), std::numbers::pi / 2);
    EXPECT_GT(h.results.eta(0), 1);
    EXPECT_EQ(h.forces.EH(-1), 0);
    EXPECT_THAT(h.result.eta,
                IsCloseTo((h.results.TF(0) + h.results.TF(1)) / (h.results.T(0) + h.results.T(1)),
                          tolerance::singleChain));
}

TEST(LocalMobilisation, LocalSafetyFactorAndItsGuards) {
    const struct {
        float TF, T, eta;
    } cases[] = {
        {30, 20, 1.5f}, {-30, 20, -1.5f}, {5e6f, 1, 999.999f}, {-5e6f, 1, -999.999f}, {1e-9f, 1, 1},
        {-1e-9f, 1, 1}, {1e-9f, -1, -1},  {0, 1e-8f, 1},       {3, 1e-8f, 999.999f},  {20, -20, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.TF << " / " << c.T);
        EXPECT_EQ(engine::localSafetyFactor(c.TF, c.T), c.eta);
    }
}

TEST(LocalMobilisation, MobilisationDegreesShareTheMobilisedShear) {
    const struct {
        const char* name;
        float eta, TF, TD, T, FMY;
        float muB, muZS;
    } cases[] = {
        {"no element", 2, 40, 0, 20, 0.5f, 0.5f, 0},
        {"fully mobilised", 1, 40, 10, 40, 0.5f, 1, 1},
        {"FMY 0: both alike", 2, 40, 10, 20, 0, 0.5f, 0.5f},
        {"FMY 1, the soil carries it alone", 2, 40, 10, 20, 1, 20.0f / 30, 0},
        {"FMY 1, the soil is used up", 1.25f, 40, 10, 32, 1, 1, 0.2f},
        {"FMY -1, the elements carry it alone", 8, 40, 10, 5, -1, 0, 0.5f},
        {"FMY -1, the elements are used up", 2, 40, 10, 20, -1, 1.0f / 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Mobilisation m = engine::mobilisationDegrees(c.eta, c.TF, c.TD, c.T, c.FMY);
        EXPECT_THAT(m.muB, IsCloseTo(c.muB, tolerance::single));
        EXPECT_THAT(m.muZS, IsCloseTo(c.muZS, tolerance::single));
        if (c.TD != 0) {
            EXPECT_THAT(m.muB * (c.TF - c.TD) + m.muZS * c.TD,
                        IsCloseTo(c.TF / c.eta, tolerance::single));
        }
    }
}

TEST(LocalMobilisation, SofteningRepeatsWithTheResidualStrength) {
    for (const std::int16_t ENT : {0, 1}) {
        SCOPED_TRACE(ENT);
        LocalSurface h = local({0, 40}, {1000, 100}, 0, 20);
        h.input.ENT = ENT;
        h.forces.phiR(1) = float(12 * degrees);
        h.forces.cR(1) = 0;
        ASSERT_EQ(h.run(), Flow::Next);
        // One repetition: the count of softened slices went from 0 to 1 and stayed.
        EXPECT_EQ(h.result.NI, ENT);
        EXPECT_FLOAT_EQ(h.forces.phi(1), float((ENT == 1 ? 12 : 20) * degrees));
        EXPECT_EQ(std::fabs(h.results.eta(1)), 1.0f);
        const double tanPhi = std::tan(double(h.forces.phi(1)));
        EXPECT_THAT(h.results.TF(1), IsCloseTo(h.results.N(1) * tanPhi, tolerance::single));
    }
}

TEST(LocalMobilisation, SofteningThatKeepsChangingStopsAfterNPlusOnePasses) {
    // In the x direction slice 0, pushed off its base by its horizontal force, leaves a force on
    // the boundary before it that the next pass takes over; the count of fully mobilised slices
    // then alternates between 1 and 0 for ever. Two slices: three passes, two repetitions.
    LocalSurface h = local({28.5f, 35.5f}, {14, 177}, 16.4f, 38);
    h.input.ENT = 1;
    h.input.RR = 1;
    h.input.Z10 = 3;
    h.input.DES = 25.6f;
    h.forces.H0(0) = 38.3f;
    h.forces.H0(1) = 17;
    h.forces.phiR(0) = float(24.8 * degrees);
    h.forces.phiR(1) = float(34.1 * degrees);
    h.forces.cR(0) = 8.5f;
    h.forces.cR(1) = 11.6f;
    ASSERT_EQ(h.run(), Flow::Next);
    EXPECT_EQ(h.result.NI, 2);
    EXPECT_FALSE(h.result.valid);
    EXPECT_GT(h.forces.EH(-1), 0);
    EXPECT_GT(h.result.eta, 0);
}

TEST(LocalMobilisation, TheCriticalPartialSlipSurface) {
    // Against the x direction: slice 0 at the start of the summation is fully mobilised, slice
    // 1 is not; with KENTF 1 the sums stop before slice 1.
    for (const std::int16_t KENTF : {0, 1}) {
        SCOPED_TRACE(KENTF);
        LocalSurface h = local({40, 5}, {100, 1000}, 0, 20);
        h.input.KENTF = KENTF;
        ASSERT_EQ(h.run(), Flow::Next);
        ASSERT_EQ(h.results.eta(0), 1.0f);
        ASSERT_GT(h.results.eta(1), 1.0f);
        EXPECT_EQ(h.result.KENMY, KENTF);
        // What slice 0 could not carry leaves the body at its left end.
        ASSERT_GT(h.forces.EH(-1), 0);
        const double end = std::hypot(double(h.forces.EH(-1)), h.forces.EV(-1)) *
                           std::cos(double(h.forces.delta(-1)) - h.g.alpha(0));
        const double R = KENTF == 1 ? h.results.TF(0) : h.results.TF(0) + h.results.TF(1);
        const double S = (KENTF == 1 ? h.results.T(0) : h.results.T(0) + h.results.T(1)) + end;
        EXPECT_THAT(h.result.R, IsCloseTo(R, tolerance::singleChain));
        EXPECT_THAT(h.result.S, IsCloseTo(S, tolerance::singleChain));
        EXPECT_THAT(h.result.eta, IsCloseTo(R / S, tolerance::singleChain));
    }
}

TEST(LocalMobilisation, NoShearGivesTheCap) {
    LocalSurface h = local({0, 0}, {100, 100}, 5, 30);
    ASSERT_EQ(h.run(), Flow::Next);
    EXPECT_EQ(h.result.S, 0);
    EXPECT_EQ(h.result.eta, 999.999f);
    EXPECT_EQ(h.results.eta(0), 999.999f);
}

TEST(LocalMobilisation, TensionEndsTheRunOnlyWhenItIsExcluded) {
    vb::ScopedNumberLocale german(vb::NumberLocale{QLatin1Char(','), QStringLiteral("de")});
    // In the x direction the fully mobilised slice 0 pulls on slice 1: a tensile interslice
    // force. A slice lifted by its water pressure pulls itself off its base.
    const struct {
        const char* name;
        std::int16_t RR, KENIN, KENIN1;
        float u; // pore-water pressure at the base of slice 0
        QString message;
        bool valid;
    } cases[] = {
        {"tensile interslice force allowed", 1, 1, 0, 0, {}, true},
        {"tensile interslice force excluded", 1, 1, 1, 0,
         QStringLiteral("Zugspannungen in vertikalen Streifen Nr. 0\nXM = 3 m; YM = 4 m; R = 5 m\n"
                        "Berechnung wird abgebrochen!"),
         true},
        {"base tension allowed", -1, 0, 1, 200, {}, false},
        {"base tension excluded", -1, 1, 1, 200,
         QStringLiteral("Zugspannungen in der Gleitfläche Nr.0\nXM = 3 m; YM = 4 m; R = 5 m\n"
                        "Berechnung wird abgebrochen!"),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts prompts;
        LocalSurface h = local({40, 5}, {100, 1000}, 0, 20);
        h.input.RR = c.RR;
        h.input.KENIN = c.KENIN;
        h.input.KENIN1 = c.KENIN1;
        h.water.u(0) = c.u;
        h.line.XM = 3;
        h.line.YM = 4;
        h.line.R = 5;
        if (!c.message.isEmpty()) {
            prompts->answer(ui::vbOK);
        }
        EXPECT_EQ(h.run(), c.message.isEmpty() ? Flow::Next : Flow::EndRun);
        EXPECT_EQ(h.result.valid, c.valid);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompts->recorded().empty());
        } else {
            ASSERT_EQ(prompts->recorded().size(), 1u);
            EXPECT_EQ(prompts->recorded()[0].text, c.message);
            EXPECT_EQ(prompts->recorded()[0].buttons, ui::vbOKOnly);
        }
    }
}

class LocalMobilisationRun : public EngineTest {
protected:
    engine::RunState state;
};

TEST_F(LocalMobilisationRun, BothDirectionsOnATrialCircle) {
    data::DataSet set = slope();
    set.E2.BVERF = schema::E2::BVERF::CircleLocalMobilisation;
    set.E2.KENIN1 = 0;
    float eta[2] = {};
    for (const schema::E2::RR RR : {schema::E2::RR::AgainstX, schema::E2::RR::AlongX}) {
        set.E2.RR = RR;
        const auto run = prepareSurface(set, state, 1);
        ASSERT_EQ(run->safetyFactor(state), Flow::Next);
        eta[RR == schema::E2::RR::AlongX] = run->surfaceResult().eta;
    }
    EXPECT_NE(eta[0], eta[1]);
    // Against the x direction the slices of a slope rising to the right push on one another
    // towards its toe, and the result is of the order of Bishop's.
    data::DataSet bishop = slope();
    bishop.E1.KEN = QStringLiteral("Bishop");
    const auto run = prepareSurface(bishop, state, 1);
    ASSERT_EQ(run->safetyFactor(state), Flow::Next);
    constexpr double sameOrder = 0.25; // another method: a quarter either way
    EXPECT_THAT(eta[0], IsCloseTo(run->surfaceResult().eta, sameOrder));
}

} // namespace
