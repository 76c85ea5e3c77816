#pragma once

// Random numbers and the distribution functions behind the samples of a probabilistic run.

#include <cstdint>
#include <random>

namespace engine {

// The uniform generator of one calculation run, seeded once when the run starts: from the
// clock in the program, with a fixed seed in tests. (Re-seeding from the clock before every
// draw, as was once done, repeats the same number for all draws within one clock tick.)
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : engine_(seed) {}

    // A seed from the platform clock.
    static std::uint64_t clockSeed();

    // The next number, uniform on [0, 1), with the 24-bit resolution of a Single.
    float next() { return float(engine_() >> 40) * 0x1.0p-24f; }

private:
    std::mt19937_64 engine_;
};

// The standard normal distribution function F(x) = P(U <= x), evaluated on each half of the
// interval from the nearest whole number m to |x| by the six-point equal-weight (Chebyshev)
// rule, starting from tabulated values of F(m). Agrees with the exact function to 3e-8;
// 1 above 6.5 and 0 below -6.5.
float NORMVERT(float x);

// The x with NORMVERT(x) = p, by a secant iteration on the upper half started from (0, 0.5) and
// (1, 0.841345), to |F - q| <= 1e-7. Ends with the x in hand when two successive values of F
// are equal (the secant would divide 0 by 0; happens for p = 0.841345 and 0.158655) and after
// at most 100 steps. NORMVERTINV(0) = -5.272026, NORMVERTINV(1) = 5.272026.
float NORMVERTINV(float p);

// The value of a random variable for probability p: type T 0 (not scattering) gives the mean,
// 1 the normal distribution mu * (1 + u * V) with u = NORMVERTINV(p), 2 the symmetric
// triangular distribution with the same standard deviation (half-width sqrt(6) * sigma). With
// mean 0 the coefficient V acts as the standard deviation. Other types do not scatter (the
// mean). Raises error 6 when the value leaves the Single range.
float STREUWERT(std::int16_t T, float mean, float V, float p);

} // namespace engine
