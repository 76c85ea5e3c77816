// The statistics of a probabilistic run on samples and sums made up for the purpose: the
// classes, the counting of failures and the design point, the moments with their
// inconsistency question, the fits and failure probabilities.
#include "engine/Probabilistik.h"

#include "engine/Random.h"
#include "support/ScriptedPrompts.h"
#include "support/Tolerances.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace engine;

// The exact standard normal distribution function.
double Phi(double x) {
    return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

// Classes 0 ... 9 of width 10 from 0 for R, S and Z, of width 0.2 from 0 for M.
Input classInput(int classes = 10) {
    Input in;
    in.ANKL = std::int16_t(classes);
    in.MINR = in.MINS = in.MINZ = in.MINM = 0;
    in.classWidthR = in.classWidthS = in.classWidthZ = 10;
    in.classWidthM = 0.2f;
    in.MAXS = 100;
    return in;
}

// Sums of n samples with the mean and standard deviation given, for one quantity.
void moments(double& sum, double& sumSquares, int n, double mean, double deviation) {
    sum = n * mean;
    sumSquares = (n - 1) * deviation * deviation + n * mean * mean;
}

// n valid samples whose R, S, Z and M have the means and standard deviations given.
SampleStatistics sums(int n, double RQ, double STR, double SQ, double STS, double ZQ, double STZ,
                      double MQ, double STM) {
    SampleStatistics s;
    s.reset(0, 0);
    s.samples = n;
    moments(s.sumR, s.sumR2, n, RQ, STR);
    moments(s.sumS, s.sumS2, n, SQ, STS);
    moments(s.sumZ, s.sumZ2, n, ZQ, STZ);
    moments(s.sumM, s.sumM2, n, MQ, STM);
    return s;
}

TEST(Classes, AValueOnAnUpperBoundBelongsToThatClass) {
    const struct {
        float value;
        int k;
    } cases[] = {{-5, 0}, {0, 0}, {10, 0}, {10.001f, 1}, {55, 5}, {90, 8}, {100, 9}, {250, 9}};
    for (const auto& c : cases) {
        EXPECT_EQ(classOf(c.value, 0, 10, 10), c.k) << c.value;
    }
    EXPECT_EQ(classOf(0.6f, 0, 0.2f, 10), 2); // 0.6 rounds to the bound of class 2
    EXPECT_EQ(classOf(5, 5, 0, 10), 0);       // no width: the first bound holds every value
    EXPECT_EQ(classOf(6, 5, 0, 10), 9);
}

TEST(Accounting, EveryFailureCountsAndTheClassesStartWithTheSurface) {
    const Input in = classInput();
    RandomVariables variables(1);
    variables[0].number = 3;
    variables[0].mean = 0.5f;
    variables[0].V = 0.1f;
    SampleStatistics s;
    s.reset(in.ANKL, variables.size());

    variables[0].x = 0.45f; // one standard deviation below
    variables[0].p = 0.16f;
    accountSample(s, in, variables, true, 50, 60, 50.0f / 60);   // fails in S class 5
    accountSample(s, in, variables, true, 40, 58, 40.0f / 58);   // a smaller R in the same class
    variables[0].x = 0.4f;                                       // two deviations below
    accountSample(s, in, variables, true, 90, 150, 90.0f / 150); // fails above the S range
    accountSample(s, in, variables, true, 80, 30, 80.0f / 30);   // holds
    accountSample(s, in, variables, false, 0, 0, 0);             // invalid

    EXPECT_EQ(s.samples, 5);
    EXPECT_EQ(s.NVU, 1);
    EXPECT_EQ(s.valid(), 4);
    EXPECT_EQ(s.NF, 3);
    EXPECT_EQ(s.GFR[5], 50);
    EXPECT_EQ(s.GFS[5], 60);
    EXPECT_EQ(s.GFR[9], 90); // the limit-state point of the last class
    EXPECT_EQ(s.GFS[9], 150);
    EXPECT_EQ(s.GFR[2], -1);
    EXPECT_EQ(s.countS[9], 1);
    EXPECT_EQ(s.countS[5], 2);
    EXPECT_EQ(s.countZ[0], 3); // Z below the range
    EXPECT_DOUBLE_EQ(s.sumR, 50 + 40 + 90 + 80);
    EXPECT_EQ(s.minR, 40);
    // The design point: the nearest failing sample, one deviation below the mean, in the
    // direction of the variable (alpha = 1).
    EXPECT_THAT(s.dmin, IsCloseTo(1, tolerance::singleChain));
    EXPECT_THAT(s.designPoint[0].alpha, IsCloseTo(1, tolerance::single));
    EXPECT_EQ(s.designPoint[0].x, 0.45f);
    EXPECT_EQ(s.designPoint[0].p, 0.16f);

    s.reset(in.ANKL, variables.size());
    EXPECT_EQ(s.countS[9], 0);
    EXPECT_EQ(s.GFR[5], -1);
    EXPECT_EQ(s.dmin, 1000);
}

TEST(Statistics, FailureProbabilitiesOfTheFittedDistributions) {
    Input normal = classInput(0);
    Input triangle = normal;
    triangle.KZPZ = triangle.KZPM = 1;
    const struct {
        const char* name;
        Input in;
        SampleStatistics s;
        double PFZ, PFM;
    } cases[] = {
        // beta = 30 / 15 = 2; (1 - 0.8) / 0.1 = 2.
        {"normal", normal, sums(101, 200, 20, 170, 10, 30, 15, 0.8, 0.1), 0.02275013, 0.02275},
        {"normal, mean margin below 0", normal, sums(101, 200, 20, 220, 10, -15, 15, 1.1, 0.1),
         Phi(1), Phi(1)},
        // ZMIN = 10 - 2 sqrt(6) = 5.10 >= 0; MMAX = 0.8 + 0.1 sqrt(6) < 1.
        {"triangle above 0", triangle, sums(101, 200, 20, 190, 10, 10, 2, 0.8, 0.05), 0, 0},
        {"triangle centred on 0 and 1", triangle, sums(101, 200, 20, 200, 10, 0, 2, 1, 0.05), 0.5,
         0.5},
        // ZMIN = -1 - sqrt(6) ... ZMAX = -1 + sqrt(6): the share below 0 of the triangle.
        {"triangle across 0", triangle, sums(101, 200, 20, 201, 10, -1, 1, 0.5, 0.3),
         1 - 2 * std::pow((std::sqrt(6.0) - 1) / (2 * std::sqrt(6.0)), 2),
         2 * std::pow((0.5 + 0.3 * std::sqrt(6.0) - 1) / (0.6 * std::sqrt(6.0)), 2)},
        {"triangle wholly beyond 1", triangle, sums(101, 200, 20, 300, 10, -100, 10, 1.5, 0.1), 1,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = evaluateSamples(c.s, c.in, {});
        ASSERT_TRUE(r);
        // The distributions are fitted to Single moments, whose rounding the ratio of mean to
        // deviation passes on to the probability: twice the distribution's own precision.
        constexpr double fitted = 2 * tolerance::probability;
        EXPECT_THAT(r->statistics.PFZ, IsCloseTo(c.PFZ, tolerance::singleChain, fitted));
        EXPECT_THAT(r->statistics.PFM, IsCloseTo(c.PFM, tolerance::singleChain, fitted));
        EXPECT_EQ(r->statistics.NV, 101);
    }
}

TEST(Statistics, ShiftedLogNormalFits) {
    Input in = classInput(0);
    in.KZPZ = in.KZPM = in.KZPR = in.KZPS = 2;
    SampleStatistics s = sums(1000, 200, 20, 190, 10, 10, 5, 0.8, 0.1);
    s.minR = 150;
    s.minS = 170;
    s.minZ = -5;
    s.minM = 0.5f;
    auto r = evaluateSamples(s, in, {});
    ASSERT_TRUE(r);
    const Statistics& p = r->statistics;
    // Z + 5 log-normal with mean 15 and deviation 5.
    const double zeta2 = std::log(std::pow(5.0 / 15, 2) + 1);
    EXPECT_THAT(p.ZETAZ, IsCloseTo(std::sqrt(zeta2), tolerance::single));
    EXPECT_THAT(p.LAMBDAZ, IsCloseTo(std::log(15.0) - zeta2 / 2, tolerance::single));
    EXPECT_EQ(p.ZMIN, -5);
    EXPECT_NEAR(p.PFZ, Phi((std::log(5.0) - p.LAMBDAZ) / p.ZETAZ), tolerance::probability);
    // M - 0.5 log-normal with mean 0.3 and deviation 0.1: P(M > 1).
    EXPECT_NEAR(p.PFM, 1 - Phi((std::log(0.5) - p.LAMBDAM) / p.ZETAM), tolerance::probability);
    EXPECT_EQ(p.RMIN, 150);
    EXPECT_EQ(p.RMAX, 0);
    // The standardised minimum of R, -2.5, and its fit.
    EXPECT_THAT(p.NRMIN, IsCloseTo(-2.5, tolerance::single));
    EXPECT_THAT(p.NZETAR, IsCloseTo(std::sqrt(std::log(1 / 6.25 + 1)), tolerance::single));
    EXPECT_THAT(p.NLAMBDAR,
                IsCloseTo(std::log(2.5) - std::log(1 / 6.25 + 1) / 2, tolerance::single));

    // A smallest margin of 0 or more fails never; a smallest M of 1 or more always.
    s.minZ = 0;
    s.minM = 1;
    r = evaluateSamples(s, in, {});
    EXPECT_EQ(r->statistics.PFZ, 0);
    EXPECT_EQ(r->statistics.PFM, 1);
}

TEST(Statistics, SamplesThatDoNotScatterGiveTheCertainAnswer) {
    // Every sample the same: the standard deviations are 0 (no question), and the fits give
    // the certain value: the samples all fail here.
    for (const std::int16_t fit : {0, 1, 2}) {
        SCOPED_TRACE(fit);
        Input in = classInput(0);
        in.KZPZ = in.KZPM = in.KZPR = in.KZPS = fit;
        SampleStatistics s;
        s.reset(0, 0);
        for (int i = 0; i < 3000; ++i) {
            accountSample(s, in, {}, true, 123.4f, 234.5f, 123.4f / 234.5f);
        }
        const auto r = evaluateSamples(s, in, {});
        ASSERT_TRUE(r);
        const Statistics& p = r->statistics;
        EXPECT_EQ(p.STZ, 0);
        EXPECT_EQ(p.STM, 0);
        EXPECT_EQ(p.STR, 0);
        EXPECT_EQ(p.STS, 0);
        EXPECT_EQ(p.PF, 1);
        EXPECT_EQ(p.PFZ, 1);
        EXPECT_EQ(p.PFM, 1);
        EXPECT_EQ(p.BEN, 0); // no deviation: BEN and PFN stay
        EXPECT_EQ(p.PFN, 0);
        EXPECT_TRUE(std::isfinite(p.ZETAZ) && std::isfinite(p.LAMBDAZ));
    }
}

TEST(Statistics, OneValidSampleAsksForEveryDeviationInTheOrderZMRS) {
    Input in = classInput(0);
    SampleStatistics s = sums(1, 200, 0, 150, 0, 50, 0, 0.75, 0);
    {
        ScriptedPrompts prompts;
        for (int i = 0; i < 4; ++i) {
            prompts->answer(ui::vbOK);
        }
        const auto r = evaluateSamples(s, in, {});
        ASSERT_TRUE(r);
        ASSERT_EQ(prompts->recorded().size(), 4u);
        const Quantity order[] = {Quantity::Z, Quantity::M, Quantity::R, Quantity::S};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(prompts->recorded()[std::size_t(i)].text, inconsistencyText(order[i]));
            EXPECT_EQ(prompts->recorded()[std::size_t(i)].title, QStringLiteral("Probabilistik"));
            EXPECT_EQ(prompts->recorded()[std::size_t(i)].style,
                      ui::vbOKCancel | ui::vbInformation);
        }
        EXPECT_EQ(r->statistics.STZ, 1);
        EXPECT_EQ(r->statistics.STS, 1);
        EXPECT_EQ(r->statistics.ZQ, 50);
    }
    EXPECT_EQ(inconsistencyText(Quantity::R),
              QStringLiteral("Physikalische Inkonsistenz: Standardabweichung von R"));
    EXPECT_EQ(inconsistencyText(Quantity::S),
              QStringLiteral("Physikalische Inkonsistenz: Standardabweichung von S "));
    ScriptedPrompts prompts;
    prompts->answer(ui::vbOK).answer(ui::vbCancel);
    EXPECT_FALSE(evaluateSamples(s, in, {}));
}

TEST(Statistics, ClassesLimitStatePointsAndDesignPoint) {
    const Input in = classInput(10);
    SampleStatistics s;
    s.reset(10, 1);
    s.samples = 100;
    moments(s.sumR, s.sumR2, 100, 50, 10);
    moments(s.sumS, s.sumS2, 100, 40, 5);
    moments(s.sumZ, s.sumZ2, 100, 10, 8);
    moments(s.sumM, s.sumM2, 100, 0.8, 0.1);
    s.countR[4] = 60;
    s.countR[5] = 40;
    s.countS[3] = 100;
    s.NF = 5;
    s.GFR[3] = 35;
    s.GFS[3] = 35;
    s.dmin = 2;
    s.designPoint[0] = {0.8f, 0.4f, 0.02f};
    RandomVariables variables(1);
    variables[0].number = 3;
    variables[0].mean = float(30 * 0.01745329251994);
    variables[0].V = 0.1f;
    variables[0].p = 0.7f;
    const auto r = evaluateSamples(s, in, variables);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->classes.size(), 10u);
    const ClassRow& c4 = r->classes[4];
    EXPECT_FLOAT_EQ(c4.RX, 45);
    EXPECT_FLOAT_EQ(c4.HR, 0.06f); // 60 / 100 / 10
    EXPECT_FLOAT_EQ(c4.NRX, -0.5f);
    EXPECT_FLOAT_EQ(c4.NHR, 0.6f);
    EXPECT_FLOAT_EQ(r->classes[3].HS, 0.1f);
    // The limit-state point (35, 35): standardised (-1.5, -1), at sqrt(3.25) from the origin.
    EXPECT_FLOAT_EQ(r->classes[3].NGFR, -1.5f);
    EXPECT_FLOAT_EQ(r->classes[3].NGFS, -1);
    EXPECT_EQ(r->classes[2].GFR, -1);
    EXPECT_EQ(r->classes[2].NGFR, 0);
    const Statistics& p = r->statistics;
    EXPECT_THAT(p.BEP, IsCloseTo(std::sqrt(3.25), tolerance::single));
    EXPECT_NEAR(p.PFP, Phi(-std::sqrt(3.25)), tolerance::probability);
    EXPECT_THAT(p.BEN, IsCloseTo(10 / std::sqrt(125.0), tolerance::single));
    EXPECT_NEAR(p.PFN, Phi(-10 / std::sqrt(125.0)), tolerance::probability);
    EXPECT_FLOAT_EQ(p.PF, 0.05f);
    EXPECT_NEAR(p.PFX, Phi(-2), tolerance::probability);
    EXPECT_FLOAT_EQ(r->MAXS, 100);
    // The friction angle in degrees; its value at the design point too.
    ASSERT_EQ(r->variables.size(), 1u);
    EXPECT_EQ(r->variables[0].IX, 3);
    EXPECT_FLOAT_EQ(r->variables[0].XQ, 30);
    EXPECT_NEAR(r->variables[0].PXX, 0.4 / 0.01745329251994, tolerance::angleDeg);
    EXPECT_FLOAT_EQ(r->variables[0].ALXX, 0.8f);
    EXPECT_FLOAT_EQ(r->variables[0].ZUXX, 0.02f);
    EXPECT_FLOAT_EQ(r->variables[0].VX, 0.1f);
}

