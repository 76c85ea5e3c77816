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
#include <vector>

namespace engine {

// The ends of the sliding body as the scan leaves them: start point A (smaller x) and end
// point E on the ground surface.
struct BodyEnds {
    float XA = 0, YA = 0, XE = 0, YE = 0;
    bool start = false; // A was found
    bool end = false;   // E was found
    bool found() const { return start && end; }
};

// The side of the ground a slip surface takes next to a point where the two meet. Ground and
// surface leave the point towards the same side, to the right (towards larger x) or to the
// left, in the directions (gx, gy) and (sx, sy); the soil lies below the ground. Along: the
// surface runs along the ground there (its directions are the same).
enum class Side { Soil, Air, Along };
Side sideOfGround(bool towardsRight, double gx, double gy, double sx, double sy);

// How a slip surface passes a point where it meets the ground exactly: from soil to air (or
// from air to soil), or staying in the soil or in the air on both sides, where it neither
// begins nor ends the sliding body.
enum class Passage { NotMet, Through, InSoil, InAir };

// The circle (XM, YM) with radius R against the ground surface, polygon 0 of `polygons`
// (segment lines filled). For each segment k, with its line y = m x + c:
//   a := m^2 + 1, h := m c - m YM - XM, q := XM^2 + YM^2 + c^2 - R^2 - 2 c YM,
//   D := h^2 / a^2 - q / a (no intersection when D < 0), x1,2 := -h / a -/+ sqrt(D);
// x2 inside the segment is the end point (the first found), x1 inside and distinct from x2 the
// start point, corrected at once (startPointCorrection with segment k). A corner of the ground
// that the circle passes through while it stays below the ground on both sides
// (circleAtCorner InSoil: a circle through a fixed point at the toe, from a centre left of it)
// is neither: the scan goes on through it to the ends on the neighbouring segments. Nor is a
// corner that the circle touches from above, staying in the air on both sides (InAir): it
// does not cut the ground there. A circle that leaves the ground at a corner is taken as the
// intersections say.
BodyEnds circleBody(const Polylines& polygons, float XM, float YM, float R, std::int16_t KENTK);

// How the circle meets ground point i, a corner between segments i and i + 1: NotMet unless
// the point lies on the circle as closely as the radius is held (a Single: one unit in its
// last place; the radius of a circle through a fixed point is the distance rounded) and the
// centre lies above the point; otherwise by the sides of the corner (sideOfGround with the
// circle's tangent there): the circle lies below a neighbouring segment that leads from the
// point into the circle, above one that does not. NotMet for the ends of the ground.
Passage circleAtCorner(const Polylines& polygons, int i, float XM, float YM, float R);
// circleAtCorner is InSoil.
bool passesCornerInSoil(const Polylines& polygons, int i, float XM, float YM, float R);

// The displaced prism against the ground surface: for each ground segment k (from the right)
// and prism segment j (from the last), the intersection of their lines within both segments.
// The first is the end point; a later one farther than EPS from it is the start point,
// corrected with the segment k + 1, after which the scan goes on with the next ground segment.
//
// Where the prism meets the ground exactly (prismMeetings), the pairs of segments that meet
// there are taken by how the prism passes: through from soil to air at a point as the
// intersections say; staying in the soil or in the air on both sides not at all, so the scan
// goes on to the ends beyond; along a stretch of the ground from soil to air, at the end of
// the stretch on the soil side, where the soil above the prism ends.
BodyEnds prismBody(const Polylines& polygons, const PrismPolygon& prism, float EPS,
                   std::int16_t KENTK);

// A point or stretch [from, to] of the ground where the prism meets it exactly, both polylines
// going on beyond it on either side. The prism passes InSoil or InAir (at a point or along a
// stretch), or Through along a stretch (from < to) with the soil on the side `soilLeft`. A
// single point where the prism passes from soil to air, and a meeting at an end of the stretch
// of x that prism and ground share, are not listed: they keep the intersections found.
struct PrismMeeting {
    float from = 0, to = 0;
    Passage passage = Passage::NotMet;
    bool soilLeft = false;
};

// The meetings of the prism with the ground surface, from the left. The points of both
// polylines are taken as meeting where the prism's ordinate at a point of the ground, or the
// ground's at a point of the prism (both from the points in double precision), lies within
// the precision of a Single of the coordinates; the sides (sideOfGround) are those towards the
// neighbouring points of either polyline. Empty where the abscissae of either do not increase.
std::vector<PrismMeeting> prismMeetings(const Polylines& polygons, const PrismPolygon& prism);

// True when x lies on a meeting where the prism stays in the soil (to the precision of a
// slice centre formed in Singles): a slice centred there has its base on the ground.
bool prismPassesInSoilAt(const Polylines& polygons, const PrismPolygon& prism, float x);

// The correction of a start point found on the ground segment before segment s: with
// d := (Y(s) - Y(s - 1)) / 99.9, when XA + d reaches X(s) the ordinate is taken on the line of
// segment s at XA + d; XA itself stays. Nothing happens when segment s does not exist.
void startPointCorrection(const Polylines& polygons, int s, float XA, float& YA);

// The slice count: (XE - XA) / BS + 0.4999 + 0.5 truncated to an Integer, so a quotient that
// exceeds a whole number by less than 0.0001 gives that number. BS = 0 raises error 11 (6 when
// XE = XA), a count beyond 16 bits error 6.
std::int16_t sliceCount(float XA, float XE, float BS);

} // namespace engine
