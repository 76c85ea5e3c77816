#pragma once

#include <QRgb>

namespace draw {
class DrawingSurface;
}

namespace drawing {

// Draws point symbol 0 to 6 (geometry::pointSymbol) centred at (cx, cy) on the surface, in its
// foreground colour with its pen, uncut; any other number draws nothing. The filled disc (3) sets
// the fill to the foreground colour and solid, and leaves it transparent with the fill colour
// fillAfter (white for the drawing object, black for the table).
void paintPointSymbol(draw::DrawingSurface& surface, int number, double cx, double cy,
                      QRgb fillAfter = qRgb(255, 255, 255));

} // namespace drawing
