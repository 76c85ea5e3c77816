#include "engine/SlipSurface.h"

#include "engine/Numeric.h"
#include "platform/vb/Error.h"

#include <algorithm>
#include <cfloat>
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

Side sideOfGround(bool towardsRight, double gx, double gy, double sx, double sy) {
    const double turn = gx * sy - gy * sx;
    if (turn == 0.0) {
        return Side::Along;
    }
    // The soil lies to the right of the ground walked towards larger x: a surface below the
    // ground turns clockwise from it towards the right, anticlockwise towards the left.
    const bool below = towardsRight ? turn < 0.0 : turn > 0.0;
    return below ? Side::Soil : Side::Air;
}

Passage circleAtCorner(const Polylines& polygons, int i, float XM, float YM, float R) {
    if (i < 1 || i >= polygons.highestPoint(0)) {
        return Passage::NotMet; // an end of the ground
    }
    const double x = polygons.X(0, i), y = polygons.Y(0, i);
    const double toCentreX = double(XM) - x, toCentreY = double(YM) - y;
    if (toCentreY <= 0.0) {
        return Passage::NotMet;
    }
    const double spacing = double(std::nextafter(R, HUGE_VALF)) - R;
    if (std::fabs(std::hypot(toCentreX, toCentreY) - R) > spacing) {
        return Passage::NotMet;
    }
    // The circle's tangent at the point, towards either side. A circle lies above its tangent,
    // so where a segment runs along the tangent the circle is in the air.
    const auto inSoil = [&](int j, bool right) {
        const double sx = right ? toCentreY : -toCentreY;
        const double sy = right ? -toCentreX : toCentreX;
        return sideOfGround(right, polygons.X(0, j) - x, polygons.Y(0, j) - y, sx, sy) ==
               Side::Soil;
    };
    const bool left = inSoil(i - 1, false);
    const bool right = inSoil(i + 1, true);
    if (left && right) {
        return Passage::InSoil;
    }
    return left || right ? Passage::Through : Passage::InAir;
}

bool passesCornerInSoil(const Polylines& polygons, int i, float XM, float YM, float R) {
    return circleAtCorner(polygons, i, XM, YM, R) == Passage::InSoil;
}

BodyEnds circleBody(const Polylines& polygons, float XM, float YM, float R, std::int16_t KENTK) {
    BodyScan scan(KENTK);
    const double xm = XM, ym = YM, r = R;
    // A corner passed in the soil is the larger root of the segment on its left and the smaller
    // of the one on its right. A corner touched from above is the other root of each, and the
    // only root inside either segment but for a segment along the tangent (both roots there).
    const auto passedBy = [&](int corner, Passage passage) {
        return circleAtCorner(polygons, corner, XM, YM, R) == passage;
    };
    const auto touchedFromAbove = [&](int k) {
        return passedBy(k - 1, Passage::InAir) || passedBy(k, Passage::InAir);
    };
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
        if (left <= x2 && x2 <= right && !e.end && !passedBy(k, Passage::InSoil) &&
            !touchedFromAbove(k)) {
            e.XE = x2;
            e.YE = single(m * x2 + c);
            e.end = true;
        }
        if (left <= x1 && x1 <= right && !e.start && x1 != x2 &&
            !passedBy(k - 1, Passage::InSoil) && !touchedFromAbove(k)) {
            e.XA = x1;
            e.YA = single(m * x1 + c);
            e.start = true;
            startPointCorrection(polygons, k, e.XA, e.YA);
            scan.complete();
        }
    }
    return scan.finish();
}

namespace {

bool increasing(const Table2<float>& X, int p, int last) {
    for (int j = 1; j <= last; ++j) {
        if (!(X(p, j) > X(p, j - 1))) {
            return false;
        }
    }
    return true;
}

bool increasing(const Table<float>& X, int last) {
    for (int j = 1; j <= last; ++j) {
        if (!(X(j) > X(j - 1))) {
            return false;
        }
    }
    return true;
}

// The ordinate of a polyline of increasing abscissae at x within it, from its points in
// double precision (a point's own ordinate at its abscissa). `segment` walks along with x.
template <class PointX, class PointY>
double ordinateAt(const PointX& X, const PointY& Y, int last, double x, int& segment) {
    while (segment < last && X(segment) < x) {
        ++segment;
    }
    if (X(segment) == x || segment == 0) {
        return Y(segment);
    }
    const double x0 = X(segment - 1), y0 = Y(segment - 1);
    return y0 + (double(Y(segment)) - y0) * (x - x0) / (double(X(segment)) - x0);
}

// The ordinates of ground and prism at one abscissa where a point of either lies.
struct Station {
    float x = 0;
    double ground = 0, prism = 0;
    bool meets = false;
};

} // namespace

