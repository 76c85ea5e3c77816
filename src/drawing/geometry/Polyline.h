#pragma once

#include "drawing/geometry/Figure.h"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace geometry {

// The rules of a polyline's decorations: which points get symbols and numbers, where its label
// stands, where its arrowheads go and which colour a symbol number stands for. Points are paper
// millimetres, indexed 0 to N - 1.

// The points chosen by a selection value (symbols and numbers): 0 none; -1 the first; 1 the last;
// 2 the first and the last; 3 and more every S-th point from point 0 on, S = (N - 1) / (value - 1)
// rounded half to even, at least 1; -2 and below every point. Ascending, each point once.
std::vector<int> selectedPoints(int value, int N);

// The angle of a label standing on the segment from a to b, whole degrees: arctan(dy / dx) with
// dy upwards on paper, rounded half to even; 90 for a vertical segment. A segment drawn from
// right to left gives the angle of the same segment drawn from left to right.
int segmentAngle(Point a, Point b);

// Where a label stands: its anchor in paper mm, its angle and its anchor codes.
struct LabelPlacement {
    Point anchor;
    int angle = 0;
    int ARX = 0;
    int ARY = 0;
};
// The placement for LAGETEXT 0 to 14 (midpoints of the last, first and middle segment; above,
// below, right of and left of the last or the first point, 2 mm off for the sides); nothing for
// any other value, and for the segment placements 0, 5, 10 when there is only one point, or for
// any placement when there is none.
std::optional<LabelPlacement> labelPlacement(int LAGETEXT, std::span<const Point> points);

// The arrowheads for LAGEPFEIL 1 to 6 as (from, to) index pairs, in drawing order, the head at
// `to`: 1 at the last point, 2 at the first, 3 both (the last first), 4 at the end of every
// segment, 5 at the start of every segment, 6 at both ends of every segment. None for fewer than
// two points or any other value.
std::vector<std::pair<int, int>> polylineArrows(int LAGEPFEIL, int N);

// The drawing colour (palette index) that colours a polyline drawn with symbol number PSTYP 0
// to 7: blue, green, cyan, red, magenta, light green, light blue, black; nothing otherwise.
std::optional<int> symbolColourIndex(int PSTYP);

// The polyline of mode 0: the segments from point to point. With flags, only the segments whose
// flag (element k for the segment from point k to k + 1) equals 1; the segments run out where the
// flags do, and missingFlag tells that they did.
struct PolylineStrokes {
    std::vector<Segment> strokes;
    bool missingFlag = false;
};
PolylineStrokes polylineStrokes(std::span<const Point> points,
                                std::optional<std::span<const std::int16_t>> flags);

// The strokes of the plot modes 1 to 8 in drawing order, from the paper points and the base
// point: 1 outline of upright bars centred on the points, down to the base y; 2 and 7 the same
// lying, from the base x; 4 staircase along x closed to the base; 5 staircase along y closed to
// the base; 6 open staircase from the base point; 8 steps at the half-way heights closed to the
// base x. Modes 1, 2, 7 and 8 need two points and draw nothing for fewer; 4 and 5 with one point
// draw their opening and closing strokes, 6 its opening stroke. Mode 3 and any other mode give
// no strokes.
std::vector<Segment> plotStrokes(int mode, std::span<const Point> points, Point base);

// The points that mode 3 marks with a pixel: those strictly inside the frame.
std::vector<Point> dotPoints(std::span<const Point> points, const Rect& frame);

// The point lies inside the frame or on its edge.
bool insideOrOnEdge(const Rect& frame, Point p);

} // namespace geometry
