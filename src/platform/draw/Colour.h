#pragma once

#include <QRgb>
#include <cstdint>

namespace draw {

// A colour as the program stores and passes it: a 32-bit value 0x00BBGGRR (red in the low byte),
// so that black is 0 and "below 1 means black" reads as in the stored settings.
using VbColour = std::int32_t;

constexpr VbColour RGB(int red, int green, int blue) {
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

// The colour a surface paints with. A value outside 0 to 0xFFFFFF is refused with error 380
// (invalid property value), as a surface refuses it.
QRgb toRgb(VbColour colour);
VbColour fromRgb(QRgb rgb);

} // namespace draw
