/*
 * Builds the critical-slip-surface tables as cell arrays and matching column descriptions.
 * geometryCells and safetyCells ask the SurfaceValue source for each listed column name in rows 0
 * to h. geometryTable and safetyTable give each column's heading, unit, width, alignment, rule and
 * format. A cell column and the description entry at the same index describe the same column, so
 * the name lists and the descriptions must keep the same order and count.
 */
#include "pages/CriticalSurfaces.h"

namespace pages {

namespace {

// Converts the UTF-8 literals and fills TableColumn in its member order, so headings with umlauts
// or markup such as "{t,1}" keep their characters.
TableColumn column(const char* heading, const char* unit, double width, int alignment, int rule,
                   const char* format) {
    return {QString::fromUtf8(heading), QString::fromUtf8(unit), width, alignment, rule,
            QString::fromUtf8(format)};
}

TableDescription table(const char* title, std::vector<TableColumn> columns) {
    TableDescription d;
    d.title = QString::fromUtf8(title);
    d.columns = std::move(columns);
    return d;
}

} // namespace

// The lists are function-local statics, built on first call, and the returned reference stays
// valid afterwards. The circle list holds 12 names and the polygon list 11, one per column of the
// matching geometryTable.
const std::vector<const char*>& geometryColumns(bool circles) {
    static const std::vector<const char*> circle = {"NRG", "NRGL", "XM", "YM", "R",   "XA",
                                                    "YA",  "XE",   "YE", "B",  "NST", "NI"};
    static const std::vector<const char*> polygon = {"NRG", "NRGL", "DEX", "DEY", "XA", "YA",
                                                     "XE",  "YE",   "B",   "NST", "NI"};
    return circles ? circle : polygon;
}

const std::vector<const char*>& safetyColumns() {
    static const std::vector<const char*> columns = {"NRG", "NRGL", "ST", "STF", "Z", "ETA", "M"};
    return columns;
}

drawing::CellArray geometryCells(bool circles, int h, const SurfaceValue& value) {
    const std::vector<const char*>& columns = geometryColumns(circles);
    // Rows run from 0 to h inclusive, so h = 3 gives 4 rows; h = -1 gives no rows and the loops do
    // nothing.
    drawing::CellArray cells(int(columns.size()), h + 1);
    for (int r = 0; r <= h; ++r) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            cells(int(c), r) = value(columns[c], r);
        }
    }
    return cells;
}

drawing::CellArray safetyCells(int h, std::int16_t critical, const SurfaceValue& value) {
    const std::vector<const char*>& columns = safetyColumns();
    // One column more than the seven names holds the critical-row mark, eight in all, as in
    // safetyTable.
    drawing::CellArray cells(int(columns.size()) + 1, h + 1);
    for (int r = 0; r <= h; ++r) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            cells(int(c), r) = value(columns[c], r);
        }
        // A critical number outside 0..h marks no row. Every other mark cell keeps the array's
        // initial value.
        if (r == critical) {
            cells(int(columns.size()), r) = vb::Variant("x");
        }
    }
    return cells;
}

TableDescription geometryTable(bool circles) {
    if (circles) {
        return table(
            "Kritische Kreise (1)",
            {column("M.pkt.", "Nr.", 12.5, 1, 2, "#0"), column("Gleitfl.", "Nr.", 12.5, 1, 2, "#0"),
             column("x{t,1}M", "[m]", 12.5, 2, 1, "#0.00"),
             column("y{t,1}M", "[m]", 12.5, 2, 1, "#0.00"), column("r", "[m]", 12.5, 2, 1, "#0.00"),
             column("x{t,1}A", "[m]", 12.5, 2, 1, "#0.00"),
             column("y{t,1}A", "[m]", 12.5, 2, 1, "#0.00"),
             column("x{t,1}E", "[m]", 12.5, 2, 1, "#0.00"),
             column("y{t,1}E", "[m]", 12.5, 2, 2, "#0.00"), column("b", "[m]", 12.5, 2, 1, "#0.00"),
             column("Str.", "anzahl", 12.5, 1, 2, "#0"), column("n", "", 10, 1, 0, "#0")});
    }
    // The polygon variant's last column "n" is wider than the circle variant's (12.5 against 10)
    // and shows three decimals.
    return table(
        "Kritische Polygone (1)",
        {column("Polygon", "Nr.", 12.5, 1, 1, "#0"), column("Gleitfl.", "Nr.", 12.5, 1, 2, "#0"),
         column("{g,1}D x", "[m]", 12.5, 2, 1, "#0.00"),
         column("{g,1}D y", "[m]", 12.5, 2, 1, "#0.00"),
         column("x{t,1}A", "[m]", 12.5, 2, 1, "#0.00"),
         column("y{t,1}A", "[m]", 12.5, 2, 1, "#0.00"),
         column("x{t,1}E", "[m]", 12.5, 2, 1, "#0.00"),
         column("y{t,1}E", "[m]", 12.5, 2, 2, "#0.00"), column("b", "[m]", 12.5, 2, 1, "#0.00"),
         column("Str.", "anzahl", 12.5, 1, 2, "#0"), column("n", "", 12.5, 1, 0, "#0.000")});
}

// Only the number column's heading differs between variants; its empty format leaves the number as
// stored.
TableDescription safetyTable(bool circles) {
    return table(
        circles ? "Kritische Kreise (2)" : "Kritische Polygone (2)",
        {column(circles ? "M.Pkt." : "Polygon", "Nr.", 12.5, 1, 2, ""),
         column("Gleitfl.", "Nr.", 12.5, 1, 2, "#0"), column("S", "[kN/m]", 17, 2, 1, "#0.00"),
         column("R", "[kN/m]", 17, 2, 1, "#0.00"), column("Z=R-S", "[kN/m]", 17, 2, 2, "#0.00"),
         column("{g,1}g{t,1}R   ", "[1]", 17, 2, 1, "#0.000"),
         column("M", "[1]", 17, 2, 2, "#0.000"), column("Krit.ste", "Gleitfl.", 17, 1, 0, "#0")});
}

} // namespace pages
