#include "platform/draw/RecordingSurface.h"

#include "platform/draw/Painter.h"

namespace draw {

RecordingSurface::RecordingSurface(SurfaceKind kind, double widthTwips, double heightTwips,
                                   double pixelsPerMm)
    : DrawingSurface(kind), widthTwips_(widthTwips), heightTwips_(heightTwips),
      pixelsPerMm_(pixelsPerMm) {}

void RecordingSurface::replay(QPainter& painter, double pixelsPerMm) const {
    for (const Primitive& p : primitives_) {
        paint(painter, p, pixelsPerMm, pixelsPerMm);
    }
}

} // namespace draw
