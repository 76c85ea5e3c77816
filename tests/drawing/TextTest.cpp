// TEXT: mark-up runs, anchors, the clip test, the exponent rewrite and turned texts; the rotator.
#include "GrafikFixture.h"
#include "drawing/MarkupWriter.h"
#include "drawing/clsROTATOR.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/Markup.h"
#include "platform/vb/Error.h"
#include "platform/vb/NumberLocale.h"
#include "support/RuntimeErrors.h"
#include "support/Tolerances.h"

#include <cmath>
#include <functional>

using namespace grafiktest;

namespace {

// A position the rotator snaps to screen pixels, in millimetres: it holds the 3.78 pixels per
// millimetre as a Single, 8e-9 of the value off.
constexpr double pixelsToMm = 1e-6;

// Only the size is set; every other field keeps draw::Font's default, so equality with a run's
// font also checks its face: the tests expect 8 points for normal text and 7 for reduced runs.
draw::Font arialFont(double size) {
    draw::Font f;
    f.size = size;
    return f;
}

// Differs from arialFont only in its name, the face Greek-letter runs must use.
draw::Font symbol(double size) {
    draw::Font f;
    f.name = QStringLiteral("Symbol");
    f.size = size;
    return f;
}

// Picture 200 x 100 mm with margins of 10 mm, one world unit per mm: the margin frame runs from
// 10 to 190 and 10 to 90, the clip box of world texts one millimetre further.
class TextTest : public GrafikTest {
protected:
    // Clearing after SKALEN leaves on the surface only what each test's own calls draw.
    TextTest() {
        settings({1, 1, 10, 10, 10, 10, 0, 180, 0, 80, 0, 1, 1});
        drawing::clsGRAFIK& g = make();
        g.setEAXEX(0);
        g.setEAXEY(0);
        g.SKALEN();
        surface.clear();
    }
    std::vector<draw::TextRun> runs() const { return surface.all<draw::TextRun>(); }
};

} // namespace

TEST_F(TextTest, AGreekLetterIsRaisedAndASubscriptLoweredInTheReducedSize) {
    // Each tag's number counts the characters it covers: the g goes out in Symbol raised by a
    // tenth of its cell, the c as a 7-point subscript lowered by 0.35 of its cell, after the Greek
    // letter's width.
    grafik->TEXT(50, 50, QStringLiteral("{g,1}g{t,1}c"));
    const auto r = runs();
    ASSERT_EQ(r.size(), 2u); // the empty plain runs between and after draw nothing
    EXPECT_EQ(r[0].text, "g");
    EXPECT_EQ(r[0].font, symbol(8));
    EXPECT_DOUBLE_EQ(r[0].topLeft.x(), 50);
    EXPECT_NEAR(r[0].topLeft.y(), 50 - 0.1 * draw::cellHeight(symbol(8)), tolerance::layoutMm);
    EXPECT_EQ(r[1].text, "c");
    EXPECT_EQ(r[1].font, arialFont(7));
    EXPECT_NEAR(r[1].topLeft.x(), 50 + draw::textWidth("g", symbol(8)), tolerance::layoutMm);
    EXPECT_NEAR(r[1].topLeft.y(), 50 + 0.35 * draw::cellHeight(arialFont(7)), tolerance::layoutMm);
}

