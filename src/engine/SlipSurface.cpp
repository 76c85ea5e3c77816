#include "engine/SlipSurface.h"

#include "engine/Numeric.h"
#include "platform/vb/Error.h"

#include <cmath>

namespace engine {

namespace {

// The partial sliding bodies of one scan.
class BodyScan {
public:
    explicit BodyScan(std::int16_t KENTK) : KENTK_(KENTK) {}

    BodyEnds ends;
    bool selected = false;

    // A start point completes a body: the body named by KENTK ends the scan; any other
    // becomes the previous body and the search starts afresh.
    void complete() {
        if (KENTK_ == counter_) {
            selected = true;
            return;
        }
        previous_ = ends;
        previousHeld_ = true;
        ends = BodyEnds{};
        ++counter_;
    }

    // Without the named body and without a new end point, the last complete body is taken.
    // An end point held without its start point is not replaced.
    BodyEnds finish() const {
        if (!selected && !ends.end && previousHeld_) {
            return previous_;
        }
        return ends;
    }

private:
    std::int16_t KENTK_;
    int counter_ = 1;
    BodyEnds previous_;
    bool previousHeld_ = false;
};

} // namespace

void startPointCorrection(const Polylines& polygons, int s, float XA, float& YA) {
    if (s < 1 || s > polygons.highestPoint(0)) {
        return;
    }
    const double d = (double(polygons.Y(0, s)) - double(polygons.Y(0, s - 1))) / 99.9;
    if (single(double(XA) + d) >= polygons.X(0, s)) {
        YA = single(double(polygons.intercept(0, s)) +
                    double(polygons.slope(0, s)) * (double(XA) + d));
    }
}

bool passesCornerInSoil(const Polylines& polygons, int i, float XM, float YM, float R) {
    if (i < 1 || i >= polygons.highestPoint(0)) {
        return false; // an end of the ground
    }
    const double x = polygons.X(0, i), y = polygons.Y(0, i);
    const double toCentreX = double(XM) - x, toCentreY = double(YM) - y;
    if (toCentreY <= 0.0) {
        return false;
    }
    const double spacing = double(std::nextafter(R, HUGE_VALF)) - R;
    if (std::fabs(std::hypot(toCentreX, toCentreY) - R) > spacing) {
        return false;
    }
    const auto intoCircle = [&](int j) {
        return (polygons.X(0, j) - x) * toCentreX + (polygons.Y(0, j) - y) * toCentreY > 0.0;
    };
    return intoCircle(i - 1) && intoCircle(i + 1);
}

BodyEnds circleBody(const Polylines& polygons, float XM, float YM, float R, std::int16_t KENTK) {
    BodyScan scan(KENTK);
    const double xm = XM, ym = YM, r = R;
    for (int k = polygons.highestPoint(0); k >= 1 && !scan.selected; --k) {
        const double m = polygons.slope(0, k);
        const double c = polygons.intercept(0, k);
        const double a = m * m + 1.0;
        const double h = m * c - m * ym - xm;
        const double q = xm * xm + ym * ym + c * c - r * r - 2.0 * c * ym;
        double D = h * h / (a * a) - q / a;
        if (D < 0.0) {
            continue; // the line misses the circle
        }
        D = std::sqrt(D);
        const float x1 = single(-D - h / a);
        const float x2 = single(D - h / a);
        const float left = polygons.X(0, k - 1);
        const float right = polygons.X(0, k);
        BodyEnds& e = scan.ends;
        if (left <= x2 && x2 <= right && !e.end && !passesCornerInSoil(polygons, k, XM, YM, R)) {
            e.XE = x2;
            e.YE = single(m * x2 + c);
            e.end = true;
        }
        if (left <= x1 && x1 <= right && !e.start && x1 != x2 &&
            !passesCornerInSoil(polygons, k - 1, XM, YM, R)) {
            e.XA = x1;
            e.YA = single(m * x1 + c);
            e.start = true;
            startPointCorrection(polygons, k, e.XA, e.YA);
            scan.complete();
        }
    }
    return scan.finish();
}

BodyEnds prismBody(const Polylines& polygons, const PrismPolygon& prism, float EPS,
                   std::int16_t KENTK) {
    BodyScan scan(KENTK);
    for (int k = polygons.highestPoint(0); k >= 1 && !scan.selected; --k) {
        const float m = polygons.slope(0, k);
        const float c = polygons.intercept(0, k);
        for (int j = prism.last; j >= 1; --j) {
            const float slope = prism.slope(j);
            if (slope == m) {
                continue; // parallel lines
            }
            const float x = single((double(prism.intercept(j)) - c) / (double(m) - slope));
            const float lo = MAXIMUM(prism.X(j - 1), polygons.X(0, k - 1));
            const float hi = MINIMUM(prism.X(j), polygons.X(0, k));
            const bool inside = lo <= x && x <= hi;
            BodyEnds& e = scan.ends;
            if (inside && !e.end) {
                e.XE = x;
                e.YE = single(double(m) * x + c);
                e.end = true;
                continue;
            }
            if (e.end && inside && single(std::fabs(double(x) - e.XE)) > EPS) {
                e.XA = x;
                e.YA = single(double(m) * x + c);
                e.start = true;
                startPointCorrection(polygons, k + 1, e.XA, e.YA);
                scan.complete();
                break; // the next ground segment, unless this body ended the scan
            }
        }
    }
    return scan.finish();
}

std::int16_t sliceCount(float XA, float XE, float BS) {
    const double quotient = divide(double(XE) - double(XA), BS);
    const double n = std::trunc(quotient + 0.4999 + 0.5);
    if (!(std::fabs(n) <= 1e9)) {
        vb::raise(vb::Overflow);
    }
    return integer(static_cast<long long>(n));
}

} // namespace engine
