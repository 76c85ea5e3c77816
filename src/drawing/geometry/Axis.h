#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace geometry {

// The candidate lists of one axis. The window's bounds are snapped to `bounds` (ascending), its
// length to `lengths` (ascending); the index k of the chosen length picks the number of tick
// intervals, grid intervals (0 no grid) and labelled intervals (0 no labels) from the lists
// aligned with `lengths`. Entries may be any number: bounds and lengths are used as 32-bit
// floats, the counts as 16-bit integers (halves to even).
struct CandidateLists {
    std::vector<double> bounds;   // B
    std::vector<double> lengths;  // D
    std::vector<double> ticks;    // IT
    std::vector<double> grid;     // GI
    std::vector<double> labelled; // Z
};

// The result of the axis choice for one axis: the counts and, when made, the tick positions
// t(0..) and, on a logarithmic axis, the grid positions g(0..NG) (as logarithms).
struct AxisTicks {
    std::int16_t NIT = 0;
    std::int16_t GIT = 0;
    std::int16_t ZL = 0;
    std::vector<float> t;
    std::vector<float> g;
};

struct AxisRequest {
    int NR = 0;            // |NR| = 1: automatic bounds from the data alone; 1, 2: ranges only
    bool minFlag = false;  // the lower bound is automatic
    bool maxFlag = false;  // the upper bound is automatic
    int scaleType = 0;     // 0 linear, 1 logarithmic, other: automatic bounds only
    int firstDecade = -20; // logarithmic: the decades searched run from 10^firstDecade to 10^10
};

// Chooses the window [LO, HI] of one axis (world units, already shifted; logarithmic axes too
// take world values here) and its ticks:
//  - automatic bounds enclose the data (starting from the data alone for |NR| = 1, else from the
//    stored bound) and are snapped to the candidate bounds: the lower down, the upper up, not
//    beyond the first and last candidate;
//  - linear: the length is raised to the smallest candidate length that holds it (at least the
//    first, at most the last); unless NR is 1 or 2 the upper bound becomes lower bound + length;
//    the ticks divide the length into NIT equal steps (none are made when NIT is 0 or less);
//  - logarithmic: ticks at the window ends and at the decades (NIT = 1 in the first entry of the
//    list) or also at 2 to 9 times each decade (NIT = 10); grid positions as the ticks, or at the
//    decades when the grid count is 1 and the tick count 10.
// LO and HI change only when the whole choice succeeds. Raises run-time error 9 for an index
// beyond a list, 6 for an entry or a bound that is not a finite 32-bit number.
AxisTicks chooseAxis(const AxisRequest& request, std::span<const float> values, float& LO,
                     float& HI, const CandidateLists& lists);

// Where an axis line lies and how its ticks and labels face. `paper` is the paper coordinate of
// the line (y for the x axis, x for the y axis), `world` its world coordinate (shifted), `d` the
// direction of the tick marks in paper units (+1 down or right) and `a` the anchor code of the
// labels and caption.
struct AxisLine {
    float paper = 0.0f;
    float world = 0.0f;
    int d = 1;
    int a = 0;
};
// EAXEX 1 along the bottom edge, -1 along the top edge, 2 or more that many mm below the bottom
// edge, -2 or less that many mm above the top edge. PYMIN, PYMAX: paper y of YMIN and YMAX.
AxisLine xAxisLine(int EAXEX, int OY, float PYMIN, float PYMAX, float YMIN, float YMAX, float MY);
// EAXEY 1 along the left edge, -1 along the right edge, 2 or more that many mm left of it, -2 or
// less that many mm right of the right edge. PXMIN, PXMAX: paper x of XMIN and XMAX.
AxisLine yAxisLine(int EAXEY, int OX, float PXMIN, float PXMAX, float XMIN, float XMAX, float MX);

// The indices of the ticks that get a grid line (or a label) when every NIT / count ticks get
// one: 0, then the previous index plus NIT / count rounded to the nearest whole number (halves to
// even), as long as the index is a tick. Empty when the count is 0.
std::vector<int> everyNth(int NIT, int count);

} // namespace geometry
