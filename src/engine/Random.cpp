#include "engine/Random.h"

#include "engine/Numeric.h"
#include "platform/env/Environment.h"
#include "schema/InputCodes.h"

#include <array>
#include <cmath>

namespace engine {

std::uint64_t RandomGenerator::clockSeed() {
    return std::uint64_t(env::now().toMSecsSinceEpoch());
}

namespace {

// F(m) for m = 0 ... 6.
constexpr std::array<double, 7> tabulated{
    0.5,           0.841344746069, 0.977249868052, 0.998650101968, 0.999968328758, 0.999999713348,
    0.999999999013};

// Nodes of the six-point equal-weight rule on [-1, 1].
constexpr std::array<double, 6> nodes{0.86624681811,  -0.422518653755, -0.266635401524,
                                      0.266635401524, 0.422518653755,  -0.86624681811};

// 1 / (12 * sqrt(2 * pi)): the weight of each of the twelve points times the density factor.
constexpr double weight = 0.0332451900335;

// The distribution function on the upper half, a = |x|.
double upperHalf(double a) {
    if (a >= 7.0) {
        return 1.0;
    }
    const double m = std::nearbyint(a); // halves to the even number
    const double h = a - m;             // -0.5 <= h <= 0.5
    if (m >= 7.0) {
        return 1.0;
    }
    double sum = 0.0;
    for (const double i : {1.0, 3.0}) {
        for (const double c : nodes) {
            const double t = m + (h / 4.0) * (i - c);
            sum += std::exp(-t * t / 2.0);
        }
    }
    return tabulated[std::size_t(m)] + h * weight * sum;
}

} // namespace

float NORMVERT(float x) {
    const double F = upperHalf(std::fabs(double(x)));
    return static_cast<float>(x >= 0.0f ? F : 1.0 - F);
}

float NORMVERTINV(float p) {
    // Iterate on the upper half and mirror.
    const double q = p < 0.5f ? 1.0 - double(p) : double(p);
    constexpr double tolerance = 1e-7;
    // Enough for every probability from 0 to 1 (about 20 steps); a bound, not a tolerance.
    constexpr int mostSteps = 100;

    double x0 = 0.0;
    double F0 = 0.5;
    double x1 = 1.0;
    double F1 = 0.841345; // deliberately not F(1) = 0.841344746069
    double x = x1 - (x1 - x0) * (F1 - q) / (F1 - F0);
    double F = NORMVERT(single(x));
    for (int step = 0; std::fabs(F - q) > tolerance && step < mostSteps; ++step) {
        x0 = x1;
        F0 = F1;
        x1 = x;
        F1 = F;
        if (F1 == F0) {
            break; // the secant through two equal values has no slope: x is the answer
        }
        x = x1 - (x1 - x0) * (F1 - q) / (F1 - F0);
        F = NORMVERT(single(x));
    }
    return single(p < 0.5f ? -x : x);
}

float STREUWERT(std::int16_t T, float mean, float V, float p) {
    const double mu = mean;
    const double v = V;
    const double sqrt6 = std::sqrt(6.0);
    const double sqrt2 = std::sqrt(2.0);
    switch (schema::P1::T(T)) {
    case schema::P1::T::Normal: {
        const double u = NORMVERTINV(p);
        return single(mean != 0.0f ? mu * (1.0 + u * v) : u * v);
    }
    case schema::P1::T::Triangular: {
        if (mean == 0.0f) {
            return single(p <= 0.5f ? v * sqrt6 * (sqrt2 * squareRoot(p) - 1.0)
                                    : v * sqrt6 * (1.0 - sqrt2 * squareRoot(1.0 - double(p))));
        }
        const double a = mu * (1.0 - v * sqrt6);
        const double b = mu * (1.0 + v * sqrt6);
        return single(p <= 0.5f ? a + (b - a) / sqrt2 * squareRoot(p)
                                : b - (b - a) / sqrt2 * squareRoot(1.0 - double(p)));
    }
    default:
        return mean;
    }
}

} // namespace engine
