#pragma once

#include "drawing/geometry/Lines.h"
#include "platform/draw/Font.h"
#include "platform/draw/Markup.h"
#include "platform/ui/ErrorBox.h"

#include <QString>
#include <array>
#include <cstdint>

namespace draw {
class DrawingSurface;
}

namespace drawing {

// The six font slots of the mark-up: 0 the surface's own font (the base font), 1 and 2 plain
// copies of it, 3 "Symbol", 4 the reduced size (size / 1.175, halves to even), 5 "Symbol" at the
// reduced size.
using FontSlots = std::array<draw::Font, 6>;

// Makes slots 1 to 5 anew from the base font (bold, italic, strikethrough, underline, weight of
// the base; its name except for the Symbol slots).
void deriveMarkupSlots(FontSlots& fontSlots, const draw::Font& base);

// The kinds a writer of the mark-up knows. The drawing object's texts know them all; the table
// and the header/footer write their texts with fewer (a kind a writer does not know keeps the
// font of the run before it and has no offset):
struct MarkupStyle {
    bool symbols = true;       // "s": an inline point symbol in place of the covered characters
    bool overbar = true;       // "q": the plain font and a bar along the top of the run's cell
    bool raisedGreek = true;   // "g": raised by a tenth of the height of "g" in the Greek font
    bool shiftedCodes = false; // "c": 0.35 of its height further right, and the rest with it

    static MarkupStyle drawing() { return {}; }
    static MarkupStyle table() { return {false, true, true, false}; }
    static MarkupStyle header(bool printer) { return {false, false, false, printer}; }
    // The grid editor's column headings: overbars, but no inline symbols and no raised Greek.
    static MarkupStyle gridHeading() { return {false, true, false, false}; }
};

// Texts are drawn on one line, and only what lies on the surface can be seen: a text is cut to
// the characters its line can show before it is measured, cut into runs and drawn, so that a
// name or comment of millions of characters (from an older or a foreign file) costs no more than
// a line of it. A text that fits its line is never cut.

// The most characters a line of `room` mm can show in a font of `points`: the room over the
// narrowest advance of a character (the hair space's, 1/12 em; 0.08 em is taken), plus one.
// Characters without any width (combining marks, the zero-width space) count like the others,
// so a line that holds more of them than that loses the last ones. No limit without a size.
qsizetype lineCharacters(double room, double points);

// The room of a line of text on the surface, mm: the diagonal of the rectangle that spans the
// surface and `reach` (the text's anchor, and the box it must fit in where there is one), the
// longest stretch of a line, at any angle, that can be seen from the anchor.
double lineRoom(const draw::DrawingSurface& surface, const geometry::Rect& reach);

// The text with mark-up cut after the characters that a line of `room` mm can show in the
// smallest of the fonts its runs take (the base font and slots 1 to 5); the whole text when it
// draws no more. What is cut off is neither read nor measured.
QString lineText(const QString& text, double room, const draw::Font& base,
                 const FontSlots& fontSlots);

// Writes the runs of a text with mark-up one by one from a pen position (the top-left corner of
// the next run's cell before its offset), along a baseline turned by `angle` whole degrees
// (turned runs go through the rotated-text object). Every run selects its font slot, is written
// at its offset and moves the pen on by its width; the surface's font is the base font again
// after every run.
class MarkupWriter {
public:
    // Slot 0 is taken from the surface's current font.
    MarkupWriter(draw::DrawingSurface& target, const FontSlots& fontSlots, const MarkupStyle& style,
                 geometry::Point pen, std::int16_t angle = 0);

    // Writes one run; the pen stays after the last. Raises what the surface raises.
    void write(const draw::markup::Run& run, bool last);

    const geometry::Point& pen() const { return pen_; }

private:
    int slotOf(const draw::markup::Run& run) const;
    void rotated(const QString& text, double x, double y, const draw::Font& font);

    draw::DrawingSurface& target_;
    FontSlots slots_;
    MarkupStyle style_;
    geometry::Point pen_;
    std::int16_t angle_;
    double radians_;
    int slot_ = 0;
};

// Writes a horizontal text with mark-up, anchored at (x, y) by ARX (0 starts, 1 centred, 2 ends
// there) and ARY (0 top, 1 middle, 2 bottom), aligned by the width and height of its measured
// text in the surface's font: as the table and the header write their texts, with no clip test
// and no exponent rewrite. The text is cut to its line first (lineText). A failure shows the box
// titled "Sub TEXT, Klassenmodul clsGRAFIK" with the given prefix; OK goes on with the next run,
// Cancel leaves the text.
void writeAlignedText(draw::DrawingSurface& target, const FontSlots& fontSlots,
                      const MarkupStyle& style, const QString& text, double x, double y, int ARX,
                      int ARY, ui::ErrorPrefix language, ui::PrefixForm form);
// The same with the failure box of the caller's own.
void writeAlignedText(draw::DrawingSurface& target, const FontSlots& fontSlots,
                      const MarkupStyle& style, const QString& text, double x, double y, int ARX,
                      int ARY, const ui::ErrorBoxStyle& box);

} // namespace drawing
