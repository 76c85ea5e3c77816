/*
 * Builds the cells and column layouts of the three tables of result page 5. poreCells and
 * elementCells walk two nested numbers and add one row for each pair through GrowingCells, so a
 * table holds exactly the rows visited. stressCells knows its row count, h + 1, in advance and
 * fills a fixed array, with the dash wherever a switch leaves a quantity out. The column name
 * lists are function-local statics, built on their first call. The cell builders index them by
 * position, so each list's order is the order of its table's columns.
 */
#include "pages/Page5Tables.h"

#include "platform/vb/Conversions.h"

namespace pages {

namespace {

// The cell shown for a quantity that the switches leave out of the calculation.
const vb::Variant page5Dash("-");

// Cells of `columns` columns whose rows are added one by one.
class GrowingCells {
public:
    explicit GrowingCells(int columns) : columns_(columns) {}
    // Appends a row of columns_ Empty values and returns it for filling. The reference is valid
    // only until the next addRow, because emplace_back may reallocate rows_.
    std::vector<vb::Variant>& addRow() {
        rows_.emplace_back(std::size_t(columns_));
        return rows_.back();
    }
    // The rows added; one row without values when there is none.
    drawing::CellArray cells() const {
        // The array is indexed (column, row) and has at least one row. For example, a 6-column
        // table with no rows added becomes a 6 × 1 array of Empty cells, so the table still gets a
        // body.
        drawing::CellArray cells(columns_, std::max<int>(int(rows_.size()), 1));
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            for (int c = 0; c < columns_; ++c) {
                cells(c, int(r)) = rows_[r][std::size_t(c)];
            }
        }
        return cells;
    }

private:
    int columns_;
    std::vector<std::vector<vb::Variant>> rows_;
};

} // namespace

const std::vector<const char*>& poreColumns() {
    static const std::vector<const char*> columns = {"STRNR", "PKTNR", "Y", "U", "DEUO", "DEUU"};
    return columns;
}

const std::vector<const char*>& elementColumns() {
    static const std::vector<const char*> columns = {"NRGL", "STRNR", "XZS", "YZS",
                                                     "ZSS",  "ZS",    "ZSBH"};
    return columns;
}

const std::vector<const char*>& stressColumns() {
    static const std::vector<const char*> columns = {"STRNR", "SIS", "TAF", "U",
                                                     "DEU",   "CM",  "NSI"};
    return columns;
}

drawing::CellArray poreCells(int largestSection, const std::function<int(int)>& largestPoint,
                             const PairValue& value) {
    GrowingCells rows(int(poreColumns().size()));
    // Both bounds are clamped at 0, so section 0 and each section's point 0 always get a row. For
    // example, largestSection 1, largestPoint(0) = 2 and largestPoint(1) = -1 give the rows (0,0),
    // (0,1), (0,2) and (1,0).
    for (int i = 0; i <= std::max(largestSection, 0); ++i) {
        for (int j = 0; j <= std::max(largestPoint(i), 0); ++j) {
            std::vector<vb::Variant>& row = rows.addRow();
            for (std::size_t c = 0; c < row.size(); ++c) {
                // The c-th cell takes the c-th name of poreColumns, so the six names line up with
                // the six columns of poreTable.
                row[c] = value(poreColumns()[c], i, j);
            }
        }
    }
    return rows.cells();
}

drawing::CellArray elementCells(int elements, const std::function<int(int)>& intersections,
                                const PairValue& value) {
    // The element and running numbers come first, then the seven stored columns: nine columns,
    // matching the nine of elementTable.
    GrowingCells rows(2 + int(elementColumns().size()));
    for (int i = 0; i < elements; ++i) {
        // An element with m of 0 or less adds no rows. If no element adds any, cells() still
        // returns one empty row.
        const int m = intersections(i);
        for (int j = 0; j < m; ++j) {
            std::vector<vb::Variant>& row = rows.addRow();
            // The element number is stored as a 16-bit value.
            row[0] = vb::Variant(std::int16_t(i));
            // The running numbers count an element's cuts through the whole run: 32 bits.
            row[1] = vb::Variant(std::int32_t(j));
            for (std::size_t c = 0; c < elementColumns().size(); ++c) {
                row[2 + c] = value(elementColumns()[c], i, j);
            }
        }
    }
    return rows.cells();
}

