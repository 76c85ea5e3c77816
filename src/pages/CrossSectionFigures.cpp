/*
 * Works out, from the result tables and plain spans, the figures that the cross-section page
 * draws: default diagram scales, the search paths of an optimisation, prism fixed points, vector
 * starts and step marks, the critical polygon slice by slice, pressure diagrams along the surface,
 * iso-safety levels with their triangle contour pieces, and the centre quadrilateral. The
 * functions return fresh values and share no state, so they can be called in any order. Most
 * scales take a running maximum and divide it by a fixed length or by the slice width BMAX, which
 * stays above 0.
 */
#include "pages/CrossSectionFigures.h"

#include "drawing/SharedRoutines.h"
#include "drawing/geometry/Lines.h"
#include "drawing/geometry/Numbers.h"

#include <algorithm>
#include <cmath>

namespace pages::section {

using geometry::single;

namespace {

// The larger of a running maximum and a value.
void raise(float& maximum, double value) {
    // The value is rounded to float before the comparison; a NaN never raises the maximum.
    const float v = single(value);
    if (v > maximum) {
        maximum = v;
    }
}

} // namespace

// ---- Scales ------------------------------------------------------------------------------------

DiagramScales defaultScales(const ResultPage1Data& d) {
    DiagramScales s;
    const int NS = d.XR.last();
    for (int i = 1; i <= NS; ++i) {
        // BMAX is the widest step between neighbouring XR values: XR 0, 2 and 5 give 3.
        raise(s.BMAX, double(d.XR(i)) - d.XR(i - 1));
    }
    if (s.BMAX <= 0.0f) {
        // No slice after the first: slice 0 from the critical surface's entry point.
        float w = 0.0f;
        if (NS >= 0 && d.XA.contains(d.NRG)) {
            w = single(std::abs(double(d.XR(0)) - d.XA(d.NRG)));
        }
        s.BMAX = w > 0.0f ? w : 1.0f;
    }

    // KMEV starts at the boundary force EH(-1) under local mobilisation, else at 1. Divided by
    // BMAX, it makes the largest force BMAX mm long: EH 60 with BMAX 3 gives KMEV 20.
    s.KMEV = d.localMobilisation() && d.EH.contains(-1) ? d.EH(-1) : 1.0f;
    for (int i = 0; i <= NS; ++i) {
        raise(s.KMEV, d.EH(i));
    }
    s.KMEV = single(double(s.KMEV) / s.BMAX);

    s.KMS = 1.0f;
    for (int q = d.SHHH.first(); q <= d.SHHH.last(); ++q) {
        raise(s.KMS, d.SHHH(q));
    }
    // At one KMS per mm, the largest force takes 10 mm: SHHH 250 gives KMS 25.
    s.KMS = single(double(s.KMS) / 10.0);

    s.KMSV = 1.0f;
    for (int q = d.ZSS.first2(); q <= d.ZSS.last2(); ++q) {
        for (int r = d.ZSS.first1(); r <= d.ZSS.last1(); ++r) {
            raise(s.KMSV, d.ZSS(r, q));
        }
    }
    for (int i = 0; i <= NS; ++i) {
        raise(s.KMSV, std::sqrt(double(d.PVA(i)) * d.PVA(i) + double(d.PHA(i)) * d.PHA(i)));
    }
    s.KMSV = single(double(s.KMSV) / 10.0);

    s.SPMG = 1.0f;
    for (int i = 0; i <= NS; ++i) {
        raise(s.SPMG, d.SIS(i));
        raise(s.SPMG, double(d.U(i)) + d.DEU(i));
    }
    // As with KMEV, the largest stress is drawn BMAX mm long.
    s.SPMG = single(double(s.SPMG) / s.BMAX);

    s.SPMUS = 1.0f;
    for (int i = d.U_A5.first2(); i <= d.U_A5.last2(); ++i) {
        for (int k = d.U_A5.first1(); k <= d.U_A5.last1(); ++k) {
            raise(s.SPMUS, double(d.DEUO(k, i)) + d.U_A5(k, i));
            raise(s.SPMUS, double(d.DEUU(k, i)) + d.U_A5(k, i));
        }
    }
    // The largest pressure is drawn two thirds of BMAX mm long: 90 with BMAX 3 gives SPMUS 45,
    // which is 2 mm.
    s.SPMUS = single(3.0 * s.SPMUS / (2.0 * s.BMAX));

    // The vertical intensity of a load at its start point, and only when that does not raise
    // the scale, at its end point.
    s.MSP = 1.0f;
    for (int k = d.P1.first2(); k <= d.P1.last2(); ++k) {
        const float start = single(double(d.P1(0, k)) + d.P1(2, k));
        const float end = single(double(d.P2(0, k)) + d.P2(2, k));
        if (start > s.MSP) {
            s.MSP = start;
        } else if (end > s.MSP) {
            s.MSP = end;
        }
    }
    // The largest counted intensity is drawn 15 mm long.
    s.MSP = single(double(s.MSP) / 15.0);
    return s;
}

// ---- Slip surfaces -----------------------------------------------------------------------------

std::vector<SurfaceRange> searchPaths(std::span<const int16> NREM) {
    std::vector<SurfaceRange> paths;
    // An empty span gives JMAX -1 and a single surface gives 0; the loop then never runs and no
    // path comes back.
    const int JMAX = int(NREM.size()) - 1;
    int start = 0;
    for (int i = 0; i <= JMAX - 1; ++i) {
        // With NREM 5, 4, 6, 3, surface 1 ends a path because 4 < 6, and the last but one closes
        // the rest, which gives the paths 0-1 and 2-3.
        if (NREM[std::size_t(i)] >= NREM[std::size_t(i) + 1] && i != JMAX - 1) {
            continue;
        }
        const int last = i == JMAX - 1 ? JMAX : i;
        paths.push_back({start, last});
        start = last + 1;
    }
    return paths;
}

float examinedArcEnd(float AL1, float OM) {
    // AL1 6.0 and OM 30 give 6.5236, which is above 2 pi, so 0.2404 comes back; only one turn is
    // taken off, and a sum of exactly 2 pi stays.
    float AL2 = single(double(AL1) + single(double(OM) * geometry::kDegree));
    if (AL2 > geometry::kTwoPi) {
        AL2 = single(double(AL2) - geometry::kTwoPi);
    }
    return AL2;
}

bool fixedPoint(int16 PKTK, int16 NA, int16 NE, int k) {
    return PKTK != 0 && NA <= k && k <= NE;
}

std::optional<int> vectorStart(int16 PKTK, int16 NA, int16 NE, int n) {
    // With no fixed points, or with a fixed range that starts after point 0, the vector starts at
    // point 0.
    if (!(PKTK != 0 && NA <= 0)) {
        return 0;
    }
    // PKTK 1 with NA 0 and NE 3 on a polygon with n 5 gives point 4, the first free one.
    if (PKTK == 1 && NA == 0 && NE < n) {
        return NE + 1;
    }
    if (PKTK == 1 && NA == 0 && NE == n) {
        return std::nullopt;
    }
    // Every other case with NA <= 0, such as PKTK 2, a negative NA or NE > n, starts at the last
    // point.
    return n;
}

std::vector<WorldStroke> stepMarks(WorldPoint start, float DEX, float DEY, int IT, float MX) {
    std::vector<WorldStroke> marks;
    if (IT <= 0) {
        return marks;
    }
    // DEX 3, DEY 4 and IT 5 give a step of 1 and step points at 1, 2, 3 and 4, so eight strokes;
    // IT 1 gives none.
    const float d = single(std::sqrt(double(DEX) * DEX + double(DEY) * DEY) / IT);
    const float h = single(1.5 * MX);
    const float a = geometry::directionAngle(start.x, start.y, single(double(start.x) + DEX),
                                             single(double(start.y) + DEY));
    for (int m = 1; m <= IT - 1; ++m) {
        const WorldPoint Q{single(start.x + m * double(d) * std::cos(a)),
                           single(start.y + m * double(d) * std::sin(a))};
        for (const float side :
             {single(double(a) - geometry::kHalfPi), single(double(a) + geometry::kHalfPi)}) {
            marks.push_back(
                {Q, {single(Q.x + h * std::cos(side)), single(Q.y + h * std::sin(side))}});
        }
    }
    return marks;
}

std::vector<std::vector<WorldPoint>> piecesUnderSlices(WorldPoint entry, std::span<const float> XR,
                                                       std::span<const float> YU,
                                                       std::span<const float> XP,
                                                       std::span<const float> YP) {
    std::vector<std::vector<WorldPoint>> pieces;
    WorldPoint left = entry;
    // There is one piece per slice, over the shorter of XR and YU, and each piece starts where the
    // one before ended.
    for (std::size_t j = 0; j < XR.size() && j < YU.size(); ++j) {
        const WorldPoint right{XR[j], YU[j]};
        std::vector<WorldPoint> piece{left};
        for (std::size_t k = 0; k < XP.size() && k < YP.size(); ++k) {
            // Only points strictly between the edges are added, in the order XP holds them; a
            // point on an edge is left to the edge points themselves.
            if (XP[k] > left.x && XP[k] < right.x) {
                piece.push_back({XP[k], YP[k]});
            }
        }
        piece.push_back(right);
        pieces.push_back(std::move(piece));
        left = right;
    }
    return pieces;
}

// ---- Diagrams along the critical surface --------------------------------------------------------

WorldPoint belowBase(WorldPoint base, float TH, float s, float MX, float scale) {
    const double length = double(s) * MX / scale;
    // The direction (sin TH, -cos TH) points straight down for TH 0; a negative s puts the end on
    // the other side of the base.
    return {single(base.x + length * std::sin(TH)), single(base.y - length * std::cos(TH))};
}

std::vector<SectionPoint> sectionPoints(const ResultPage1Data& d, int section) {
    std::vector<SectionPoint> points;
    // A section outside KMAX_A5, or one whose KMAX is -1, gives no points.
    const int m = d.KMAX_A5.contains(section) ? d.KMAX_A5(section) : -1;
    for (int k = 0; k <= m; ++k) {
        points.push_back({d.XR_A5(k, section), d.Y_A5(k, section), d.U_A5(k, section),
                          d.DEUO(k, section), d.DEUU(k, section)});
    }
    return points;
}

namespace {

// The x of a value drawn from a section point, value * MX / scale to the right of it.
float offset(const SectionPoint& p, double value, float MX, float scale) {
    return single(p.XR + value * MX / scale);
}

} // namespace

std::vector<WorldPoint> poreDiagram(std::span<const SectionPoint> points, float MX, float SPMUS) {
    if (points.empty()) {
        return {};
    }
    const std::size_t m = points.size() - 1;
    // There are m + 3 points: the first section point, one per point, and the last section point,
    // so three points give five.
    std::vector<WorldPoint> line(m + 3);
    line[0] = {points[0].XR, points[0].Y};
    for (std::size_t k = 0; k <= m; ++k) {
        const SectionPoint& p = points[k];
        line[k + 1] = p.Y != 0.0f ? WorldPoint{offset(p, p.U, MX, SPMUS), p.Y} : line[k];
    }
    line[m + 2] = {points[m].XR, points[m].Y};
    return line;
}

std::vector<std::array<WorldPoint, 3>> excessDiagram(std::span<const SectionPoint> points, int BO78,
                                                     float MX, float SPMUS) {
    std::vector<std::array<WorldPoint, 3>> lines;
    if (BO78 != 2 && BO78 != 3) {
        return lines;
    }
    const bool total = BO78 == 3;
    // The pressure just above and just below a point: du alone, or u + du.
    const auto above = [&](const SectionPoint& p) { return total ? double(p.U) + p.DEUO : p.DEUO; };
    const auto below = [&](const SectionPoint& p) { return total ? double(p.U) + p.DEUU : p.DEUU; };
    for (std::size_t k = 0; k < points.size(); ++k) {
        const SectionPoint& p = points[k];
        std::array<WorldPoint, 3> line;
        if (k == 0) {
            line[0] = {p.XR, p.Y};
        } else {
            const SectionPoint& before = points[k - 1];
            // Each later line starts at the value just below the point before, so every line
            // begins where the one before ended.
            line[0] = {offset(before, below(before), MX, SPMUS), before.Y};
        }
        line[1] = {offset(p, above(p), MX, SPMUS), p.Y};
        // Only the last point under BO78 3 closes on the section line.
        line[2] = total && k + 1 == points.size() ? WorldPoint{p.XR, p.Y}
                                                  : WorldPoint{offset(p, below(p), MX, SPMUS), p.Y};
        lines.push_back(line);
    }
    return lines;
}

// ---- Iso-safety lines --------------------------------------------------------------------------

std::vector<float> isoLevels(float FMIN, float FMAX, int IT, float DEF) {
    constexpr int mostSubdivisions = 10;
    constexpr int mostSpacings = 11;
    std::vector<float> levels{FMIN};
    // An IT above 10 is cut to 10; FMIN 1, FMAX 1.6 and IT 3 give 1, 1.2, 1.4 and 1.6.
    int count = std::min(IT, mostSubdivisions);
    if (count >= 1) {
        const float D = single((double(FMAX) - FMIN) / count);
        for (int m = 1; m <= count; ++m) {
            levels.push_back(single(double(levels.back()) + D));
        }
    }
    // A positive DEF throws away the IT levels: FMIN 1, FMAX 1.6 and DEF 0.25 give 1, 1.25 and
    // 1.5.
    if (DEF > 0.0f) {
        levels.assign(1, FMIN);
        count = 0;
        for (int m = 1; m <= mostSpacings; ++m) {
            const float next = single(double(levels.back()) + DEF);
            if (next > FMAX) {
                break;
            }
            levels.push_back(next);
            count = m;
        }
    }
    // count stays negative only for a negative IT with a DEF not above 0; IT 0 leaves FMIN alone.
    if (count < 0) {
        return {};
    }
    return levels;
}

namespace {

// The point on the edge from a to b where the safety factor is l. The level tests call it only
// with a.f != b.f; equal factors would give the interpolation's message and 0.
WorldPoint crossing(const GridCorner& a, const GridCorner& b, float l) {
    return {drawing::LININT(a.f, b.f, l, a.x, b.x), drawing::LININT(a.f, b.f, l, a.y, b.y)};
}

// The level between the corners, one end included (the lower triangle's outer edges).
bool crossesIncluding(const GridCorner& a, const GridCorner& b, float l) {
    // Only the b end counts: a.f 1 and b.f 1.5 are crossed by l 1.5, but not by l 1.
    return (a.f > l && l >= b.f) || (a.f < l && l <= b.f);
}
// Strictly between the corners.
bool crossesBetween(const GridCorner& a, const GridCorner& b, float l) {
    return (a.f > l && l > b.f) || (a.f < l && l < b.f);
}
bool onLevel(const GridCorner& a, const GridCorner& b, float l) {
    return a.f == l && b.f == l;
}
WorldPoint at(const GridCorner& c) {
    return {c.x, c.y};
}

// An edge's points: the crossing, else both corners when the edge lies on the level.
void edge(std::vector<WorldPoint>& points, const GridCorner& a, const GridCorner& b, float l,
          bool crosses, bool corners) {
    if (crosses) {
        points.push_back(crossing(a, b, l));
    } else if (corners && onLevel(a, b, l)) {
        points.push_back(at(a));
        points.push_back(at(b));
    }
}

} // namespace

std::vector<WorldPoint> lowerTrianglePiece(GridCorner P00, GridCorner P10, GridCorner P01,
                                           float l) {
    std::vector<WorldPoint> points;
    // With f 1 at P01, 2 at P00 and 3 at P10 and l 2, the first edge gives a crossing at P00, the
    // second gives nothing and the diagonal gives a crossing.
    edge(points, P01, P00, l, crossesIncluding(P01, P00, l), true);
    edge(points, P00, P10, l, crossesIncluding(P00, P10, l), true);
    edge(points, P10, P01, l, crossesBetween(P10, P01, l), true);
    return points;
}

std::vector<WorldPoint> upperTrianglePiece(GridCorner P10, GridCorner P11, GridCorner P01,
                                           float l) {
    std::vector<WorldPoint> points;
    // The diagonal on the level belongs to the lower triangle.
    edge(points, P10, P01, l, crossesBetween(P10, P01, l), false);
    edge(points, P10, P11, l, crossesBetween(P10, P11, l), true);
    edge(points, P11, P01, l, crossesBetween(P11, P01, l), true);
    return points;
}

std::optional<std::array<WorldPoint, 5>> centreQuadrilateral(const ResultPage1Data& d) {
    std::array<WorldPoint, 5> corners;
    // The first centre point numbered c in Z8 is taken for corner c, and a missing number ends the
    // search.
    for (int c = 1; c <= 4; ++c) {
        bool found = false;
        for (int i = d.Z8.first(); i <= d.Z8.last() && !found; ++i) {
            if (d.Z8(i) == c) {
                corners[std::size_t(c - 1)] = {d.XM_E12(i), d.YM_E12(i)};
                found = true;
            }
        }
        if (!found) {
            return std::nullopt;
        }
    }
    corners[4] = corners[0];
    return corners;
}

} // namespace pages::section