TEST_F(TextTest, SuperscriptsAndOverbarsKeepTheBaseFontAround) {
    // Three runs: '[kN/m' at 8 points, the '2' at 7 raised by a quarter of its cell, and ']' back
    // at 8 on the baseline after the widths of both.
    grafik->TEXT(50, 50, QStringLiteral("[kN/m{h,1}2]"));
    auto r = runs();
    ASSERT_EQ(r.size(), 3u);
    const double w = draw::textWidth("[kN/m", arialFont(8));
    EXPECT_EQ(r[0].font, arialFont(8));
    EXPECT_EQ(r[1].font, arialFont(7));
    EXPECT_NEAR(r[1].topLeft.y(), 50 - 0.25 * draw::cellHeight(arialFont(7)), tolerance::layoutMm);
    EXPECT_NEAR(r[2].topLeft.x(), 50 + w + draw::textWidth("2", arialFont(7)), tolerance::layoutMm);
    EXPECT_DOUBLE_EQ(r[2].topLeft.y(), 50);
    EXPECT_EQ(r[2].font, arialFont(8));

    surface.clear();
    // The overbar is one line at the anchor's height, as wide as B, and the surface's font is left
    // at the base font.
    grafik->TEXT(50, 50, QStringLiteral("{q,1}B"));
    const auto bars = surface.all<draw::Line>();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].from, QPointF(50, 50));
    EXPECT_NEAR(bars[0].to.x(), 50 + draw::textWidth("B", arialFont(8)), tolerance::layoutMm);
    EXPECT_DOUBLE_EQ(bars[0].to.y(), 50);
    EXPECT_EQ(surface.font(), arialFont(8));
}

TEST_F(TextTest, ATextIsDrawnWholeOrNotAtAll) {
    const QString word = QStringLiteral("Erddruckbeiwert");
    const double W = draw::textWidth(word, arialFont(8));
    struct Case {
        const char* name;
        float x;
        std::int16_t KO, ARX;
        bool drawn;
    };
    // With W the word's width: KO 1 left-aligned ends at 181.1, past the world box; KO 0 ends at
    // 191.1 and is drawn; centred, the left end x - W/2 is -0.9, drawn, or -1.1, not, against the
    // edge at -1.
    const Case cases[] = {
        {"an anchor on the edge of the box is outside", -1, 0, 0, false},
        {"just inside", -0.9f, 0, 0, true},
        {"left aligned in world coordinates passing the frame by more than 1 mm",
         static_cast<float>(181 - W + 0.1), 1, 0, false},
        {"the same anchor in target millimetres lies inside the picture",
         static_cast<float>(191 - W + 0.1), 0, 0, true},
        {"centred with both halves inside", static_cast<float>(W / 2 - 0.9), 0, 1, true},
        {"centred with its left half outside", static_cast<float>(W / 2 - 1.1), 0, 1, false},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        surface.clear();
        grafik->TEXT(tc.x, 50, word, tc.KO, 0, tc.ARX, 0);
        EXPECT_EQ(runs().size(), tc.drawn ? 1u : 0u);
    }
}

TEST_F(TextTest, AnUnknownHorizontalAnchorActsAsLeft) {
    // ARX 7 matches no anchor yet must land where ARX 0 does; the last argument 2 puts the top one
    // cell height above y 50.
    grafik->TEXT(50, 50, QStringLiteral("Sand"), 0, 0, 7, 2);
    grafik->TEXT(50, 50, QStringLiteral("Sand"), 0, 0, 0, 2);
    const auto r = runs();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].topLeft, r[1].topLeft);
    EXPECT_NEAR(r[0].topLeft.y(), 50 - draw::cellHeight(arialFont(8)), tolerance::layoutMm);
}

TEST_F(TextTest, ANumberWithAnExponentIsRewrittenAndTheCallerSeesIt) {
    vb::ScopedNumberLocale english(vb::NumberLocale{QLatin1Char('.'), QStringLiteral("en")});
    QString text = QStringLiteral("1.5E-03");
    // TEXT takes the string by reference: the rewrite, mantissa and '*10' followed by a
    // three-character superscript, is written back to text.
    grafik->TEXT(50, 50, text);
    EXPECT_EQ(text, "1.5*10{h,3}-03");
    const auto r = runs();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].text, "1.5*10");
    EXPECT_EQ(r[1].text, "-03");
    EXPECT_EQ(r[1].font.size, 7);
    EXPECT_LT(r[1].topLeft.y(), 50);
}

