#include "drawing/geometry/Ground.h"

#include "drawing/geometry/Numbers.h"
#include "platform/vb/Error.h"

#include <cmath>

namespace geometry {

namespace {

// pi / 4 and 3 pi / 4 as the single-precision constants.
constexpr float kQuarterPi = 0.785398185f;

WorldPoint plus(WorldPoint p, WorldPoint d) {
    return {single(static_cast<double>(p.x) + d.x), single(static_cast<double>(p.y) + d.y)};
}

} // namespace

std::vector<WorldStroke> groundHatching(float X1, float Y1, float H1, int ANS, float BE, int KO,
                                        float MX, float MY, int OY) {
    std::vector<WorldStroke> strokes;
    if (MY == 0.0f) {
        vb::raise(vb::DivisionByZero);
    }
    const double FX = KO == 2 ? MX : 1.0;
    const double FY = KO == 2 ? MY : 1.0;
    const double SY = OY == 1 ? 1.0 : -1.0;
    const float W = single(static_cast<double>(BE) * static_cast<double>(kDegree) *
                           (static_cast<double>(MX) / MY));
    const double h = H1;
    const double below = static_cast<double>(W) - kQuarterPi;
    const double above = static_cast<double>(W) - 3.0 * static_cast<double>(kQuarterPi);
    const WorldPoint D1{single(h * std::cos(below) * FX), single(h * std::sin(below) * SY * FY)};
    const WorldPoint D2{single(-h * std::cos(above) * FX), single(-h * std::sin(above) * SY * FY)};

    WorldPoint A{X1, Y1};
    for (int k = 1; k <= ANS; ++k) {
        const WorldPoint Q = plus(A, D1);
        const WorldPoint R = plus(Q, D1);
        const WorldPoint R2 = plus(R, D2);
        strokes.push_back({A, Q});
        strokes.push_back({Q, R});
        strokes.push_back({Q, plus(Q, D2)});
        strokes.push_back({R, R2});
        strokes.push_back({R2, plus(R2, D1)});
        strokes.push_back({R2, plus(R2, D2)});
        A = plus(R2, D2);
    }
    return strokes;
}

std::vector<Segment> levelTriangle(Point P0, float d, float RIWI, int GW, int VOLL) {
    std::vector<Segment> s;
    const double W = static_cast<float>(static_cast<double>(RIWI) * kDegree);
    const double pi = kPi;
    const double halfPi = kHalfPi;
    const double quarterPi = kQuarterPi;
    const auto along = [](Point p, double length, double angle) {
        return Point{p.x + length * std::cos(angle), p.y + length * std::sin(angle)};
    };

    s.push_back({P0, along(P0, d, W)});
    s.push_back({P0, along(P0, d, W - pi)});

    const Point Q1 = along(P0, d / std::cos(quarterPi), W + pi + quarterPi);
    s.push_back({P0, Q1});
    const Point Q2 = along(Q1, 2.0 * d * std::tan(quarterPi), W);
    s.push_back({Q1, Q2});
    const Point Q3 = along(Q2, d / std::cos(quarterPi), W + halfPi + quarterPi);
    s.push_back({Q2, Q3});

    if (GW == 1) {
        for (int K = 2; K <= 3; ++K) {
            const Point C = along(Q3, (K - 1) / 2.0 * d / 2.0, W + halfPi);
            const double L = (3.5 - K) * d / 2.0;
            s.push_back({C, along(C, L, W + pi)});
            s.push_back({C, along(C, -L, W + pi)});
        }
    }
    if (VOLL >= 1 && VOLL <= 3) {
        for (int K = 1; K <= 34; ++K) {
            const double A = (1.0 - K / 70.0) * halfPi;
            const double length = d / std::sin(A);
            if (VOLL >= 2) {
                s.push_back({Q3, along(Q3, length, W + pi + A)});
            }
            if (VOLL != 2) {
                s.push_back({Q3, along(Q3, length, W - A)});
            }
        }
    }
    return s;
}

} // namespace geometry
