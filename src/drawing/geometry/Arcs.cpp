#include "drawing/geometry/Arcs.h"

#include "drawing/geometry/Numbers.h"

#include <algorithm>
#include <cmath>

namespace geometry {

namespace {

constexpr double kTurn = kTwoPi;

// A paper point on the circle at a paper angle.
Point onCircle(Point C, double RP, double angle) {
    return {C.x + RP * std::cos(angle), C.y - RP * std::sin(angle)};
}

// The paper angle of P about C, counter-clockwise as seen, in [0, 2 pi).
double paperAngle(Point C, Point P) {
    return directionAngle(static_cast<float>(C.x), static_cast<float>(P.y), static_cast<float>(P.x),
                          static_cast<float>(C.y));
}

// One turn less above 2 pi, one more below 0.
double normalised(double angle) {
    if (angle > kTurn) {
        angle -= kTurn;
    }
    if (angle < 0.0) {
        angle += kTurn;
    }
    return angle;
}

// Which of the two intersections s0 <= s1 of an edge's line with the circle lie on the edge
// [lo, hi].
struct Taken {
    bool s0 = false;
    bool s1 = false;
};
Taken onEdge(float s0, float s1, float lo, float hi, bool centreBeyond) {
    if (!(s1 > lo && s0 < hi) || (s0 < lo && s1 > hi)) {
        return {};
    }
    if (s0 < lo) {
        return {false, true};
    }
    if (s1 > hi) {
        return {true, false};
    }
    if (s0 > lo && s1 < hi) {
        return {true, true};
    }
    if (s0 == lo && s1 == hi && centreBeyond) {
        return {true, true};
    }
    return {};
}

} // namespace

std::pair<float, float> drawnAngles(float AL1, float AL2, int OX, int OY) {
    const bool mx = OX != 1;
    const bool my = OY != 1;
    double S = AL1;
    double E = AL2;
    if (mx && !my) {
        S = static_cast<double>(kPi) - AL2;
        E = static_cast<double>(kPi) - AL1;
    } else if (!mx && my) {
        S = kTurn - AL2;
        E = kTurn - AL1;
    } else if (mx && my) {
        S = static_cast<double>(kPi) + AL1;
        E = static_cast<double>(kPi) + AL2;
    }
    if (S < 0.0) {
        S += kTurn;
    }
    if (E < 0.0) {
        E += kTurn;
    }
    return {single(S), single(E)};
}

PaperCircle paperCircle(const Transform& t, float XM, float YM, float R, float AL1, float AL2,
                        int KO) {
    PaperCircle c;
    const int ox = t.OX == 1 ? 1 : -1;
    const int oy = t.OY == 1 ? 1 : -1;
    c.oneMirrored = (ox == -1) != (oy == -1);
    const auto [S, E] = drawnAngles(AL1, AL2, t.OX, t.OY);
    c.S = S;
    c.E = E;
    if (KO == 0 || KO == 2) {
        c.C = KO == 0 ? Point{XM, YM}
                      : Point{single(static_cast<double>(XM) + t.sx + t.EXDL),
                              single(static_cast<double>(YM) + t.sy + t.EYDO)};
        c.RP = R;
        const auto at = [&](float angle) {
            return Point{single(c.C.x + static_cast<double>(R) * ox * std::cos(angle)),
                         single(c.C.y - static_cast<double>(R) * oy * std::sin(angle))};
        };
        c.A = at(AL1);
        c.B = at(AL2);
        return c;
    }
    const auto mapped = [&](double x, double y) {
        return Point{paperX(t, single(x)), paperY(t, single(y))};
    };
    c.C = mapped(XM, YM);
    c.A = mapped(XM + static_cast<double>(R) * std::cos(AL1),
                 YM + static_cast<double>(R) * std::sin(AL1));
    c.B = mapped(XM + static_cast<double>(R) * std::cos(AL2),
                 YM + static_cast<double>(R) * std::sin(AL2));
    c.RP = single(std::hypot(c.A.x - c.C.x, c.A.y - c.C.y));
    return c;
}

std::vector<Crossing> frameCrossings(Point C, float RP, const Rect& frame) {
    std::vector<Crossing> list;
    const float cx = static_cast<float>(C.x);
    const float cy = static_cast<float>(C.y);
    const float XL = static_cast<float>(frame.left);
    const float XR = static_cast<float>(frame.right);
    const float YO = static_cast<float>(frame.top);
    const float YU = static_cast<float>(frame.bottom);

    // Left edge, downwards: s0 leaves, s1 enters.
    if (const auto s = circleVerticalLine(cx, cy, RP, XL)) {
        const Taken t = onEdge((*s)[0], (*s)[1], YO, YU, cx < XL);
        if (t.s0) {
            list.push_back({{XL, (*s)[0]}, false});
        }
        if (t.s1) {
            list.push_back({{XL, (*s)[1]}, true});
        }
    }
    // Bottom edge, to the right: s0 leaves, s1 enters.
    if (const auto s = circleVerticalLine(cy, cx, RP, YU)) {
        const Taken t = onEdge((*s)[0], (*s)[1], XL, XR, cy > YU);
        if (t.s0) {
            list.push_back({{(*s)[0], YU}, false});
        }
        if (t.s1) {
            list.push_back({{(*s)[1], YU}, true});
        }
    }
    // Right edge, upwards: s1 leaves, s0 enters.
    if (const auto s = circleVerticalLine(cx, cy, RP, XR)) {
        const Taken t = onEdge((*s)[0], (*s)[1], YO, YU, cx > XR);
        if (t.s1) {
            list.push_back({{XR, (*s)[1]}, false});
        }
        if (t.s0) {
            list.push_back({{XR, (*s)[0]}, true});
        }
    }
    // Top edge, to the left: s1 leaves, s0 enters.
    if (const auto s = circleVerticalLine(cy, cx, RP, YO)) {
        const Taken t = onEdge((*s)[0], (*s)[1], XL, XR, cy < YO);
        if (t.s1) {
            list.push_back({{(*s)[1], YO}, false});
        }
        if (t.s0) {
            list.push_back({{(*s)[0], YO}, true});
        }
    }
    return list;
}

std::optional<std::vector<std::pair<double, double>>> insidePieces(Point C, float RP,
                                                                   const Rect& frame) {
    const std::vector<Crossing> crossings = frameCrossings(C, RP, frame);
    if (crossings.size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<std::pair<double, double>> pieces;
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        if (crossings[i].entering) {
            const Crossing& next = crossings[(i + 1) % crossings.size()];
            const double a = paperAngle(C, crossings[i].at);
            const double b = paperAngle(C, next.at);
            if (a != b) { // two crossings at one point enclose nothing
                pieces.emplace_back(a, b);
            }
        }
    }
    return pieces;
}

std::vector<std::pair<double, double>> arcOverlap(double a, double b, double S, double E) {
    // Both arcs as a start in [0, 2 pi) and a length in (0, 2 pi].
    const auto arc = [](double start, double end) {
        start = std::fmod(start, kTurn);
        if (start < 0.0) {
            start += kTurn;
        }
        double length = std::fmod(end - start, kTurn);
        if (length <= 0.0) {
            length += kTurn;
        }
        return std::pair<double, double>{start, length};
    };
    const auto [p, lp] = arc(a, b);
    const auto [r, lr] = arc(S, E);
    std::vector<std::pair<double, double>> parts;
    if (lr >= kTurn) {
        parts.emplace_back(p, p + lp);
        return parts;
    }
    for (int k = -1; k <= 1; ++k) {
        const double lo = std::max(p, r + k * kTurn);
        const double hi = std::min(p + lp, r + lr + k * kTurn);
        if (hi > lo) {
            parts.emplace_back(lo, hi);
        }
    }
    std::sort(parts.begin(), parts.end());
    return parts;
}

std::vector<Segment> chordChain(Point C, double RP, double S, double E) {
    const double step = 10.0 * static_cast<double>(kDegree);
    double span = E - S;
    if (span <= 0.0) {
        span += kTurn;
    }
    // A rest below a ten-thousandth of a chord is none of its own: the single-precision turn
    // is 36 chords.
    const int n = std::max(1, static_cast<int>(std::ceil(span / step - 1e-4)));
    std::vector<Segment> chords;
    Point from = onCircle(C, RP, S);
    for (int k = 1; k <= n; ++k) {
        const Point to = k == n ? onCircle(C, RP, E) : onCircle(C, RP, S + k * step);
        chords.push_back({from, to});
        from = to;
    }
    return chords;
}

std::vector<Segment> arcArrowHead(Point tip, Point C, double RP, double baseAngle, double L) {
    const Point base = onCircle(C, RP, baseAngle);
    const double w = L * std::tan(15.0 * static_cast<double>(kDegree));
    const Point radial{std::cos(baseAngle), -std::sin(baseAngle)};
    const Point outer{base.x + w * radial.x, base.y + w * radial.y};
    const Point inner{base.x - w * radial.x, base.y - w * radial.y};
    return {{tip, outer}, {outer, inner}, {inner, tip}};
}

namespace {

// Some point of the circle, sampled every degree, lies strictly inside the frame.
bool partlyInside(Point C, double RP, const Rect& frame) {
    for (int k = 0; k < 360; ++k) {
        const Point p = onCircle(C, RP, k * static_cast<double>(kDegree));
        if (frame.left < p.x && p.x < frame.right && frame.top < p.y && p.y < frame.bottom) {
            return true;
        }
    }
    return false;
}

void addStrokes(Figure& figure, const std::vector<Segment>& segments) {
    for (const Segment& s : segments) {
        figure.push_back(Stroke{s.from, s.to});
    }
}

Figure endMarks(const PaperCircle& c, int LAGEPFEIL) {
    Figure ends;
    double L = 2.5;
    const double arcLength = std::fabs(static_cast<double>(c.S) - c.E) * c.RP;
    if (2.0 * L > arcLength) {
        L = arcLength / 2.0;
    }
    const Point drawnStart = c.oneMirrored ? c.B : c.A;
    const Point drawnEnd = c.oneMirrored ? c.A : c.B;
    const auto arrowAtEnd = [&] {
        addStrokes(ends, arcArrowHead(drawnEnd, c.C, c.RP, c.E - L / c.RP, L));
    };
    const auto arrowAtStart = [&] {
        addStrokes(ends, arcArrowHead(drawnStart, c.C, c.RP, c.S + L / c.RP, L));
    };
    switch (LAGEPFEIL) {
    case 1:
        arrowAtEnd();
        break;
    case 2:
        arrowAtStart();
        break;
    case 3:
        arrowAtEnd();
        arrowAtStart();
        break;
    case 4:
        ends.push_back(Disc{drawnStart, 0.5});
        arrowAtEnd();
        break;
    case 5:
        arrowAtStart();
        ends.push_back(Disc{drawnEnd, 0.5});
        break;
    default:
        break;
    }
    return ends;
}

} // namespace

ArcFigure arcFigure(const PaperCircle& c, const Rect& frame, bool wholeRequested, int LAGEPFEIL,
                    bool chords) {
    ArcFigure figure;
    const double cx = c.C.x;
    const double cy = c.C.y;
    const double RP = c.RP;
    if (!(RP > 0.0) || !std::isfinite(RP)) {
        return figure; // no circle to draw, and no end marks on it
    }
    const bool centreInside =
        frame.left <= cx && cx <= frame.right && frame.top <= cy && cy <= frame.bottom;
    const auto within = [&](double x, double y) { return std::hypot(x - cx, y - cy) <= RP; };
    if (centreInside && within(frame.left, frame.top) && within(frame.right, frame.top) &&
        within(frame.left, frame.bottom) && within(frame.right, frame.bottom)) {
        return figure; // the frame lies inside the circle
    }

    std::optional<std::vector<std::pair<double, double>>> pieces;
    if (!chords) {
        if (!(cx + RP > frame.left && cx - RP < frame.right && cy + RP >= frame.top &&
              cy - RP <= frame.bottom)) {
            return figure; // the circle's square misses the frame
        }
        if (cx - RP >= frame.left && cx + RP <= frame.right && cy - RP >= frame.top &&
            cy + RP <= frame.bottom) {
            if (wholeRequested || c.S == c.E) {
                figure.arc.push_back(ArcPart{c.C, RP, 0.0, 0.0, true});
            } else {
                figure.arc.push_back(ArcPart{c.C, RP, normalised(c.S), normalised(c.E), false});
            }
        } else {
            pieces = insidePieces(c.C, c.RP, frame);
            // A circle exactly through a corner of the frame may cross it in an odd number of
            // points, which cannot be paired into pieces, or in none although a part of it lies
            // inside: such an arc is drawn as chords instead, cut at the frame.
            chords = !pieces || (pieces->empty() && partlyInside(c.C, RP, frame));
        }
    }
    if (chords) {
        addStrokes(figure.arc, chordChain(c.C, RP, c.S, c.E));
    } else if (pieces) {
        for (const auto& [a, b] : *pieces) {
            for (const auto& [from, to] : arcOverlap(a, b, c.S, c.E)) {
                figure.arc.push_back(ArcPart{c.C, RP, normalised(from), normalised(to), false});
            }
        }
    }
    if (LAGEPFEIL > 0) {
        figure.endMarks = true;
        figure.ends = endMarks(c, LAGEPFEIL);
    }
    return figure;
}

} // namespace geometry
