/*
 * Tests the CAD drawing object clsAGRAFIK and its lookup helpers against an in-memory CAD document
 * set up by CadFixture. Covered are the colour, lineweight, linetype and text-height tables, what
 * attaching the document creates, and how font and line settings pick a style and one shared
 * colour. The world-to-paper transformation and its inverse are tested, as are clipping of lines,
 * filled boxes and text anchors, arrowheads, and the box shown for a non-finite coordinate. Most
 * tests call object(), draw, then read entities back through all<T>() in drawing order. Loops
 * clear the shared document between cases so that entities do not pile up.
 */
#include "cad/CadFixture.h"
#include "cad/CadPens.h"
#include "support/RuntimeErrors.h"
#include "support/ScriptedPrompts.h"

#include <cmath>
#include <optional>

namespace {

using cad::Point;

// Positions pass through float arithmetic, so derived coordinates are compared with EXPECT_NEAR
// and this bound rather than for equality.
constexpr double floatTolerance = 1e-4; // drawing positions computed in 32-bit floats

// ---- Pens, texts and properties -----------------------------------------------------------

TEST(CadPens, TablesOfColourLineweightLinetypeAndHeight) {
    struct Colour {
        draw::VbColour value;
        int index;
    };
    // Each colour value against its expected index, including inputs outside the usual range, such
    // as -2 and 256, which both give 7.
    for (const Colour c : {Colour{-1, 255},
                           {0, 7},
                           {15, 255},
                           {16777215, 255},
                           {128, 1},
                           {255, 11},
                           {200, 200},
                           {256, 7},
                           {-2, 7},
                           {8421504, 8},
                           {16, 16},
                           {4, 1},
                           {12632256, 9}}) {
        EXPECT_EQ(cad::colourIndex(c.value), c.index) << c.value;
    }
    struct Weight {
        float width;
        int lineweight;
    };
    // Only some widths have a lineweight; a fractional width (2.5), a negative one (-1) and an
    // unlisted one (12) all give 0.
    for (const Weight w :
         {Weight{0, 0}, {1, 15}, {2.5f, 0}, {9, 158}, {11, 211}, {12, 0}, {-1, 0}}) {
        EXPECT_EQ(cad::lineweightFor(w.width), w.lineweight) << w.width;
    }
    // Styles 1 to 4 name ISO linetypes, while 0 and anything above 4 fall back to Continuous.
    EXPECT_EQ(cad::linetypeFor(1), "ACAD_ISO02W100");
    EXPECT_EQ(cad::linetypeFor(4), "ACAD_ISO12W100");
    EXPECT_EQ(cad::linetypeFor(0), "Continuous");
    EXPECT_EQ(cad::linetypeFor(5), "Continuous");
    struct Height {
        std::int16_t size;
        double height;
    };
    // Sizes 0 and 8 both give 1.9, while the negative size -4 comes back unchanged.
    for (const Height h :
         {Height{0, 1.9}, {8, 1.9}, {3, 3}, {30, 30}, {6, 1.5}, {25, 6.4}, {-4, -4}}) {
        EXPECT_EQ(cad::textHeightFor(h.size), h.height) << h.size;
    }
}

TEST_F(CadFixture, SettingTheDocumentPreparesTablesLayerAndText) {
    auto g = object();
    std::vector<std::string> layers;
    for (const auto& l : document.layers()) {
        layers.push_back(l.name);
    }
    // Attaching the document adds a layer named after EIDOBJEKT 11 next to layer 0 and makes it
    // current.
    EXPECT_EQ(layers, (std::vector<std::string>{"0", "BILD11"}));
    EXPECT_EQ(document.activeLayer(), "BILD11");
    for (const char* name :
         {"Continuous", "ACAD_ISO02W100", "ACAD_ISO07W100", "ACAD_ISO04W100", "ACAD_ISO12W100"}) {
        EXPECT_TRUE(document.hasLinetype(name)) << name;
    }
    ASSERT_NE(document.textStyle("QorSymbol"), nullptr);
    EXPECT_EQ(document.textStyle("QorSymbol")->font, "");
    EXPECT_EQ(document.activeTextStyle(), "QorArial");
    EXPECT_EQ(document.textStyle("QorArial")->font, "txt");
    EXPECT_EQ(g->textHeight(), 1.9);
    EXPECT_EQ(g->currentColour(), 7);
    // SKALEN's stored items end with the default pen.
    EXPECT_EQ(g->currentLineweight(), 0);
    EXPECT_EQ(g->currentLinetype(), "Continuous");
    // EID reads back the fixture's current data set, 3.
    EXPECT_EQ(g->EID(), 3);

    // A second object on the same document adds no style and keeps their fonts; its layer is
    // taken again.
    document.textStyle("QorSymbol")->font = "greekc";
    cad::clsAGRAFIK again(store);
    again.setEOBJEKT(&document);
    EXPECT_EQ(document.textStyles().size(), 3u);
    EXPECT_EQ(document.textStyle("QorSymbol")->font, "greekc");
    EXPECT_EQ(document.layers().size(), 2u);
}

TEST_F(CadFixture, FontSettingsChooseStyleHeightAndTheSharedColour) {
    auto g = object();
    // Size 12 gives height 3, matching the height table; choosing the Symbol style sets its font
    // and makes it active.
    g->SCHRIFTEINSTELLUNGEN(QStringLiteral("Symbol"), 12, true, false, true, 4);
    EXPECT_EQ(document.activeTextStyle(), "QorSymbol");
    EXPECT_EQ(document.textStyle("QorSymbol")->font, "greekc");
    EXPECT_TRUE(document.textStyle("QorSymbol")->bold);
    EXPECT_EQ(g->textHeight(), 3.0);
    // The style name is matched case-sensitively, so lower-case symbol falls back to QorArial with
    // its font txt.
    g->SCHRIFTEINSTELLUNGEN(QStringLiteral("symbol"));
    EXPECT_EQ(document.activeTextStyle(), "QorArial");
    EXPECT_EQ(document.textStyle("QorArial")->font, "txt");

    // Lines and texts share one colour: the last of the two settings decides.
    g->LINIENEINSTELLUNGEN(1, 2, 2);
    g->LINIE(20, 20, 30, 30);
    g->SCHRIFTEINSTELLUNGEN(QString(), 0, false, false, false, 12);
    g->LINIE(20, 20, 30, 30);
    g->TEXT(50, 30, QStringLiteral("a"));
    g->LINIENEINSTELLUNGEN(0, 0, 10);
    g->TEXT(50, 30, QStringLiteral("b"));
    const auto& e = document.entities();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].pen, (cad::Pen{104, 30, "ACAD_ISO02W100"}));
    EXPECT_EQ(e[1].pen.colour, 11);
    EXPECT_EQ(e[2].pen.colour, 11);
    EXPECT_EQ(e[3].pen.colour, 3);
}