drawing::CellArray stressCells(int h, std::int16_t Z1, std::int16_t Z2, const StoredValue& value) {
    // A negative h is clamped, so slice 0 always gets a row.
    h = std::max(h, 0);
    drawing::CellArray cells(6, h + 1);
    for (int i = 0; i <= h; ++i) {
        cells(0, i) = value("STRNR", i);
        cells(1, i) = value("SIS", i);
        cells(2, i) = value("TAF", i);
        // Both pore-pressure cells depend only on the switches passed in, so they are the same
        // kind of cell in every row.
        cells(3, i) = Z1 > 0 ? value("U", i) : page5Dash;
        cells(4, i) = Z2 > 0 ? value("DEU", i) : page5Dash;
        // Unlike the two switch-driven cells, n depends on the row: it is shown only for slices
        // whose CM converts to the integer 2, and the other slices show the dash.
        cells(5, i) = vb::CInt(value("CM", i)) == 2 ? value("NSI", i) : page5Dash;
    }
    return cells;
}

TableDescription poreTable() {
    // The pressures in kN/m².
    TableDescription d = describeTable(
        "Porenw.drücke in den vert. Schnitten der kritischesten Gleitfl.",
        {tableColumn("Streifen", "Nr.", 15, 1, 1, "#0"),
         tableColumn("Punkt", "Nr.", 15, 1, 2, "#0"), tableColumn("y", "[m]", 15, 2, 2, "#0.00"),
         tableColumn("u", "[kN/m{h,1}2]", 15, 2, 1, "#0.00"),
         tableColumn("{g,1}Du{t,1}o", "[kN/m{h,1}2]", 15, 2, 1, "#0.00"),
         tableColumn("{g,1}Du{t,1}u", "[kN/m{h,1}2]", 15, 2, 0, "#0.00")});
    d.ERU = 2.5f;
    return d;
}

TableDescription elementTable() {
    TableDescription d = describeTable(
        "Zusätzliche Konstruktionselemente",
        {tableColumn("Konstr.el.", "Nr.", 15, 1, 1, "#0"),
         tableColumn("Punkt", "Nr.", 15, 1, 2, "#0"),
         tableColumn("Gleitfl.", "Nr.", 15, 1, 1, "#0"), tableColumn("Str.", "Nr.", 15, 1, 2, "#0"),
         tableColumn("x", "[m]", 15, 2, 1, "#0.00"), tableColumn("y", "[m]", 15, 2, 2, "#0.00"),
         tableColumn("Z'", "[kN/m]", 15, 2, 1, "#0.00"),
         tableColumn("Z", "[kN/m]", 15, 2, 1, "#0.00"),
         tableColumn("H", "[kN/m]", 15, 2, 0, "#0.00")});
    d.ERU = 1.5f;
    return d;
}

TableDescription stressTable() {
    TableDescription d =
        describeTable("Spannungen in der kritischesten Gleitfläche",
                      {tableColumn("Str.", "Nr.", 10, 1, 2, "#0"),
                       tableColumn("{g,1}s'", "[kN/m{h,1}2]", 15, 1, 1, "#0.00"),
                       tableColumn("{g,1}t{t,1}f", "[kN/m{h,1}2]", 15, 1, 2, "#0.00"),
                       tableColumn("u", "[kN/m{h,1}2]", 15, 1, 1, "#0.00"),
                       tableColumn("{g,1}Du", "[kN/m{h,1}2]", 15, 1, 2, "#0.00"),
                       tableColumn("n{gt,1}s", "[-]", 10, 1, 0, "#0")});
    d.ERU = 5.0f;
    return d;
}

} // namespace pages
