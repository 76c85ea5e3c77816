#include "drawing/geometry/Loads.h"

#include "drawing/geometry/Numbers.h"

#include <algorithm>
#include <cmath>

namespace geometry {

float loadScale(const LoadValues& P) {
    const auto resultant = [&](int j) {
        const double v = static_cast<double>(P[0][j]) + P[2][j];
        const double h = static_cast<double>(P[1][j]) + P[3][j];
        return std::sqrt(v * v + h * h);
    };
    const float R0 = static_cast<float>(resultant(0) / 15.0);
    const float R1 = static_cast<float>(resultant(1) / 15.0);
    return std::max(R0, R1);
}

namespace {

Point lerp(Point a, Point b, double f) {
    return {a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)};
}

// One layer on the base line B0 B1: arrows from the tails onto the base line, then the edge.
// Returns the tails, the base line of the next layer.
std::array<Point, 2> layer(Figure& f, Point B0, Point B1, std::array<Point, 2> offsets, int IT) {
    const Point T0{B0.x + offsets[0].x, B0.y + offsets[0].y};
    const Point T1{B1.x + offsets[1].x, B1.y + offsets[1].y};
    for (int i = 0; IT >= 1 && i <= IT; ++i) {
        const double t = static_cast<double>(i) / IT;
        const Point base = lerp(B0, B1, t);
        const Point tail = lerp(T0, T1, t);
        f.push_back(Stroke{tail, base});
        f.push_back(Arrow{tail, base});
    }
    f.push_back(Stroke{T0, T1});
    return {T0, T1};
}

} // namespace

LoadArea loadArea(Point A0, Point A1, const LoadValues& P, float MSP, int IT, int OX, int OY) {
    LoadArea area;
    area.segment.push_back(Stroke{A0, A1});
    if (MSP == 0.0f || !std::isfinite(MSP)) {
        return area;
    }
    const double ox = OX == 1 ? 1.0 : -1.0;
    const double oy = OY == 1 ? 1.0 : -1.0;
    const auto offset = [&](int vertical, int horizontal, int j) {
        return Point{ox * P[horizontal][j] / MSP, -oy * P[vertical][j] / MSP};
    };
    const auto edge = layer(area.permanent, A0, A1, {offset(0, 1, 0), offset(0, 1, 1)}, IT);
    layer(area.variable, edge[0], edge[1], {offset(2, 3, 0), offset(2, 3, 1)}, IT);
    return area;
}

Figure sectionForce(Point P1, Point P2, double SHHH, int TYP, int SY) {
    Figure f;
    f.push_back(Stroke{P1, P2});
    if (SY != 1 || (TYP != 1 && TYP != 2 && TYP != 3)) {
        return f;
    }
    const double W = directionAngle(static_cast<float>(P1.x), static_cast<float>(P1.y),
                                    static_cast<float>(P2.x), static_cast<float>(P2.y));
    const double h = std::hypot(P2.x - P1.x, P2.y - P1.y) / 2.0;
    const Point M{P1.x + h * std::cos(W), P1.y + h * std::sin(W)};
    const double halfPi = kHalfPi;
    Point centre = M;
    double direction = W + halfPi; // across the element
    if (TYP != 1) {
        centre = {M.x + 1.25 * std::cos(W - halfPi), M.y + 1.25 * std::sin(W - halfPi)};
        direction = W; // along it
    }
    const Point half{SHHH / 2.0 * std::cos(direction), SHHH / 2.0 * std::sin(direction)};
    const Point a{centre.x - half.x, centre.y - half.y};
    const Point b{centre.x + half.x, centre.y + half.y};
    f.push_back(Stroke{a, b});
    f.push_back(Arrow{a, b});
    f.push_back(Arrow{b, a});
    return f;
}

} // namespace geometry
