#pragma once

// The drawing colours of the pages' figures by name, as the palette of sixteen colours holds
// them.

#include "drawing/Palette.h"

namespace pages::colour {

inline const draw::VbColour black = drawing::paletteColour(0);
inline const draw::VbColour green = drawing::paletteColour(2);
inline const draw::VbColour red = drawing::paletteColour(4);
inline const draw::VbColour lightBlue = drawing::paletteColour(9);
inline const draw::VbColour lightRed = drawing::paletteColour(12);

} // namespace pages::colour
