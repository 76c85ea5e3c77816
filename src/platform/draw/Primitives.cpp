#include "platform/draw/Primitives.h"

#include <cmath>

namespace draw {

namespace {

bool finite(const QPointF& p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}
bool finite(const Pen& pen) {
    return std::isfinite(pen.widthMm);
}

} // namespace

bool isFinite(const Primitive& primitive) {
    return std::visit(
        [](const auto& p) {
            using T = std::decay_t<decltype(p)>;
            if constexpr (std::is_same_v<T, Line>) {
                return finite(p.from) && finite(p.to) && finite(p.pen);
            } else if constexpr (std::is_same_v<T, Box>) {
                return finite(p.rect.topLeft()) && finite(p.rect.bottomRight()) && finite(p.pen);
            } else if constexpr (std::is_same_v<T, Arc>) {
                return finite(p.centre) && std::isfinite(p.radius) && std::isfinite(p.startAngle) &&
                       std::isfinite(p.endAngle) && finite(p.pen);
            } else if constexpr (std::is_same_v<T, Dot>) {
                return finite(p.at) && finite(p.pen);
            } else {
                return finite(p.topLeft) && std::isfinite(p.angle) && std::isfinite(p.font.size);
            }
        },
        primitive);
}

} // namespace draw
