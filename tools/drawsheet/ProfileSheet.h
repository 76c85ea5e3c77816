#pragma once

namespace draw {
class DrawingSurface;
}

namespace drawsheet {

// Draws the borehole sheet: the two showcase boreholes as soil columns in both directions of
// the y axis, without fills, in natural colours and in the colours of the soil groups, at font
// sizes 6 and 8, with level labels, colour names, remarks and footnotes.
void drawProfileSheet(draw::DrawingSurface& surface);

} // namespace drawsheet
