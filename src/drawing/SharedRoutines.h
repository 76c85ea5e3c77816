#pragma once

namespace drawing {

// The routines the screen and the CAD drawing classes share beyond the pure geometry.

// Corners of the window rectangle, as indices of its paper coordinates: paper x of XMIN and
// XMAX, paper y of YMIN and YMAX.
enum WindowCorner { PXMIN = 0, PYMIN = 1, PXMAX = 2, PYMAX = 3 };

// The value at X of the straight line through (X1, Y1) and (X2, Y2). With X1 = X2 it shows
// "Division durch Null!" (title "LININT", OK) and gives 0.
float LININT(float X1, float X2, float X, float Y1, float Y2);

} // namespace drawing
