// Candidate lists for the axis choice as the program's pictures pass them.
#pragma once

#include "drawing/geometry/Axis.h"

#include <vector>

// from, from + step, ... up to `to` (within half a step).
inline std::vector<double> range(double from, double to, double step) {
    std::vector<double> values;
    for (double v = from; v <= to + step / 2; v += step) {
        values.push_back(v);
    }
    return values;
}

// The lists the cross-section uses: bounds every 5 m, lengths 5 to 500 m, five tick intervals.
inline geometry::CandidateLists crossSectionLists() {
    return {range(-1000, 1000, 5), range(5, 500, 5), std::vector<double>(100, 5),
            std::vector<double>(100, 5), std::vector<double>(100, 5)};
}
