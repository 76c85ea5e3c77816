#pragma once

#include "drawing/geometry/Figure.h"

#include <vector>

namespace geometry {

// The ground hatching: ANS repetitions of six strokes that form a band of diamonds under the
// ground line from the world point (X1, Y1), the line inclined at BE degrees. H1 is the stroke
// length in world units, or in paper millimetres when KO = 2 (then scaled by MX, MY). SY keeps the
// band below the line whichever way the y axis points (OY = 1: y up). The angle on paper is
// BE x (MX / MY) degrees, whatever KO is.
//
// The stroke vectors D1 (45 degrees below the line) and D2 (45 degrees above it) and every
// point are formed step by step in 32-bit floats; each repetition moves on by 2 D1 + 2 D2.
// Raises run-time error 11 when MY is 0. Nothing for ANS below 1.
std::vector<WorldStroke> groundHatching(float X1, float Y1, float H1, int ANS, float BE, int KO,
                                        float MX, float MY, int OY);

// The level triangle at the paper point P0 with the size d (mm: the triangle's height and half
// the level line's length), turned by RIWI degrees (clockwise on paper): the level line, the
// triangle standing on its apex at P0, with GW = 1 the two water lines under the level line
// (1.5 d long at d/4 below it, 0.5 d long at d/2 below it) and the filling VOLL 1 right half,
// 2 left half, 3 both halves (34 strokes per half fanning out from the apex to the top edge).
std::vector<Segment> levelTriangle(Point P0, float d, float RIWI, int GW, int VOLL);

} // namespace geometry
