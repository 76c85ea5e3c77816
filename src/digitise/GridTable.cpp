/*
 * Builds, on first call, one fixed table of the seven grids of the digitising window and returns
 * the same reference from then on. Each entry names the grid's database table, the key columns it
 * is read and ordered by, and the settings of each shown column. The helpers number, x and y fill
 * the settings that many columns share, so each entry lists only its own headings, tooltips,
 * formats and limits.
 */
#include "digitise/GridTable.h"

namespace digitise {

namespace {

// The bound of every coordinate column: x may run from −1e6 to 1e6, y and the radii only up to
// 1e6.
constexpr double big = 1e6;

// Number columns: "#0", centred; coordinates right-aligned, y never below 0.
GridColumn number(const char* column, const char* h1, const char* toolTip, int type, double max) {
    // Heading 2 is always "Nr.", format "#0", centred, from 0 up to `max`, 12.5 mm wide; `type` is
    // 1 for the grids keyed by this one column (E6, E9, E8_1) and 0 where a second key follows.
    return {column, h1, "Nr.", toolTip, type, "#0", 1, 0, max, 12.5};
}
// Coordinates go right-aligned, 15 mm wide, in [m]; only the format differs between grids (2
// decimals for E4 and the loads, 3 elsewhere).
GridColumn x(const char* column, const char* h1, const char* toolTip, const char* format) {
    return {column, h1, "[m]", toolTip, 0, format, 2, -big, big, 15};
}
GridColumn y(const char* column, const char* h1, const char* toolTip, const char* format) {
    return {column, h1, "[m]", toolTip, 0, format, 2, 0, big, 15};
}

} // namespace

const std::array<GridDefinition, gridCount>& gridDefinitions() {
    // A function-local static is built once, on the first call, even with several threads, so the
    // returned reference stays valid for the whole run. The E5 entry passes `false` for `types`,
    // and the radius columns of E12 start at 0.001, so a radius stays above 0.
    static const std::array<GridDefinition, gridCount> grids{{
        {"E4",
         {"POLYNR", "PKTNR"},
         {number("POLYNR", "Poly.", "Nummer des Schichtgrenzenpolygons", 0, 40),
          number("PKTNR", "Pkt.", "Nummer des Polygonpunktes", 0, 10),
          x("X1", "x", "X- Wert", "#0.00"), y("Y1", "y", "Y- Wert", "#0.00")}},
        {"E5",
         {"POLYNR", "PKTNR"},
         {number("POLYNR", "Poly.", "1 oder 2", 0, 40),
          number("PKTNR", "Pkt.", "Punktnummer", 0, 40), x("X2", "x", "X- Koordinate", "#0.000"),
          y("Y2", "y", "Y- Koordinate", "#0.000")},
         false},
        {"E6",
         {"KPKTNR"},
         {number("KPKTNR", "Pkt.", "Knotenpunktsnummer", 1, 40),
          x("XU", "x", "X- Koordinate", "#0.000"), y("YU", "y", "Y- Koordinate", "#0.000")}},
        {"E9",
         {"NR"},
         {number("NR", "lfd.", "Schnittkraftnummer", 1, 40),
          x("X4", "x{t,1}A", "X-Ko. Anfangspunkt", "#0.000"),
          y("Y4", "y{t,1}A", "Y-Ko. Anfangspunkt", "#0.000"),
          x("X9", "x{t,1}E", "X-Ko. Endpunkt", "#0.000"),
          y("Y9", "y{t,1}E", "Y-Ko. Endpunkt", "#0.000")}},
        {"E8_1",
         {"LASTNR"},
         {number("LASTNR", "Last", "Lastnummer", 1, 40),
          x("X3", "x{t,1}A",
            "X-Ko. Anfangspunkt - Alle Koordinaten sind für V und H jeweils gleich", "#0.00"),
          y("Y3", "y{t,1}A", "Y-Ko. Anfangspunkt", "#0.00"),
          x("X5", "x{t,1}E", "X-Ko. Endpunkt", "#0.00"),
          y("Y5", "y{t,1}E", "Y-Ko. Endpunkt", "#0.00")}},
        {"E12",
         {"MPKTNR"},
         {{"MPKTNR", "MPkt.", "Nr.", "Nummer der zylindrischen Gleitfläche", 1, "#0", 1, 0, 40,
           12.5},
          x("XM", "x{t,1}M", "X- Koordinate des Mittelpunkts", "#0.000"),
          y("YM", "y{t,1}M", "Y- Koordinate des Mittelpunkts", "#0.000"),
          {"RK", "r{t,3}min", "[m]", "Kleinster Radius", 0, "#0.00#", 2, 0.001, big, 15},
          {"RG", "r{t,3}max", "[m]", "Größter Radius", 0, "#0.00#", 2, 0.001, big, 15}}},
        {"E13_1",
         {"GFNR", "PKTNR"},
         {{"GFNR", "Gl.fl.", "Nr.", "Nummer der prismatischen Gleitfläche", 0, "#0", 1, 0, 40,
           12.5},
          number("PKTNR", "Pkt.", "Punktnummer", 0, 10),
          x("XPG", "x", "X-Wert", "#0.000"),
          y("YPG", "y", "Y-Wert", "#0.000")}},
    }};
    return grids;
}

} // namespace digitise
