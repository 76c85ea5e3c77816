#pragma once

// The first step of every calculation run: the input of the current data set is read into the
// input state (Input.h), converted, counted and checked.

#include "engine/Input.h"

#include <QString>

namespace engine {

struct RunTables;

// The input checks, in the order in which the input is read (their numbers in that order in
// the comments). Each asks with OK and Cancel (no icon, no title of its own): Cancel ends the
// input step, OK goes on with the values as read.
enum class Check {
    NoMaximumSliceCount = 1,  // 1: ANSTRMAX = 0
    NoIterationSettings,      // 2: EPS, NMAXSI or NMI = 0
    NoLayers,                 // 3: no layer
    NoLoads,                  // 4: loads switched on without a load
    NoCentres,                // 5: circles without a centre
    NoPrisms,                 // 6: prisms without a prism
    PrismWithoutPoints,       // 7: a prism number without points (once per prism)
    NoElements,               // 8: construction elements switched on without an element
    NoLayerPolygons,          // 9: no layer polygon
    PolygonCountDiffers,      // 10: highest polygon number differs from the number of layers
    PolygonOfOnePoint,        // 11: a polygon of one point (once per polygon)
    NoHeightLine,             // 12: height line 0 missing for a water model that needs it
    NoPrismsToSize,           // 13: prisms without a prism (tested again to size the prisms)
    PrismWithoutPointsToSize, // 14: a prism number without points (the same)
    NoNetNodes,               // 15: triangle net without nodes
    NoNetTriangles,           // 16: triangle net without elements
    NoSoilValues,             // 17: no layer (tested again to read the soil values)
    // An optimisation of the centre that cannot run; OK goes on without optimisation.
    UnknownOptimisation,         // 18: an unknown method (OPT beyond 3)
    OptimisationWithPrisms,      // 19: with prismatic slip surfaces
    OptimisationProbabilistic,   // 20: in a probabilistic run
    GaussSeidelWithoutSteps,     // 21: Gauss-Seidel without a step per group (ANSCH <= 0):
                                 //     its groups would never end
    EvolutionGenerationTooSmall, // 22: evolution with fewer than two centres per generation
                                 //     (ANSCH <= 1): the same
};

// The message of a check, as the user reads it.
QString checkText(Check check);

// Geometry that a run cannot use ends it after a message (OK only) that names the polygon and
// point, before anything is formed from it: a layer polygon 0 ... n with fewer than two points
// (also one that is missing), or one whose abscissae do not increase from point to point (its
// segment lines would divide by zero, and a polygon that turns back has no ordinate there).
// Empty when every layer polygon can be used.
QString layerPolygonFault(const Input& input);
// The same for trial prism i of prism `number` (GFNR): fewer than two points, or a point whose
// abscissa, displaced, does not exceed that of the point before.
QString prismFault(const PrismRow& row, int number, int i);

// Reads the complete analysis input of the current data set through the run's table objects
// into `input`: angles to radians, the gravitation factor and the partial safety factors, the
// counts by which the later steps index their tables, and the checks of the input where they
// are evaluated; at the end the checks of the optimisation, after whose OK the run goes on
// without optimisation (OPT 0). Writes nothing to the database.
//
// Returns true when every step has run; false when the user chose Cancel at a check or at the
// error box ("VB-Fehler:", OK goes on with the next step), or when one of the guarded reads
// (ANSTRMAX, NMAXSI, NMI, EPS, NMAX, KSCH of a layer, BS, Z10, FA, DES, Z20, ANKL, KZPZ) failed
// after the table-access class's own message. What was read before an early end stays in
// `input`.
bool EINLESEN(RunTables& tables, Input& input);

} // namespace engine
