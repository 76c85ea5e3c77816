#pragma once

// Where a trial slip surface meets the ground surface, and into how many slices the sliding
// body between the two points is divided.
//
// The ground segments are scanned from the right (the highest point number down to 1). Each
// pair of intersections found on the way is a partial sliding body; E2.KENTK names the one to
// take (counted from the right, from 1). When the scan ends without that body and no end point
// is held, the last complete body found is taken, so KENTK <= 0 or a KENTK beyond the bodies
// found takes the last one.
//
// Points found are marked by flags, not by the abscissa 0: an intersection at x = 0 is as good
// as any other.

#include "engine/Polylines.h"

#include <cstdint>

namespace engine {

// The ends of the sliding body as the scan leaves them: start point A (smaller x) and end
// point E on the ground surface.
struct BodyEnds {
    float XA = 0, YA = 0, XE = 0, YE = 0;
    bool start = false; // A was found
    bool end = false;   // E was found
    bool found() const { return start && end; }
};

// The circle (XM, YM) with radius R against the ground surface, polygon 0 of `polygons`
// (segment lines filled). For each segment k, with its line y = m x + c:
//   a := m^2 + 1, h := m c - m YM - XM, q := XM^2 + YM^2 + c^2 - R^2 - 2 c YM,
//   D := h^2 / a^2 - q / a (no intersection when D < 0), x1,2 := -h / a -/+ sqrt(D);
// x2 inside the segment is the end point (the first found), x1 inside and distinct from x2 the
// start point, corrected at once (startPointCorrection with segment k). A corner of the ground
// that the circle passes through while it stays below the ground on both sides
// (passesCornerInSoil: a circle through a fixed point at the toe, from a centre left of it) is
// neither: the scan goes on through it to the ends on the neighbouring segments. A circle that
// leaves the ground at a corner, or touches one from above, is taken as the intersections say.
BodyEnds circleBody(const Polylines& polygons, float XM, float YM, float R, std::int16_t KENTK);

// True when the circle passes through ground point i, a corner between segments i and i + 1,
// and stays below the ground on both sides of it: the point lies on the circle as closely as the
// radius is held (a Single: one unit in its last place; the radius of a circle through a fixed
// point is the distance rounded), the centre lies above the point, and both neighbouring
// segments lead from it into the circle. False for the ends of the ground.
bool passesCornerInSoil(const Polylines& polygons, int i, float XM, float YM, float R);

// The displaced prism against the ground surface: for each ground segment k (from the right)
// and prism segment j (from the last), the intersection of their lines within both segments.
// The first is the end point; a later one farther than EPS from it is the start point,
// corrected with the segment k + 1, after which the scan goes on with the next ground segment.
BodyEnds prismBody(const Polylines& polygons, const PrismPolygon& prism, float EPS,
                   std::int16_t KENTK);

// The correction of a start point found on the ground segment before segment s: with
// d := (Y(s) - Y(s - 1)) / 99.9, when XA + d reaches X(s) the ordinate is taken on the line of
// segment s at XA + d; XA itself stays. Nothing happens when segment s does not exist.
void startPointCorrection(const Polylines& polygons, int s, float XA, float& YA);

// The slice count: (XE - XA) / BS + 0.4999 + 0.5 truncated to an Integer, so a quotient that
// exceeds a whole number by less than 0.0001 gives that number. BS = 0 raises error 11 (6 when
// XE = XA), a count beyond 16 bits error 6.
std::int16_t sliceCount(float XA, float XE, float BS);

} // namespace engine
