// Named tolerances for comparing computed numbers, and a relative comparison for quantities
// with a scale.
//
//     EXPECT_THAT(result.R, IsCloseTo(R, tolerance::singleChain)); // a force: relative
//     EXPECT_NEAR(arc.startAngle, pi / 2, tolerance::angleRad);   // an angle: absolute
//
// Relative where a quantity has a scale (forces, moments, stresses, safety factors, statistics);
// absolute where it has a natural unit (positions in metres or millimetres, angles,
// probabilities).
#pragma once

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <limits>
#include <ostream>

namespace tolerance {

// Half a unit of the decimal place 10^exponent (exponent <= 0): 0.5 / 10^-exponent, rounded
// once, so that halfUnit(-3) is the double 0.0005.
constexpr double halfUnit(int exponent) {
    double power = 1;
    for (int i = exponent; i < 0; ++i) {
        power *= 10;
    }
    return 0.5 / power;
}

// --- Relative ------------------------------------------------------------------------------

// A quantity held as a Single against the same formula in double: a Single keeps 24 bits, so
// each rounding moves it by up to 6e-8 of its size; this allows three.
inline constexpr double single = 2e-7;

// The end of a chain of Single operations: sums over slices or samples, ratios of such sums,
// differences that cancel; each step adds its rounding.
inline constexpr double singleChain = 1e-6;

// A safety factor iterated in Singles until two passes differ by EPS (1e-6 in the tests that
// compare it): the stopping rule and the sums over the slices leave it within 1e-5.
inline constexpr double iteration = 1e-5;

// A value written with `digits` significant digits (printed, or quoted in a test): half a unit
// of its last digit, at most 0.5 * 10^(1 - digits) of the value.
constexpr double significant(int digits) {
    return halfUnit(1 - digits);
}

// --- Absolute ------------------------------------------------------------------------------

// Two doubles computed along different paths: only their rounding, far below 1e-12 for values
// up to some hundreds. Also the floor of a relative comparison at an expected 0, which has no
// scale to be relative to.
inline constexpr double doubleRounding = 1e-12;

// An angle in radians, or its sine or cosine, held as a Single: below 2 pi a Single is exact to
// 2.4e-7.
inline constexpr double angleRad = 1e-6;

// An angle in degrees held as a Single: below 360 degrees a Single is exact to 1.5e-5.
inline constexpr double angleDeg = 1e-4;

// A position or length in metres held as a Single, on the tests' sections of some tens of
// metres: below 128 m a Single is exact to 3.8e-6 m.
inline constexpr double metres = 1e-5;

// A position or length on the page in millimetres reached through Singles (world coordinates,
// stored settings): below 256 mm a Single is exact to 7.6e-6 mm.
inline constexpr double pageMm = 1e-5;

// A position on the page in millimetres that the layout computes in double: nothing but the
// rounding of double arithmetic, far below a nanometre.
inline constexpr double layoutMm = 1e-9;

// A probability from the engine's normal distribution, which follows the exact function to
// within 1e-7 over the whole range.
inline constexpr double probability = 1e-7;

// An expected value quoted to `decimals` decimal places: half a unit of its last digit.
constexpr double quoted(int decimals) {
    return halfUnit(-decimals);
}

} // namespace tolerance

// The matcher behind IsCloseTo.
class IsCloseToMatcher {
public:
    IsCloseToMatcher(double expected, double relative, double floor)
        : expected_(expected), relative_(relative), floor_(floor) {}

    template <typename T>
    bool MatchAndExplain(T actual, ::testing::MatchResultListener* listener) const {
        const double value = static_cast<double>(actual);
        const double off = std::fabs(value - expected_);
        *listener << "which is " << off << " off";
        if (expected_ != 0) {
            *listener << ", " << off / std::fabs(expected_) << " of the expected value";
        }
        return off <= allowed(); // false for NaN
    }

    void DescribeTo(std::ostream* out) const { describe(*out << "is within "); }
    void DescribeNegationTo(std::ostream* out) const { describe(*out << "is not within "); }

private:
    double allowed() const { return std::max(relative_ * std::fabs(expected_), floor_); }

    void describe(std::ostream& out) const {
        out << allowed() << " of ";
        const auto precision = out.precision(std::numeric_limits<double>::max_digits10);
        out << expected_;
        out.precision(precision);
        out << " (" << relative_ << " of it, at least " << floor_ << ")";
    }

    double expected_;
    double relative_;
    double floor_;
};

// Matches a number within `relative` times |expected| of `expected`, or within `floor` where
// that is more: at an expected 0 only the floor remains. A failure shows both values and how far
// apart they are.
inline ::testing::PolymorphicMatcher<IsCloseToMatcher>
IsCloseTo(double expected, double relative, double floor = tolerance::doubleRounding) {
    return ::testing::MakePolymorphicMatcher(IsCloseToMatcher(expected, relative, floor));
}
