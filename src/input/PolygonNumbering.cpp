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
    run.step([&] {
        points.setText(1, polygonColumn, QStringLiteral("0"));
        points.setText(1, pointColumn, QStringLiteral("0"));
        points.setText(2, polygonColumn, QStringLiteral("0"));
        points.setText(2, pointColumn, QStringLiteral("1"));
    });
    const int rows = points.rows();
    for (int i = 3; i < rows && !run.left(); ++i) {
        run.step([&] {
            QString polygon = points.text(i, polygonColumn);
            if (!holdsNumber(polygon)) {
                polygon = points.text(i - 1, polygonColumn);
                points.setText(i, polygonColumn, polygon);
            }
            if (polygon == points.text(i - 1, polygonColumn)) {
                points.setText(i, pointColumn, nextNumber(points, i - 1, pointColumn));
                return;
            }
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
