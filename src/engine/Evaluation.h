#pragma once

// The evaluation of a trial surface once its safety factor is known: the values its centre's
// row of A2 or A3 keeps when it is the centre's most critical surface, the forces of the
// construction elements after mobilisation (A9.ZSS), and the copy of the run's critical surface
// that A4, A5 and A6 receive at the end of the run. Pure functions of the surface in hand; the
// writes are CalculationRun's (CalculationRun_Results.cpp).

#include "engine/Input.h"
#include "engine/SliceTables.h"
#include "engine/Slices.h"
#include "schema/ResultRows.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// The degree of utilisation M := S / R; 999.999 when |eta| <= 1e-7 (compared as a Single) and,
// where nothing is defined, when R = 0.
float utilisation(float eta, float R, float S);

// The opening angle of the arc from A to E about the centre M, in degrees:
// 2 arcsin(h) with h := (|AE| / 2) / |MA|, arcsin computed as atan(h / sqrt(1 - h^2)); 180 when
// the chord is the diameter (h >= 1).
float openingAngle(float XA, float YA, float XE, float YE, float XM, float YM);

// What a centre's row of A2 (circles) or A3 (prisms) records of a trial surface.
struct SurfaceRecord {
    std::int64_t NRGL = 0; // surface number
    float B = 0;           // slice width
    float ETA = 0;
    float M = 0;
    float XA = 0, YA = 0, XE = 0, YE = 0; // x and ground of boundaries -1 and n - 1
    int NST = 0;                          // slice count
    int NI = 0;
    float STF = 0, ST = 0; // R and S
    std::int16_t KENMY = 0;
    float R = 0, OM = 0;    // circles: radius and opening angle
    float DEX = 0, DEY = 0; // prisms: the displacement of the trial prism
};

// The record of the surface in hand with its safety factor `result`. The opening angle of a
// circle depends on the surface alone: `OM` gives it where a sample before has formed it.
SurfaceRecord surfaceRecord(const SliceGeometry& g, const SlipLine& line, float dx, float dy,
                            const SurfaceResult& result, std::int64_t surfaceNumber,
                            std::optional<float> OM = {});

// The force of a construction element after the safety factor (A9.ZSS) from its force ZS at
// the slice where it crosses the slip surface: an anchor keeps its force; another element
// takes ZS muZS (0 for muZS < 0) when FMY != 0, and ZS / eta of the slice (0 for eta = 0)
// otherwise.
float mobilisedElementForce(std::int16_t KZS, float ZS, float FMY, float muZS, float eta);

// A slice of the critical surface as A4 holds it, and a point of a vertical section between two
// slices as A5 holds it; their key columns are set when they are written.
using SliceRow = schema::row::A4;
using SectionPoint = schema::row::A5;

// The run's critical surface as the final tables receive it.
struct CriticalSurface {
    int NRG = 0;
    std::int64_t NRGL = 0;
    int n = 0;
    float b = 0;
    std::vector<SliceRow> slices;
    schema::row::A6 leftEnd; // the interslice force before slice 0
    // Sections at the inner boundaries 0 ... n - 2, points 0 ... layers + 1 (A5); empty
    // without a water model and without excess pore-water pressure.
    std::vector<std::vector<SectionPoint>> sections;
};

// The messages of a centre or prism without a valid surface (XM, YM and the radius of the last
// trial circle in hand): a point of the quadrilateral without any evaluated surface, a grid
// point without a valid surface, and any other centre or prism.
QString quadrilateralText(float XM, float YM, float R);
QString gridPointText(int NRG, float XM, float YM, float R);
QString centreText(int NRG, float XM, float YM, float R);

// Copies the slices, the first boundary and (with Input::sectionPressures) the sections of the
// surface in hand; `eta` is its safety factor (MY of the methods without local safety factors).
void copyCriticalSurface(const Input& input, const SliceGeometry& g, const SliceWater& water,
                         const SliceForces& forces, const SliceResults& results, float eta,
                         CriticalSurface& critical);

} // namespace engine
