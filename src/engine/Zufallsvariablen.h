#pragma once

// The preparation step that every run takes right after the input: the segment lines of the
// input polylines, loads and construction elements, the current values that the slice forces
// use besides the design values, and, in a probabilistic run, the list of random variables.

#include "engine/Input.h"

#include <cstdint>
#include <vector>

namespace engine {

// What a sample may change besides the design values of the soil: the resistance of every
// construction element and the two earthquake coefficients. In a deterministic run, and for
// quantities that do not scatter, they are SHHH (after GAZ), EPSH and EPSV; without elements
// (Input::withElements) or earthquake (Input::withEarthquake) they stay 0.
struct CurrentValues {
    Table<float> resistance; // element 0 ... highest NR
    float EPSH = 0;
    float EPSV = 0;
};

// A random variable of a probabilistic run. The variable number is the P1 row it belongs to:
// 9 i + k for parameter k = 1 ... 9 of layer i = 0 ... 2 (unit weight, c, phi, cr, phi r of a
// Coulomb layer; a, c, ar, cr of a Mohr layer), 28 ... 31 the loads of type 0 ... 3, 32 the
// resistance of the construction elements, 33 the earthquake coefficients.
struct RandomVariable {
    std::int16_t number = 0; // P1 row (P5.IX)
    float mean = 0;          // mu, from the input as held (angles in radians)
    float V = 0;             // coefficient of variation; the standard deviation when mu = 0
    std::int16_t T = 0;      // distribution: 1 normal, 2 symmetric triangular
    std::int16_t KOP = 0;    // number of the variable it is coupled to, 0 none
    float p = 0;             // the probability drawn last (0 in a point-estimate run)
    float x = 0;             // the value in the sample in hand (the mean until a sample sets it)
    // Point estimates: the side the variable takes next (+1, -1), the side of its value in
    // hand, and the samples since it last changed side.
    std::int16_t sign = 1;
    std::int16_t side = 1;
    std::int64_t step = 0;
};

// The list in list order: entry 1 of the list is element 0.
using RandomVariables = std::vector<RandomVariable>;

// A point-estimate run combines every variable's two sides, so its samples per trial surface
// double with every variable: more than this many variables are refused.
inline constexpr int mostPointEstimateVariables = 15;

// Fills the segment tables of `input`, the current values and (probabilistic runs) the list of
// random variables: layers 0 ... 2 with their parameters that apply to the layer's failure
// condition, then with loads (Z3 on) the loads (28 ... 31, mean the sum of P1 + P2 of the type
// over the loads), with elements (Z4 on) the element resistance (32, mean the sum of SHHH),
// with earthquake (Z5 on) the earthquake (33, mean EPSH + EPSV); a variable is taken when T of
// its row scatters (NotScattering is 0, the codes above it scatter). Every
// statement is a step of its own under the calculation's error box ("VB-Fehler:", OK goes on
// with the next statement, Cancel ends the step); a point-estimate run refuses the variables
// beyond mostPointEstimateVariables with error 6, and OK goes on without them. Returns false
// after Cancel, true otherwise.
bool ZUFALLSVARIABLEN(Input& input, CurrentValues& current, RandomVariables& variables);

} // namespace engine
