#pragma once

// The three tables of probabilistic page 3 (sheet 11) as pure computation: the scattering
// variables at the design point (picture 310, P5), the numbers of trials (320, P4) and the class
// table behind the histograms (330, P3), each a description and a builder of its cells from
// stored values; and the rows of the class table that fit on the printed sheet.

#include "pages/TablePicture.h"

#include <cstdint>
#include <vector>

namespace pages::page11 {

// P5: the columns read, and the table by analysis type (1 Monte Carlo with the random number
// of the design point, else point estimates without it), number of variables and target.
const std::vector<const char*>& variableColumns(std::int16_t BTYP);
TableDescription variableTable(std::int16_t BTYP, int ANZV, bool paper);
// Row r holds the variable I1 = r + 1; without variables one row without values.
drawing::CellArray variableCells(std::int16_t BTYP, int ANZV, const StoredValue& value);

// The numbers of trials: the total (NV + NVU), the valid and the invalid ones.
TableDescription trialTable(bool paper);
drawing::CellArray trialCells(std::int16_t BTYP, std::int32_t NV, std::int32_t NVU);

// P3: the fifteen columns, and the class table by number of classes and target.
const std::vector<const char*>& classColumns();
TableDescription classTable(int ANKL, bool paper);
// Row r holds the class I1 = r, 0 to ANKL - 1; a class without a row shows empty cells.
drawing::CellArray classCells(int ANKL, const StoredValue& value);

// The class rows a sheet prints: as many as fit below the table's top `EYDO` (mm) down to 254
// mm at the row height `EZH`, from the first row the screen shows; every class when they all
// fit.
struct PrintedRows {
    int first = 0;
    int count = 0;
};
int rowsThatFit(float EYDO, float EZH);
PrintedRows printedClassRows(int ANKL, int firstShown, float EYDO, float EZH);
// The rows first to first + count - 1 of `cells`.
drawing::CellArray rowsOf(const drawing::CellArray& cells, PrintedRows rows);

} // namespace pages::page11
