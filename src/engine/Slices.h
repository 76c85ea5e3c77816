#pragma once

// The slices of a trial slip surface: their count and width, the ordinates of every layer
// polygon, of the slip surface and of the water levels at their centres and boundaries, the
// inclination of their bases, and the free water standing on them.

#include "engine/Input.h"
#include "engine/SliceTables.h"
#include "engine/SlipSurface.h"

#include <QString>

namespace engine {

class Trap;

// The checks of the slip-surface geometry; each ends the run after its message (OK only).
enum class RunCheck {
    None,
    NoIntersection,     // the slip surface does not meet the ground surface twice
    TooFewSlices,       // fewer slices than E1.NMI
    CentreLevelWithEnd, // a slice boundary lies level with the circle centre
    BelowLowestPolygon, // the slip surface runs below the lowest layer polygon
};

// The message of a check, followed by the number of the centre or prism in hand.
QString runCheckText(RunCheck check, int NRG);

// The trial surface in hand as the slices see it: a circle, or the displaced prism.
struct SlipLine {
    bool circle = true;
    float XM = 0, YM = 0, R = 0;         // circles
    const PrismPolygon* prism = nullptr; // prisms
};

// Divides the body between `ends` into slices: the count (at most ANSTRMAX; fewer than NMI
// fails the check), the tables sized anew, the width, and per slice the ordinates of the
// polygons 0 ... n at its centre and right-hand boundary, the slip surface there and the
// inclination of its base (circles: sin a := (x_c - XM) / R; prisms: the chord of the slip
// surface over the slice). After a failed count the count of the previous surface stays.
// Every statement group is a step of `trap`; returns the check that failed, if any.
RunCheck divideIntoSlices(const Input& input, const BodyEnds& ends, const SlipLine& line,
                          SliceGeometry& g, Trap& trap);

// The water levels at the slices (height lines for the models -1 and 1 ... 4, the top of the
// triangle net for 5; at the right-hand boundaries only with interslice forces) and the free
// water standing above the ground at a slice centre: its weight, horizontal force and, for the
// Bishop methods, moment about the centre. Without a water model (Z1 None) there is no free
// water. Each slice is a step of `trap`.
void waterLevels(const Input& input, const SlipLine& line, SliceGeometry& g, Trap& trap);

} // namespace engine