TEST_F(CadFixture, PropertyWritesAndTheirSideEffects) {
    cad::clsAGRAFIK g(store);
    g.setELX(250.0f);
    // Setting ELX alone rebuilds the x lists into one segment from 0 to 250, with difference 250;
    // ELXZL then follows ELXGIT once that is set.
    EXPECT_EQ(g.ELXMIN(), (std::vector<double>{0, 250}));
    EXPECT_EQ(g.ELXDIFF(), (std::vector<double>{250}));
    EXPECT_EQ(g.ELXIT(), (std::vector<double>{1}));
    EXPECT_EQ(g.ELXGIT(), (std::vector<double>{0}));
    EXPECT_EQ(g.ELXZL(), (std::vector<double>{0}));
    g.setELXGIT({2, 4});
    EXPECT_EQ(g.ELXZL(), (std::vector<double>{2, 4}));
    // EXYIT is rounded on write: 1.6 and 2.5 both read back as 2, so a half rounds to even.
    g.setEXYIT(1.6f);
    EXPECT_EQ(g.EXYIT(), 2.0f);
    g.setEXYIT(2.5f);
    EXPECT_EQ(g.EXYIT(), 2.0f);
    EXPECT_TRUE(g.EBOGRENZEN());
    EXPECT_EQ(g.EIDOBJEKT(), 11);
    g.setEXMOD(5.0f);
    // A write of 5 to EXMOD reads back as 0.
    EXPECT_EQ(g.EXMOD(), 0.0f);
}

// ---- Transformation and lines -------------------------------------------------------------

