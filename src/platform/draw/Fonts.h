#pragma once

#include "platform/draw/Font.h"

#include <QFont>
#include <QSizeF>
#include <QString>

namespace draw {

// Fonts. The program asks for "Arial" (and "Symbol" for Greek letters); they come from the
// Liberation font files, which are loaded explicitly so that every machine measures alike:
// "Times New Roman" gives Liberation Serif, "Courier New" Liberation Mono, every other name
// Liberation Sans. A "Symbol" run is shown in Liberation Sans with its characters mapped to the
// Greek letters and signs that the Symbol face shows (see Encoding.h).
//
// Text is laid out device-independently: glyph advances and heights are the font's design
// metrics (no hinting, no kerning) scaled to the exact point size, so a text measures the same
// on the screen, the printer and a recording surface, and a painter draws it at those positions
// whatever its resolution. Requires a QGuiApplication.

// Registers the font files once; later calls do nothing. Called by the surfaces and the measuring
// functions, so callers need not call it.
void loadFonts();

// The characters as they are shown: a "Symbol" font maps them to Greek, any other keeps them.
QString displayText(const QString& text, const Font& font);

// Width and height of a single-line text in millimetres. The height is the font's cell height
// (ascent + descent), whatever the characters.
QSizeF measureText(const QString& text, const Font& font);
double textWidth(const QString& text, const Font& font);
double cellHeight(const Font& font);
double ascent(const Font& font);
// The cell height as a multiple of the point size's em (about 1.117 for Liberation Sans).
double cellHeightPerEm(const Font& font);

// The font used for layout: the resolved face at the fixed design size kLayoutPixels, with the
// style flags of the font. Painting scales it to the wanted size.
inline constexpr int kLayoutPixels = 2048;
QFont layoutFont(const Font& font);

} // namespace draw
