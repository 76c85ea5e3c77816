#include "drawing/PointSymbols.h"

#include "drawing/geometry/Symbols.h"
#include "platform/draw/DrawingSurface.h"

namespace drawing {

void paintPointSymbol(draw::DrawingSurface& target, int number, double cx, double cy,
                      QRgb fillAfter) {
    const geometry::SymbolShape shape = geometry::pointSymbol(number);
    for (const geometry::Segment& s : shape.strokes) {
        target.line(cx + s.from.x, cy + s.from.y, cx + s.to.x, cy + s.to.y);
    }
    if (shape.box) {
        const geometry::Rect& b = *shape.box;
        if (shape.filledBox) {
            target.filledBox(cx + b.left, cy + b.top, cx + b.right, cy + b.bottom,
                             target.foreColor());
        } else {
            target.box(cx + b.left, cy + b.top, cx + b.right, cy + b.bottom);
        }
    }
    if (shape.circleRadius > 0.0) {
        if (shape.filledCircle) {
            target.setFillColor(target.foreColor());
            target.setFillStyle(draw::FillSolid);
            target.circle(cx, cy, shape.circleRadius);
            target.setFillStyle(draw::FillTransparent);
            target.setFillColor(fillAfter);
        } else {
            target.circle(cx, cy, shape.circleRadius);
        }
    }
}

} // namespace drawing