TEST_F(CadFixture, TransformationRoundTripsInBothDirections) {
    // Runs once with orientation 1 and once with -1 on both axes, which flips the world end that
    // lands at the margins.
    for (const int ox : {1, -1}) {
        store->set(3, 11, C::OX, ox);
        store->set(3, 11, C::OY, ox);
        auto g = object();
        float xp = 0, yp = 0;
        ASSERT_TRUE(g->KOORDTRANS(0.0f, 0.0f, xp, yp));
        // OX 1: XMIN at the left margin; OX -1: XMAX there.
        EXPECT_NEAR(xp, ox == 1 ? 10.0 : 110.0, floatTolerance);
        // Paper y runs against world y here: with OX 1, world y 0 lands at the plot box's far
        // edge, 60.
        EXPECT_NEAR(yp, ox == 1 ? 60.0 : 10.0, floatTolerance);
        ASSERT_TRUE(g->KOORDTRANS(37.5f, 12.25f, xp, yp));
        float x = 0, y = 0;
        ASSERT_TRUE(g->KOORDTRANSINV(xp, yp, x, y));
        EXPECT_NEAR(x, 37.5, floatTolerance);
        EXPECT_NEAR(y, 12.25, floatTolerance);
    }
    store->set(3, 11, C::OX, 1);
    auto g = object();
    float x = 0, y = 0;
    // Paper x 12 is 2 mm right of the margin, world 2; with the log-axis arguments, the inverse
    // returns 10^2 = 100.
    ASSERT_TRUE(g->KOORDTRANSINV(12.0f, 60.0f, x, y, 1, 0)); // world x 2 on a log axis
    EXPECT_NEAR(x, 100.0, 1e-3);
}

