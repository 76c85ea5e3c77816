#pragma once

#include <optional>

namespace geometry {

// The scales of a picture (world units per millimetre) when a stored one is 0:
//   MX = (XMAX - XMIN) / (ELX - RL - RR),  MY = (YMAX - YMIN) / (ELY - RO - RU),
// then with MYMX > 0 the coarser scale wins: MY = MYMX x MX when MX > MY, otherwise
// MX = MY / MYMX (the ratio also overrides a stored non-zero scale of the pair). Two non-zero
// stored scales are used as they are.
//
// A picture that leaves no room between its margins (ELX - RL - RR or ELY - RO - RU 0 or less),
// or a computed scale of 0 or one that is not finite, cannot be drawn: run-time error 11
// (division by zero) is raised and nothing should be stored.
struct Scales {
    float MX = 0.0f;
    float MY = 0.0f;
    bool computed = false; // false: both stored scales were used as they are
};
struct ScaleInput {
    float MX = 0, MY = 0, MYMX = 0;
    float XMIN = 0, XMAX = 0, YMIN = 0, YMAX = 0;
    float ELX = 0, ELY = 0, RL = 0, RR = 0, RO = 0, RU = 0;
};
Scales computeScales(const ScaleInput& in);

// The upper bound of one axis that gives it the other axis's scale: lower + (other length) x
// (room of this axis) / (room of the other axis). Raises 11 when the other axis has no room.
float coupledUpper(float lower, float otherLower, float otherUpper, float room, float otherRoom);

// The scroll bar of one axis. available = length x 1.01 - both margins, needed = window / scale
// (both mm). When the picture does not fit (needed >= available) the bar is shown with the large
// change (1 - (needed - available) / needed) x 10000 and the small change large / 50, each
// rounded to a whole number (halves to even).
struct ScrollSetup {
    float available = 0.0f;
    float needed = 0.0f;
    bool fits = true;
    int largeChange = 0;
    int smallChange = 0;
};
// Raises 11 when the scale is 0, 6 when a length is not finite.
ScrollSetup scrollSetup(float length, float marginLow, float marginHigh, float lower, float upper,
                        float scale);
// The offset of the picture for a bar value 0 to 10000: 0 at 0, otherwise
// Round(value / 10000, 3) x (available - needed - both margins); 0 or negative.
float scrollOffset(int value, float available, float needed, float marginLow, float marginHigh);

} // namespace geometry
