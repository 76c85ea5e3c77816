#pragma once

#include "input/GridCells.h"

namespace ui {
class StepRunner;
}

namespace input {

// The defaults that the tab updates put into the rows of the input grids. A default replaces a
// cell that holds no number (in the user's locale; an empty cell holds none), or, where noted,
// only an empty cell; numbers the user typed stay, whatever the columns' limits. A copied
// default takes the cell of the same row as the earlier steps of that row left it. Every row is
// one step of `run`; none of them adds or removes rows.

// Unit weights: the layer numbers 0, 1, 2, ... in row order, always; a failure condition other
// than exactly "C" or "M" becomes "C"; γ above the water table 20, γ below it that above, B 0.
void updateUnitWeights(GridCells& weights, ui::StepRunner& run);
// Coulomb parameters: a layer number without a number becomes the row's (row − 1); c1 0, c2 0,
// φ1 30, φ2 φ1, α 0, residual c c1, residual φ φ2.
void updateCoulombParameters(GridCells& coulomb, ui::StepRunner& run);
// Mohr parameters: the layer number as above; a 30, c 0, residual a a, residual c c, σo 10,
// σb 100.
void updateMohrParameters(GridCells& mohr, ui::StepRunner& run);

// The draw flag (column 4) of layer boundaries and height lines: 1 unless it holds a number.
void defaultDrawFlags(GridCells& points, ui::StepRunner& run);

// Construction elements, by the element type in column 5 (exact text): a dowel "D" gets the
// limit angle αo 25; a reinforcement "B" αo 5, the force action "T" (if empty) and the second
// limit angle αg 75; an anchor "A" αo 5. Every row gets the resistance kind "h" if it is empty.
// Changing the type later keeps what the earlier type filled.
void updateConstructionElements(GridCells& elements, ui::StepRunner& run);

// Load magnitudes: an empty pA or pE becomes 0; any text stays.
void updateLoadMagnitudes(GridCells& magnitudes, ui::StepRunner& run);

// Circle centres: corner number 0, the smallest radius by radiusMinimum, n 0, fixed point "N"
// if empty.
void updateCircleCentres(GridCells& centres, ui::StepRunner& run);
// What the smallest radius of a circle centre holds next to the largest: r_max where r_min
// holds no number or exceeds it (compared as Singles, locale), otherwise r_min as it is; r_min
// as it is while r_max holds no number. Raises 6 for a number beyond a Single.
QString radiusMinimum(const QString& rMin, const QString& rMax);

// Variation of the prismatic slip surfaces: empty Δx, Δy, n, nA and nE become 0, an empty fixed
// point "N"; any text stays, and the surface number is left to the grid editor.
void updatePrismVariation(GridCells& variation, ui::StepRunner& run);

} // namespace input
