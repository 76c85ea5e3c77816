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
// and no exponent rewrite. A failure shows the box titled "Sub TEXT, Klassenmodul clsGRAFIK" with
// the given prefix; OK goes on with the next run, Cancel leaves the text.
void writeAlignedText(draw::DrawingSurface& target, const FontSlots& fontSlots,
                      const MarkupStyle& style, const QString& text, double x, double y, int ARX,
                      int ARY, ui::ErrorPrefix language, ui::PrefixForm form);
// The same with the failure box of the caller's own.
void writeAlignedText(draw::DrawingSurface& target, const FontSlots& fontSlots,
                      const MarkupStyle& style, const QString& text, double x, double y, int ARX,
                      int ARY, const ui::ErrorBoxStyle& box);

} // namespace drawing
