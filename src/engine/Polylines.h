#pragma once

// The polylines of a run, the lines of its loads and construction elements, and the triangle
// net of hydraulic heads, as the numeric routines read them. Segment r of a polyline joins its
// points r - 1 and r and carries the line y = slope * x + intercept through them (filled once per
// run, see SegmentLines.h).

#include "engine/Table.h"

#include <cstdint>
#include <vector>

namespace engine {

// Polylines numbered from 0 with points numbered from 0: the layer polygons (0 the ground
// surface, layer q between polygons q and q + 1) or the two hydraulic height lines. Every
// table is sized to the largest point number of all polylines; the entries beyond a polyline's
// own highest point stay 0.
struct Polylines {
    Table<std::int16_t> highestPoint; // highest PKTNR per polyline (0 for none)
    Table2<float> X;                  // polyline x point
    Table2<float> Y;
    Table2<float> slope;     // polyline x segment 1 ... largest point number
    Table2<float> intercept; // polyline x segment

    // Polylines 0 ... lastLine, points 0 ... largestPoint; everything 0.
    void size(int lastLine, int largestPoint) {
        highestPoint.resize(0, lastLine);
        X.resize(0, lastLine, 0, largestPoint);
        Y.resize(0, lastLine, 0, largestPoint);
        slope.resize(0, lastLine, 1, largestPoint);
        intercept.resize(0, lastLine, 1, largestPoint);
    }
    int lastLine() const { return highestPoint.last(); }
};

// One polygon with its segment lines, points 0 ... last: the displaced prism in hand.
struct PrismPolygon {
    Table<float> X;
    Table<float> Y;
    Table<float> slope;     // segments 1 ... last
    Table<float> intercept; // segments 1 ... last
    int last = -1;          // highest point in use (AN - 1)
};

// The lines of the distributed loads: the line from (X3, Y3) to (X5, Y5) of each load and, per
// load type 0 ... 3, the intensity along the load as a linear function of x (P1 at X3, P2 at
// X5). A load with X3 = X5 keeps 0 throughout.
struct LoadLines {
    Table<float> slope;               // load
    Table<float> intercept;           // load
    Table2<float> intensitySlope;     // load x type
    Table2<float> intensityIntercept; // load x type

    void size(int highestLoad) {
        slope.resize(0, highestLoad);
        intercept.resize(0, highestLoad);
        intensitySlope.resize(0, highestLoad, 0, 3);
        intensityIntercept.resize(0, highestLoad, 0, 3);
    }
};

// The lines of the construction elements from (X4, Y4) to (X9, Y9), with their angle
// atan(slope) in radians.
struct ElementLines {
    Table<float> slope;
    Table<float> intercept;
    Table<float> angle;

    void size(int highestElement) {
        slope.resize(0, highestElement);
        intercept.resize(0, highestElement);
        angle.resize(0, highestElement);
    }
};

// The triangle net of hydraulic heads: nodes with abscissa XU, ordinate YU and hydraulic head
// HU, and per triangle the node numbers NREL of its corners 0, 1, 2.
struct TriangleNet {
    Table<float> XU;
    Table<float> YU;
    Table<float> HU;
    Table2<std::int16_t> NREL; // element x corner 0 ... 2
    int highestElement = -1;   // highest ELNR

    // The elements by strips of equal width in x (indexNet, Water.h), so that the vertical at
    // an abscissa meets only the elements of its strip: strip s holds elements[first[s] ...
    // first[s + 1] - 1], in ascending order. Empty where the net was not indexed.
    struct Strips {
        double x0 = 0, width = 1;
        std::vector<int> first;
        std::vector<int> elements;
    } strips;
};

} // namespace engine
