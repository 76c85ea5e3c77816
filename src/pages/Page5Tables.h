#pragma once

// The three tables of result page 5: the pore-water pressures at the points of the vertical
// sections between the slices (picture 51, A5), the construction elements where they cut the
// slip surface, with their forces (52, A9), and the stresses in the base of every slice (53,
// A4). Pure: the cells come from sources of stored values, so tests build them without a
// database. The rows grow with what the tables hold; no product of the largest numbers sizes
// them.

#include "pages/TablePicture.h"

#include <cstdint>
#include <functional>

namespace pages {

// The stored value of a column in the row of two numbers (section and point, element and
// intersection): Empty when there is no such row or no value there.
using PairValue = std::function<vb::Variant(const char* column, int outer, int inner)>;

// A5: the sections 0 to the largest section number, each with its points 0 to its largest
// point number (a number without a row: a row without values). `largestPoint(i)` is the largest
// point number of section i, below 0 when it has none.
drawing::CellArray poreCells(int largestSection, const std::function<int(int)>& largestPoint,
                             const PairValue& value);
const std::vector<const char*>& poreColumns();

// A9: for the elements 0 to `elements` - 1, their intersections 0 to `intersections(i)` - 1 with
// the element and running numbers in the first two columns; one row without values when there
// is none.
drawing::CellArray elementCells(int elements, const std::function<int(int)>& intersections,
                                const PairValue& value);
const std::vector<const char*>& elementColumns();

// A4: the slices 0 to h; u only with height lines or a triangle net (Z1 > 0), its excess only
// with excess pore-water pressure (Z2 > 0), n only on Mohr slices.
drawing::CellArray stressCells(int h, std::int16_t Z1, std::int16_t Z2, const StoredValue& value);
const std::vector<const char*>& stressColumns();

TableDescription poreTable();
TableDescription elementTable();
TableDescription stressTable();

} // namespace pages
