#pragma once

#include "drawing/geometry/Lines.h"

#include <optional>
#include <vector>

namespace geometry {

// The point symbols 0 to 6, as offsets in millimetres from the symbol's centre (x right, y down):
// 0 diagonal cross, 1 filled 1 mm square, 2 open square, 3 filled disc of radius 0.7, 4 open
// circle, 5 open triangle with its apex up (base 1.4, height 1, centroid on the centre),
// 6 star (the cross of 0 and a horizontal and a vertical stroke of 1.5 mm). Any other number
// has no shape. Symbols are never turned.
struct SymbolShape {
    std::vector<Segment> strokes; // drawn in this order
    std::optional<Rect> box;      // a 1 mm box
    bool filledBox = false;
    double circleRadius = 0.0; // > 0: a circle
    bool filledCircle = false;
    bool empty() const { return strokes.empty() && !box && circleRadius <= 0.0; }
};
SymbolShape pointSymbol(int number);

} // namespace geometry