TEST_F(CadFixture, LinesAreClippedAtThePlotBoxOnlyWhileAsked) {
    struct Case {
        const char* what;
        Point a, b;
        std::int16_t BOSK;
        std::optional<cad::Line> expected;
    };
    using L = cad::Line;
    // LINIE takes paper coordinates. With BOSK 0 it clips at the plot box (10,10)-(110,60), with
    // BOSK 1 at the picture box (0,0)-(120,70). Results come ordered by x; a line that only
    // touches a corner is dropped, and one lying on an edge is kept whole.
    const std::vector<Case> cases = {
        {"inside", {20, 20}, {40, 30}, 0, L{{20, 20}, {40, 30}}},
        {"one end out", {20, 20}, {130, 20}, 0, L{{20, 20}, {110, 20}}},
        {"ordered by x", {130, 20}, {20, 20}, 0, L{{20, 20}, {110, 20}}},
        {"crossing", {0, 35}, {120, 35}, 0, L{{10, 35}, {110, 35}}},
        {"vertical through", {50, 0}, {50, 70}, 0, L{{50, 10}, {50, 60}}},
        {"diagonal through", {0, 0}, {70, 70}, 0, L{{10, 10}, {60, 60}}},
        {"corner miss", {0, 15}, {5, 0}, 0, std::nullopt},
        {"corner miss across", {100, 0}, {120, 20}, 0, std::nullopt},
        {"both right", {115, 20}, {130, 40}, 0, std::nullopt},
        {"on an edge", {10, 20}, {10, 50}, 0, L{{10, 20}, {10, 50}}},
        {"touching a corner", {0, 20}, {20, 0}, 0, std::nullopt},
        {"picture box", {0, 35}, {130, 35}, 1, L{{0, 35}, {120, 35}}},
    };
    for (const Case& c : cases) {
        document.entities().clear();
        auto g = object();
        g->LINIE(static_cast<float>(c.a.x), static_cast<float>(c.a.y), static_cast<float>(c.b.x),
                 static_cast<float>(c.b.y), std::nullopt, c.BOSK);
        const auto lines = all<cad::Line>();
        if (!c.expected) {
            EXPECT_TRUE(lines.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_NEAR(lines[0].from.x, c.expected->from.x, floatTolerance) << c.what;
        EXPECT_NEAR(lines[0].from.y, c.expected->from.y, floatTolerance) << c.what;
        EXPECT_NEAR(lines[0].to.x, c.expected->to.x, floatTolerance) << c.what;
        EXPECT_NEAR(lines[0].to.y, c.expected->to.y, floatTolerance) << c.what;
        EXPECT_EQ(document.entities()[0].layer, "BILD11");
    }
    // Without clipping a line is drawn whole, however far out.
    document.entities().clear();
    auto g = object(false);
    g->LINIE(-500, -20, 900, 400);
    ASSERT_EQ(all<cad::Line>().size(), 1u);
    EXPECT_EQ(all<cad::Line>()[0].from, (Point{-500, -20}));
}

TEST_F(CadFixture, FilledBoxIsFourLinesAndASolidHatchCutAtTheBox) {
    auto g = object();
    g->LINIENEINSTELLUNGEN(0, 1, 0);
    // Passing a colour draws a filled box between the two corners: four outline lines, then a
    // solid hatch, all cut to the plot box, so corner (130,80) becomes (110,60). The colour maps
    // to index 8, and the width 1 set just before maps to lineweight 15.
    g->LINIE(100, 50, 130, 80, 8421504); // over the right and the bottom edge
    const auto& e = document.entities();
    ASSERT_EQ(e.size(), 5u);
    const auto lines = all<cad::Line>();
    EXPECT_EQ(lines[0].from, (Point{100, 50}));
    EXPECT_EQ(lines[0].to, (Point{110, 50}));
    EXPECT_EQ(lines[1].to, (Point{110, 60}));
    EXPECT_EQ(lines[2].to, (Point{100, 60}));
    EXPECT_EQ(lines[3].to, (Point{100, 50}));
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(e[i].pen, (cad::Pen{8, 15, "Continuous"}));
    }
    const auto hatch = all<cad::Hatch>();
    ASSERT_EQ(hatch.size(), 1u);
    EXPECT_EQ(e[4].pen.colour, 8);
    EXPECT_EQ(hatch[0].boundary, (std::vector<Point>{{100, 50}, {110, 50}, {110, 60}, {100, 60}}));

    document.entities().clear();
    // A box wholly outside the plot box leaves no outline and no hatch.
    g->LINIE(0, 20, 5, 40, 0); // wholly left of the box
    EXPECT_TRUE(document.entities().empty());

    auto whole = object(false);
    // Without clipping, the far corner stays, and colour -1 maps to index 255.
    whole->LINIE(100, 50, 130, 80, -1);
    EXPECT_EQ(all<cad::Hatch>()[0].boundary[2], (Point{130, 80}));
    EXPECT_EQ(document.entities().back().pen.colour, 255);
}

TEST_F(CadFixture, NonFiniteLineShowsTheNumberedBoxAndStoresNothing) {
    ScriptedPrompts prompts;
    // The error box is scripted to be answered with OK, so the test does not block on it.
    prompts->answer(ui::vbOK);
    auto g = object();
    g->LINIE(std::nanf(""), 20, 30, 30);
    EXPECT_TRUE(document.entities().empty());
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_EQ(prompts->last().title, "LINIE");
    EXPECT_TRUE(prompts->last().text.startsWith(QStringLiteral("VB-Fehler: \nFehlerNr. 6\n")));
}

// ---- Arrowheads ---------------------------------------------------------------------------

TEST_F(CadFixture, ArrowheadIsThreeLinesAtTheTip) {
    auto g = object(false);
    // For a 10 mm arrow, each side is 2.5 mm long at 15 degrees off the shaft. Each side starts at
    // x 10 − 2.5·cos15° ≈ 7.585 and y ±2.5·sin15° ≈ ±0.647, and the third line joins those starts,
    // 1.294 long.
    g->PFEIL(0, 0, 10, 0);
    auto lines = all<cad::Line>();
    ASSERT_EQ(lines.size(), 3u);
    // Each line runs from its end with the smaller x.
    EXPECT_NEAR(lines[0].from.x, 10 - 2.5 * std::cos(15 * M_PI / 180), 1e-4);
    EXPECT_NEAR(std::abs(lines[0].from.y), 0.647, 1e-3);
    EXPECT_NEAR(lines[0].from.y, -lines[1].from.y, 1e-6);
    EXPECT_EQ(lines[0].to, (Point{10, 0}));
    EXPECT_NEAR(lines[2].from.x, 7.585, 1e-3);
    EXPECT_NEAR(std::abs(lines[2].to.y - lines[2].from.y), 1.294, 1e-3);

    document.entities().clear();
    // 3 mm is shorter than 5 mm, so each side is half the length, 1.5 mm.
    g->PFEIL(0, 0, 3, 0); // shorter than 5 mm: sides of half the length
    lines = all<cad::Line>();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(std::hypot(lines[0].to.x - lines[0].from.x, lines[0].to.y - lines[0].from.y), 1.5,
                1e-5);
}

// ---- Texts --------------------------------------------------------------------------------

TEST_F(CadFixture, TextsLoseTheirMarkupAndKeepAlignmentAngleAndWidth) {
    auto g = object();
    g->SCHRIFTEINSTELLUNGEN(QString(), 12); // height 3
    // Closed brace tags are stripped and their neighbours kept, so this text becomes [kN/m2]. Its
    // width is 7 characters × height 3 + 1 = 22.
    g->TEXT(50, 30, QStringLiteral("[kN/m{h,1}2]"));
    // An unclosed tag such as {x,1 stays in the text as written.
    g->TEXT(50, 30, QStringLiteral("{g,1}g{t,1}c und {x,1"), 0, 90, 1, 2);
    g->TEXT(50, 30, QStringLiteral("{c,176}"), 0, 0, 3, 0);
    // An empty text adds no entity, which is why four calls leave three texts.
    g->TEXT(50, 30, QString());
    const auto texts = all<cad::MText>();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "[kN/m2]");
    EXPECT_EQ(texts[0].height, 3.0);
    EXPECT_EQ(texts[0].width, 7 * 3.0 + 1);
    EXPECT_EQ(texts[0].attachment, 1);
    EXPECT_EQ(texts[0].style, "QorArial");
    EXPECT_EQ(texts[1].text, "gc und {x,1");
    EXPECT_EQ(texts[1].attachment, 8);
    EXPECT_NEAR(texts[1].rotation, 90 * 0.017453292, 1e-6);
    EXPECT_EQ(texts[1].insertion, (Point{50, 30}));
    EXPECT_EQ(texts[2].text, ""); // a text of tags alone is still an entity
    EXPECT_EQ(texts[2].attachment, 1);
}

