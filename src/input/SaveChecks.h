#pragma once

// The checks of a save of the input form over the rows it is about to write. Each names the
// message box that refuses the save (OK only); the save shows it and writes nothing more.
// Pure functions: the save calls them at its points, the tests call them directly.
//
//     if (const auto refusal = input::elementFault(rows.E9)) {
//         ui::prompts().MsgBox(refusal->text, refusal->style);
//         return false;
//     }

#include "data/DataSet.h"
#include "input/GridCells.h"

#include <QString>
#include <optional>
#include <vector>

namespace input {

// A save refused: the text and the box style (vb button and icon codes) of its message.
struct SaveRefusal {
    QString text;
    int style = 0;
    bool operator==(const SaveRefusal&) const = default;
};

// The first construction element (in row order) whose end x is not greater than its start x:
// the segment from A to E must run to the right. Checked while E9 is written, before the codes
// of the element's row.
std::optional<SaveRefusal> elementFault(const std::vector<schema::row::E9>& elements);

// A random variable with a distribution type but no coefficient of variation. Checked after
// E16, before P1.
std::optional<SaveRefusal> randomVariableFault(const std::vector<schema::row::P1>& variables);

// Rows whose typed keys are not strictly ascending: a point listed before one of a lower
// polygon or point number, or a key given twice. The save writes these tables column by
// column, attaching each value to the row in its position in key order, so rows out of order
// would take values of other rows; such a save is refused before anything is written, with the
// first row out of order.
std::optional<SaveRefusal> layerPolygonKeyFault(const std::vector<schema::row::E4>& points);
std::optional<SaveRefusal> heightLineKeyFault(const std::vector<schema::row::E5>& points);
std::optional<SaveRefusal> prismKeyFault(const std::vector<schema::row::E13_1>& points);

// The first point of a layer boundary (polygon 0 is the ground line) whose x is not greater
// than that of the point before it in its polygon: a boundary is a line over x, and the
// calculation divides by the x step of every segment. Checked with the keys, before anything
// is written; the points are in key order (see layerPolygonKeyFault).
std::optional<SaveRefusal> layerBoundaryXFault(const std::vector<schema::row::E4>& points);

// Every refusal of the data set, in the order the save meets them: the keys before anything is
// written, the elements with E9, the random variables before P1. Empty when the save passes.
std::vector<SaveRefusal> saveRefusals(const data::DataSet& set);

// The grids of a save whose rows the checks read, as their texts (row 0 the header); nullptr
// for a disabled grid, which writes no rows.
struct SaveGrids {
    const GridCells* layerBoundaries = nullptr; // E4: polygon 0, point 1, x 2
    const GridCells* heightLines = nullptr;     // E5: line 0, point 1
    const GridCells* prismPoints = nullptr;     // E13_1: prism 0, point 1
    const GridCells* elements = nullptr;        // E9: start x 1, end x 3
    const GridCells* randomVariables = nullptr; // P1: type 4, coefficient of variation 5
};

// The first refusal of a save over the grids' texts, in the order of saveRefusals. The x of a
// layer boundary is read in the user's locale; a point without a number for x is passed over
// (its neighbours are compared).
// A typed key
// that is no whole number refuses the save as well (its row would be stored without a key and
// shift the values of the rows after it), naming its grid row. The element check reads the x
// cells in the user's locale and passes rows whose x cells hold no number; the random
// variables read type and coefficient in the user's locale as well (a coefficient "0,1" under
// a decimal comma is 0.1, not 0), else their leading number with a point, else 0.
std::optional<SaveRefusal> gridRefusal(const SaveGrids& grids);

} // namespace input
