#pragma once

// The first step of every calculation run: the input of the current data set is read into the
// input state (Input.h), converted, counted and checked.

#include "engine/Input.h"

#include <QString>

namespace engine {

struct RunTables;

// The input checks, in the order in which the input is read. Each asks with OK and Cancel (no
// icon, no title of its own): Cancel ends the input step, OK goes on with the values as read.
enum class Check {
    C1 = 1, // ANSTRMAX = 0
    C2,     // EPS, NMAXSI or NMI = 0
    C3,     // no layer
    C4,     // loads switched on without a load
    C5,     // circles without a centre
    C6,     // prisms without a prism
    C7,     // a prism number without points (once per prism)
    C8,     // construction elements switched on without an element
    C9,     // no layer polygon
    C10,    // highest polygon number differs from the number of layers
    C11,    // a polygon of one point (once per polygon)
    C12,    // height line 0 missing for a water model that needs it
    C13,    // prisms without a prism (second test)
    C14,    // a prism number without points (second test)
    C15,    // triangle net without nodes
    C16,    // triangle net without elements
    C17,    // no layer (second test)
    // An optimisation of the centre that cannot run; OK goes on without optimisation.
    C18, // an unknown method (OPT > 3)
    C19, // with prismatic slip surfaces
    C20, // in a probabilistic run
    C21, // Gauss-Seidel without a step per group (ANSCH <= 0): its groups would never end
    C22, // evolution with fewer than two centres per generation (ANSCH <= 1): the same
};

// The message of a check, as the user reads it.
QString checkText(Check check);

// Reads the complete analysis input of the current data set through the run's table objects
// into `input`: angles to radians, the gravitation factor and the partial safety factors, the
// counts by which the later steps index their tables, and the checks C1 to C17 where they are
// evaluated; at the end the checks C18 to C22 of the optimisation, after whose OK the run goes
// on without optimisation (OPT 0). Writes nothing to the database.
//
// Returns true when every step has run; false when the user chose Cancel at a check or at the
// error box ("VB-Fehler:", OK goes on with the next step), or when one of the guarded reads
// (ANSTRMAX, NMAXSI, NMI, EPS, NMAX, KSCH of a layer, BS, Z10, FA, DES, Z20, ANKL, KZPZ) failed
// after the table-access class's own message. What was read before an early end stays in
// `input`.
bool EINLESEN(RunTables& tables, Input& input);

} // namespace engine
