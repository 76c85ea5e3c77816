#pragma once

// The water pressures on the slices of a trial slip surface: the pore-water pressure at every
// base (once per surface), the excess pore-water pressure that follows from the slice weight
// with the rule Z7 (per sample), and the pressure distribution in the vertical sections between
// the slices with its horizontal force (per sample, methods with interslice forces only). And
// the triangle net of hydraulic heads: the area of a polygon and the head at a point.
//
// Water models (E2.Z1): -1 surface water only, 0 none, 1 one height line with horizontal flow,
// 2 the same with flow parallel to the slope (pressures times cos^2 of the ground inclination),
// 3 and 4 two height lines (line 1 above the transition layer NA2, interpolated inside it, line
// 2 below), 5 the triangle net.
//
// Layer numbers. NA1 (uppermost layer with pore-water pressure), NA2 (transition layer) and NA3
// (lowest) count the layers from 0 as the soil table numbers them (E3.SCHICHTNR, layer q between
// polygons q and q + 1), at the slice bases and in the sections alike. With one height line
// (models 1 and 2) the line acts in the layers NA1 ... NA3: the transition layer belongs to two
// lines only, and the input form does not offer NA2 for one line.

#include "engine/Input.h"
#include "engine/SliceTables.h"

#include <optional>
#include <span>

namespace engine {

class Trap;

// FLAECHE: the area of the polygon of the first N points of X, Y (shoelace formula, every
// partial sum a Single): F := |sum(X(i) Y(i+1) - X(i+1) Y(i)) / 2|. The value of F on entry is
// overwritten. N beyond the points raises error 9.
void FLAECHE(std::span<const float> X, std::span<const float> Y, float& F, int N);

// NETZPUNKT: the nodal field F interpolated at (XP, YP) in the triangle net whose elements
// 0 ... INE have the node numbers NR(element, corner 0 ... 2) into X, Y, F. The point lies in
// the first element whose three part triangles with the point add up to its area within 0.1 %;
// the value is the plane through the element's corners (Cramer's rule). 0 when no element holds
// the point. Catches every error itself: "Fehler bei der Berechnung der Netzpunkte!", a line
// break and the error text (OK only), and gives the value computed so far.
float NETZPUNKT(int INE, const Table2<std::int16_t>& NR, const Table<float>& X,
                const Table<float>& Y, const Table<float>& F, float XP, float YP);
// The hydraulic head of the run's triangle net at (XP, YP).
float NETZPUNKT(const TriangleNet& net, float XP, float YP);

// Sorts the elements of the triangle net into strips of x (TriangleNet::strips), once its
// nodes are read: an element goes into every strip that its x range, widened by the margin of
// the point test of NETZPUNKT, overlaps; an element that may have no area into every strip.
// NETZKANTE and NETZPUNKT then examine the elements of the abscissa's strip, in element order,
// and find what the examination of every element finds: the others cannot hold the point, nor
// does the vertical through it meet them. Nothing when a corner number lies outside the nodes
// or a coordinate is not finite (the searches then examine every element, as before, and raise
// what they raise).
void indexNet(TriangleNet& net);
// The elements of the strip of abscissa x; nothing when the net has no strips or x is not
// finite (then every element is to be examined).
std::optional<std::span<const int>> netElementsNear(const TriangleNet& net, float x);

// Which water level acts in layer q.
enum class WaterZone {
    None,       // no pore-water pressure
    Line1,      // height line 1
    Transition, // interpolated between line 1 at the top of the layer and line 2 at its bottom
    Line2,      // height line 2
};
WaterZone waterZone(const Input& input, int q);

// The pore-water pressure at the base of slice i (models 1 to 5; 0 otherwise), before the rule
// Z7: (level - yS) * GAW with the level of the layer at the base; for models 2 and 4 in the zone
// of line 1 a positive pressure times cos^2 of the ground segment at the slice's right-hand
// boundary; for the net the head at the base (0 outside the net). A negative pressure becomes 0
// unless Z11 = 1.
float basePorePressure(const Input& input, const SliceGeometry& g, int i);

// The excess pore-water pressure from the slice weight: (G / b) * B.
float excessPorePressure(float G, float b, float B);
// The rule Z7 on the sample's pressures: LargerOfBoth takes the larger of u and du (the other
// becomes 0), any other code keeps both (superposition).
void applyZ7(std::int16_t Z7, float& u, float& du);

// PORENWASSERDRUCK: the pressure distributions in the vertical sections at the inner
// boundaries and their horizontal forces W, for the methods with interslice forces (BVERF 2, 4,
// 5, 6) with pressures in the sections (Input::sectionPressures); nothing otherwise. Each
// section walks from the ground down through the layer boundaries and the water table to the
// slip surface; the excess pressure follows from the total stress of the soil above each point
// (each segment with the unit weight of the layer it lies in, below water where the water table
// lies above it) and the BQ of the layers. Catches every error itself with "Fehler bei der
// Berechnung des Porenwasserdrucks!" (OK goes on with the next point, Cancel leaves the sections
// as far as filled).
void PORENWASSERDRUCK(const Input& input, const SliceGeometry& g, SliceWater& water);

} // namespace engine
