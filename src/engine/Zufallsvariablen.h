#pragma once

// The preparation step that every run takes right after the input: the segment lines of the
// input polylines, loads and construction elements, the current values that the slice forces
// use besides the design values, and (in a probabilistic run) the list of random variables.

#include "engine/Input.h"

namespace engine {

// What a sample may change besides the design values of the soil: the resistance of every
// construction element and the two earthquake coefficients. In a deterministic run, and for
// quantities that do not scatter, they are SHHH (after GAZ), EPSH and EPSV; without elements
// (Z4 != 1) or earthquake (Z5 != 1) they stay 0.
struct CurrentValues {
    Table<float> resistance; // element 0 ... highest NR
    float EPSH = 0;
    float EPSV = 0;
};

// Fills the segment tables of `input` and the current values. Every statement is a step of
// its own under the calculation's error box ("VB-Fehler:", OK goes on with the next statement,
// Cancel ends the step). Returns false after Cancel, true otherwise.
bool ZUFALLSVARIABLEN(Input& input, CurrentValues& current);

} // namespace engine
