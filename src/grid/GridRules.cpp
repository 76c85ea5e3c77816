/*
 * Holds the grid editor's pure rules, which take no action themselves. They cover what inserting
 * or removing a row does, how filter answers become numbers, which positions in twips hit the fill
 * corner or a column's tool tip, and how the header picture is sized and where its headings go.
 * Each function only reads the GridModel or its arguments and returns a value for the caller to
 * act on.
 */
#include "grid/GridRules.h"

#include "platform/controls/GridModel.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Units.h"
#include "platform/vb/Variant.h"

namespace grid {

namespace {

// The header picture keeps clear of the grid's border, and of the vertical scroll bar
// (5.5 mm) when one is shown.
constexpr double borderRoom = units::twipsPerMm;
// 5.5 mm in twips, kept clear for the vertical scroll bar.
constexpr double scrollBarRoom = 5.5 * units::twipsPerMm;

} // namespace

std::optional<std::int16_t> filterNumber(const QString& answer) {
    const vb::Variant text(answer);
    if (!vb::IsNumeric(text)) {
        return std::nullopt;
    }
    // Int rounds toward negative infinity ("-2.5" gives −3), and CInt then raises beyond 16 bits.
    return vb::CInt(vb::Int(vb::CDbl(text)));
}

std::int16_t filterStep(int range, int count) {
    // Raised before the division, so a count of 0 never divides.
    if (count == 0) {
        vb::raise(vb::DivisionByZero);
    }
    // CInt rounds halves to even: a range of 10 and a count of 4 give 2.5, which becomes 2.
    return vb::CInt(double(range) / count);
}

RowChange onInsert(bool enabled) {
    return enabled ? RowChange::InsertRow : RowChange::SwitchOn;
}

RowChange onRemove(int rows, int fixedRows) {
    // rows includes the fixed rows. With one fixed row: 3 rows remove a row, 2 rows empty the grid
    // and switch it off, and 1 row does nothing.
    if (rows > fixedRows + 1) {
        return RowChange::RemoveRow;
    }
    return rows == fixedRows + 1 ? RowChange::EmptyAndSwitchOff : RowChange::Nothing;
}

bool inFillCorner(double cellLeft, double cellWidth, double x) {
    // Both bounds are strict. For a cell at 1000 with width 1000, only x between 1850 and 2000
    // (both excluded) counts.
    return cellLeft + 0.85 * cellWidth < x && x < cellLeft + cellWidth;
}

std::optional<int> toolTipColumn(const controls::GridModel& cells, double x) {
    double sum = 0.0;
    for (int c = 0; c < cells.cols(); ++c) {
        if (!cells.colIsVisible(c)) {
            continue;
        }
        sum += cells.colWidth(c);
        // Hidden columns add no width. An x beyond the sum of all visible widths gives no column.
        if (sum > x) {
            return c;
        }
    }
    return std::nullopt;
}

HeaderLayout headerLayout(const controls::GridModel& cells, double gridWidth) {
    HeaderLayout layout;
    for (int c = 0; c < cells.cols(); ++c) {
        if (!cells.colIsVisible(c)) {
            continue;
        }
        layout.width += cells.colWidth(c);
        // Once the visible widths pass the grid's width, the picture is clipped and the sum stops.
        if (layout.width > gridWidth) {
            // Every data row in view: no vertical scroll bar. A grid without data rows has none.
            const bool allRowsInView =
                cells.rows() <= cells.fixedRows() ||
                (cells.rowIsVisible(cells.rows() - 1) && cells.rowIsVisible(cells.fixedRows()));
            layout.width = gridWidth - (allRowsInView ? borderRoom : scrollBarRoom);
            break;
        }
    }
    // Gives 0 when the grid has no rows at all.
    layout.height = cells.rows() > 0 ? cells.rowHeight(0) : 0.0;

    // Starts at 1 mm. With widths 1000 and 1200 the centres fall at 556.7 and 1656.7.
    double x = units::twipsPerMm;
    for (int c = 0; c < cells.cols(); ++c) {
        if (!cells.colIsVisible(c)) {
            continue;
        }
        const double width = cells.colWidth(c);
        layout.headings.push_back({c, x + width / 2});
        x += width;
        // The column that crosses the grid's width still gets its heading; only the ones after it
        // are left out.
        if (x > gridWidth) {
            break;
        }
    }
    return layout;
}

} // namespace grid
