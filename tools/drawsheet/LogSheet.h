#pragma once

namespace draw {
class DrawingSurface;
}

namespace drawsheet {

// Draws the borehole log sheet: the head block of the first showcase borehole and its ten
// field-test columns, once with depths below the head (y axis up) and once with levels (y axis
// down).
void drawLogSheet(draw::DrawingSurface& surface);

} // namespace drawsheet
