// The random variables of a probabilistic run: the list that the preparation step builds, the
// Monte Carlo draws and the point-estimate combinations, the couplings, and the values a sample
// puts in place of the design values.
#include "engine/Sampling.h"

#include "EngineFixture.h"
#include "engine/Numeric.h"
#include "engine/Random.h"
#include "engine/SegmentLines.h"
#include "engine/Trap.h"
#include "engine/Zufallsvariablen.h"
#include "support/Tolerances.h"

#include <cmath>
#include <vector>

namespace {

using namespace engine;
using data::DataSet;
using schema::P1::GlobalRow;
using schema::P1::LayerParameter;
using schema::P1::T;

RandomVariable variable(int number, float mean, float V, std::int16_t T = 1, int KOP = 0) {
    RandomVariable v;
    v.number = std::int16_t(number);
    v.mean = mean;
    v.V = V;
    v.T = T;
    v.KOP = std::int16_t(KOP);
    v.x = mean;
    return v;
}

TEST(PointEstimates, EveryCombinationOfSidesOnceVariableNChangingFastest) {
    RandomVariables list{variable(1, 10, 0.1f), variable(2, 20, 0.2f), variable(3, 0, 5)};
    ASSERT_EQ(pointEstimateSamples(3), 8);
    startPointEstimates(list);
    const char* expected[] = {"+++", "++-", "+-+", "+--", "-++", "-+-", "--+", "---"};
    for (const char* signs : expected) {
        SCOPED_TRACE(signs);
        nextPointEstimate(list);
        const auto side = [&](int i) { return signs[i] == '+' ? 1.0 : -1.0; };
        EXPECT_FLOAT_EQ(list[0].x, float(10 * (1 + side(0) * 0.1)));
        EXPECT_FLOAT_EQ(list[1].x, float(20 * (1 + side(1) * 0.2)));
        EXPECT_EQ(list[2].x, float(side(2))); // mean 0: +1 or -1 whatever V
        EXPECT_EQ(list[0].p, 0.0f);           // no probability is drawn
    }
    // The next trial surface starts again on the + side.
    startPointEstimates(list);
    nextPointEstimate(list);
    EXPECT_FLOAT_EQ(list[0].x, 11.0f);
    EXPECT_EQ(list[2].x, 1.0f);
}

TEST(MonteCarlo, DrawsReproduceWithTheSeedAndFollowTheDistribution) {
    RandomVariables a{variable(3, 0.5f, 0.1f), variable(2, 10, 0.3f, 2)};
    RandomVariables b = a;
    RandomGenerator first(11), second(11);
    for (int sample = 0; sample < 50; ++sample) {
        drawMonteCarlo(a, first);
        drawMonteCarlo(b, second);
        for (std::size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(a[i].p, b[i].p);
            ASSERT_EQ(a[i].x, b[i].x);
            EXPECT_EQ(a[i].x, STREUWERT(a[i].T, a[i].mean, a[i].V, a[i].p));
        }
        EXPECT_NE(a[0].p, a[1].p); // one generator, not one number per clock tick
    }
}

TEST(Couplings, ACoupledVariableTakesItsPartnersProbabilityOrSide) {
    // Entry 2 (the friction angle of layer 1) follows entry 1 (that of layer 0) through its own
    // distribution; entry 3 follows a variable that is not in the list and keeps its own draw.
    RandomVariables list{variable(3, 0.5f, 0.1f), variable(12, 0.6f, 0.2f, 2, 3),
                         variable(2, 10, 0.3f, 1, 7)};
    RandomGenerator random(5);
    drawMonteCarlo(list, random);
    const float own = list[2].x;
    applyCouplings(list, false);
    EXPECT_EQ(list[1].p, list[0].p);
    EXPECT_EQ(list[1].x, STREUWERT(2, 0.6f, 0.2f, list[0].p));
    EXPECT_EQ(list[2].x, own);

    // With the same distribution the coupled value equals its partner's.
    RandomVariables twins{variable(3, 0.5f, 0.1f), variable(12, 0.5f, 0.1f, 1, 3)};
    drawMonteCarlo(twins, random);
    applyCouplings(twins, false);
    EXPECT_EQ(twins[1].x, twins[0].x);

    // Point estimates: the partner's side.
    RandomVariables sides{variable(3, 0.5f, 0.1f), variable(12, 0.6f, 0.2f, 1, 3)};
    startPointEstimates(sides);
    for (int sample = 0; sample < 4; ++sample) {
        nextPointEstimate(sides);
        applyCouplings(sides, true);
        EXPECT_EQ(sides[1].side, sides[0].side);
        EXPECT_FLOAT_EQ(sides[1].x, 0.6f * (1 + sides[0].side * 0.2f));
    }
}

TEST(SampleValues, ReplaceTheDesignValuesAndTheCurrentValues) {
    Input in;
    in.layerCount = 2;
    in.layers.resize(0, 1);
    in.design.resize(0, 1);
    in.layers(1).GAOH = 18;
    in.layers(1).GAUH = 20;
    in.highestLoad = 0;
    in.loads.resize(0, 0);
    in.loads(0) = Load{0, 10, 4, 10, {}, {}};
    in.loads(0).P1[2] = 10;
    in.loads(0).P2[2] = 30;
    in.loadLines.size(0);
    in.highestElement = 1;
    in.elements.resize(0, 1);
    in.elements(0).SHHH = 100;
    in.elements(1).SHHH = 50;
    in.EPSH = 0.1f;
    in.EPSV = 0.05f;
    CurrentValues current;
    current.resistance.resize(0, 1);

    RandomVariables list{variable(10, 20, 0.1f),   variable(11, 5, 0.2f),
                         variable(12, 0.5f, 0.1f), variable(13, 2, 0.1f),
                         variable(14, 0.4f, 0.1f), variable(30, 40, 0.1f),
                         variable(32, 150, 0.1f),  variable(33, 0.15f, 0.1f)};
    const float values[] = {22, 6, 0.45f, 1, 0.3f, 60, 120, 0.3f};
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i].x = values[i];
    }
    Trap trap;
    applySample(list, in, current, trap);
    EXPECT_EQ(trap.errorCount(), 0);
    const DesignSoil& d = in.design(1);
    EXPECT_FLOAT_EQ(d.gammaBelow, 22);
    EXPECT_FLOAT_EQ(d.gammaAbove, 18.0f / 20 * 22);
    EXPECT_EQ(d.c1, 6);
    EXPECT_EQ(d.c2, 6);
    EXPECT_EQ(d.phi1, 0.45f);
    EXPECT_EQ(d.phi2, 0.45f);
    EXPECT_EQ(d.residualCohesion, 1);
    EXPECT_EQ(d.residualPhi, 0.3f);
    EXPECT_EQ(in.design(0).gammaBelow, 0); // another layer keeps its values
    // The load type 2 scaled by 60 / 40 from 15 at x = 0 to 45 at x = 4.
    EXPECT_FLOAT_EQ(in.loadLines.intensityIntercept(0, 2), 15);
    EXPECT_FLOAT_EQ(in.loadLines.intensitySlope(0, 2), 7.5f);
    EXPECT_EQ(in.loadLines.intensitySlope(0, 0), 0); // other types stay
    EXPECT_FLOAT_EQ(current.resistance(0), 80);
    EXPECT_FLOAT_EQ(current.resistance(1), 40);
    EXPECT_FLOAT_EQ(current.EPSH, 0.2f);
    EXPECT_FLOAT_EQ(current.EPSV, 0.1f);
    // The stored input itself never changes.
    EXPECT_EQ(in.loads(0).P1[2], 10);
    EXPECT_EQ(in.elements(0).SHHH, 100);
}

