#include "engine/SegmentLines.h"

#include "engine/Numeric.h"
#include "engine/Trap.h"

#include <cmath>

namespace engine {

void fillPolygonSegments(Polylines& polygons, int lastPolygon, Trap& trap) {
    for (int p = 0; p <= lastPolygon && p <= polygons.lastLine(); ++p) {
        for (int r = 1; r <= polygons.highestPoint(p); ++r) {
            const double x0 = polygons.X(p, r - 1), y0 = polygons.Y(p, r - 1);
            const double x1 = polygons.X(p, r), y1 = polygons.Y(p, r);
            trap.step([&] { polygons.slope(p, r) = single(divide(y0 - y1, x0 - x1)); });
            trap.step(
                [&] { polygons.intercept(p, r) = single(y1 - double(polygons.slope(p, r)) * x1); });
        }
    }
}

void fillHeightLineSegments(Polylines& heightLines) {
    for (int k = 0; k <= heightLines.lastLine(); ++k) {
        for (int r = 1; r <= heightLines.highestPoint(k); ++r) {
            const double x0 = heightLines.X(k, r - 1), y0 = heightLines.Y(k, r - 1);
            const double x1 = heightLines.X(k, r), y1 = heightLines.Y(k, r);
            if (x0 == x1) {
                continue;
            }
            const float slope = single((y0 - y1) / (x0 - x1));
            heightLines.slope(k, r) = slope;
            heightLines.intercept(k, r) = single(y1 - double(slope) * x1);
        }
    }
}

void fillLoadIntensity(const Load& load, int l, int t, float P1, float P2, LoadLines& lines) {
    const double width = double(load.X3) - double(load.X5);
    const float slope = single((double(P1) - double(P2)) / width);
    lines.intensitySlope(l, t) = slope;
    lines.intensityIntercept(l, t) = single(double(P1) - double(slope) * double(load.X3));
}

void fillLoadLines(const Table<Load>& loads, int highestLoad, LoadLines& lines, Trap& trap) {
    for (int l = 0; l <= highestLoad; ++l) {
        const Load& load = loads(l);
        if (load.X3 == load.X5) {
            continue;
        }
        const double width = double(load.X3) - double(load.X5);
        trap.step([&] { lines.slope(l) = single((double(load.Y3) - double(load.Y5)) / width); });
        trap.step([&] {
            lines.intercept(l) = single(double(load.Y3) - double(lines.slope(l)) * load.X3);
        });
        for (int t = 0; t < 4; ++t) {
            trap.step([&] {
                fillLoadIntensity(load, l, t, load.P1[std::size_t(t)], load.P2[std::size_t(t)],
                                  lines);
            });
        }
    }
}

void fillElementLines(const Table<Element>& elements, int highestElement, ElementLines& lines,
                      Trap& trap) {
    for (int e = 0; e <= highestElement; ++e) {
        const Element& element = elements(e);
        const double x4 = element.X4, y4 = element.Y4;
        trap.step([&] {
            lines.slope(e) = single(divide(y4 - double(element.Y9), x4 - double(element.X9)));
        });
        trap.step([&] { lines.intercept(e) = single(y4 - double(lines.slope(e)) * x4); });
        trap.step([&] { lines.angle(e) = single(std::atan(double(lines.slope(e)))); });
    }
}

} // namespace engine
