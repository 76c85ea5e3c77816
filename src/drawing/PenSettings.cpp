#include "drawing/PenSettings.h"

#include "drawing/geometry/Numbers.h"
#include "platform/draw/DrawingSurface.h"

#include <algorithm>

namespace drawing {

float applyPenSettings(const std::function<draw::DrawingSurface&()>& surface, BoxPrefix prefix,
                       double pixelsPerUnit, std::int16_t LINIENART, float LINIENBREITE,
                       draw::VbColour FARBE) {
    MemberSteps run(QStringLiteral("Linieneinstellungen"), prefix);
    float pixels = LINIENBREITE;
    run.step([&] {
        pixels = LINIENBREITE == 0.0f
                     ? 1.0f
                     : geometry::single(static_cast<double>(LINIENBREITE) * pixelsPerUnit);
    });
    run.step([&] { surface().setDrawStyle(LINIENART); });
    run.step([&] {
        // Whole pixels, halves to even, at least one.
        surface().setDrawWidth(static_cast<int>(std::max(1L, geometry::roundLong(pixels))));
    });
    run.step([&] { surface().setDrawMode(13); });
    run.step([&] { surface().setForeColor(draw::toRgb(FARBE)); });
    return pixels;
}

} // namespace drawing