TEST(CadTexts, ReferenceWidthIsOneHeightPerCharacterAndOneMore) {
    // Width is the character count times the height, plus one: 10 × 2.5 + 1 = 26, and an empty
    // text gives 1.
    EXPECT_EQ(cad::textBoxWidth(QStringLiteral("0123456789"), 2.5), 26.0);
    EXPECT_EQ(cad::textBoxWidth(QString(), 1.9), 1.0);
}

TEST_F(CadFixture, TextAnchorIsTestedAgainstTheWidenedBoundsOnlyWhileClipping) {
    struct Case {
        float x, y;
        std::int16_t KO;
        bool drawn;
    };
    // World x -1 lies 1 mm left of the plot box: on the widened bound, not drawn; 0.001 mm
    // inside it, drawn however long the text.
    for (const Case c : {Case{-1.0f, 20, 1, false},
                         {-0.999f, 20, 1, true},
                         {101.0f, 20, 1, false},
                         {50, 51.0f, 1, false},
                         {50, 50.99f, 1, true},
                         {-0.5f, 30, 0, true},
                         {-1.0f, 30, 0, false},
                         {121.0f, 30, 0, false},
                         {110, 60, 2, true},
                         {121, 60, 2, false}}) {
        document.entities().clear();
        auto g = object();
        // The text is long enough to reach past the plot box, so the result depends on the anchor
        // alone, not on the text's extent.
        g->TEXT(c.x, c.y, QStringLiteral("a rather long text that reaches far beyond"), c.KO);
        EXPECT_EQ(document.count(), c.drawn ? 1u : 0u) << c.x << " " << c.y << " KO " << c.KO;
    }
    document.entities().clear();
    auto g = object(false);
    // Without clipping, the anchor is transformed but not tested: world (-500,900) lands at paper
    // (10−500, 60−900) = (-490,-840).
    g->TEXT(-500, 900, QStringLiteral("far out"), 1);
    ASSERT_EQ(all<cad::MText>().size(), 1u);
    EXPECT_EQ(all<cad::MText>()[0].insertion, (Point{-490, -840}));
}

} // namespace