std::vector<PrismMeeting> prismMeetings(const Polylines& polygons, const PrismPolygon& prism) {
    std::vector<PrismMeeting> meetings;
    const int N = polygons.highestPoint(0);
    const int last = prism.last;
    if (N < 1 || last < 1 || !increasing(polygons.X, 0, N) || !increasing(prism.X, last)) {
        return meetings;
    }
    const float lo = std::max(prism.X(0), polygons.X(0, 0));
    const float hi = std::min(prism.X(last), polygons.X(0, N));
    if (!(lo < hi)) {
        return meetings;
    }
    const auto groundX = [&](int j) { return polygons.X(0, j); };
    const auto groundY = [&](int j) { return polygons.Y(0, j); };
    const auto prismX = [&](int j) { return prism.X(j); };
    const auto prismY = [&](int j) { return prism.Y(j); };

    // The abscissae of both polylines' points within the stretch they share, in order.
    std::vector<Station> stations;
    int g = 0, p = 0;
    while (g <= N || p <= last) {
        float x = 0;
        if (p > last || (g <= N && polygons.X(0, g) <= prism.X(p))) {
            x = polygons.X(0, g);
            if (p <= last && prism.X(p) == x) {
                ++p;
            }
            ++g;
        } else {
            x = prism.X(p);
            ++p;
        }
        if (lo <= x && x <= hi) {
            stations.push_back(Station{x, 0, 0, false});
        }
    }
    int groundSegment = 0, prismSegment = 0;
    for (Station& s : stations) {
        s.ground = ordinateAt(groundX, groundY, N, s.x, groundSegment);
        s.prism = ordinateAt(prismX, prismY, last, s.x, prismSegment);
        const double scale = std::max({1.0, std::fabs(double(s.x)), std::fabs(s.ground)});
        s.meets = std::fabs(s.prism - s.ground) <= scale * FLT_EPSILON;
    }

    // Each run of stations where the two meet is a point or a stretch (the polylines are
    // straight between stations). Its sides: from the ground point at its end, the directions of
    // ground and prism to the station beyond.
    const int count = int(stations.size());
    for (int a = 0; a < count; ++a) {
        if (!stations[std::size_t(a)].meets) {
            continue;
        }
        int e = a;
        while (e + 1 < count && stations[std::size_t(e + 1)].meets) {
            ++e;
        }
        const int first = a;
        a = e;
        if (first == 0 || e == count - 1) {
            continue; // an end of the shared stretch: no side beyond it
        }
        const auto side = [&](int at, int beyond, bool right) {
            const Station& s = stations[std::size_t(at)];
            const Station& b = stations[std::size_t(beyond)];
            const double dx = double(b.x) - s.x;
            return sideOfGround(right, dx, b.ground - s.ground, dx, b.prism - s.ground);
        };
        const Side left = side(first, first - 1, false);
        const Side right = side(e, e + 1, true);
        if (left == Side::Along || right == Side::Along) {
            continue;
        }
        PrismMeeting m{stations[std::size_t(first)].x, stations[std::size_t(e)].x};
        if (left == right) {
            m.passage = left == Side::Soil ? Passage::InSoil : Passage::InAir;
        } else if (first < e) {
            m.passage = Passage::Through;
            m.soilLeft = left == Side::Soil;
        } else {
            continue; // through a point: as the intersections say
        }
        meetings.push_back(m);
    }
    return meetings;
}

bool prismPassesInSoilAt(const Polylines& polygons, const PrismPolygon& prism, float x) {
    // A slice centre formed in Singles lies within a few units in the last place of its
    // abscissa from where it was meant to.
    const double near = 1e-5 * std::max(1.0, std::fabs(double(x)));
    for (const PrismMeeting& m : prismMeetings(polygons, prism)) {
        if (m.passage == Passage::InSoil && m.from - near <= x && x <= m.to + near) {
            return true;
        }
    }
    return false;
}

BodyEnds prismBody(const Polylines& polygons, const PrismPolygon& prism, float EPS,
                   std::int16_t KENTK) {
    BodyScan scan(KENTK);
    const std::vector<PrismMeeting> meetings = prismMeetings(polygons, prism);
    // The pair of segments whose shared stretch [lo, hi] reaches a meeting meets the ground
    // there and nowhere else. False when the pair does not count; x then the point it gives.
    const auto counts = [&](float lo, float hi, float& x) {
        for (const PrismMeeting& m : meetings) {
            if (hi < m.from || lo > m.to) {
                continue;
            }
            if (m.passage != Passage::Through) {
                return false;
            }
            // Along a stretch from soil to air: the pair that reaches it from the soil.
            if (m.soilLeft ? hi == m.from : lo == m.to) {
                x = m.soilLeft ? m.from : m.to;
                return true;
            }
            return false;
        }
        return true;
    };
    for (int k = polygons.highestPoint(0); k >= 1 && !scan.selected; --k) {
        const float m = polygons.slope(0, k);
        const float c = polygons.intercept(0, k);
        for (int j = prism.last; j >= 1; --j) {
            const float slope = prism.slope(j);
            if (slope == m) {
                continue; // parallel lines
            }
            float x = single((double(prism.intercept(j)) - c) / (double(m) - slope));
            const float lo = MAXIMUM(prism.X(j - 1), polygons.X(0, k - 1));
            const float hi = MINIMUM(prism.X(j), polygons.X(0, k));
            if (!meetings.empty() && !counts(lo, hi, x)) {
                continue;
            }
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
