#include "drawing/geometry/Polyline.h"

#include "platform/vb/Conversions.h"

#include <cmath>

namespace geometry {

std::vector<int> selectedPoints(int value, int N) {
    std::vector<int> points;
    if (N <= 0 || value == 0) {
        return points;
    }
    if (value == -1) {
        points.push_back(0);
    } else if (value == 1) {
        points.push_back(N - 1);
    } else if (value == 2) {
        points.push_back(0);
        if (N > 1) {
            points.push_back(N - 1);
        }
    } else if (value >= 3) {
        int step = vb::CLng(static_cast<double>(N - 1) / (value - 1));
        if (step < 1) {
            step = 1;
        }
        for (int i = 0; i < N; i += step) {
            points.push_back(i);
        }
    } else {
        for (int i = 0; i < N; ++i) {
            points.push_back(i);
        }
    }
    return points;
}

int segmentAngle(Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = a.y - b.y;
    if (dx == 0.0) {
        return 90;
    }
    // The degree as the single-precision 0.0174532924.
    return vb::CInt(std::atan(dy / dx) / static_cast<double>(0.0174532924f));
}

std::optional<LabelPlacement> labelPlacement(int LAGETEXT, std::span<const Point> points) {
    const int N = static_cast<int>(points.size());
    if (N == 0) {
        return std::nullopt;
    }
    const Point& first = points.front();
    const Point& last = points.back();
    const auto onSegment = [&](int k) -> std::optional<LabelPlacement> {
        if (N < 2) {
            return std::nullopt;
        }
        const Point& a = points[static_cast<std::size_t>(k)];
        const Point& b = points[static_cast<std::size_t>(k + 1)];
        return LabelPlacement{{(a.x + b.x) / 2, (a.y + b.y) / 2}, segmentAngle(a, b), 1, 2};
    };
    const auto at = [](Point p, double dx, int ARX, int ARY) {
        return LabelPlacement{{p.x + dx, p.y}, 0, ARX, ARY};
    };
    switch (LAGETEXT) {
    case 0:
        return onSegment(N - 2);
    case 1:
        return at(last, 0, 1, 2);
    case 2:
        return at(last, 0, 1, 0);
    case 3:
        return at(last, 2, 0, 1);
    case 4:
        return at(last, -2, 2, 1);
    case 5:
        return onSegment(0);
    case 6:
        return at(first, 0, 1, 2);
    case 7:
        return at(first, 0, 1, 0);
    case 8:
        return at(first, 2, 0, 1);
    case 9:
        return at(first, -2, 2, 1);
    case 10:
        return onSegment((N - 1) / 2);
    case 11:
        return at(last, -2, 2, 0);
    case 12:
        return at(last, -2, 2, 2);
    case 13:
        return at(last, 2, 0, 0);
    case 14:
        return at(last, 2, 0, 2);
    default:
        return std::nullopt;
    }
}

std::vector<std::pair<int, int>> polylineArrows(int LAGEPFEIL, int N) {
    std::vector<std::pair<int, int>> arrows;
    if (N < 2) {
        return arrows;
    }
    switch (LAGEPFEIL) {
    case 1:
        arrows.emplace_back(N - 2, N - 1);
        break;
    case 2:
        arrows.emplace_back(1, 0);
        break;
    case 3:
        arrows.emplace_back(N - 2, N - 1);
        arrows.emplace_back(1, 0);
        break;
    case 4:
    case 5:
    case 6:
        for (int i = 1; i < N; ++i) {
            if (LAGEPFEIL != 5) {
                arrows.emplace_back(i - 1, i);
            }
            if (LAGEPFEIL != 4) {
                arrows.emplace_back(i, i - 1);
            }
        }
        break;
    default:
        break;
    }
    return arrows;
}

std::optional<int> symbolColourIndex(int PSTYP) {
    static constexpr int colours[] = {1, 2, 3, 4, 5, 10, 9, 0};
    if (PSTYP < 0 || PSTYP > 7) {
        return std::nullopt;
    }
    return colours[PSTYP];
}

PolylineStrokes polylineStrokes(std::span<const Point> points,
                                std::optional<std::span<const std::int16_t>> flags) {
    PolylineStrokes result;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (flags) {
            if (i - 1 >= flags->size()) {
                result.missingFlag = true;
                break;
            }
            if ((*flags)[i - 1] != 1) {
                continue;
            }
        }
        result.strokes.push_back({points[i - 1], points[i]});
    }
    return result;
}

