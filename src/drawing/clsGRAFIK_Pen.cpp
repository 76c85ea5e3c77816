// Pens, clipped lines, arrowheads and fonts of the drawing object.
#include "drawing/MarkupWriter.h"
#include "drawing/PenSettings.h"
#include "drawing/clsGRAFIK.h"
#include "drawing/geometry/Numbers.h"
#include "platform/draw/DrawingSurface.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Error.h"

#include <algorithm>
#include <cmath>

namespace drawing {

float clsGRAFIK::LINIENEINSTELLUNGEN(std::int16_t LINIENART, float LINIENBREITE,
                                     draw::VbColour FARBE) {
    return applyPenSettings([this]() -> draw::DrawingSurface& { return surface(); },
                            ui::ErrorPrefix::German, ui::PrefixForm::Blank, pixelsPerUnitX_,
                            LINIENART, LINIENBREITE, FARBE);
}

void clsGRAFIK::LINIE(float XP1, float YP1, float XP2, float YP2, std::optional<draw::VbColour> FB,
                      std::int16_t BOSK) {
    ui::StepRunner run(
        ui::ErrorBoxStyle::german(QStringLiteral("LINIE"), ui::PrefixForm::Numbered));
    run.step([&] {
        for (float v : {XP1, YP1, XP2, YP2}) {
            if (!std::isfinite(v)) {
                vb::raise(vb::Overflow);
            }
        }
        const geometry::Rect box = BOSK == 1 ? pictureRect() : marginFrame();
        draw::DrawingSurface& target = surface();
        if (!FB) {
            if (const auto part = geometry::clipSegment({{XP1, YP1}, {XP2, YP2}}, box)) {
                target.line(part->from.x, part->from.y, part->to.x, part->to.y);
            }
            return;
        }
        // A filled box: both corners are clamped into the box, unless both lie beyond one edge.
        const bool beyond =
            (XP1 < box.left && XP2 < box.left) || (XP1 > box.right && XP2 > box.right) ||
            (YP1 < box.top && YP2 < box.top) || (YP1 > box.bottom && YP2 > box.bottom);
        if (beyond) {
            return;
        }
        const QRgb colour = draw::toRgb(*FB);
        target.filledBox(std::clamp<double>(XP1, box.left, box.right),
                         std::clamp<double>(YP1, box.top, box.bottom),
                         std::clamp<double>(XP2, box.left, box.right),
                         std::clamp<double>(YP2, box.top, box.bottom), colour);
    });
}

void clsGRAFIK::SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART, std::int16_t SCHRIFTGROESSE,
                                     bool FETT, bool UNTERSTRICHEN, bool KURSIV,
                                     draw::VbColour FARBE) {
    applyFontSettings([this]() -> draw::DrawingSurface& { return surface(); },
                      ui::ErrorPrefix::German, ui::PrefixForm::NoBlank, slots_, SCHRIFTART,
                      SCHRIFTGROESSE, FETT, UNTERSTRICHEN, KURSIV, FARBE);
}

} // namespace drawing
