#pragma once

#include "platform/draw/Colour.h"

#include <QString>
#include <cstdint>
#include <string>

namespace cad {

// The CAD pen of a drawing call's arguments.

// The colour index of a drawing colour: a palette index 0 to 15 or the RGB value of one of the
// sixteen palette colours (tested in palette order, so 128 and 255 count as the RGB values of
// red and light red); -1 gives 255, any other value from 16 to 255 itself, anything else 7.
int colourIndex(draw::VbColour colour);

// The lineweight (hundredths of a mm) of a pen width 0 to 11 (exact whole numbers); 0 for any
// other width, fractions included.
int lineweightFor(float width);

// The line type name of a line style: 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot, anything
// else "Continuous".
std::string linetypeFor(std::int16_t style);

// The text height (drawing mm) of a font size in points: 0 and 8 give 1.9, 6 to 25 the sizes
// of the table, any other size itself.
double textHeightFor(std::int16_t size);

// The text of a drawing call without its mark-up: every tag, from its "{" to the first "}"
// after it, is dropped; from a "{" without a "}" after it the text stays as it is.
QString withoutMarkup(const QString& text);

// The width of a multiline text's reference box: one text height per character of the text
// (without mark-up) and 1 more.
double textBoxWidth(const QString& text, double height);

} // namespace cad
