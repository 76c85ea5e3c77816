/*
 * Describes and fills the two slice tables of the critical slip surface. `SliceSwitches` (Z1 to Z5
 * and BVERF) decide two things: which stored columns are read (sliceColumns1/2) and which cells
 * show a value rather than "-". The cell arrays always have the fixed 20 and 18 columns of
 * sliceTable1 and sliceTable2, so a quantity that is switched off leaves a column of dashes
 * instead of dropping out. The reader is called with a column name and a slice index.
 */
#include "pages/Page4Tables.h"

#include "pages/PageRows.h"
#include "platform/vb/Conversions.h"

#include <cmath>

namespace pages {

namespace {

// One shared "-" value for every quantity that does not apply.
const vb::Variant dash("-");

// The stored value when the quantity applies, else "-".
vb::Variant when(bool applies, const vb::Variant& stored) {
    return applies ? stored : dash;
}

// A value the calculation stores only where it is not 0: "-" where the slice has none.
vb::Variant storedOrDash(const vb::Variant& stored) {
    // An empty Variant means the calculation stored nothing for that slice.
    return stored.isEmpty() ? dash : stored;
}

// A pressure on the base (kN/m²) as the force on it (kN/m): times the slice width, divided by
// the cosine of the base's inclination (degrees). No value counts as 0, no inclination as 0°.
vb::Variant forceOnBase(const vb::Variant& pressure, float b, const vb::Variant& TH) {
    const float perWidth = vb::CSng(pressure) * b;
    // 0.017453292 converts degrees to radians. Example: pressure 10, b 2 and TH 60° give 20 / 0.5
    // = 40 kN/m.
    const double force = double(perWidth) / std::cos(double(vb::CSng(TH)) * double(0.017453292f));
    // A non-finite result leaves the cell empty rather than holding inf or NaN.
    return std::isfinite(force) ? vb::Variant(force) : vb::Variant();
}

} // namespace

// This read list is in a different order from the cell columns; US, for example, is read after the
// loads but shown last. WV and WH are read for any non-zero Z1, negatives included, while US needs
// a positive Z1 or Z2.
QStringList sliceColumns1(const SliceSwitches& z) {
    QStringList columns =
        columnNames({"STRNR", "SCHNR", "CM", "X", "Y", "TH", "XR", "YO", "YU", "PHI", "C", "G"});
    if (z.Z2 > 0) {
        columns << columnNames({"BQ"});
    }
    if (z.Z1 != 0) {
        columns << columnNames({"WV", "WH"});
    }
    if (z.Z1 > 0 || z.Z2 > 0) {
        columns << columnNames({"US"});
    }
    if (z.Z3 > 0) {
        columns << columnNames({"PV", "PH"});
    }
    if (z.Z4 > 0) {
        columns << columnNames({"PVA", "PHA"});
    }
    if (z.Z5 > 0) {
        columns << columnNames({"BV", "BH"});
    }
    return columns;
}

QStringList sliceColumns2(const SliceSwitches& z) {
    QStringList columns = columnNames({"STRNR", "NS", "T", "TF", "MY"});
    if (z.Z1 > 0 || z.Z2 > 0) {
        // TH is read because forceOnBase converts U and DEU with it, not to show it.
        columns << columnNames({"TH"});
    }
    if (z.Z1 > 0) {
        columns << columnNames({"U"});
    }
    if (z.Z2 > 0) {
        columns << columnNames({"DEU"});
    }
    if (z.Z4 > 0) {
        columns << columnNames({"SNZSS", "STZSS", "SNZS", "STZS"});
    }
    if (z.interslice()) {
        columns << columnNames({"EH", "EV", "DE"});
    }
    if (z.BVERF > 4) {
        columns << columnNames({"CH", "KA"});
        if (z.Z4 > 0) {
            columns << columnNames({"MYB", "MYZS"});
        }
    }
    return columns;
}

drawing::CellArray sliceCells1(int h, const SliceSwitches& z, const StoredValue& value) {
    // h is the last slice index, so the array has slices 0 to h.
    drawing::CellArray cells(20, h + 1);
    for (int s = 0; s <= h; ++s) {
        const auto v = [&](const char* column) { return value(column, s); };
        cells(0, s) = v("STRNR");
        cells(1, s) = v("SCHNR");
        // Only CM 1 counts as Coulomb; every other value shows "M". Cohesion is shown only for
        // Coulomb slices.
        const bool coulomb = vb::CInt(v("CM")) == 1;
        cells(2, s) = vb::Variant(coulomb ? "C" : "M");
        int c = 3;
        // Columns 3 to 9 copy the stored values unchanged.
        for (const char* column : {"X", "Y", "TH", "XR", "YO", "YU", "PHI"}) {
            cells(c++, s) = v(column);
        }
        cells(10, s) = when(coulomb, v("C"));
        cells(11, s) = when(z.Z2 > 0, v("BQ"));
        cells(12, s) = v("G");
        cells(13, s) = when(z.Z1 != 0, v("WV"));
        cells(14, s) = when(z.Z1 != 0, v("WH"));
        // US sits in the last column, 19, to match the last column of sliceTable1.
        cells(19, s) = when(z.Z1 > 0 || z.Z2 > 0, v("US"));
        // The loads, the construction elements' forces acting as loads, or both together (an
        // element force the slice has none of counts 0 in the sum).
        const std::pair<const char*, const char*> loads[] = {{"PV", "PVA"}, {"PH", "PHA"}};
        // i 0 fills the vertical column 15 and i 1 the horizontal column 16. Example with Z3 and
        // Z4 both on: PV 12.5 with no PVA shows 12.5. With Z4 alone, a missing PVA shows "-".
        for (int i = 0; i < 2; ++i) {
            const auto [load, element] = loads[i];
            vb::Variant& cell = cells(15 + i, s);
            if (z.Z3 > 0 && z.Z4 > 0) {
                cell = vb::Variant(vb::CSng(v(load)) + vb::CSng(v(element)));
            } else if (z.Z3 > 0) {
                cell = v(load);
            } else if (z.Z4 > 0) {
                cell = storedOrDash(v(element));
            } else {
                cell = dash;
            }
        }
        cells(17, s) = when(z.Z5 > 0, v("BV"));
        cells(18, s) = when(z.Z5 > 0, v("BH"));
    }
    return cells;
}

drawing::CellArray sliceCells2(int h, const SliceSwitches& z, float b,
                               const BoundaryForces& boundary, const StoredValue& value) {
    // With a boundary row, row 0 holds only the boundary's EH, EV and DE in columns 10 to 12. Its
    // other cells stay empty, and slice s moves to row s + 1.
    const int offset = z.boundaryRow() ? 1 : 0;
    drawing::CellArray cells(18, h + 1 + offset);
    if (offset == 1) {
        cells(10, 0) = boundary.EH;
        cells(11, 0) = boundary.EV;
        cells(12, 0) = boundary.DE;
    }
    for (int s = 0; s <= h; ++s) {
        const int r = s + offset;
        const auto v = [&](const char* column) { return value(column, s); };
        cells(0, r) = v("STRNR");
        cells(1, r) = v("NS");
        // U and ΔU show forces worked out from the stored pressures, not the stored values
        // themselves.
        cells(2, r) = z.Z1 > 0 ? forceOnBase(v("U"), b, v("TH")) : dash;
        cells(3, r) = z.Z2 > 0 ? forceOnBase(v("DEU"), b, v("TH")) : dash;
        cells(4, r) = v("T");
        cells(5, r) = v("TF");
        int c = 6;
        // Columns 6 to 9 show the construction elements' forces. A slice without a stored value
        // shows "-".
        for (const char* column : {"SNZSS", "STZSS", "SNZS", "STZS"}) {
            cells(c++, r) = z.Z4 > 0 ? storedOrDash(v(column)) : dash;
        }
        cells(10, r) = when(z.interslice(), v("EH"));
        cells(11, r) = when(z.interslice(), v("EV"));
        cells(12, r) = when(z.interslice(), v("DE"));
        // CH and KA apply only for BVERF above 4.
        cells(13, r) = when(z.BVERF > 4, v("CH"));
        cells(14, r) = when(z.BVERF > 4, v("KA"));
        cells(15, r) = v("MY");
        // MYB and MYZS need both BVERF above 4 and Z4.
        const bool elements = z.BVERF > 4 && z.Z4 > 0;
        cells(16, r) = elements ? storedOrDash(v("MYB")) : dash;
        cells(17, r) = elements ? storedOrDash(v("MYZS")) : dash;
    }
    return cells;
}

// Twenty columns in the cell order of sliceCells1, with a 7-point body font.
TableDescription sliceTable1() {
    TableDescription d = describeTable("Streifengrößen der kritischesten Gleitfläche (1)",
                                       {tableColumn("Str.", "Nr.", 8, 1, 2, ""),
                                        tableColumn("Sch.", "Nr.", 9, 1, 1, ""),
                                        tableColumn(" Bruchbed.", "C/M", 13.5, 1, 2, ""),
                                        tableColumn("x", "[m]", 12, 2, 1, "#0.00"),
                                        tableColumn("y", "[m]", 12, 2, 1, "#0.00"),
                                        tableColumn("{g,1}J", "[°]", 12, 2, 2, "#0.00"),
                                        tableColumn("x{t,2}rR", "[m]", 12, 2, 1, "#0.00"),
                                        tableColumn("y{t,3}rRo", "[m]", 12, 2, 1, "#0.00"),
                                        tableColumn("y{t,3}rRu", "[m]", 12, 2, 2, "#0.00"),
                                        tableColumn("{g,1}j, {g,1}f", "[°]", 10, 2, 1, "#0.00"),
                                        tableColumn("c", "[kN/m²]", 11, 1, 2, "#0.00"),
                                        tableColumn("{q,1}B", "[-]", 10, 1, 2, "#0.00"),
                                        tableColumn("G", "[kN/m]", 12.5, 2, 1, "#0.00"),
                                        tableColumn("W{t,1}v", "[kN/m]", 12.5, 1, 1, "#0.00"),
                                        tableColumn("W{t,1}h", "[kN/m]", 12.5, 1, 1, "#0.00"),
                                        tableColumn("P{t,1}v", "[kN/m]", 12.5, 1, 1, "#0.00"),
                                        tableColumn("P{t,1}h", "[kN/m]", 12.5, 1, 1, "#0.00"),
                                        tableColumn("B{t,1}v", "[kN/m]", 10, 1, 1, "#0.00"),
                                        tableColumn("B{t,1}h", "[kN/m]", 10, 1, 1, "#0.00"),
                                        tableColumn("U{t,1}S", "[kN/m]", 12.5, 1, 0, "#0.00")});
    d.bodyFont = 7;
    return d;
}

// Eighteen columns in the cell order of sliceCells2, U and ΔU as forces on the base.
TableDescription sliceTable2() {
    TableDescription d = describeTable("Streifengrößen der kritischesten Gleitfläche (2)",
                                       {tableColumn("Str.", "Nr.", 8, 1, 2, "#0"),
                                        tableColumn("N'", "[kN/m]", 12.5, 1, 1, "#0.00"),
                                        tableColumn("U", "[kN/m]", 12.5, 1, 1, "#0.00"),
                                        tableColumn("{g,1}DU", "[kN/m]", 12.5, 1, 2, "#0.00"),
                                        tableColumn("T", "[kN/m]", 12.5, 1, 1, "#0.00"),
                                        tableColumn("T{t,1}f", "[kN/m]", 12.5, 1, 2, "#0.00"),
                                        tableColumn("N'{t,1}Z", "[kN/m]", 12.5, 1, 1, "#0.00"),
                                        tableColumn("T'{t,1}Z", "[kN/m]", 12.5, 1, 1, "#0.00"),
                                        tableColumn("N{t,1}Z", "[kN/m]", 12.5, 1, 1, "#0.00"),
                                        tableColumn("T{t,1}Z", "[kN/m]", 12.5, 1, 2, "#0.00"),
                                        tableColumn("E{t,1}h", "[kN/m]", 12.5, 1, 1, "#0.00"),
                                        tableColumn("E{t,1}v", "[kN/m]", 12.5, 1, 1, "#0.00"),
                                        tableColumn("{g,1}d", "[°]", 12.5, 1, 2, "#0.00"),
                                        tableColumn("{g,1}c", "[°]", 12.5, 1, 1, "#0.00"),
                                        tableColumn("{g,1}k", "[°]", 12.5, 1, 2, "#0.00"),
                                        tableColumn("{g,1}m", "[-]", 12.5, 1, 1, "#0.000"),
                                        tableColumn("{g,1}m{t,1}B", "[-]", 12.5, 1, 1, "#0.000"),
                                        tableColumn("{g,1}m{t,1}Z", "[-]", 12.5, 1, 0, "#0.000")});
    d.bodyFont = 7;
    return d;
}

} // namespace pages
