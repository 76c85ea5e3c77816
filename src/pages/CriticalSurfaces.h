#pragma once

// The tables of the critical slip surfaces (result page 3): for every examined centre (circles,
// A2) or prism polygon (A3) the geometry of its critical surface and its safety measures, one
// row per number from 0 to the highest, the most critical one marked. Pure: the cells come from
// a source of stored values, so tests build them without a database.

#include "pages/TablePicture.h"

#include <cstdint>
#include <functional>

namespace pages {

// Circles for the methods 1, 2 and 5; every other method has prism polygons.
inline bool circleVariant(std::int16_t BVERF) {
    return BVERF == 1 || BVERF == 2 || BVERF == 5;
}

// The column names of the two tables in the result table, in the order of their columns (the
// safety table's mark column has none).
const std::vector<const char*>& geometryColumns(bool circles);
const std::vector<const char*>& safetyColumns();

// The stored value of a column in the row of a centre or polygon number; Empty when the table
// has no such row or no value there.
using SurfaceValue = std::function<vb::Variant(const char* column, int number)>;

// The cells of the rows 0 to h, each value as stored.
drawing::CellArray geometryCells(bool circles, int h, const SurfaceValue& value);
// The same for the safety measures, with "x" in the last column of the row whose number is the
// critical one (A1.NRG), when that is a row of the table.
drawing::CellArray safetyCells(int h, std::int16_t critical, const SurfaceValue& value);

// The two tables: "Kritische Kreise (1)"/"Kritische Polygone (1)" and "... (2)".
TableDescription geometryTable(bool circles);
TableDescription safetyTable(bool circles);

} // namespace pages
