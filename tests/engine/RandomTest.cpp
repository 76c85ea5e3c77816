// The standard normal distribution, its inverse, the value of a random variable for a
// probability, and the run's generator.
#include "engine/Random.h"

#include "support/Tolerances.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace engine;

TEST(NormalDistribution, KnownValues) {
    const struct {
        float x;
        double F;
    } cases[] = {
        {0, 0.5},          {1, 0.8413448},    {-1, 0.15865526},  {-2, 0.02275013},
        {0.5f, 0.6914625}, {2.5f, 0.9937903}, {-6.5f, 4.06e-11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        // The values are Singles; the one far in the tail is quoted to three digits.
        EXPECT_THAT(NORMVERT(c.x),
                    IsCloseTo(c.F, c.x == -6.5f ? tolerance::significant(3) : tolerance::single));
    }
}

TEST(NormalDistribution, SaturatesBeyondSixAndAHalf) {
    for (const float x : {6.5001f, 6.9f, 7.0f, 40.0f}) {
        EXPECT_EQ(NORMVERT(x), 1.0f) << x;
        EXPECT_EQ(NORMVERT(-x), 0.0f) << x;
    }
}

TEST(NormalDistribution, AgreesWithTheExactFunctionAcrossTheRange) {
    for (double x = -6.5; x <= 6.5; x += 0.0625) {
        const double exact = 0.5 * std::erfc(-x / std::sqrt(2.0));
        EXPECT_NEAR(NORMVERT(float(x)), exact, tolerance::probability) << x;
    }
}

TEST(InverseNormal, KnownValues) {
    const struct {
        float p;
        double x;
    } cases[] = {
        {0.5f, 0.0},       {0.975f, 1.959964}, {0.025f, -1.959964}, {0.9f, 1.281552},
        {0.1f, -1.281552}, {0.0f, -5.272026},  {1.0f, 5.272026},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p);
        EXPECT_THAT(NORMVERTINV(c.p), IsCloseTo(c.x, tolerance::significant(7)));
    }
}

TEST(InverseNormal, EqualSuccessiveValuesEndTheSecantWithTheAbscissaInHand) {
    // The first secant step lands on x = 1, whose F repeats: without the guard the next step
    // divides 0 by 0.
    EXPECT_EQ(NORMVERTINV(0.841345f), 1.0f);
    EXPECT_EQ(NORMVERTINV(0.158655f), -1.0f);
}

TEST(InverseNormal, InvertsTheDistributionEverywhere) {
    for (float p = 0.0005f; p < 1.0f; p += 0.0125f) {
        const float x = NORMVERTINV(p);
        // The inverse stops within 1e-7 of p; the Single it returns adds as much again.
        EXPECT_NEAR(NORMVERT(x), p, 2 * tolerance::probability) << p;
    }
}

TEST(ScatterValue, KnownValues) {
    const struct {
        std::int16_t T;
        float mean, V, p;
        double value;
    } cases[] = {
        {1, 20, 0.1f, 0.5f, 20},          // the mean at the median
        {2, 20, 0.1f, 0, 15.10102},       // lower end of the triangle
        {2, 20, 0.1f, 1, 24.89898},       // upper end
        {2, 20, 0.1f, 0.5f, 20},          // its peak
        {1, 0, 5, 0.975f, 9.79982},       // V as the standard deviation
        {2, 0, 1, 0, -2.449490},          // -sqrt(6) sigma
        {0, 20, 0.1f, 0.9f, 20},          // not scattering
        {3, 20, 0.1f, 0.9f, 20},          // a type without a distribution
        {1, 20, 0.1f, 0.975f, 23.919928}, // 20 * (1 + 1.959964 * 0.1)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "T " << c.T << " mean " << c.mean << " V " << c.V << " p " << c.p);
        EXPECT_THAT(STREUWERT(c.T, c.mean, c.V, c.p),
                    IsCloseTo(c.value, tolerance::significant(7)));
    }
}

TEST(Generator, SameSeedSameDrawsOnTheUnitInterval) {
    RandomGenerator a(42);
    RandomGenerator b(42);
    RandomGenerator c(43);
    std::set<float> seen;
    bool differs = false;
    for (int i = 0; i < 10000; ++i) {
        const float x = a.next();
        ASSERT_EQ(x, b.next());
        differs = differs || x != c.next();
        ASSERT_GE(x, 0.0f);
        ASSERT_LT(x, 1.0f);
        seen.insert(x);
    }
    EXPECT_TRUE(differs);
    EXPECT_GT(seen.size(), 9900u); // not one value repeated, as re-seeding per draw would do
}

} // namespace
