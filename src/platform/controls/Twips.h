#pragma once

#include <cmath>

namespace controls {

// Forms place and size their controls in twips: 15 twips make a pixel at 96 dpi.
inline constexpr int twipsPerPixel = 15;

inline int toPixels(double twips) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}
inline double toTwips(int pixels) {
    return static_cast<double>(pixels) * twipsPerPixel;
}

} // namespace controls
