/*
 * Writes texts with inline mark-up on a drawing surface. lineText cuts an over-long text to what
 * its line can show, taking the count from lineCharacters and the length from lineRoom.
 * writeAlignedText anchors the cut text by its measured width and height, splits it into runs and
 * hands each run in order to a MarkupWriter. The writer carries the pen position and the current
 * font slot from one write call to the next, so runs must be written in their order; it puts the
 * base font back after each run. deriveMarkupSlots fills the slots the writer selects from.
 */
#include "drawing/MarkupWriter.h"

#include "drawing/PointSymbols.h"
#include "drawing/clsROTATOR.h"
#include "drawing/geometry/Numbers.h"
#include "drawing/geometry/TextLayout.h"
#include "platform/draw/DrawingSurface.h"
#include "platform/draw/Fonts.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Units.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace drawing {

// The reduced size is rounded once with nearbyint: a base of 12 gives 12 / 1.175 = 10.21, so 10.
// Slot 0 is left untouched.
void deriveMarkupSlots(FontSlots& fontSlots, const draw::Font& base) {
    const double reduced = std::nearbyint(base.size / 1.175);
    for (int k = 1; k <= 5; ++k) {
        draw::Font slot;
        slot.bold = base.bold;
        slot.italic = base.italic;
        // Slots 3 and 5 take the Symbol font; slots 4 and 5 take the reduced size.
        slot.name = k == 3 || k == 5 ? QStringLiteral("Symbol") : base.name;
        slot.size = k >= 4 ? reduced : base.size;
        slot.strikethrough = base.strikethrough;
        slot.underline = base.underline;
        slot.weight = base.weight;
        fontSlots[static_cast<std::size_t>(k)] = slot;
    }
}

namespace {

// The narrowest advance of a character of the fonts, in em: the hair space has 0.0835 em in
// every Liberation face; every other character with a width is wider.
constexpr double narrowestAdvanceEm = 0.08;

} // namespace

// A size of 0, a negative size, a NaN size or a NaN room means no limit. A negative room counts as
// 0, giving 1. For example, 100 mm at 10 pt: 10 pt is 3.528 mm, 0.08 em of that is 0.2822 mm, 100
// / 0.2822 rounds up to 355, plus one gives 356. Results of 1e15 or more, infinity included, also
// mean no limit, so the cast cannot overflow.
qsizetype lineCharacters(double room, double points) {
    constexpr auto unlimited = std::numeric_limits<qsizetype>::max();
    if (!(points > 0) || std::isnan(room)) {
        return unlimited;
    }
    const double characters =
        std::ceil(std::max(room, 0.0) / (narrowestAdvanceEm * units::pointsToMm(points))) + 1;
    return characters < 1e15 ? static_cast<qsizetype>(characters) : unlimited;
}

// The rectangle always contains the origin and the surface's scale size, widened by reach. On a
// 210 × 297 surface with the anchor at (300, 10), it runs 0 to 300 by 0 to 297, giving a room of
// about 422.1.
double lineRoom(const draw::DrawingSurface& surface, const geometry::Rect& reach) {
    const double left = std::min(0.0, std::min(reach.left, reach.right));
    const double right = std::max(surface.scaleWidth(), std::max(reach.left, reach.right));
    const double top = std::min(0.0, std::min(reach.top, reach.bottom));
    const double bottom = std::max(surface.scaleHeight(), std::max(reach.top, reach.bottom));
    return std::hypot(right - left, bottom - top);
}

QString lineText(const QString& text, double room, const draw::Font& base,
                 const FontSlots& fontSlots) {
    // The smallest positive size among the base and slots 1 to 5 is used, because the smallest
    // font fits the most characters.
    double smallest = base.size;
    for (std::size_t k = 1; k < fontSlots.size(); ++k) {
        if (fontSlots[k].size > 0 && fontSlots[k].size < smallest) {
            smallest = fontSlots[k].size;
        }
    }
    const qsizetype limit = lineCharacters(room, smallest);
    // A text draws at most as many characters as it has.
    if (text.size() <= limit) {
        return text;
    }
    // The cut position comes from segmenting with the limit; when segment gives none, the whole
    // text is kept.
    const std::optional<qsizetype> cut = draw::markup::segment(text, limit).cut;
    return cut ? text.left(*cut) : text;
}

// The radians are derived from the whole-degree angle. Slot 0 of the given slots is replaced by
// the surface's current font, and slot_ starts at 0.
MarkupWriter::MarkupWriter(draw::DrawingSurface& target, const FontSlots& fontSlots,
                           const MarkupStyle& style, geometry::Point pen, std::int16_t angle)
    : target_(target), slots_(fontSlots), style_(style), pen_(pen), angle_(angle),
      radians_(static_cast<float>(angle * static_cast<double>(geometry::kDegree))) {
    slots_[0] = target.font();
}

// Untagged runs, empty kinds and "c" take slot 2, as does "q" when overbars are on. "g" takes slot
// 3, "t" and "h" slot 4, "gt" and "gh" slot 5. With overbars off, "q" gives -1.
int MarkupWriter::slotOf(const draw::markup::Run& run) const {
    const QString& kind = run.kind;
    if (!run.tag || kind.isEmpty() || kind == QLatin1String("c") ||
        (style_.overbar && kind == QLatin1String("q"))) {
        return 2;
    }
    if (kind == QLatin1String("g")) {
        return 3;
    }
    if (kind == QLatin1String("t") || kind == QLatin1String("h")) {
        return 4;
    }
    if (kind == QLatin1String("gt") || kind == QLatin1String("gh")) {
        return 5;
    }
    return -1; // keeps the slot of the run before
}

