#pragma once

// Lengths on the screen and on paper. Forms place and size their controls in twips (1/1440
// inch); the screen has 96 pixels per inch, so 15 twips make a pixel. Pictures are drawn in
// millimetres; on the screen a millimetre is 3.78 pixels, 56.7 twips (the screen's own rounded
// figure, not 96 / 25.4). Font sizes are points (1/72 inch).

#include <cmath>

namespace units {

inline constexpr double twipsPerInch = 1440.0;
inline constexpr int screenPixelsPerInch = 96;
inline constexpr double twipsPerPixel = twipsPerInch / screenPixelsPerInch; // 15
inline constexpr double screenPixelsPerMm = 3.78;
inline constexpr double twipsPerMm = 56.7;
static_assert(twipsPerMm - twipsPerPixel * screenPixelsPerMm < 1e-9 &&
                  twipsPerPixel * screenPixelsPerMm - twipsPerMm < 1e-9,
              "a screen millimetre is 3.78 pixels of 15 twips");
inline constexpr double mmPerInch = 25.4;
inline constexpr int pointsPerInch = 72;

// Twips to whole screen pixels, halves away from zero.
inline int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}
inline double pixelsToTwips(double pixels) {
    return pixels * twipsPerPixel;
}

// Twips and millimetres on the screen.
inline double twipsToMm(double twips) {
    return twips / twipsPerMm;
}
inline double mmToTwips(double mm) {
    return mm * twipsPerMm;
}

// A font size in points as millimetres.
inline double pointsToMm(double points) {
    return points * mmPerInch / pointsPerInch;
}

// A device resolution in dots per inch as pixels per millimetre, and back in whole dots.
inline double dpiToPixelsPerMm(double dotsPerInch) {
    return dotsPerInch / mmPerInch;
}
inline int pixelsPerMmToDpi(double pixelsPerMm) {
    return static_cast<int>(std::lround(pixelsPerMm * mmPerInch));
}

} // namespace units