TEST_F(TextTest, TurnedTextsGoThroughTheRotatorAndTheirPenMovesAlongTheBaseline) {
    grafik->TEXT(50, 50, QStringLiteral("A{h,1}2"), 0, 90);
    const auto r = runs();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].angle, 90);
    // The rotator snaps the position to device pixels (189 = 50 mm x 3.78).
    EXPECT_NEAR(r[0].topLeft.x(), 189 / 3.78, pixelsToMm);
    EXPECT_NEAR(r[0].topLeft.y(), 189 / 3.78, pixelsToMm);
    // 8 points at 96 dpi: a cell of 12 pixels.
    EXPECT_NEAR(r[0].font.size, 12 * 72.0 / (96 * draw::cellHeightPerEm(arialFont(8))),
                tolerance::doubleRounding);
    // The superscript follows upwards and is raised to the left.
    EXPECT_LT(r[1].topLeft.y(), 50 - draw::textWidth("A", arialFont(8)) + 0.3);
    EXPECT_LT(r[1].topLeft.x(), 50);
}

TEST_F(TextTest, AMalformedTagShowsTheTextBoxAndWhatWasDrawnStays) {
    // The box the non-numeric count x raises is answered with this queued OK; it shows VB error
    // 13.
    prompts->answer(ui::vbOK);
    grafik->TEXT(50, 50, QStringLiteral("ab{g,x}c"));
    const auto r = runs();
    // Only 'ab', drawn before the bad tag, stays; nothing after it is drawn and the font returns
    // to the base font.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].text, "ab");
    EXPECT_EQ(prompts->last().title, "Text");
    EXPECT_EQ(prompts->last().text, QString::fromUtf8("VB-Fehler: 13\nTypen unverträglich"));
    EXPECT_EQ(surface.font(), arialFont(8));
}

TEST_F(TextTest, InlineSymbolsAreDrawnInsteadOfTheirCharacters) {
    // Symbol 3 draws no text: a black-filled circle of radius 0.7, 0.5 right of the anchor and
    // half a cell below, after which the fill is reset to transparent white.
    grafik->TEXT(50, 50, QStringLiteral("{s,1}3"));
    const auto arcs = surface.all<draw::Arc>();
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].centre.x(), 50.5, tolerance::layoutMm);
    EXPECT_NEAR(arcs[0].centre.y(), 50 + 0.5 * draw::cellHeight(arialFont(8)), tolerance::layoutMm);
    EXPECT_DOUBLE_EQ(arcs[0].radius, 0.7);
    EXPECT_EQ(arcs[0].fill, qRgb(0, 0, 0));
    EXPECT_EQ(surface.fillStyle(), draw::FillTransparent);
    EXPECT_EQ(surface.fillColor(), qRgb(255, 255, 255));
    EXPECT_TRUE(runs().empty());

    surface.clear();
    grafik->TEXT(50, 50, QStringLiteral("{s,1}0{s,1}9"));
    EXPECT_EQ(surface.all<draw::Line>().size(), 4u); // the cross; 9 is no symbol
}

TEST_F(TextTest, ATextOfMillionsOfCharactersIsCutToItsLine) {
    const QString piece = QStringLiteral("Bohrung B1 ");
    // 16 777 216 / 11 characters per piece gives 1 525 201 pieces, 16 777 211 characters.
    QString text = piece.repeated(16 * 1024 * 1024 / piece.size());
    // Wider than its picture, it is not drawn, as any text that does not fit.
    grafik->TEXT(50, 50, text);
    EXPECT_TRUE(runs().empty());
    // Turned upwards, the anchor alone must lie inside: it is drawn as far as the surface
    // reaches, and the surface is given that much of it, not millions of characters.
    grafik->TEXT(50, 95, text, 0, 90);
    const auto r = runs();
    ASSERT_EQ(r.size(), 1u);
    // Drawn from y 95 upwards, the kept prefix is wider than 95 yet under 5000 characters.
    EXPECT_TRUE(text.startsWith(r[0].text));
    EXPECT_LT(r[0].text.size(), 5000);
    EXPECT_GT(draw::textWidth(r[0].text, r[0].font), 95);
    EXPECT_EQ(text.size(), piece.size() * (16 * 1024 * 1024 / piece.size())); // not rewritten
}

