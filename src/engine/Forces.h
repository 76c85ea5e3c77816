#pragma once

// The forces on the slices of a trial slip surface, for the sample in hand: the strength at the
// base, the weight of the soil by layers, the earthquake forces, the distributed loads and the
// totals. The construction elements are in Elements.h. Water standing on the ground is the
// free water of the slice geometry (VG, HG and their moment), counted in the totals only.
//
// Signs: vertical forces are positive downwards, horizontal forces positive towards smaller x;
// the base inclination a is positive where the base rises with x. With these signs
// V0 sin a + H0 cos a is the driving force along the base. For circles M is the driving moment
// of a slice about the centre, rebuilt in every sample from the moment of the free water.

#include "engine/Input.h"
#include "engine/SliceTables.h"
#include "engine/Slices.h"
#include "engine/Zufallsvariablen.h"

namespace engine {

// The strength at the base of slice i: the layer q with yP(q + 1) <= yS < yP(q) (searched
// from the lowest layer up; error 9 when the base lies above the ground, except on a corner
// that the circle passes in the soil or a meeting of a prism with the ground where it stays in
// the soil, where it touches the ground: the top layer), and from its
// design values
//   Coulomb: f := cos^2(AL - a), c := (c1 - c2) f + c2, phi := (phi1 - phi2) f + phi2, and for
//            BVERF 5 and 6 the residual values;
//   Mohr:    a, c, SI0, SIB (and ar, cr for BVERF 5 and 6); phi is left to the safety factor;
// and B := BQ of the layer.
void baseParameters(const Input& input, const SliceGeometry& g, const SlipLine& line, int i,
                    SliceForces& f);

// SCHICHTSPANNUNG: the vertical stress [kN/m^2] of the part of layer q in the soil column at
// the centre of slice I between the top of the layer yt = yP(q, I) and Y, with hw the water
// level at the slice centre:
//   height lines (Z1 1 ... 4), Y <= hw <= yt: (yt - hw) gamma + (hw - Y) gamma_r;
//   height lines, hw > yt:                    (yt - Y) gamma_r;
//   otherwise (also the triangle net):        (yt - Y) gamma.
// The soil's alone: water standing on the ground above the column is the free water of the
// slice (VG, HG), so the slice weight, the excess pore-water pressure from it, the earthquake
// forces and the overburden of an element leave it out.
float SCHICHTSPANNUNG(const Input& input, const SliceGeometry& g, int I, int q, float Y);

// The weight of slice i, summed over the layer parts of its column from the base up
// (G := sum of SCHICHTSPANNUNG * b), and for the Bishop methods its moment G R sin a. Returns
// the moment of depth of the weight below the ground, sum (yP(0) - (yP(q) + Y) / 2) * w, which
// the earthquake needs (0 without earthquake, Input::withEarthquake).
float sliceWeight(const Input& input, const SliceGeometry& g, const SlipLine& line, int i,
                  SliceForces& f);

// The earthquake forces on slice i (Z5 on, or any code above), with the acceleration increasing
// above the first ground point: f := 1 + ((yP(0) - Y1(0)) - m / G) BEPS where the ground is higher
// than that point, else 1; EQH := eh G f; EQV := |ev| G f when a > phi, else -|ev| G f.
void earthquake(const Input& input, const CurrentValues& current, const SliceGeometry& g,
                const SlipLine& line, int i, float depthMoment, SliceForces& f);

// The part [x1, x2] of a load line that acts on a slice, and the load line's ordinate yL at
// the slice centre: the load clipped to the slice and to the part above the base line (slope
// tan a through (xc, yS)); a load line parallel to the base (within 0.000001) acts whole above
// the base and not at all below it.
struct LoadSpan {
    bool acts = false;
    float x1 = 0, x2 = 0;
    float yL = 0;
};
LoadSpan loadSpan(float xc, float b, float yS, float tanAlpha, float lineSlope, float lineIntercept,
                  float X3, float X5);

// The integral of the intensity a + g x over [x1, x2]: ((2 a + (x1 + x2) g) / 2) (x2 - x1).
float loadIntegral(float a, float g, float x1, float x2);

// The loads on slice i (Input::withLoads): every load and load type; vertical types 0 always and 2
// only when the base is steeper than its friction angle (a > phi); horizontal types 1 and 3 always.
void sliceLoads(const Input& input, const SliceGeometry& g, const SlipLine& line, int i,
                SliceForces& f);

// V0 := G + EQV + VG + PV + ZV, H0 := EQH + HG + PH + ZH.
void sliceTotals(const SliceGeometry& g, int i, SliceForces& f);

} // namespace engine
