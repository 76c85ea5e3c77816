#pragma once

#include "input/GridCells.h"

namespace ui {
class StepRunner;
}

namespace input {

// Where the first point of a new polygon takes its x from when its x cell holds no number: the
// first point of the ground surface (layer boundaries) or the point in the row above, the last
// point of the polygon before (height lines, prismatic slip surfaces).
enum class NewPolygonX { FirstPoint, PointAbove };

// The numbering of a grid of polygon points: column 0 the polygon number, column 1 the point
// number, column 2 x. Polygons are numbered 0, 1, 2, ... without gaps, their points from 0 in
// row order; the grid gets at least three rows (a new grid's polygon 0 has two points). A
// polygon is a run of rows with the same text in the polygon cell as the rows stand before the
// renumbering, so every point stays in its polygon whatever rows were removed, inserted or
// renamed: a row whose polygon cell holds no number continues the polygon above (as does row 2
// below a row 1 without a number); any other text that differs from the polygon cell above
// (compared as text: "01" below "1" differs) starts the next polygon, numbered one above the
// polygon before, at point 0. Numbers are read
// from the start of a text with a point as decimal character and written in the user's
// locale; they are not held to the columns' limits. Each row is one step of `run`.
void renumberPolygons(GridCells& points, NewPolygonX newPolygonX, ui::StepRunner& run);

// The polygon number in the last row of the layer-boundary grid, as a whole number: the highest
// layer number that the layer lists offer. Raises 6 beyond 16 bits.
int lastPolygonNumber(const GridCells& layerBoundaries);
// A layer-number list's text as the number it starts with (0 for none), written back plainly:
// "2a" gives "2", an empty text "0".
QString layerNumberText(const QString& text);

} // namespace input
