#include "drawing/geometry/Numbers.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

#include <cmath>
#include <limits>

namespace geometry {

float log10OrZero(double value) {
    return value > 0.0 ? static_cast<float>(std::log10(value)) : 0.0f;
}

std::int16_t roundInteger(double value) {
    return vb::CInt(value);
}

long roundLong(double value) {
    if (!std::isfinite(value) || std::fabs(value) > 9.0e15) {
        vb::raise(vb::Overflow);
    }
    return static_cast<long>(std::nearbyint(value));
}

} // namespace geometry
