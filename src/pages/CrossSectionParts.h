#pragma once

// What the stages of the cross-section share: pens and fonts by palette index, and straight
// lines between world points. Not for use outside the cross-section.

#include "drawing/Drawing.h"
#include "drawing/Palette.h"
#include "pages/CrossSection.h"
#include "pages/CrossSectionFigures.h"

#include <array>
#include <span>
#include <vector>

namespace pages::section::parts {

// The pen: line style, width in mm, palette colour (the colour of texts too).
inline void pen(drawing::Drawing& g, std::int16_t style, float width, int colour) {
    g.LINIENEINSTELLUNGEN(style, width, drawing::paletteColour(colour));
}

// Arial of a size in points, plain, in a palette colour; size 1 in a CAD drawing.
inline void font(drawing::Drawing& g, const CrossSection& page, std::int16_t size, int colour) {
    g.SCHRIFTEINSTELLUNGEN(QStringLiteral("Arial"), page.OBJ == 2 ? std::int16_t(1) : size, false,
                           false, false, drawing::paletteColour(colour));
}

// A straight line between two world points in the current pen, with the arrowheads of
// LAGEPFEIL (1 at b, 2 at a).
inline void stroke(drawing::Drawing& g, WorldPoint a, WorldPoint b, std::int16_t LAGEPFEIL = 0) {
    const std::array<float, 2> xs{a.x, b.x};
    const std::array<float, 2> ys{a.y, b.y};
    g.POLYGON(xs, ys, 0, 0, 0, QString(), 0, LAGEPFEIL);
}

// A polyline through world points in the current pen.
inline void polyline(drawing::Drawing& g, std::span<const WorldPoint> points) {
    std::vector<float> xs;
    std::vector<float> ys;
    for (const WorldPoint& p : points) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    g.POLYGON(xs, ys);
}

} // namespace pages::section::parts
