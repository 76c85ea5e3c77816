#include "drawing/Palette.h"

#include "platform/vb/Error.h"

#include <array>

namespace drawing {

draw::VbColour paletteColour(int index) {
    using draw::RGB;
    static constexpr std::array<draw::VbColour, 16> palette = {
        RGB(0, 0, 0),       RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
        RGB(128, 0, 0),     RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(0, 255, 255),
        RGB(255, 0, 0),     RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255),
    };
    if (index < 0 || index > 15) {
        vb::raise(vb::InvalidProcedureCall);
    }
    return palette[static_cast<std::size_t>(index)];
}

} // namespace drawing