namespace {

// Mode 1: bars standing on the base line y = BY; mode 2 is the same with x and y exchanged.
void uprightBars(std::vector<Segment>& s, std::span<const Point> P, double BY) {
    const std::size_t N = P.size();
    for (std::size_t i = 0; i < N; ++i) {
        const Point& p = P[i];
        if (i == 0) {
            const double h = P[1].x - p.x;
            s.push_back({{p.x - h / 2, BY}, {p.x - h / 2, p.y}});
            s.push_back({{p.x - h / 2, p.y}, {p.x + h / 2, p.y}});
        } else if (i < N - 1) {
            const Point& prev = P[i - 1];
            s.push_back({p, {p.x - (p.x - prev.x) / 2, p.y}});
            s.push_back({p, {p.x + (P[i + 1].x - p.x) / 2, p.y}});
            const double x = prev.x + (p.x - prev.x) / 2;
            s.push_back({{x, prev.y}, {x, p.y}});
        } else {
            const Point& prev = P[i - 1];
            const double h = p.x - prev.x;
            const double x = prev.x + h / 2;
            s.push_back({{x, prev.y}, {x, p.y}});
            s.push_back({{p.x - h / 2, p.y}, {p.x + h / 2, p.y}});
            s.push_back({{p.x + h / 2, p.y}, {p.x + h / 2, BY}});
        }
    }
}

void lyingBars(std::vector<Segment>& s, std::span<const Point> P, double BX) {
    const std::size_t N = P.size();
    for (std::size_t i = 0; i < N; ++i) {
        const Point& p = P[i];
        if (i == 0) {
            const double h = P[1].y - p.y;
            s.push_back({{BX, p.y - h / 2}, {p.x, p.y - h / 2}});
            s.push_back({{p.x, p.y - h / 2}, {p.x, p.y + h / 2}});
        } else if (i < N - 1) {
            const Point& prev = P[i - 1];
            s.push_back({p, {p.x, p.y - (p.y - prev.y) / 2}});
            s.push_back({p, {p.x, p.y + (P[i + 1].y - p.y) / 2}});
            const double y = prev.y + (p.y - prev.y) / 2;
            s.push_back({{prev.x, y}, {p.x, y}});
        } else {
            const Point& prev = P[i - 1];
            const double h = p.y - prev.y;
            const double y = prev.y + h / 2;
            s.push_back({{prev.x, y}, {p.x, y}});
            s.push_back({{p.x, p.y - h / 2}, {p.x, p.y + h / 2}});
            s.push_back({{p.x, p.y + h / 2}, {BX, p.y + h / 2}});
        }
    }
}

// Mode 8: steps at the half-way heights m(I) between neighbouring points.
void halfwaySteps(std::vector<Segment>& s, std::span<const Point> P, double BX) {
    const std::size_t N = P.size();
    const auto m = [&](std::size_t i) { return P[i].y + (P[i + 1].y - P[i].y) / 2; };
    for (std::size_t i = 0; i < N; ++i) {
        const Point& p = P[i];
        if (i == 0) {
            s.push_back({{BX, p.y}, p});
            s.push_back({p, {p.x, m(0)}});
            s.push_back({{p.x, m(0)}, {P[1].x, m(0)}});
        } else if (i < N - 1) {
            s.push_back({{p.x, m(i - 1)}, p});
            s.push_back({p, {p.x, m(i)}});
            s.push_back({{p.x, m(i)}, {P[i + 1].x, m(i)}});
        } else {
            s.push_back({{p.x, m(N - 2)}, p});
            s.push_back({p, {BX, p.y}});
        }
    }
}

} // namespace

std::vector<Segment> plotStrokes(int mode, std::span<const Point> P, Point base) {
    std::vector<Segment> s;
    const std::size_t N = P.size();
    if (N == 0) {
        return s;
    }
    switch (mode) {
    case 1:
        if (N >= 2) {
            uprightBars(s, P, base.y);
        }
        break;
    case 2:
    case 7:
        if (N >= 2) {
            lyingBars(s, P, base.x);
        }
        break;
    case 4:
        s.push_back({base, {base.x, P[0].y}});
        s.push_back({{base.x, P[0].y}, P[0]});
        for (std::size_t i = 0; i + 1 < N; ++i) {
            s.push_back({P[i], {P[i].x, P[i + 1].y}});
            s.push_back({{P[i].x, P[i + 1].y}, P[i + 1]});
        }
        s.push_back({P[N - 1], {P[N - 1].x, base.y}});
        break;
    case 5:
        s.push_back({base, {P[0].x, base.y}});
        s.push_back({{P[0].x, base.y}, P[0]});
        for (std::size_t i = 0; i + 1 < N; ++i) {
            s.push_back({P[i], {P[i + 1].x, P[i].y}});
            s.push_back({{P[i + 1].x, P[i].y}, P[i + 1]});
        }
        s.push_back({P[N - 1], {base.x, P[N - 1].y}});
        break;
    case 6:
        s.push_back({base, P[0]});
        for (std::size_t i = 0; i + 1 < N; ++i) {
            s.push_back({P[i], {P[i].x, P[i + 1].y}});
            s.push_back({{P[i].x, P[i + 1].y}, P[i + 1]});
        }
        break;
    case 8:
        if (N >= 2) {
            halfwaySteps(s, P, base.x);
        }
        break;
    default:
        break;
    }
    return s;
}

std::vector<Point> dotPoints(std::span<const Point> points, const Rect& frame) {
    std::vector<Point> inside;
    for (const Point& p : points) {
        if (frame.left < p.x && p.x < frame.right && frame.top < p.y && p.y < frame.bottom) {
            inside.push_back(p);
        }
    }
    return inside;
}

bool insideOrOnEdge(const Rect& frame, Point p) {
    return frame.left <= p.x && p.x <= frame.right && frame.top <= p.y && p.y <= frame.bottom;
}

} // namespace geometry
