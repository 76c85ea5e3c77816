#include "input/PolygonNumbering.h"

#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"

namespace input {

namespace {

constexpr int polygonColumn = 0;
constexpr int pointColumn = 1;
constexpr int xColumn = 2;

// The number at the start of a cell plus 1, as text.
QString nextNumber(const GridCells& cells, int row, int col) {
    return vb::CStr(vb::Val(cells.text(row, col)) + 1);
}

} // namespace

void renumberPolygons(GridCells& points, NewPolygonX newPolygonX, ui::StepRunner& run) {
    run.step([&] {
        if (points.rows() < 3) {
            points.setRows(3);
        }
    });
    // A polygon is a run of rows with the same number as they stand before the renumbering
    // (a row without a number continues the run above); the runs are numbered 0, 1, 2, ... and
    // their points from 0. Compared with the numbers already rewritten, the rows after a
    // deleted or renamed polygon would leave their polygon.
    QString runNumber;
    run.step([&] {
        runNumber = points.text(1, polygonColumn);
        points.setText(1, polygonColumn, QStringLiteral("0"));
        points.setText(1, pointColumn, QStringLiteral("0"));
    });
    const int rows = points.rows();
    for (int i = 2; i < rows && !run.left(); ++i) {
        run.step([&] {
            QString polygon = points.text(i, polygonColumn);
            if (!holdsNumber(polygon)) {
                polygon = runNumber;
            }
            if (polygon == runNumber || (i == 2 && !holdsNumber(runNumber))) {
                runNumber = polygon;
                points.setText(i, polygonColumn, points.text(i - 1, polygonColumn));
                points.setText(i, pointColumn, nextNumber(points, i - 1, pointColumn));
                return;
            }
            runNumber = polygon;
            points.setText(i, polygonColumn, nextNumber(points, i - 1, polygonColumn));
            points.setText(i, pointColumn, QStringLiteral("0"));
            if (!holdsNumber(points.text(i, xColumn))) {
                const int from = newPolygonX == NewPolygonX::FirstPoint ? 1 : i - 1;
                points.setText(i, xColumn, points.text(from, xColumn));
            }
        });
    }
}

int lastPolygonNumber(const GridCells& layerBoundaries) {
    return vb::CInt(
        vb::Val(layerBoundaries.textOrEmpty(layerBoundaries.rows() - 1, polygonColumn)));
}

QString layerNumberText(const QString& text) {
    return vb::CStr(vb::Val(text));
}

} // namespace input
