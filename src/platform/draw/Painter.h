#pragma once

#include "platform/draw/Primitives.h"

class QPainter;

namespace draw {

// Paints one primitive on a device whose painter maps device pixels with the identity transform
// (the image of a picture box, a printer page). pixelsPerMm converts the primitive's
// millimetres. The same function serves the screen, the printer and the replay of a recording,
// so all of them show the same picture.
//
// Pens: a width of 0 is one device pixel; other widths are rounded to whole device pixels, halves
// to even, at least one. The dashed and dotted styles keep the lengths of the classic one-pixel
// screen patterns in millimetres (dash 18 on 6 off, dot 3 on 3 off, dash-dot 9-6-3-6,
// dash-dot-dot 9-3-3-3-3-3 screen pixels), so paper shows the pattern the screen shows, at
// any width. Style 5 draws no outline; style 6 draws the outline of boxes and circles inside
// the figure. Lines and figures are drawn without antialiasing (as on the classic screen),
// texts with it.
void paint(QPainter& painter, const Primitive& primitive, double pixelsPerMmX, double pixelsPerMmY);

// The device width of a pen of that width in millimetres.
int penPixels(double widthMm, double pixelsPerMm);

} // namespace draw
