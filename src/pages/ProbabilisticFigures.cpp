/*
 * Computes the plain numbers behind the probabilistic pictures: the density of a fitted normal,
 * symmetric triangular or shifted log-normal distribution at given class values, and the caption
 * for that density. It also gives the symmetric axis range of the standardised quantities, the
 * classes that have a limit-state point, and the end points of the two limit lines. Every function
 * takes values and returns a value or nothing, and none keeps state, so they can be called in any
 * order. A distribution code other than the three schema::P2::KZPZ members gives no density and an
 * empty label.
 */
#include "pages/ProbabilisticFigures.h"

#include "platform/vb/Format.h"
#include "schema/InputCodes.h"

#include <algorithm>
#include <cmath>

namespace pages {

namespace {

using Fit = schema::P2::KZPZ;

// Pi as the 32-bit float the densities have always been evaluated with (one unit of the last
// place below the float nearest to pi).
constexpr float pi = 3.1415925f;

// Casts the enumerator to the stored 16-bit type, so the raw code read from the data is compared
// without being converted into the enum.
bool is(std::int16_t code, Fit fit) {
    return code == static_cast<std::int16_t>(fit);
}

} // namespace

std::optional<std::vector<float>> fittedDensity(std::int16_t code, const FitParameters& fit,
                                                std::span<const float> x) {
    // Built from the float pi widened to double, so the normalising factor carries that float's
    // rounding into every density.
    const double root2pi = std::pow(2.0 * double(pi), 0.5);
    const double mean = fit.mean;
    const double sd = fit.deviation;
    const double a = fit.lower;
    const double b = fit.upper;
    const double lambda = fit.lambda;
    const double zeta = fit.zeta;

    std::vector<float> values;
    values.reserve(x.size());
    if (is(code, Fit::Normal)) {
        // Written as a negated comparison so that a NaN deviation is rejected as well, since every
        // comparison with NaN is false; the triangle and log-normal checks below work the same
        // way.
        if (!(sd > 0.0)) {
            return std::nullopt;
        }
        for (const float xi : x) {
            const double u = (double(xi) - mean) / sd;
            values.push_back(float(1.0 / (root2pi * sd) * std::exp(-0.5 * u * u)));
        }
    } else if (is(code, Fit::Triangular)) {
        if (!(b > a)) {
            return std::nullopt;
        }
        // w is the peak height 2/(b-a), which gives the triangle an area of 1. For a = 0 and b =
        // 4, w = 0.5 and m = 2, so x = 1 gives 0.5 * (1 - 0.5 * 1) = 0.25, and x = 0 gives 0.
        const double w = 2.0 / (b - a);
        const double m = (a + b) / 2.0;
        for (const float xi : x) {
            const double v = double(xi);
            values.push_back(v < a || v > b ? 0.0f : float(w * (1.0 - w * std::fabs(v - m))));
        }
    } else if (is(code, Fit::LogNormal)) {
        if (!(zeta > 0.0)) {
            return std::nullopt;
        }
        for (const float xi : x) {
            // d is the distance above the shift a. At or below the shift the density is 0, and the
            // log of a non-positive number is never taken.
            const double d = double(xi) - a;
            if (d <= 0.0) {
                values.push_back(0.0f);
                continue;
            }
            const double u = (std::log(d) - lambda) / zeta;
            values.push_back(float(1.0 / (root2pi * d * zeta) * std::exp(-0.5 * u * u)));
        }
    } else {
        return std::nullopt;
    }
    // A single non-finite entry, from overflow or from a NaN parameter or class value, discards
    // the whole curve rather than drawing part of it.
    if (!std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); })) {
        return std::nullopt;
    }
    return values;
}

QString densityLabel(std::int16_t code, float first, float second) {
    QString prefix;
    if (is(code, Fit::Normal)) {
        prefix = QStringLiteral("NV (");
    } else if (is(code, Fit::Triangular)) {
        prefix = QStringLiteral("DRV (");
    } else if (is(code, Fit::LogNormal)) {
        prefix = QStringLiteral("LogNV (");
    } else {
        return {};
    }
    return prefix + vb::Format(first, u"0.00") + QStringLiteral("; ") +
           vb::Format(second, u"0.00") + QStringLiteral(")");
}

// Example: MINR = 10, MAXR = 52, RQ = 30, STR = 4 gives upper = |floor(-22 / 4)| = |floor(-5.5)| =
// 6 and lower = |floor(-20 / 4)| = 5, so the range is [-6, 6]. The floor of a negative quotient
// rounds each count away from the mean.
SymmetricRange symmetricRange(float MINR, float MAXR, float RQ, float STR) {
    float lower = MINR;
    float upper = MAXR;
    if (STR != 0.0f) {
        upper = float(std::fabs(std::floor((double(RQ) - double(MAXR)) / double(STR))));
        lower = float(std::fabs(std::floor((double(MINR) - double(RQ)) / double(STR))));
    }
    // On a tie either branch gives the same range.
    if (upper > lower) {
        return {-upper, upper};
    }
    return {-lower, lower};
}

ScatterPoints limitStatePoints(std::span<const float> GFR, std::span<const float> GFS,
                               std::span<const float> x, std::span<const float> y) {
    ScatterPoints points;
    // Only the shortest column's length is walked, so extra entries in longer columns are ignored
    // rather than read past the end.
    const std::size_t n = std::min({GFR.size(), GFS.size(), x.size(), y.size()});
    for (std::size_t i = 0; i < n; ++i) {
        if (hasLimitStatePoint(GFR[i], GFS[i])) {
            points.x.push_back(x[i]);
            points.y.push_back(y[i]);
        }
    }
    return points;
}

// Example: MINS = 0, MAXS = 10, MINR = 2, MAXR = 12 gives lo = 2 and hi = 10, so the line runs
// from (2, 2) to (10, 10).
LineEnds limitLine(float MINS, float MAXS, float MINR, float MAXR) {
    const float lo = std::max(MINS, MINR);
    const float hi = std::min(MAXS, MAXR);
    return {lo, lo, hi, hi};
}

std::optional<LineEnds> standardLimitLine(float XMIN, float XMAX, float YMIN, float YMAX, float RQ,
                                          float STR, float SQ, float STS) {
    if (STR == 0.0f || STS == 0.0f) {
        return std::nullopt;
    }
    // r of the line at s, and s of the line at r.
    const auto f = [&](float s) {
        return float((double(s) * STS + double(SQ) - double(RQ)) / double(STR));
    };
    const auto g = [&](float r) {
        return float((double(r) * STR + double(RQ) - double(SQ)) / double(STS));
    };
    // Example: RQ = 10, STR = 2, SQ = 4, STS = 1 in the window [-3, 3] x [-3, 3]. f(-3) = -4.5
    // lies below YMIN, so the line enters on the bottom edge at g(-3) = 0. f(3) = -1.5 lies below
    // YMAX, so it leaves on the right edge at (3, -1.5).
    const bool entersLeft = f(XMIN) >= YMIN;
    const bool leavesTop = f(XMAX) >= YMAX;
    LineEnds line;
    if (entersLeft) {
        line.x0 = XMIN;
        line.y0 = f(XMIN);
    } else {
        line.x0 = g(YMIN);
        line.y0 = YMIN;
    }
    if (leavesTop) {
        line.x1 = g(YMAX);
        line.y1 = YMAX;
    } else {
        line.x1 = XMAX;
        line.y1 = f(XMAX);
    }
    return line;
}

} // namespace pages
