#pragma once

#include "drawing/geometry/Figure.h"

#include <array>
#include <optional>

namespace geometry {

// Load values of a load area: P[k][j], k the kind (0 permanent vertical, 1 permanent
// horizontal, 2 non-permanent vertical, 3 non-permanent horizontal), j the end of the segment.
using LoadValues = std::array<std::array<float, 2>, 4>;

// The load scale a picture gets from its first load area: the larger of the two end resultants
// sqrt((P0j + P2j)^2 + (P1j + P3j)^2) divided by 15, so that it is drawn 15 mm long.
float loadScale(const LoadValues& P);

// The load area on the paper segment A0 A1 with the load scale MSP (load units per mm), in three
// layers, each drawn with its own pen: the loaded segment; the permanent loads, IT + 1 arrows
// from their tails onto the segment at equal intervals and the outer edge through the tails;
// the non-permanent loads stacked on the permanent layer's edge the same way. A vertical load
// stands against the y axis direction (OY = 1: above the segment, pointing down), a horizontal
// one against the x axis direction; both layers follow OX and OY.
//
// A scale of 0 or one that is not finite draws the segment only (no layer can be scaled); IT
// below 1 draws the layers' edges without arrows.
struct LoadArea {
    Figure segment;
    Figure permanent;
    Figure variable;
};
LoadArea loadArea(Point A0, Point A1, const LoadValues& P, float MSP, int IT, int OX, int OY);

// The construction element from P1 to P2 and, with SY = 1, its force as a double-headed arrow
// SHHH mm long: across the element through its midpoint for a dowel (TYP 1), along it and
// 1.25 mm to its left (as seen from P1 towards P2) for a reinforcement or an anchor (TYP 2, 3).
Figure sectionForce(Point P1, Point P2, double SHHH, int TYP, int SY);

} // namespace geometry
