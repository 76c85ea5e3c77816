#pragma once

// What the cross-section of result page 1 works out before it draws: the default scales of its
// diagrams, the search paths of an optimisation, the prisms' fixed points, displacement vectors
// and step marks, the pieces of the critical polygon, the arrows and pressure diagrams along the
// critical surface, the levels and contour pieces of the iso-safety lines and the corners of
// the centre quadrilateral. World coordinates (m) and 32-bit floats, as the page holds them;
// MX is the picture's scale (world units per paper mm), which turns paper lengths into world
// lengths.

#include "drawing/geometry/Figure.h"
#include "pages/ResultPage1Data.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace pages::section {

using geometry::WorldPoint;
using geometry::WorldStroke;

// ---- Scales ------------------------------------------------------------------------------------

// The default scales of fresh results, each the amount one paper mm stands for: earth pressures
// on the vertical sections (KMEV), the largest possible and the mobilised forces of the
// construction elements (KMS, KMSV), normal stresses in the slip surface (SPMG), pore pressures
// on the vertical sections (SPMUS) and loads (MSP); BMAX the slice width they are measured
// against. BMAX is the widest slice after the first; with a single slice (or none wider than
// nothing) it is the width of slice 0, else 1, so that no scale divides by 0.
struct DiagramScales {
    float KMEV = 0, KMS = 0, KMSV = 0, SPMG = 0, SPMUS = 0, MSP = 0;
    float BMAX = 0;
};
DiagramScales defaultScales(const ResultPage1Data& d);

// ---- Slip surfaces -----------------------------------------------------------------------------

// The examined surfaces first ... last of one search path.
struct SurfaceRange {
    int first = 0;
    int last = 0;
    bool operator==(const SurfaceRange&) const = default;
};
// The search paths of an optimisation through the surfaces 0 ... NREM.size() - 1: a path ends
// after a surface whose NREM is smaller than the next one's, except that the last but one
// surface never ends a path, so the last path always takes in the last surface. A single
// surface makes no path.
std::vector<SurfaceRange> searchPaths(std::span<const int16> NREM);

// The end angle of the arc of an examined circle that starts at AL1 (radians) and opens by OM
// degrees, brought below 2 pi by one turn.
float examinedArcEnd(float AL1, float OM);

// Point k of a prism polygon keeps its place (PKTK set, NA <= k <= NE).
bool fixedPoint(int16 PKTK, int16 NA, int16 NE, int k);
// The point of a prism polygon of n + 1 points where its displacement vector starts: the first
// point free to move at the polygon's start, else its last point; nothing when every point is
// fixed.
std::optional<int> vectorStart(int16 PKTK, int16 NA, int16 NE, int n);
// The marks across the displacement vector from `start` by (DEX, DEY) at its IT - 1 inner
// variation steps: two strokes from each step point, 1.5 mm to either side (3 mm across).
std::vector<WorldStroke> stepMarks(WorldPoint start, float DEX, float DEY, int IT, float MX);

// The critical polygon slice by slice: the piece under slice j runs from the slice's left edge
// (the entry point for slice 0) through the polygon points strictly between the two edges to
// its right edge. XR, YU from slice 0 on; one piece per slice.
std::vector<std::vector<WorldPoint>> piecesUnderSlices(WorldPoint entry, std::span<const float> XR,
                                                       std::span<const float> YU,
                                                       std::span<const float> XP,
                                                       std::span<const float> YP);

// ---- Diagrams along the critical surface --------------------------------------------------------

// The outer end of a stress s (kN/m2) drawn from the base point (X, Y) of a slice inclined at TH
// (radians) away from its soil, s * MX / scale long: below the base, normal to it.
WorldPoint belowBase(WorldPoint base, float TH, float s, float MX, float scale);

// A point of a vertical section: its x, height, pore pressure and the excess pore pressure just
// above and just below it.
struct SectionPoint {
    float XR = 0, Y = 0, U = 0, DEUO = 0, DEUU = 0;
};
// The points 0 ... m of section i as the page holds them (m from KMAX_A5); none for a section
// without rows.
std::vector<SectionPoint> sectionPoints(const ResultPage1Data& d, int section);
// The diagram of u on a section: from its first point on the section line through u at every
// point to its last point on the section line; a point at height 0 adds nothing (it repeats the
// point before).
std::vector<WorldPoint> poreDiagram(std::span<const SectionPoint> points, float MX, float SPMUS);
// The diagram of the excess pressure (BO78 2: du; 3: u + du) as one three-point line per point:
// from the value just below the point before (the section line at the first point) to the
// value just above this point and across to the value just below it; u + du returns to the
// section line at the last point.
std::vector<std::array<WorldPoint, 3>> excessDiagram(std::span<const SectionPoint> points, int BO78,
                                                     float MX, float SPMUS);

// ---- Iso-safety lines --------------------------------------------------------------------------

// The levels between the smallest and the largest safety factor of the centre grid: IT equal
// steps (at most 10), or steps of DEF from FMIN while they stay at or below FMAX (DEF > 0 rules;
// at most 12 levels); FMIN alone when neither gives a step; none for a negative IT.
std::vector<float> isoLevels(float FMIN, float FMAX, int IT, float DEF);

// A centre of the grid with its smallest safety factor.
struct GridCorner {
    float x = 0, y = 0, f = 0;
};
// The points where level l crosses the lower triangle P00 P10 P01 of a grid cell, and the upper
// triangle P10 P11 P01, edge by edge in the order they are examined. A level that a corner
// equals counts on the lower triangle's edges P01-P00 and P00-P10; elsewhere only an edge that
// lies wholly on the level adds its two corners.
std::vector<WorldPoint> lowerTrianglePiece(GridCorner P00, GridCorner P10, GridCorner P01, float l);
std::vector<WorldPoint> upperTrianglePiece(GridCorner P10, GridCorner P11, GridCorner P01, float l);

// The closed quadrilateral of the centre grid: the centre points whose corner number Z8 is 1, 2,
// 3 and 4 (the first of each), in that order and back to the first; nothing unless all four are
// there.
std::optional<std::array<WorldPoint, 5>> centreQuadrilateral(const ResultPage1Data& d);

} // namespace pages::section
