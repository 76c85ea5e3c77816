#pragma once

#include "drawing/MarkupWriter.h"
#include "platform/draw/Colour.h"
#include "platform/ui/ErrorBox.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace draw {
class DrawingSurface;
}

namespace drawing {

// The pen settings of a drawing object (the picture and the table class alike): line style,
// width in model units turned into whole device pixels (halves to even, at least one; 0 means
// one pixel), copy mode and colour, each a step under the member's own box "Linieneinstellungen".
// `surface` is asked anew in every step, so a missing target shows its error once per step.
// Returns the width in pixels before rounding.
float applyPenSettings(const std::function<draw::DrawingSurface&()>& surface,
                       ui::ErrorPrefix language, ui::PrefixForm form, double pixelsPerUnit,
                       std::int16_t LINIENART, float LINIENBREITE, draw::VbColour FARBE);

// The font settings of a drawing object (the picture, the table and the header alike), each a
// step under the box "Schrifteinstellungen": the name ("Arial" when empty), the size (8 points
// below 1), bold, underline and italic, the foreground colour (black below 1) and the mark-up
// slots derived from the resulting font. `surface` is asked anew in every step.
void applyFontSettings(const std::function<draw::DrawingSurface&()>& surface,
                       ui::ErrorPrefix language, ui::PrefixForm form, FontSlots& fontSlots,
                       const QString& SCHRIFTART, std::int16_t SCHRIFTGROESSE, bool FETT,
                       bool UNTERSTRICHEN, bool KURSIV, draw::VbColour FARBE);

} // namespace drawing