void MarkupWriter::write(const draw::markup::Run& run, bool last) {
    // A result of -1 keeps the previous slot, so a first run of an unknown kind writes in slot 0.
    if (const int selected = slotOf(run); selected >= 0) {
        slot_ = selected;
    }
    const draw::Font& base = slots_[0];
    const draw::Font font = slots_[static_cast<std::size_t>(slot_)];
    target_.setFont(font);

    const auto is = [&](const char* kind) { return run.tag && run.kind == QLatin1String(kind); };
    const bool symbol = style_.symbols && is("s");
    // The run's vertical offset, mm upwards.
    double D = 0.0;
    // Offsets are fractions of the run font's cell height; with a 4 mm cell, "h" rises 1.0 and "t"
    // drops 1.4. Raised Greek measures slot 3 instead.
    if (is("h") || is("gh")) {
        D = 0.25 * draw::cellHeight(font);
    } else if (is("t") || is("gt")) {
        D = -0.35 * draw::cellHeight(font);
    } else if (symbol) {
        D = -0.5 * draw::cellHeight(font);
    } else if (style_.raisedGreek && is("g")) {
        D = 0.1 * draw::cellHeight(slots_[3]);
    }
    // A brace of a user's text is text, not a character code: it stands where the text goes on.
    if (style_.shiftedCodes && is("c") && !draw::markup::isLiteralBrace(run)) {
        // The shift goes into pen_ itself, so this run and every later one move right with it.
        pen_.x += 0.35 * draw::cellHeight(font);
    }
    const double sinA = std::sin(radians_);
    const double cosA = std::cos(radians_);
    // The offset is taken across the baseline. At angle 0 (sin 0, cos 1) only y changes: cornerY =
    // pen.y - D, so a positive D moves the run up on a surface whose y grows downwards.
    const double cornerX = pen_.x - D * sinA;
    const double cornerY = pen_.y - D * cosA;

    if (symbol) {
        // The covered characters read as a number (point decimals); only 0 to 6 draw a symbol.
        const double number = vb::Val(run.text);
        // "2" paints symbol 2. "2.5" or "7" paints nothing, yet the pen still moves on by the
        // width of the covered text.
        if (number == std::floor(number) && number >= 0 && number <= 6) {
            paintPointSymbol(target_, static_cast<int>(number), cornerX + 0.5 * cosA, cornerY);
        }
    } else if (angle_ != 0) {
        rotated(run.text, cornerX, cornerY, font);
    } else {
        target_.setCurrentPosition(cornerX, cornerY);
        target_.print(run.text);
    }

    // The width is measured in the run's own font. The overbar is drawn at the pen's y, which is
    // the top of the cell before the offset.
    const double w = draw::textWidth(run.text, font);
    if (style_.overbar && is("q")) {
        target_.line(pen_.x, pen_.y, pen_.x + w, pen_.y); // the bar stays horizontal
    }
    target_.setFont(base);
    // The last run leaves the pen at its own start, so pen() then reports where that run began.
    if (!last) {
        pen_.x += w * cosA;
        pen_.y -= w * sinA;
    }
}

// The rounded size must fit 0 to 255; otherwise Overflow is raised before the position or the font
// is touched. The rotator then labels the text at the current position, at angle_.
void MarkupWriter::rotated(const QString& text, double x, double y, const draw::Font& font) {
    const int size = vb::CInt(std::nearbyint(font.size));
    if (size < 0 || size > 255) {
        vb::raise(vb::Overflow);
    }
    target_.setCurrentPosition(x, y);
    target_.setFontName(font.name);
    target_.setFontSize(size);
    clsROTATOR rotator;
    rotator.Device(target_);
    rotator.setAngle(angle_);
    rotator.Label(text);
}

void writeAlignedText(draw::DrawingSurface& target, const FontSlots& fontSlots,
                      const MarkupStyle& style, const QString& text, double x, double y, int ARX,
                      int ARY, ui::ErrorPrefix language, ui::PrefixForm form) {
    writeAlignedText(target, fontSlots, style, text, x, y, ARX, ARY,
                     ui::ErrorBoxStyle::standard(
                         language, QStringLiteral("Sub TEXT, Klassenmodul clsGRAFIK"), form));
}

void writeAlignedText(draw::DrawingSurface& target, const FontSlots& fontSlots,
                      const MarkupStyle& style, const QString& text, double x, double y, int ARX,
                      int ARY, const ui::ErrorBoxStyle& box) {
    // An empty text returns before any runner is made or any font is changed.
    if (text.isEmpty()) {
        return;
    }
    ui::StepRunner run(box);
    const draw::Font base = target.font();
    // The reach is the degenerate rectangle at the anchor, so the room spans the surface and the
    // anchor point only.
    const QString line = lineText(text, lineRoom(target, {x, y, x, y}), base, fontSlots);
    // Only the cut line is measured, so alignment matches what is actually drawn.
    const double W = draw::textWidth(draw::markup::measuredText(line), base);
    const double H = draw::cellHeight(base);
    MarkupWriter writer(target, fontSlots, style, geometry::textStart(x, y, ARX, ARY, W, H, 0.0));
    const draw::markup::Segments segments = draw::markup::segment(line);
    for (std::size_t i = 0; i < segments.runs.size() && !run.left(); ++i) {
        // When segmentation reports an error, no run counts as last, so the pen moves on after the
        // final run as well.
        const bool last = i + 1 == segments.runs.size() && !segments.error;
        run.step([&] { writer.write(segments.runs[i], last); });
    }
    if (segments.error) {
        // The segmentation error is thrown inside a step, after the runs that were parsed have
        // been drawn, so it reaches the failure box like any other failure.
        run.step([&] { throw vb::RuntimeError(*segments.error); });
    }
    // The base font is restored even when the runner was left part-way through the runs.
    target.setFont(base);
}

} // namespace drawing
