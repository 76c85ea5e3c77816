#pragma once

#include "drawing/geometry/Lines.h"

#include <QString>
#include <optional>

namespace geometry {

// The text placement rules of the drawing classes.

// A text that as a whole is a number of the user's locale and contains the letter E (or e) is
// rewritten at the first such letter to mantissa + "*10{h," + the number of characters after
// the letter + "}" + the exponent, so that the exponent is drawn raised: "1.5E-03" becomes
// "1.5*10{h,3}-03". Nothing for any other text.
std::optional<QString> exponentRewrite(const QString& text);

// The clip box narrowed by the extent of a text of width W and height H (mm) aligned by ARX
// (0 starts at the anchor, 1 centred, 2 ends at it) and ARY (0 top, 1 middle, 2 bottom); c is
// the cosine of the text's angle. Any other ARY narrows nothing; an ARX outside 0 to 2 counts
// as 0.
Rect narrowClipBox(Rect box, int ARX, int ARY, double W, double H, double c);

// The anchor lies strictly inside the box (a point on an edge is outside).
bool strictlyInside(const Rect& box, double X, double Y);

// The pen's start: the anchor moved back along the baseline by the aligned part of the width and
// up, perpendicular to it, by the aligned part of the height; a in radians. An ARX outside 0 to 2
// counts as 0, an ARY outside 0 to 2 as 0.
Point textStart(double X, double Y, int ARX, int ARY, double W, double H, double a);

// The alignment factor of an anchor code: 0, 1/2, 1 for 0, 1, 2; 0 for any other code.
double alignment(int code);

} // namespace geometry