TEST(SampleValues, AGlobalVariableOfMeanZeroShowsTheErrorBoxAndChangesNothing) {
    ScriptedPrompts prompts;
    prompts->answer(ui::vbOK);
    Input in;
    in.EPSH = 0.1f;
    CurrentValues current;
    current.EPSH = 0.1f;
    RandomVariables list{variable(33, 0, 0.1f)};
    list[0].x = 0.05f;
    Trap trap;
    applySample(list, in, current, trap);
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_EQ(prompts->last().text, QStringLiteral("VB-Fehler:11\nDivision durch Null"));
    EXPECT_EQ(current.EPSH, 0.1f);
}

TEST(SampleValues, AnglesAndStandardisedValues) {
    for (const int number : {3, 5, 6, 7, 8, 9, 12, 14, 18, 21, 23, 27}) {
        EXPECT_TRUE(isAngleVariable(number)) << number;
    }
    for (const int number : {1, 2, 4, 10, 11, 13, 19, 28, 32, 33}) {
        EXPECT_FALSE(isAngleVariable(number)) << number;
    }
    RandomVariable v = variable(3, 0.5f, 0.1f);
    v.x = 0.45f;
    EXPECT_THAT(standardisedValue(v),
                IsCloseTo(-1.0, tolerance::singleChain)); // 0.45 - 0.5 cancels
    v = variable(33, 0, 0.2f);                            // mean 0: V is the standard deviation
    v.x = 0.3f;
    EXPECT_THAT(standardisedValue(v), IsCloseTo(1.5, tolerance::single));
    v = variable(2, 10, 0); // no scatter
    v.x = 10;
    EXPECT_EQ(standardisedValue(v), 0.0);
}

