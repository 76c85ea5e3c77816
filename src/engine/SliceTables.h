#pragma once

// The work tables of one trial slip surface: its slices with their geometry, water and forces.
// They are created anew, filled with zeros, for every trial surface once its slice count is
// known; the samples of a probabilistic run then work on them in turn.
//
// Indexing. Slices k = 0 ... n - 1 of width b, slice 0 beginning at the start point A;
// boundaries j = -1 ... n - 1, boundary j being the right-hand vertical section of slice j
// (boundary -1 the left-hand section of slice 0); inner boundaries 0 ... n - 2. Layer polygons
// p = 0 ... nL (0 the ground surface), layer q between polygons q and q + 1; height lines 0, 1.
// Every real quantity is a Single, rounded when stored; angles in radians; forces per metre of
// slope [kN/m]; pressures [kN/m^2].

#include "engine/Numeric.h"
#include "engine/Table.h"

#include <cstdint>
#include <vector>

namespace engine {

// Where the slip surface meets the ground and how it is divided into slices.
struct SliceGeometry {
    // Start point A and end point E of the slip surface on the ground surface (XA < XE).
    float XA = 0, YA = 0, XE = 0, YE = 0;
    int n = 0;   // slice count
    float b = 0; // slice width (XE - XA) / n
    // Mean inclination of the ground surface over the slice centres (only with the
    // interslice-force rule E11.Z10 MeanInclination; 0 otherwise).
    float meanGroundInclination = 0;
    // Shown in the message of the section pressures only: -1 when, with BVERF CircleBishop, water
    // stands above the ground at the centre of slice 0, 1 at slice n - 1, else 0.
    int JX = 0;

    Table2<float> Yc; // slice x polygon: ordinate of polygon p at the slice centre, yP(p, k)
    Table2<float> Yb; // boundary x polygon: ordinate at the boundary, yPB(p, j); Yb(-1, 0) = YA
    Table<float> yS;  // slice: the slip surface at the slice centre
    Table<float> ySB; // boundary: the slip surface at the boundary; ySB(-1) = YA
    Table<float> alpha, sinAlpha, cosAlpha; // slice: inclination of the base
    Table2<float> Wc; // slice x height line: water level at the slice centre, h(line, k)
    Table2<float> Wr; // slice x height line: water level at the right-hand boundary, hB
    Table<float> VG;  // slice: weight of free water standing on the slice
    Table<float> HG;  // slice: its horizontal force
    Table<float> MW;  // slice: its moment about the centre (Bishop methods)

    // The division's walks along the polygons 0 ... lastPolygon from slice to slice, kept with
    // the tables so that a surface does not allocate them anew.
    std::vector<SegmentWalk> polygonWalks;

    // Slices 0 ... n - 1 over the polygons 0 ... lastPolygon; every entry 0.
    void size(int slices, int lastPolygon);

    // x of the centre of slice k, XA + (k + 0.5) * b, and of boundary j, XA + (j + 1) * b.
    float centreX(int k) const;
    float boundaryX(int j) const;
};

// Pore-water pressures at the slice bases and in the vertical sections between the slices.
struct SliceWater {
    Table<float> uBase; // slice: pore-water pressure at the base, computed once per surface
    Table<float> u;     // slice: the pressure of the sample in hand (uBase after the Z7 rule)
    Table<float> du;    // slice: excess pore-water pressure at the base of the sample in hand
    // The vertical sections at the inner boundaries, point k = 0 (the ground) downwards to the
    // slip surface: height, pore-water pressure and the excess pressure just above and just
    // below the point. Indexed (inner boundary j, point k); unused points stay 0.
    Table2<float> yV, uV, duO, duU;
    Table<float> W; // boundary: horizontal water force (the end boundaries stay 0)

    // Slices 0 ... n - 1; with sections, points 0 ... lastPoint at each inner boundary.
    void size(int slices, bool sections, int lastPoint);
};

// The strength at the base of every slice and the forces acting on it, for the sample in hand.
struct SliceForces {
    Table<int> layer;            // slice: layer q at the base (stored later as SCHNR)
    Table<std::int16_t> KSCH;    // slice: its failure condition, 1 Coulomb, 2 Mohr (CM)
    Table<float> c, phi;         // Coulomb: cohesion and friction angle at the base; phi of a
                                 // Mohr slice is set by the safety factor and kept by the samples
    Table<float> cR, phiR;       // Coulomb, BVERF 5 and 6: residual cohesion and friction angle
    Table<float> aM, cM;         // Mohr: parameters a and c
    Table<float> sigma0, sigmaB; // Mohr: SI0 and SIB
    Table<float> arM, crM;       // Mohr, BVERF 5 and 6: residual a and c
    Table<double> share;         // Coulomb: cos^2(AL - a) of the layer at the base, which
                                 // the samples share; NaN until a sample needs it
    Table<float> B;              // BQ of the layer at the base
    Table<float> G;              // weight of the slice
    Table<float> EQH, EQV;       // earthquake forces
    Table<float> PV, PH;         // load resultants
    Table<float> ZV, ZH;         // anchor forces
    Table<float> TD, ND;         // shear resistance and normal force of dowels and reinforcements
    Table<float> V0, H0;         // totals: vertical positive downwards, horizontal towards -x
    Table<float> M;              // circles: driving moment of the slice about the centre
    // Interslice forces at the boundaries -1 ... n - 1 and their inclination; 0 at the start
    // of every trial surface, kept from one sample to the next (set by the safety factor).
    Table<float> EH, EV, delta;

    void size(int slices);
};

// What the safety factor leaves at every slice of the sample in hand (the iteration of Bishop
// and Janbu, or the local mobilisation method). The interslice forces and their inclination are
// in SliceForces; the friction angle in effect at the end is SliceForces::phi.
struct SliceResults {
    Table<float> N;          // normal force on the base
    Table<float> TF;         // shear resistance of the base (with the elements' share TD)
    Table<float> T;          // mobilised shear force of the base
    Table<float> eta;        // local safety factor eta_i (Bishop, Janbu: eta of the pass)
    Table<float> muB, muZS;  // mobilisation degrees of the soil and of the elements
    Table<std::int16_t> NSI; // Mohr slices: repeated normal-force iterations
    Table<float> theta, psi; // local mobilisation: direction of the resultant from the x
                             // axis, its angle to the normal of the base (0 otherwise)

    void size(int slices);
};

// The safety factor caps. A safety factor of etaNone or more is held at etaCap, so etaNone is
// never one: it marks a centre, a run or a search without a surface of positive safety factor.
inline constexpr float etaCap = 999.999f;
inline constexpr float etaNone = 1000.0f;

// The safety factor of the trial surface and sample in hand.
struct SurfaceResult {
    float eta = 0;          // eta; held at etaCap (never etaNone or more)
    float R = 0;            // resistance: the sum of the base resistances
    float S = 0;            // action: the sum of the driving or mobilised base shear forces
    int NI = 0;             // passes of the iteration, repetitions of the local method
    std::int16_t KENMY = 0; // 1: R and S belong to the critical partial slip surface
    bool valid = true;      // false after tension that did not end the run
};

} // namespace engine
