#include "platform/draw/Colour.h"

#include "platform/vb/Error.h"

namespace draw {

QRgb toRgb(VbColour colour) {
    if (colour < 0 || colour > 0xFFFFFF) {
        vb::raise(vb::InvalidPropertyValue);
    }
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

VbColour fromRgb(QRgb rgb) {
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

} // namespace draw
