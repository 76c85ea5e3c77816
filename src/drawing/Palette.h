#pragma once

#include "platform/draw/Colour.h"

namespace drawing {

// The sixteen drawing colours that pictures store as indexes 0 to 15: black, blue, green, cyan,
// red, magenta, olive, light grey, grey, light blue, light green, light cyan, light red, light
// magenta, yellow, white. Any other index raises run-time error 5 (invalid procedure call).
draw::VbColour paletteColour(int index);

} // namespace drawing
