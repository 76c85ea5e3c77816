#pragma once

#include "input/GridCells.h"

namespace ui {
class StepRunner;
}

namespace input {

// The random-variable grid: row r is variable r (1 to 33); columns 0 to 2 its number, name and
// layer, 3 the mean, 4 the distribution type, 5 the coefficient of variation, 6 the coupling.
namespace variable {
inline constexpr int mean = 3;
inline constexpr int distribution = 4;
inline constexpr int variation = 5;
inline constexpr int coupling = 6;
} // namespace variable

// Where the means of the random variables come from: the soil grids, the load magnitudes, the
// construction elements and the horizontal earthquake coefficient, each group only while its
// check box on the general tab is ticked.
struct RandomVariableSources {
    const GridCells& unitWeights;
    const GridCells& coulomb;
    const GridCells& mohr;
    const GridCells& loadMagnitudes;
    const GridCells& elements;
    QString earthquake;
    bool withLoads = false;
    bool withElements = false;
    bool withEarthquake = false;
};

// Copies the means of the 33 random variables from their inputs, as texts, and puts 0 into the
// distribution type, coefficient of variation and coupling where they hold no number.
//
// Layer L (1 to 3) is row L of the unit-weight grid; layers 2 and 3 take part only while that
// row exists, else their nine means are empty. A layer's unit weight below the water table
// always; its failure condition "C" copies c1, φ1, residual c and residual φ from the first
// Coulomb row whose layer number is the same text as the unit-weight row's, and empties the
// Mohr means; "M" the reverse from the Mohr grid (a, c, residual a, residual c); no row of that
// layer empties them; any other condition leaves the eight strength means as they were. Loads
// come from column pE of load magnitude rows 1 to 4 (types 0 to 3 of load 0), the element force
// from element row 1. A source cell the grid does not have reads as the empty text.
void updateRandomVariables(GridCells& variables, const RandomVariableSources& sources,
                           ui::StepRunner& run);

} // namespace input