TEST(LineText, ATextThatFitsItsLineIsNeverCut) {
    // The narrowest character, the hair space, as a subscript in the reduced size: as many as
    // fill the room are drawn whole; far more are cut after more than fill it.
    drawing::FontSlots fonts;
    drawing::deriveMarkupSlots(fonts, arialFont(8));
    const draw::Font reduced = fonts[4];
    const double room = 100;
    const QChar hair(0x200A);
    const auto subscript = [&](qsizetype n) {
        return QStringLiteral("{t,%1}").arg(n) + QString(n, hair);
    };
    // Truncating room over one width gives the most hair spaces that fit; the ASSERT guards
    // against rounding letting fit be one too many.
    const auto fit = static_cast<qsizetype>(room / draw::textWidth(QString(hair), reduced));
    ASSERT_LE(draw::textWidth(QString(fit, hair), reduced), room);
    EXPECT_EQ(drawing::lineText(subscript(fit), room, arialFont(8), fonts), subscript(fit));

    // 30000 hair spaces are far more than fill 100: the cut keeps fewer than 3 * fit characters,
    // yet what it measures is already wider than room, so it cuts after the room is filled, not
    // before.
    const QString cut = drawing::lineText(subscript(30000), room, arialFont(8), fonts);
    EXPECT_LT(cut.size(), 3 * fit);
    EXPECT_GT(draw::textWidth(draw::markup::measuredText(cut), reduced), room);
}

TEST(Rotator, TheCellHeightIsTheSizeAtTheDevicesResolutionEnlargedBy1175) {
    struct Case {
        double pixelsPerMm;
        double points;
        int height;
    };
    // Cases: pixels per millimetre, points, expected lfHeight; 600 / 25.4 is 600 dots per inch.
    const Case cases[] = {{3.78, 8, 12}, {3.78, 8.25, 13}, {600 / 25.4, 8, 78}};
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.height);
        draw::RecordingSurface surface(draw::SurfaceKind::Printer, 11340, 11340, tc.pixelsPerMm);
        surface.setFontSize(tc.points);
        drawing::clsROTATOR r;
        r.Device(surface);
        EXPECT_EQ(r.Angle(), 0);
        r.setAngle(90);
        r.Label(QStringLiteral("Achse"));
        const drawing::LOGFONT& lf = r.logFont();
        EXPECT_EQ(lf.lfHeight, tc.height);
        // Escapement and orientation are in tenths of a degree, so 90 degrees gives 900; 400 is
        // the normal weight.
        EXPECT_EQ(lf.lfEscapement, 900);
        EXPECT_EQ(lf.lfOrientation, 900);
        EXPECT_EQ(lf.lfWeight, 400);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(lf.lfFaceName.data())), "Arial");
    }
}

TEST(Rotator, WritesAtTheCurrentPositionInWholePixelsWithTheCodePagesCharacters) {
    draw::RecordingSurface surface;
    // In millimetres: 10 x 3.78 = 37.8 pixels rounds to 38, so the run starts at 38 / 3.78, about
    // 10.053 mm.
    surface.setCurrentPosition(10, 10);
    drawing::clsROTATOR r;
    r.Device(surface);
    r.Label(QString::fromUtf8("Höhe γ"));
    const auto runs = surface.all<draw::TextRun>();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0].topLeft.x(), 38 / 3.78, pixelsToMm);
    // ö exists in the code page and is kept; γ does not and becomes '?'.
    EXPECT_EQ(runs[0].text, QString::fromUtf8("Höhe ?"));
    EXPECT_EQ(runs[0].angle, 0);
}

TEST(Rotator, FailuresGoToTheCaller) {
    drawing::clsROTATOR unset;
    // Label before Device has no surface: ObjectNotSet reaches the caller.
    EXPECT_EQ(errorOf([&] { unset.Label(QStringLiteral("x")); }), vb::ObjectNotSet);
    draw::RecordingSurface surface;
    // A 33-character face name does not fit the LOGFONT face name, which Label reports as
    // SubscriptOutOfRange.
    surface.setFontName(QString(33, QLatin1Char('A')));
    drawing::clsROTATOR r;
    r.Device(surface);
    EXPECT_EQ(errorOf([&] { r.Label(QStringLiteral("x")); }), vb::SubscriptOutOfRange);
}
