/*
 * Builds the three tables of probabilistic page 3 and picks the class rows that fit on a printed
 * sheet. Each table has two parts: a description (column widths, the two numeric codes per column,
 * formats and fonts, all through `describe`) and a cell array filled through the caller's
 * `StoredValue` reader. Each per-column loop walks the same name list that fixes that table's
 * column order. For the class table, `classCells` builds every row, `printedClassRows` picks the
 * window that fits, and `rowsOf` copies that window out.
 */
#include "pages/Page11Tables.h"

#include "platform/vb/Conversions.h"

#include <algorithm>
#include <cmath>

namespace pages::page11 {

namespace {

TableDescription describe(std::vector<TableColumn> columns, bool paper, std::int16_t font) {
    TableDescription d = describeTable("", std::move(columns));
    d.hasTitle = false;
    d.headingLines = 1;
    d.EZH = paper ? 3.0f : 3.2f;
    d.ERZ = 1.0f;
    d.ERO = 2.5f;
    d.ERU = 2.5f;
    d.EZA = 1.0f;
    d.headingFont = font;
    d.bodyFont = font;
    return d;
}

} // namespace

// Both lists are function-local statics, so the returned reference stays valid after the call.
// Only BTYP 1 adds ZUXX as a sixth column; every other value gets five.
const std::vector<const char*>& variableColumns(std::int16_t BTYP) {
    static const std::vector<const char*> monteCarlo = {"IX", "XQ", "VX", "PXX", "ALXX", "ZUXX"};
    static const std::vector<const char*> pointEstimates = {"IX", "XQ", "VX", "PXX", "ALXX"};
    return BTYP == 1 ? monteCarlo : pointEstimates;
}

TableDescription variableTable(std::int16_t BTYP, int ANZV, bool paper) {
    const bool monteCarlo = BTYP == 1;
    // Screen: wider columns for up to eight variables, narrower ones beside the scroll bar.
    double first = 31;
    double other = 31;
    // On paper the Monte Carlo and point-estimate tables share 22/18.75. On screen, point
    // estimates keep 31 for every column.
    if (paper) {
        first = 22;
        other = 18.75;
    } else if (monteCarlo) {
        // Example: ANZV 8 gives 27/25.4, and ANZV 9 gives 26/24.4.
        first = ANZV < 9 ? 27 : 26;
        other = ANZV < 9 ? 25.4 : 24.4;
    }
    std::vector<TableColumn> columns = {
        tableColumn(monteCarlo ? "Streuende Variable" : "Streuende Var.", "", first, 1, 2, "0"),
        tableColumn("XQ", "", other, 3, 1, "0.00"),
        tableColumn("VX", "", other, 3, 2, "0.00"),
        tableColumn("XX", "", other, 3, 1, "0.00"),
        tableColumn("ALXX", "", other, 3, 2, "0.000"),
    };
    // The Monte Carlo column is 20 wide on paper. On screen it matches the other value columns.
    if (monteCarlo) {
        columns.push_back(tableColumn("Zufallszahl", "", paper ? 20 : other, 3, 1, "0.000"));
    }
    return describe(std::move(columns), paper, paper ? 6 : 8);
}

// Cell column c reads stored column variableColumns(BTYP)[c], so the cells line up with the 5 or 6
// table columns. With ANZV 0 the array still has one row of empty Variants.
drawing::CellArray variableCells(std::int16_t BTYP, int ANZV, const StoredValue& value) {
    const std::vector<const char*>& columns = variableColumns(BTYP);
    drawing::CellArray cells(int(columns.size()), std::max(ANZV, 1));
    for (int r = 0; r < ANZV; ++r) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            cells(int(c), r) = value(columns[c], r + 1);
        }
    }
    return cells;
}

TableDescription trialTable(bool paper) {
    TableDescription d = describe({tableColumn("", "", paper ? 25 : 40, 0, 2, ""),
                                   tableColumn("", "", paper ? 21 : 28.5, 1, 1, "")},
                                  paper, paper ? 6 : 8);
    // Set after `describe`, which sets one heading line; the trial table has none.
    d.headingLines = 0;
    return d;
}

