#include "drawing/geometry/Scales.h"

#include "drawing/geometry/Numbers.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

#include <cmath>

namespace geometry {

namespace {

float room(float length, float low, float high) {
    const double r = static_cast<double>(length) - low - high;
    if (!(r > 0.0)) {
        vb::raise(vb::DivisionByZero);
    }
    return static_cast<float>(r);
}

void requireDrawable(float scale) {
    if (scale == 0.0f || !std::isfinite(scale)) {
        vb::raise(vb::DivisionByZero);
    }
}

} // namespace

Scales computeScales(const ScaleInput& in) {
    Scales s{in.MX, in.MY, false};
    if (s.MX != 0.0f && s.MY != 0.0f) {
        return s;
    }
    if (s.MX == 0.0f) {
        s.MX = single((static_cast<double>(in.XMAX) - in.XMIN) / room(in.ELX, in.RL, in.RR));
    }
    if (s.MY == 0.0f) {
        s.MY = single((static_cast<double>(in.YMAX) - in.YMIN) / room(in.ELY, in.RO, in.RU));
    }
    if (in.MYMX > 0.0f) {
        if (s.MX > s.MY) {
            s.MY = single(static_cast<double>(in.MYMX) * s.MX);
        } else {
            s.MX = single(static_cast<double>(s.MY) / in.MYMX);
        }
    }
    requireDrawable(s.MX);
    requireDrawable(s.MY);
    s.computed = true;
    return s;
}

float coupledUpper(float lower, float otherLower, float otherUpper, float thisRoom,
                   float otherRoom) {
    if (!(otherRoom > 0.0f)) {
        vb::raise(vb::DivisionByZero);
    }
    return single(lower + (static_cast<double>(otherUpper) - otherLower) * thisRoom / otherRoom);
}

ScrollSetup scrollSetup(float length, float marginLow, float marginHigh, float lower, float upper,
                        float scale) {
    if (scale == 0.0f) {
        vb::raise(vb::DivisionByZero);
    }
    ScrollSetup s;
    s.available = single(static_cast<double>(length) * 1.01 - marginLow - marginHigh);
    s.needed = single((static_cast<double>(upper) - lower) / scale);
    s.fits = s.available > s.needed;
    if (!s.fits) {
        if (s.needed == 0.0f) {
            vb::raise(vb::DivisionByZero);
        }
        const double large =
            (1.0 - (static_cast<double>(s.needed) - s.available) / s.needed) * 10000.0;
        s.largeChange = static_cast<int>(roundLong(large));
        s.smallChange = static_cast<int>(roundLong(s.largeChange / 50.0));
    }
    return s;
}

float scrollOffset(int value, float available, float needed, float marginLow, float marginHigh) {
    if (value == 0) {
        return 0.0f;
    }
    return single(vb::Round(value / 10000.0, 3) *
                  (static_cast<double>(available) - needed - marginLow - marginHigh));
}

} // namespace geometry
