#pragma once

// The straight lines through the segments of the input polylines, as slope and intercept
// (y = slope * x + intercept), computed once per run: the layer polygons and height lines for
// the intersections and ordinates, the loads and their linearly varying intensities for the
// slice forces, and the construction elements. Every quotient and product is rounded to a
// Single when stored.
//
// Each assignment is one step of the caller's error box: a segment with equal x at both ends
// fails its slope with error 11 (or 6 for a repeated point), and after OK the slope stays as it
// was (0) and the intercept is computed from it.

#include "engine/Input.h"

namespace engine {

class Trap;

// Layer polygons 0 ... lastPolygon: slope := (Y(r-1) - Y(r)) / (X(r-1) - X(r)),
// intercept := Y(r) - slope * X(r), for the segments r = 1 ... highest point of the polygon.
void fillPolygonSegments(Polylines& polygons, int lastPolygon, Trap& trap);

// The hydraulic height lines, by the same rule. A vertical segment of a height line is passed
// over and keeps 0: ORDINATE takes an abscissa on it from the segment to its left, so its line
// is never needed, and an unused line must not stop a run.
void fillHeightLineSegments(Polylines& heightLines);

// The load lines and the intensity lines of every load type, for loads 0 ... highestLoad whose
// X3 differs from X5 (the others keep 0).
void fillLoadLines(const Table<Load>& loads, int highestLoad, LoadLines& lines, Trap& trap);
// The intensity line of type t of load l from the intensities at its start and end (P1 at X3,
// P2 at X5); a sample of a scattering load type recomputes it this way.
void fillLoadIntensity(const Load& load, int l, int t, float P1, float P2, LoadLines& lines);

// The element lines and angles for elements 0 ... highestElement.
void fillElementLines(const Table<Element>& elements, int highestElement, ElementLines& lines,
                      Trap& trap);

} // namespace engine