// Two columns by three rows: labels in column 0, counts in column 1.
drawing::CellArray trialCells(std::int16_t BTYP, std::int32_t NV, std::int32_t NVU) {
    drawing::CellArray cells(2, 3);
    cells(0, 0) = vb::Variant(BTYP == 1 ? QStringLiteral("Anzahl d. Variationen")
                                        : QStringLiteral("Anzahl d. Permutationen"));
    cells(0, 1) = vb::Variant(QStringLiteral("Gültige Versuche"));
    cells(0, 2) = vb::Variant(QStringLiteral("Ungültige Versuche"));
    // The total in 64 bits: two counts near the limit of 32 bits do not wrap.
    const std::int64_t total = std::int64_t(NV) + std::int64_t(NVU);
    // The total goes back to a 32-bit value when it fits. Otherwise it becomes a double: NV = NVU
    // = 2,000,000,000 gives 4,000,000,000 as a double.
    cells(1, 0) = total <= INT32_MAX && total >= INT32_MIN ? vb::Variant(std::int32_t(total))
                                                           : vb::Variant(double(total));
    cells(1, 1) = vb::Variant(NV);
    cells(1, 2) = vb::Variant(NVU);
    return cells;
}

const std::vector<const char*>& classColumns() {
    static const std::vector<const char*> columns = {"I1",   "RX",  "HR",  "SX",  "HS",
                                                     "GFR",  "GFS", "NRX", "NSX", "NGFR",
                                                     "NGFS", "ZX",  "HZ",  "MX",  "HM"};
    return columns;
}

TableDescription classTable(int ANKL, bool paper) {
    // One format per column. The loop below indexes this array by classColumns' position, so both
    // must keep fifteen entries in the same order.
    const char* formats[] = {"",        "#0.00",   "0.00E+0", "#0.00", "0.00E+0",
                             "0.00E+0", "0.00E+0", "0.000",   "0.000", "0.00E+0",
                             "0.00E+0", "#0.00",   "0.000",   "0.00",  "0.000"};
    // Paper uses 11.267 for every column. On screen, ANKL from 21 up narrows the columns:
    // 12.2/15.8 becomes 11.8/15.4.
    const double first = paper ? 11.267 : ANKL < 21 ? 12.2 : 11.8;
    const double other = paper ? 11.267 : ANKL < 21 ? 15.8 : 15.4;
    std::vector<TableColumn> columns;
    for (std::size_t c = 0; c < classColumns().size(); ++c) {
        // Only the first column's heading differs from its stored name: "Klasse" instead of I1.
        const char* heading = c == 0 ? "Klasse" : classColumns()[c];
        // A double rule after the class column and after every pair, a single one inside.
        columns.push_back(tableColumn(heading, "", c == 0 ? first : other, c == 0 ? 1 : 3,
                                      c % 2 == 0 ? 2 : 1, formats[c]));
    }
    return describe(std::move(columns), paper, paper ? 5 : 7);
}

// Rows are zero-based class numbers here, unlike variableCells, which reads r + 1.
drawing::CellArray classCells(int ANKL, const StoredValue& value) {
    const std::vector<const char*>& columns = classColumns();
    drawing::CellArray cells(int(columns.size()), std::max(ANKL, 1));
    for (int r = 0; r < ANKL; ++r) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            cells(int(c), r) = value(columns[c], r);
        }
    }
    return cells;
}

int rowsThatFit(float EYDO, float EZH) {
    // This test also rejects NaN, because every comparison with NaN is false.
    if (!(EZH > 0.0f)) {
        return 0;
    }
    // Single arithmetic, the halves to the even number.
    const float n = (260.0f - EYDO - 6.0f) / EZH;
    // Example: EYDO 40 and EZH 3 give 214 / 3 = 71.33, so 71 rows. An exact 70.5 would give 70.
    return std::isfinite(n) ? int(std::nearbyint(n)) : 0;
}

PrintedRows printedClassRows(int ANKL, int firstShown, float EYDO, float EZH) {
    if (ANKL <= 0) {
        return {};
    }
    const int n = rowsThatFit(EYDO, EZH);
    // When every class fits, printing starts at class 0 whatever the screen has scrolled to.
    if (ANKL <= n) {
        return {0, ANKL};
    }
    // The first row shown lies among the classes (scrolling keeps it there).
    const int first = std::clamp(firstShown, 0, ANKL - 1);
    // Example: ANKL 100, 71 rows that fit and firstShown 50 give {50, 50}. The count is never
    // negative, even when EYDO lies below 254 and n is negative.
    return {first, std::max(std::min(n, ANKL - first), 0)};
}

// Reads cells rows first to first + count - 1, so that range must lie within `cells`.
// printedClassRows keeps it within a classCells array of ANKL rows. A count of 0 gives an array
// without rows.
drawing::CellArray rowsOf(const drawing::CellArray& cells, PrintedRows rows) {
    drawing::CellArray part(cells.columns(), std::max(rows.count, 0));
    for (int r = 0; r < rows.count; ++r) {
        for (int c = 0; c < cells.columns(); ++c) {
            part(c, r) = cells(c, rows.first + r);
        }
    }
    return part;
}

} // namespace pages::page11
