#pragma once

// Dowels, reinforcements and anchors where the slip surface cuts them: the slice whose base
// an element crosses, the anchored length beyond the slip surface, the pull-out resistance,
// the element force, and how that force acts on the slices.
//
// An element is the straight line from its start point (X4, Y4) to its end point (X9, Y9);
// its angle w = atan(slope) is taken from the element line tables. Angles in radians.

#include "engine/Input.h"
#include "engine/SliceTables.h"
#include "engine/Slices.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

// One cut of an element by a trial surface (a row of A9): the surface number, the slice, the
// point, the pull-out resistance and the element force. The cuts of an element are numbered
// through the whole run from 0 (A9.LFDPZS); every sample of every surface that cuts the element
// adds one.
struct ElementRecord {
    std::int64_t NRGL = 0;
    int slice = 0;
    float x = 0, y = 0;
    float Rp = 0; // ZSBH
    float F = 0;  // ZS
};
using ElementRecords = std::vector<std::vector<ElementRecord>>; // per element

// SCHNITTPUNKT: the intersection (XS, YS) of the unbounded line through (X(0), Y(0)) and
// (X(1), Y(1)) with the line through (X0, Y0) with slope M. The first line's slope is 10^10
// when it is vertical. Returns -1 when found, 0 when both slopes are equal as Singles (XS, YS
// untouched then). Whether the point lies within the segments is the caller's business.
std::int16_t SCHNITTPUNKT(const std::array<float, 2>& X, const std::array<float, 2>& Y, float X0,
                          float Y0, float M, float& XS, float& YS);

// Whether an element crossing a slice base at d = a - w counts: dowels and anchors when
// |d| >= AL0; reinforcements when d >= AL0 for d > 0 and d <= -ALG for d < 0 (d = 0 counts).
bool angleCounts(std::int16_t KZS, float delta, float AL0, float ALG);

// Where element e crosses the slip surface: the slice (-1 when it does not), the point and the
// anchored length L. Each slice's chord of the slip surface is intersected with the element
// line; the crossing counts when the angle test passes and it lies within both the slice and
// the element (L reaches to the element end beyond the slip surface, X9 when the base is
// steeper than the element, X4 otherwise). An anchor that lies wholly beyond the slip surface
// in that slice counts with its whole length. The last slice that qualifies wins.
struct ElementCut {
    int slice = -1;
    float x = 0, y = 0;
    float L = 0;
};
ElementCut elementCut(const Input& input, const SliceGeometry& g, int e);

// The pull-out resistance at a cut: L * SPS ("h", KENSPS = 0), or L * sigma_v * KF with the
// overburden sigma_v of the soil column above the cut at the centre of its slice ("K").
float pullOutResistance(const Input& input, const SliceGeometry& g, int e, const ElementCut& cut);

// The element force: the current resistance, limited by the pull-out resistance.
inline float elementForce(float resistance, float Rp) {
    return Rp < resistance ? Rp : resistance;
}

// The anchor head: the first slice whose ground chord the element line crosses within the
// slice; -1 when none.
struct AnchorHead {
    int slice = -1;
    float x = 0;
};
AnchorHead anchorHead(const Input& input, const SliceGeometry& g, int e);

// The pull of an anchor on the slice of its head: towards the cut of the slip surface, with
// s := 1 when xI >= xH, else -1: ZV := -s F sin w, ZH := -s F cos w.
struct AnchorPull {
    float ZV = 0, ZH = 0;
};
AnchorPull anchorPull(float F, float omega, float xI, float xH);

// Distributes the force F of element e cut in slice `cut.slice`: dowels and reinforcements "T"
// add F to the shear resistance TD of that slice, reinforcements "N,T" F sin(a - w) to ND and
// F cos(a - w) to TD; an anchor pulls on the slice of its head (ZV, ZH, and the moment about
// the centre for circles).
void distributeElementForce(const Input& input, const SliceGeometry& g, const SlipLine& line, int e,
                            const ElementCut& cut, float F, SliceForces& f);

} // namespace engine
