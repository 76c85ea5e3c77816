#include "drawing/geometry/Lines.h"

#include "drawing/geometry/Numbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace geometry {

std::optional<float> LININT(float X1, float X2, float X, float Y1, float Y2) {
    if (X2 == X1) {
        return std::nullopt;
    }
    return single(Y2 - (static_cast<double>(Y2) - Y1) * (static_cast<double>(X2) - X) /
                           (static_cast<double>(X2) - X1));
}

float directionAngle(float X1, float Y1, float X2, float Y2) {
    const float dx = static_cast<float>(static_cast<double>(X2) - X1);
    const float dy = static_cast<float>(static_cast<double>(Y2) - Y1);
    if (dx == 0.0f && dy == 0.0f) {
        return 0.0f;
    }
    if (dx == 0.0f) {
        return dy > 0.0f ? kHalfPi : static_cast<float>(3.0 * kHalfPi);
    }
    if (dy == 0.0f) {
        return dx > 0.0f ? 0.0f : kPi;
    }
    const double a = std::atan(static_cast<double>(dy) / dx);
    if (dx < 0.0f) {
        return static_cast<float>(a + kPi);
    }
    if (dy < 0.0f) {
        return static_cast<float>(a + kTwoPi);
    }
    return static_cast<float>(a);
}

std::optional<std::array<float, 2>> circleVerticalLine(float XM, float YM, float R, float XL) {
    const double d = static_cast<double>(R) * R - (static_cast<double>(XL) - XM) * (XL - XM);
    if (d < 0.0) {
        return std::nullopt;
    }
    const double root = std::sqrt(d);
    return std::array<float, 2>{static_cast<float>(YM - root), static_cast<float>(YM + root)};
}

namespace {

bool inside(const Point& p, const Rect& box) {
    return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
}

// The crossing of the line through a and b with an edge, by the line's own interpolation.
Point onVerticalEdge(const Point& a, const Point& b, double e) {
    return {e, b.y - (b.y - a.y) * (b.x - e) / (b.x - a.x)};
}
Point onHorizontalEdge(const Point& a, const Point& b, double e) {
    return {b.x - (b.x - a.x) * (b.y - e) / (b.y - a.y), e};
}

} // namespace

std::optional<Segment> clipSegment(Segment s, const Rect& box) {
    Point a = s.from;
    Point b = s.to;
    if (!(b.x > a.x)) {
        std::swap(a, b);
    }
    if ((a.x < box.left && b.x < box.left) || (a.x > box.right && b.x > box.right) ||
        (a.y < box.top && b.y < box.top) || (a.y > box.bottom && b.y > box.bottom)) {
        return std::nullopt;
    }
    if (inside(a, box) && inside(b, box)) {
        return Segment{a, b};
    }
    if (a.x == b.x) {
        return Segment{{a.x, std::clamp(a.y, box.top, box.bottom)},
                       {b.x, std::clamp(b.y, box.top, box.bottom)}};
    }
    if (a.y == b.y) {
        return Segment{{std::clamp(a.x, box.left, box.right), a.y},
                       {std::clamp(b.x, box.left, box.right), b.y}};
    }
    // Liang-Barsky: the parameter range of the line inside the box and the edge that bounds it
    // at each end; the points themselves come from the edge equations, so they lie exactly on
    // the edge.
    enum class Edge { None, Left, Right, Top, Bottom };
    double t0 = 0.0;
    double t1 = 1.0;
    Edge enter = Edge::None;
    Edge leave = Edge::None;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const auto clip = [&](double p, double q, Edge edge) {
        // p * t <= q must hold inside.
        if (p == 0.0) {
            return q >= 0.0;
        }
        const double r = q / p;
        if (p < 0.0) {
            if (r > t1) {
                return false;
            }
            if (r > t0) {
                t0 = r;
                enter = edge;
            }
        } else {
            if (r < t0) {
                return false;
            }
            if (r < t1) {
                t1 = r;
                leave = edge;
            }
        }
        return true;
    };
    if (!clip(-dx, a.x - box.left, Edge::Left) || !clip(dx, box.right - a.x, Edge::Right) ||
        !clip(-dy, a.y - box.top, Edge::Top) || !clip(dy, box.bottom - a.y, Edge::Bottom)) {
        return std::nullopt;
    }
    const auto point = [&](Edge edge, const Point& end) {
        switch (edge) {
        case Edge::Left:
            return onVerticalEdge(a, b, box.left);
        case Edge::Right:
            return onVerticalEdge(a, b, box.right);
        case Edge::Top:
            return onHorizontalEdge(a, b, box.top);
        case Edge::Bottom:
            return onHorizontalEdge(a, b, box.bottom);
        case Edge::None:
            break;
        }
        return end;
    };
    return Segment{point(enter, a), point(leave, b)};
}

ArrowHead arrowHead(float XP1, float YP1, float XP2, float YP2) {
    float L = 2.5f;
    const float half = static_cast<float>(15 * static_cast<double>(kDegree));
    const float a = directionAngle(XP2, YP2, XP1, YP1);
    const double dx = static_cast<double>(XP2) - XP1;
    const double dy = static_cast<double>(YP2) - YP1;
    const float d = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    if (2.0f * L > d) {
        L = d / 2.0f;
    }
    const auto leg = [&](double angle) {
        return Point{static_cast<float>(XP2 + L * std::cos(angle)),
                     static_cast<float>(YP2 + L * std::sin(angle))};
    };
    return {{XP2, YP2}, leg(static_cast<double>(a) + half), leg(static_cast<double>(a) - half)};
}

} // namespace geometry
