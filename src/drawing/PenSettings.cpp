#include "drawing/PenSettings.h"

#include "drawing/geometry/Numbers.h"
#include "platform/draw/DrawingSurface.h"
#include "platform/ui/StepRunner.h"

#include <algorithm>

namespace drawing {

float applyPenSettings(const std::function<draw::DrawingSurface&()>& surface,
                       ui::ErrorPrefix language, ui::PrefixForm form, double pixelsPerUnit,
                       std::int16_t LINIENART, float LINIENBREITE, draw::VbColour FARBE) {
    ui::StepRunner run(
        ui::ErrorBoxStyle::standard(language, QStringLiteral("Linieneinstellungen"), form));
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

void applyFontSettings(const std::function<draw::DrawingSurface&()>& surface,
                       ui::ErrorPrefix language, ui::PrefixForm form, FontSlots& fontSlots,
                       const QString& SCHRIFTART, std::int16_t SCHRIFTGROESSE, bool FETT,
                       bool UNTERSTRICHEN, bool KURSIV, draw::VbColour FARBE) {
    ui::StepRunner run(
        ui::ErrorBoxStyle::standard(language, QStringLiteral("Schrifteinstellungen"), form));
    run.step([&] {
        surface().setFontName(SCHRIFTART.isEmpty() ? QStringLiteral("Arial") : SCHRIFTART);
    });
    run.step([&] { surface().setFontSize(SCHRIFTGROESSE < 1 ? 8 : SCHRIFTGROESSE); });
    run.step([&] {
        draw::Font font = surface().font();
        font.setBold(FETT);
        font.italic = KURSIV;
        font.underline = UNTERSTRICHEN;
        surface().setFont(font);
    });
    run.step([&] { surface().setForeColor(FARBE < 1 ? qRgb(0, 0, 0) : draw::toRgb(FARBE)); });
    run.step([&] { deriveMarkupSlots(fontSlots, surface().font()); });
}

} // namespace drawing
