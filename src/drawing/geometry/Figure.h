#pragma once

#include "drawing/geometry/Lines.h"

#include <variant>
#include <vector>

namespace geometry {

// What a drawing member draws, as a list in drawing order, in paper millimetres on the target
// (x to the right, y downwards). The screen and paper drawing object walks the list with its
// clipped line, its arrowhead and the surface's circle output; the CAD drawing object walks the
// same list, so both draw the same picture.

// A straight line, cut at the picture's margin frame when it is drawn.
struct Stroke {
    Point from;
    Point to;
};

// The arrowhead at `to` of the line from `from` (legs of 2.5 mm at 15 degrees, cut at the frame);
// the line itself is a Stroke of its own.
struct Arrow {
    Point from;
    Point to;
};

// A circle about centre (whole), or its arc from start counter-clockwise as seen on paper to end
// (radians, 0 pointing to the right); not cut, the member has cut it already.
struct ArcPart {
    Point centre;
    double radius = 0.0;
    double start = 0.0;
    double end = 0.0;
    bool whole = false;
};

// A small filled disc in the foreground colour, not cut.
struct Disc {
    Point centre;
    double radius = 0.0;
};

// One pixel of the surface in its foreground colour (current pen width).
struct Pixel {
    Point at;
};

using FigureItem = std::variant<Stroke, Arrow, ArcPart, Disc, Pixel>;
using Figure = std::vector<FigureItem>;

// A point in world coordinates, as the drawing members take them (32-bit floats).
struct WorldPoint {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const WorldPoint&) const = default;
};

// A line between two world points.
struct WorldStroke {
    WorldPoint from;
    WorldPoint to;
};

} // namespace geometry
