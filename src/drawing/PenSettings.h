#pragma once

#include "drawing/MemberSteps.h"
#include "platform/draw/Colour.h"

#include <cstdint>
#include <functional>

namespace draw {
class DrawingSurface;
}

namespace drawing {

// The pen settings of a drawing object (the picture and the table class alike): line style,
// width in model units turned into whole device pixels (halves to even, at least one; 0 means
// one pixel), copy mode and colour, each a step under the member's own box "Linieneinstellungen".
// `surface` is asked anew in every step, so a missing target shows its error once per step.
// Returns the width in pixels before rounding.
float applyPenSettings(const std::function<draw::DrawingSurface&()>& surface, BoxPrefix prefix,
                       double pixelsPerUnit, std::int16_t LINIENART, float LINIENBREITE,
                       draw::VbColour FARBE);

} // namespace drawing
