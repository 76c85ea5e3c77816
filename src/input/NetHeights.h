#pragma once

#include "input/GridCells.h"

namespace ui {
class StepRunner;
}

namespace input {

// The columns of the groundwater net's node grid.
namespace netnode {
inline constexpr int y = 2;
inline constexpr int u = 3; // pore-water pressure, kN/m²; not stored
inline constexpr int h = 4; // hydraulic height, m
} // namespace netnode

// The pore-water pressure u and the hydraulic height h of every node, the one recomputed from
// the other by u = γw·f·(h − y): u from h after an h cell was edited last, h from u after a u
// cell; any other column edited last recomputes nothing. γw (unit weight of water) and f
// (gravitation factor) are the texts of their boxes; nothing is recomputed unless both hold
// numbers, and h is not recomputed while γw·f is 0. A node whose y holds no number counts
// y = 0; a node whose source cell holds no number keeps its text. Values are read and rounded
// as Singles and written with all their digits in the user's locale, without the columns'
// formats or limits. Each node is one step of `run`.
void recomputeNetHeights(GridCells& nodes, int lastEditedColumn, const QString& unitWeightOfWater,
                         const QString& gravitationFactor, ui::StepRunner& run);

} // namespace input
