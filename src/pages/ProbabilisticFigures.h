#pragma once

// The pure parts of the probabilistic pages: the fitted densities with their labels, the
// symmetric axis range of the standardised resistance and action, which classes have a
// limit-state point, and the end points of the limit line R = S. No widgets, no database.

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pages {

// The parameters of a fitted distribution as the calculation stored them (P4): the normal by
// its mean and standard deviation, the symmetric triangle by its lower and upper bound, the
// shifted log-normal by its shift (the lower bound), lambda and zeta (mean and standard
// deviation of the logarithm).
struct FitParameters {
    float mean = 0;
    float deviation = 0;
    float lower = 0;
    float upper = 0;
    float lambda = 0;
    float zeta = 0;
};

// The density of the fitted distribution (code 0 normal, 1 symmetric triangle, 2 log-normal,
// the codes of P2.KZPR ... KZPM) at each class value x, evaluated in double precision and
// stored as 32-bit floats, with pi as the 32-bit float 3.1415925. Nothing when there is no
// density to draw: an unknown code, a normal without spread (deviation <= 0), a triangle
// without width (upper <= lower), a log-normal with zeta <= 0, or a value that is not finite.
// The triangle is 0 outside its bounds and at them; the log-normal 0 at and below its shift.
std::optional<std::vector<float>> fittedDensity(std::int16_t code, const FitParameters& fit,
                                                std::span<const float> x);

// The label of a fitted distribution: "NV (", "DRV (" or "LogNV (" by the code, the two
// numbers formatted "0.00" (the locale's decimal character) and ")". Empty for an unknown code.
QString densityLabel(std::int16_t code, float first, float second);

// The half-width of a standard triangle of standard deviation 1: the calculation fits a
// symmetric triangle of the same standard deviation, whose bounds lie sqrt(6) deviations from
// its mean.
inline constexpr double standardTriangleHalfWidth = 2.449489742783178;

// The common axis range [-k, k] of the standardised resistance r and action s: k whole
// deviations of R, the larger of the numbers of deviations from the mean to the class bounds
// MINR and MAXR, each rounded away from the mean. Without a deviation (STR = 0) the bounds are
// taken as they are and k is the larger of them.
struct SymmetricRange {
    float lower = 0;
    float upper = 0;
};
SymmetricRange symmetricRange(float MINR, float MAXR, float RQ, float STR);

// Whether class i has a limit-state point: the calculation marks a class without one by
// GFR = GFS = -1 (and its standardised NGFR = NGFS = 0, which a real point can have too).
inline bool hasLimitStatePoint(float GFR, float GFS) {
    return GFR >= 0.0f && GFS >= 0.0f;
}

// The limit-state points of the classes that have one, as two arrays (x, y) taken from the
// given columns; the columns themselves are not changed.
struct ScatterPoints {
    std::vector<float> x;
    std::vector<float> y;
};
ScatterPoints limitStatePoints(std::span<const float> GFR, std::span<const float> GFS,
                               std::span<const float> x, std::span<const float> y);

// A straight line by its two end points.
struct LineEnds {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The limit line S = R in the window [MINS, MAXS] x [MINR, MAXR] of the action over the
// resistance: from (lo, lo) to (hi, hi) with lo the larger of the lower and hi the smaller of
// the upper bounds. For class ranges of equal width (as the calculation stores them) these are
// the window's diagonal, the line from the left edge to the top edge (MINS > MINR) or from the
// bottom edge to the right edge (MINS < MINR).
LineEnds limitLine(float MINS, float MAXS, float MINR, float MAXR);

// The limit line R = S in the window [XMIN, XMAX] x [YMIN, YMAX] of the standardised action s
// over the standardised resistance r: r = f(s) = (s STS + SQ - RQ) / STR, entering the window
// on its left or bottom edge and leaving it on its top or right edge (the end points may lie
// outside the window when the line passes it by; the drawing clips them). Nothing without a
// deviation of R or S.
std::optional<LineEnds> standardLimitLine(float XMIN, float XMAX, float YMIN, float YMAX, float RQ,
                                          float STR, float SQ, float STS);

} // namespace pages
