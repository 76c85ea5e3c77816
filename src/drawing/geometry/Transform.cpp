#include "drawing/geometry/Transform.h"

#include "drawing/geometry/Numbers.h"
#include "platform/vb/Error.h"

#include <cmath>

namespace geometry {

bool Transform::valid() const {
    return MX != 0.0f && MY != 0.0f && std::isfinite(MX) && std::isfinite(MY);
}

float paperX(const Transform& t, float X) {
    if (t.MX == 0.0f) {
        vb::raise(vb::DivisionByZero);
    }
    const double x = static_cast<double>(X) - t.EXMOD;
    const double offset = t.OX == 1 ? (x - t.XMIN) / t.MX : (t.XMAX - x) / t.MX;
    return single(static_cast<double>(t.EXDL) + t.sx + t.RL + offset);
}

float paperY(const Transform& t, float Y) {
    if (t.MY == 0.0f) {
        vb::raise(vb::DivisionByZero);
    }
    const double y = static_cast<double>(Y) - t.EYMOD;
    const double offset = t.OY == 1 ? (t.YMAX - y) / t.MY : (y - t.YMIN) / t.MY;
    return single(static_cast<double>(t.EYDO) + t.sy + t.RO + offset);
}

float worldX(const Transform& t, float XP, int SKTX) {
    float X =
        t.OX == 1
            ? single(static_cast<double>(t.MX) * (static_cast<double>(XP) - t.EXDL - t.sx - t.RL) +
                     t.XMIN)
            : single((static_cast<double>(t.EXDL) + t.sx + t.RL - XP) * t.MX + t.XMAX);
    if (SKTX == 1) {
        X = single(std::pow(10.0, static_cast<double>(X)));
    }
    return single(static_cast<double>(X) + t.EXMOD);
}

float worldY(const Transform& t, float YP, int SKTY) {
    float Y =
        t.OY == 1
            ? single(static_cast<double>(t.MY) * (static_cast<double>(t.RO) + t.EYDO + t.sy - YP) +
                     t.YMAX)
            : single((static_cast<double>(YP) - t.EYDO - t.sy - t.RO) * t.MY + t.YMIN);
    if (SKTY == 1) {
        Y = single(std::pow(10.0, static_cast<double>(Y)));
    }
    return single(static_cast<double>(Y) + t.EYMOD);
}

} // namespace geometry