class RandomVariableList : public enginetest::EngineTest {};

TEST_F(RandomVariableList, TakesTheScatteringRowsThatApplyWithTheirMeans) {
    using namespace samples;
    DataSet set =
        DataSetBuilder(QStringLiteral("Zufall"))
            .method(schema::E2::BVERF::CircleBishop)
            .groundSurface({{-20, 10}, {0, 10}, {16, 18}, {50, 18}})
            .layer(soil::coulomb(19, 20, 30, 10), {{-20, 5}, {50, 5}})
            .layer(soil::mohr(18, 21, 25, 5), {{-20, 0}, {50, 0}})
            .load({20, 18}, {30, 18}, schema::E8_2::TYPNR::NonPermanentVertical, 10, 20)
            .load({35, 18}, {40, 18}, schema::E8_2::TYPNR::NonPermanentVertical, 5, 5)
            .earthquake(0.1f, 0.05f)
            .circleCentre({8, 26}, 14, 20, 0)
            .monteCarlo(10, 10, {})
            .scatter(0, LayerParameter::GAU, T::Normal, 0.05f)
            .scatter(0, LayerParameter::PH, T::Triangular, 0.1f)
            .scatter(0, LayerParameter::AS, T::Normal, 0.1f) // a Mohr value of a Coulomb layer
            .scatter(1, LayerParameter::C, T::Normal, 0.2f)  // a Coulomb value of a Mohr layer
            .scatter(1, LayerParameter::AS, T::Normal, 0.1f, 3)
            .scatter(GlobalRow::PVNST, T::Normal, 0.2f)
            .scatter(GlobalRow::S, T::Normal, 0.1f) // no construction elements
            .scatter(GlobalRow::EP, T::Normal, 0.3f)
            .build();
    set.E2.KENIN = 0;
    store(set);
    engine::CalculationRun run(1);
    ASSERT_TRUE(run.EINLESEN());
    ASSERT_TRUE(run.ZUFALLSVARIABLEN());
    const RandomVariables& list = run.variables();
    std::vector<int> numbers;
    for (const RandomVariable& v : list) {
        numbers.push_back(v.number);
    }
    EXPECT_EQ(numbers, (std::vector<int>{1, 3, 15, 30, 33}));
    EXPECT_FLOAT_EQ(list[0].mean, 20);
    EXPECT_FLOAT_EQ(list[1].mean, float(30 * engine::degreesToRadians));
    EXPECT_EQ(list[1].T, 2);
    EXPECT_FLOAT_EQ(list[2].mean, float(25 * engine::degreesToRadians));
    EXPECT_EQ(list[2].KOP, 3);
    EXPECT_FLOAT_EQ(list[3].mean, 10 + 20 + 5 + 5); // P1 + P2 over the loads of the type
    EXPECT_EQ(list[3].KOP, 0);
    EXPECT_FLOAT_EQ(list[4].mean, 0.15f);
    // A scattering earthquake is set by every sample, not by the preparation.
    EXPECT_EQ(run.current().EPSH, 0);
}

TEST(RandomVariableLimit, APointEstimateRunTakesAtMostFifteenVariables) {
    // Three Coulomb layers with all five parameters scattering, and the earthquake: 16.
    ScriptedPrompts prompts;
    prompts->answer(ui::vbOK);
    Input in;
    in.BTYP = 2;
    in.Z5 = 1;
    in.layerCount = 3;
    in.layers.resize(0, 2);
    in.layerRandom.resize(0, 2, 1, 9);
    for (int i = 0; i < 3; ++i) {
        in.layers(i).KSCH = 1;
        in.layers(i).GAUH = 20;
        for (int k = 1; k <= 5; ++k) {
            in.layerRandom(i, k) = RandomRow{1, 0.1f, 0};
        }
    }
    in.globalRandom[5] = RandomRow{1, 0.1f, 0};
    in.EPSH = 0.1f;
    CurrentValues current;
    RandomVariables list;
    EXPECT_TRUE(ZUFALLSVARIABLEN(in, current, list));
    EXPECT_EQ(list.size(), 15u);
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_TRUE(prompts->last().text.startsWith(QStringLiteral("VB-Fehler:6\n")));
}

} // namespace
