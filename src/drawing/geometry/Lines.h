#pragma once

#include <array>
#include <optional>

namespace geometry {

struct Point {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const Point&) const = default;
};

struct Segment {
    Point from;
    Point to;
};

// A rectangle in paper millimetres; top is the smaller y (paper y grows downwards).
struct Rect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// The value at X of the straight line through (X1, Y1) and (X2, Y2); nothing when X1 = X2.
std::optional<float> LININT(float X1, float X2, float X, float Y1, float Y2);

// The direction angle of the vector from (X1, Y1) to (X2, Y2) in radians, in [0, 2 pi), with the
// single-precision constants; 0 for coincident points. The differences are rounded to 32-bit
// floats first. On paper (y downwards) the angle turns clockwise as seen.
float directionAngle(float X1, float Y1, float X2, float Y2);

// The intersections of the circle about (XM, YM) with radius R and the vertical line x = XL:
// y = YM - sqrt(d) and YM + sqrt(d) with d = R^2 - (XL - XM)^2; nothing when d < 0.
std::optional<std::array<float, 2>> circleVerticalLine(float XM, float YM, float R, float XL);

// The part of the segment inside the box, edges included, or nothing when no point of it lies
// inside. The points are ordered by x (a segment and its reverse give the same result); an end
// outside the box is replaced by the crossing with the box's edge (on an edge x = e the crossing
// has exactly x = e, on an edge y = e exactly y = e). Vertical and horizontal segments are cut
// without any division.
std::optional<Segment> clipSegment(Segment segment, const Rect& box);

// An arrowhead at the end (XP2, YP2) of the line from (XP1, YP1): legs of 2.5 mm at 15 degrees to
// each side of the line, shortened to half the line when the line is shorter than 5 mm. Leg
// ends in paper millimetres.
struct ArrowHead {
    Point tip;
    Point leg1; // at the direction angle back along the line plus 15 degrees
    Point leg2; // minus 15 degrees
};
ArrowHead arrowHead(float XP1, float YP1, float XP2, float YP2);

} // namespace geometry
