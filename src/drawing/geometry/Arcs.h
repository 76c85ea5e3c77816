#pragma once

#include "drawing/geometry/Figure.h"
#include "drawing/geometry/Transform.h"

#include <optional>
#include <utility>
#include <vector>

namespace geometry {

// Circles and arcs restricted to a picture's margin frame. Paper angles run counter-clockwise as
// seen on the paper, 0 pointing to the right and pi/2 upwards (paper y grows downwards).

// A circle with its requested arc, on paper.
struct PaperCircle {
    Point C;         // centre
    float RP = 0.0f; // radius
    Point A;         // the point at the world start angle AL1
    Point B;         // the point at the world end angle AL2
    float S = 0.0f;  // the arc as drawn: from S counter-clockwise to E, each raised by one turn
    float E = 0.0f;  // when negative
    // Exactly one axis is mirrored: the drawn start is B, the drawn end A.
    bool oneMirrored = false;
};

// The paper angles of the arc from AL1 to AL2 (radians, counter-clockwise in the picture's own
// axes): OX 1, OY 1: AL1, AL2; OX -1, OY 1: pi - AL2, pi - AL1; OX 1, OY -1: 2 pi - AL2,
// 2 pi - AL1; both mirrored: pi + AL1, pi + AL2. A negative angle is raised by one turn. An
// axis direction other than 1 counts as -1, as the transformation maps it.
std::pair<float, float> drawnAngles(float AL1, float AL2, int OX, int OY);

// The circle of KREIS on paper. KO 0: centre and radius in target mm; 2: mm from the picture's
// top-left corner, moving with the scroll offsets; any other value: world coordinates, mapped
// with the transformation, the radius being the paper distance from the centre to the point at
// AL1 (so unequal scales keep a circle). In the paper modes A and B lie on the drawn circle at
// the world angles taken in the picture's axis directions. AL2 is used as given (the caller
// replaces 0 by 2 pi). Raises what the transformation raises.
PaperCircle paperCircle(const Transform& t, float XM, float YM, float R, float AL1, float AL2,
                        int KO);

// The crossings of the circle with the frame's edges, listed counter-clockwise around the frame
// from its top-left corner (left edge downwards, bottom edge to the right, right edge upwards,
// top edge to the left). An edge contributes the crossings that lie on it: none when its line
// misses the circle or the edge lies wholly inside it; one when the other intersection lies
// beyond an end of the edge; two when both lie strictly inside it, or exactly at both corners
// while the centre lies beyond the edge. Entering: the circle, followed counter-clockwise as seen,
// passes into the frame there.
struct Crossing {
    Point at;
    bool entering = false;
};
std::vector<Crossing> frameCrossings(Point C, float RP, const Rect& frame);

// The parts of the circle inside the frame, as (start, end) paper angles: from each entering
// crossing counter-clockwise to the next crossing in the list. Nothing when the number of
// crossings is odd (the circle passes exactly through a corner that no edge counted).
std::optional<std::vector<std::pair<double, double>>> insidePieces(Point C, float RP,
                                                                   const Rect& frame);

// The parts of a piece of the circle (start a counter-clockwise to end b) that lie on the
// requested arc from S to E (S = E: the whole circle), in order along the piece; touching only an
// end counts as outside. Two parts when the requested arc's gap lies inside the piece. Angles
// may exceed 2 pi.
std::vector<std::pair<double, double>> arcOverlap(double a, double b, double S, double E);

// The chords of the arc from S counter-clockwise to E, each spanning 10 degrees, the last one
// shorter so that the chain ends exactly at E; S = E gives the whole circle (36 chords).
std::vector<Segment> chordChain(Point C, double RP, double S, double E);

// The arrowhead on a circle: its tip, and its base centred on the circle at the paper angle
// baseAngle, across the arc (its corners L tan 15 degrees either side along the radius). Three
// strokes: tip to the outer corner, outer to inner corner, inner corner to tip.
std::vector<Segment> arcArrowHead(Point tip, Point C, double RP, double baseAngle, double L);

// Everything KREIS draws for one circle, in drawing order:
//  - nothing when the centre lies in the frame and the frame lies inside the circle;
//  - in chord mode the chord chain, cut later at the frame; so too a circle exactly through a
//    corner whose crossings come out odd, or come out none while part of it lies inside;
//  - in arc mode nothing when the circle's bounding square misses the frame; the circle or the
//    arc whole when the circle lies inside the frame; otherwise the parts of the pieces inside
//    the frame that lie on the requested arc;
//  - then, for LAGEPFEIL 1 to 5, the end marks at the requested arc's ends (even outside the
//    frame): arrowheads 2.5 mm long (at most half the arc's length as |S - E| x RP) and dots of
//    0.5 mm: 1 the end, 2 the start, 3 end and start, 4 a dot at the start and the end's
//    arrowhead, 5 the start's arrowhead and a dot at the end.
// endMarks tells that the member is at its end marks (LAGEPFEIL > 0 and the circle was not left
// out early): it sets the fill to the foreground colour before them and resets it afterwards.
struct ArcFigure {
    Figure arc;
    Figure ends;
    bool endMarks = false;
};
ArcFigure arcFigure(const PaperCircle& circle, const Rect& frame, bool wholeRequested,
                    int LAGEPFEIL, bool chords);

} // namespace geometry