TEST(Statistics, WithoutAFailingSampleOrAValidSample) {
    const Input in = classInput(5);
    RandomVariables variables(1);
    variables[0].number = 2;
    variables[0].mean = 10;
    variables[0].V = 0.2f;
    SampleStatistics s;
    s.reset(5, 1);
    for (float R : {60.0f, 70.0f, 80.0f}) {
        accountSample(s, in, variables, true, R, 30, R / 30);
    }
    auto r = evaluateSamples(s, in, variables);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->statistics.PF, 0);
    EXPECT_EQ(r->statistics.BEP, 1000);
    EXPECT_EQ(r->statistics.PFP, 0);
    EXPECT_EQ(r->statistics.PFX, 0);
    for (const ClassRow& c : r->classes) {
        EXPECT_EQ(c.GFR, -1);
        EXPECT_EQ(c.GFS, -1);
        EXPECT_EQ(c.NGFR, 0);
        EXPECT_EQ(c.NGFS, 0);
    }
    EXPECT_EQ(r->variables[0].PXX, 0);
    EXPECT_EQ(r->variables[0].ALXX, 0);
    EXPECT_EQ(r->variables[0].ZUXX, 0);

    // Only invalid samples: no statistics, nothing asked.
    s.reset(5, 1);
    accountSample(s, in, variables, false, 0, 0, 0);
    r = evaluateSamples(s, in, variables);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->statistics.NV, 0);
    EXPECT_EQ(r->statistics.NVU, 1);
    EXPECT_EQ(r->statistics.RQ, 0);
    EXPECT_EQ(r->statistics.BEP, 1000);
    EXPECT_FLOAT_EQ(r->classes[1].RX, 15);
    EXPECT_EQ(r->classes[1].HR, 0);
}

} // namespace
