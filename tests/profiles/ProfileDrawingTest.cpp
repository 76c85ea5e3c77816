// The soil column as the drawer draws it through the drawing interface: the picture values, the
// calls in their order, fills, symbols, state marks, and the borehole read from the soil-profile
// database.
#include "RecordingDrawing.h"
#include "data/clsDATEN.h"
#include "fixtures/CalculatedProject.h"
#include "platform/db/Connection.h"
#include "platform/vb/NumberLocale.h"
#include "profiles/LayerSymbols.h"
#include "profiles/clsPROFIL.h"
#include "samples/Boreholes.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using drawing::G0Column;
using profiles::Layer;
using profiles::ProfileArguments;
using profilestest::Call;
using profilestest::RecordingDrawing;

// The data set the fixture makes current and stores picture-11 settings for; a test switches to 99
// to read a data set that has no row.
constexpr std::int32_t profileDataSet = 5;

// Sets only the four fields the tests vary and leaves the rest of Layer at its defaults. Texts are
// read as UTF-8 so codes such as "Lö" keep their umlaut.
Layer layer(float TUKS, const char* HPTB1, const char* ZUST = "", const char* FARBE = "") {
    Layer l;
    l.TUKS = TUKS;
    l.HPTB1 = QString::fromUtf8(HPTB1);
    l.ZUST = QString::fromUtf8(ZUST);
    l.FARBE = QString::fromUtf8(FARBE);
    return l;
}

class ProfileDrawing : public ::testing::Test {
protected:
    // MX 0.2 and MY 0.1 with OY -1 map world x 10 to 50 mm and world y 1 to 10 mm down the sheet.
    // So a column 1 unit wide is 5 mm, and a layer of 1 m is 10 mm.
    ProfileDrawing() {
        store->setCurrentDataSet(profileDataSet);
        settings(profileDataSet, 0.2, 0.1, -1);
    }
    // Writes the picture-11 row of data set id. The drawer reads it on setEclsBILD, and drawer()
    // reads it for the recording mapping.
    void settings(std::int32_t id, double MX, double MY, double OY) {
        profilestest::storeSettings(*store, id, MX, MY, OY);
    }
    // A drawer on a recording drawing object with the stored settings, seed fixed.
    // The drawing object maps with the stored scales; MX, when given, is the drawer's own.
    RecordingDrawing& drawer(bool cad = false, std::optional<float> MX = std::nullopt) {
        // Reads back what settings() stored, so the recording object maps with the same scales and
        // OY that clsPROFIL reads from the same store.
        const double mx = store->value(profileDataSet, 11, G0Column::MX);
        const double my = store->value(profileDataSet, 11, G0Column::MY);
        const auto oy = std::int16_t(store->value(profileDataSet, 11, G0Column::OY));
        // Each call replaces g, so a RecordingDrawing& taken from an earlier drawer() call no
        // longer refers to a live object.
        g = std::make_unique<RecordingDrawing>(store, float(mx), float(my), oy, cad);
        // A fixed seed makes the scattered gravel and sand symbols and the gravel dots repeat from
        // run to run.
        p.setSeedSource([] { return 11u; });
        p.setEBOACAD(cad);
        // MX, when given, overrides the stored scale for the drawer only; the recording object
        // keeps mapping with the stored MX.
        p.setEclsBILD(*g, store, MX);
        return *g;
    }

    // Declared first, so it is constructed before and destroyed after the other members. Depths
    // are formatted with a point, as in "0.00", on any machine.
    vb::ScopedNumberLocale locale{profilestest::pointLocale()};
    // Records every message box. Tests queue vbOK before a call that is expected to show one.
    ScriptedPrompts prompts;
    std::shared_ptr<drawing::MemoryPictureStore> store =
        std::make_shared<drawing::MemoryPictureStore>();
    // Null until drawer() is called.
    std::unique_ptr<RecordingDrawing> g;
    profiles::clsPROFIL p;
};

TEST_F(ProfileDrawing, setting_the_drawing_object_reads_the_picture_values) {
    // Data set 0 gets other values and OY 1. Its settings are used only once several data sets are
    // evaluated together.
    settings(0, 0.5, 0.25, 1);
    drawer();
    EXPECT_FLOAT_EQ(p.picture().MX, 0.2f);
    // OY -1 of data set 5 gives depth sign 1; OY 1 of data set 0 gives -1 below.
    EXPECT_EQ(p.picture().depthSign(), 1);
    // Several data sets evaluated together: the settings of data set 0.
    p.setEMEHRFACHAUSWERTUNG(true);
    p.setEclsBILD(*g, store);
    EXPECT_FLOAT_EQ(p.picture().MX, 0.5f);
    EXPECT_FLOAT_EQ(p.picture().MY, 0.25f);
    EXPECT_EQ(p.picture().depthSign(), -1);
    // The scale of a CAD drawing in memory; nothing is written.
    p.setEMEHRFACHAUSWERTUNG(false);
    p.setEclsBILD(*g, store, 0.3f);
    EXPECT_FLOAT_EQ(p.picture().MX, 0.3f);
    EXPECT_TRUE(store->writes().empty());
    // No row: everything 0, the column drawn with no extent and no message.
    store->setCurrentDataSet(99);
    p.setEclsBILD(*g, store);
    EXPECT_EQ(p.picture().MX, 0.0f);
    EXPECT_EQ(p.picture().OY, 0);
    EXPECT_EQ(p.picture().depthSign(), 1);
}

TEST_F(ProfileDrawing, head_marker_leaders_labels_and_description_in_their_order) {
    RecordingDrawing& d = drawer();
    // The head at world y 50, which is 500 mm down the sheet at MY 0.1.
    p.setEYB(50);
    p.setETAV(true);
    ProfileArguments a;
    a.SG = 0;
    a.X = 10.0f;
    a.BZSV = 1;
    // The description below joins main code, secondary code and state as "Ko, u', lo".
    Layer l = layer(2.0f, "Ko", "lo");
    l.NEBB = QStringLiteral("u'");
    p.PROFIL({l}, a);
    EXPECT_EQ(a.SG, 8); // and the pitch 3.2 mm

    std::vector<QString> order;
    for (const Call& c : d.calls) {
        order.push_back(c.member);
    }
    const std::vector<QString> expected = {"FONT",    "POLYGON", "TEXT",
                                           "TEXT",    "KREIS",   "TEXT", // head
                                           "PEN",     "LINIE",   "PEN",  // state mark "lo"
                                           "PEN",     "POLYGON",         // outline
                                           "POLYGON", "TEXT",            // level
                                           "POLYGON", "TEXT"};           // description
    EXPECT_EQ(order, expected);

    // Head marker from x0 + 15 mm to x0 - 10 mm, then 5 mm down with an arrowhead.
    const Call& head = d.calls[1];
    // X and Y interleaved, then the arrow flag. x0 = 10 is 50 mm on the sheet, so 50 + 15 = 65 mm
    // is world 13 and 50 - 10 = 40 mm is world 8. The head's 500 mm plus 5 mm is world 50.5.
    const std::vector<float> marker = {13, 50, 8, 50, 8, 50.5f, 1};
    ASSERT_EQ(head.v.size(), marker.size());
    for (std::size_t i = 0; i < marker.size(); ++i) {
        EXPECT_NEAR(head.v[i], marker[i], 1e-5) << i;
    }
    EXPECT_EQ(d.calls[2].text, QStringLiteral("z"));
    // The pitch of 3.2 mm is 0.32 world units at MY 0.1, so the second label sits at 50 + 0.32.
    EXPECT_NEAR(d.calls[3].v[1], 50.32f, 1e-5); // "[m]" one pitch lower
    // v[4] and v[5] are the alignment arguments ARX and ARY.
    EXPECT_EQ(d.calls[3].v[4], 2.0f);
    EXPECT_EQ(d.calls[3].v[5], 1.0f);
    // The knee circle, 0.3 mm on the sheet.
    EXPECT_FLOAT_EQ(d.calls[4].v[0], 40.0f);
    EXPECT_FLOAT_EQ(d.calls[4].v[1], 500.0f);
    EXPECT_FLOAT_EQ(d.calls[4].v[2], 0.3f);
    EXPECT_EQ(d.calls[4].v[5], 0.0f);
    EXPECT_EQ(d.calls[5].text, QStringLiteral("0.00"));

    // The left leader to x0 - 9 mm, the right one to x1 + 10 mm.
    const Call& left = d.calls[11];
    EXPECT_FLOAT_EQ(left.v[0], 10.0f);
    EXPECT_FLOAT_EQ(left.v[1], 52.0f);
    EXPECT_FLOAT_EQ(left.v[4], 8.2f);
    EXPECT_EQ(d.calls[12].text, QStringLiteral("2.00"));
    // The right leader starts at the column's right edge x1 = 11 (55 mm) and ends 10 mm further,
    // at 65 mm or world 13.
    const Call& right = d.calls[13];
    EXPECT_FLOAT_EQ(right.v[0], 11.0f);
    EXPECT_FLOAT_EQ(right.v[4], 13.0f);
    EXPECT_EQ(d.calls[14].text, QStringLiteral("Ko, u', lo"));
    // The description starts 2.5 mm right of x1: 55 + 2.5 = 57.5 mm, which is world 11.5.
    EXPECT_FLOAT_EQ(d.calls[14].v[0], 11.5f);
}

TEST_F(ProfileDrawing, as_the_cross_section_calls_it_only_the_column_and_its_marks) {
    RecordingDrawing& d = drawer();
    ProfileArguments a;
    a.SG = 6;
    a.X = 10.0f;
    a.BZSV = 1;
    // With these flags set and no ETAV, only the outlines of the two layers are drawn.
    a.BOKOT = 1;
    a.BOBKEN = 1;
    p.PROFIL({layer(2, "Ko", "ha"), layer(3, "Lö")}, a);
    EXPECT_TRUE(d.of("TEXT").empty());
    EXPECT_EQ(d.of("POLYGON").size(), 2u); // the outlines
    EXPECT_TRUE(d.of("KREIS").empty());

    // No layers: nothing, not even the font.
    d.calls.clear();
    // An empty layer list returns before even the font is set.
    p.PROFIL(std::vector<Layer>{}, a);
    EXPECT_TRUE(d.calls.empty());
}

TEST_F(ProfileDrawing, fills_by_mode_on_the_screen_and_in_a_cad_drawing) {
    // Colours on the screen are VB colour values, red + 256 × green + 65536 × blue. The two layers
    // show one colour given by RAL name and one marked "keine".
    const std::vector<Layer> layers = {layer(1, "G", "", "RAL 1002"), layer(2, "S", "", "keine")};
    struct Case {
        bool cad;
        std::int16_t FARBEN;
        std::vector<std::int32_t> fills;
    };
    // Mode 0 fills nothing. Mode 1 takes the layers' own colours, mode 2 the colours by soil code,
    // and mode 3 white. In a CAD drawing mode 1 gives no fill, and mode 2 gives the numbers 6 and
    // 30.
    const Case cases[] = {
        {false, 0, {}},
        {false, 1, {214 + 256 * 176 + 65536 * 117, 65536}},
        {false, 2, {255 + 256 * 255, 255 + 256 * 100}},
        {false, 3, {0xFFFFFF, 0xFFFFFF}},
        {true, 1, {}},
        {true, 2, {6, 30}},
    };
    for (const Case& c : cases) {
        // The trace number is FARBEN plus 10 for CAD, so 12 is CAD mode 2.
        SCOPED_TRACE(c.FARBEN + 10 * c.cad);
        RecordingDrawing& d = drawer(c.cad);
        ProfileArguments a;
        a.FARBEN = c.FARBEN;
        a.SYMBOLE = 2;
        a.X = 10.0f;
        p.PROFIL(layers, a);
        // PROFIL leaves FARBEN as given, unlike SG, which it sets.
        EXPECT_EQ(a.FARBEN, c.FARBEN);
        std::vector<std::int32_t> fills;
        // Only the filled LINIE calls count. Symbols drawn with SYMBOLE 2 would add lines with no
        // fill.
        for (const Call& l : d.of("LINIE")) {
            if (l.fill) {
                fills.push_back(*l.fill);
                // The layer rectangle from its top-left to its bottom-right sheet corner.
                EXPECT_FLOAT_EQ(l.v[0], 50.0f);
                // x 10 is 50 mm on the sheet, and the column's right edge x 11 is 55 mm.
                EXPECT_FLOAT_EQ(l.v[2], 55.0f);
            }
        }
        EXPECT_EQ(fills, c.fills);
    }
}

TEST_F(ProfileDrawing, soil_symbols_on_both_drawing_objects) {
    const float pi = 3.1415927f;
    struct Case {
        const char* code;
        const char* roundness;
        bool cad;
        std::vector<Call> calls;
    };
    // SYMBOLOENORM draws at x and y as given, with no mapping, so the expected values are written
    // in the same units.
    const float x = 10, y = 20, d = 1.2f;
    const Case cases[] = {
        {"fS", "", false, {{"KREIS", {x, y - 0.5f, 0.1f, 0, 0, 0}, {}, {}}}},
        {"X",
         "kantig",
         false,
         {{"LINIE", {x - d, y + d / 2, x, y - d / 2, 0}, {}, {}},
          {"LINIE", {x + d, y + d / 2, x, y - d / 2, 0}, {}, {}},
          {"LINIE", {x - d, y + d / 2, x + d, y + d / 2, 0}, {}, {}}}},
        // The half circle gets the screen's angles on both drawing objects.
        {"Y",
         "gerundet",
         true,
         {{"KREIS", {x, y + d / 2, d, 0, pi, 0}, {}, {}},
          {"LINIE", {x - d, y + d / 2, x + d, y + d / 2, 0}, {}, {}},
          {"KREIS", {x, y, 0.1f, 0, 0, 0}, {}, {}}}},
        {"G", "kantig", true, {{"SYMBOLE", {x, y, -2, d}, {}, {}}}},
        {"gG",
         "",
         false,
         {{"KREIS", {x, y, d / 2, 0, 0, 0}, {}, {}}, {"KREIS", {x, y, 0.1f, 0, 0, 0}, {}, {}}}},
        {"gS", "", true, {{"SYMBOLE", {x, y, -1, d / 3}, {}, {}}}},
        {"b'U", "", false, {{"LINIE", {x - d, y + d, x + d, y - d, 0}, {}, {}}}},
        {"T", "", false, {{"LINIE", {x - d, y, x + d, y, 0}, {}, {}}}},
        {"H",
         "",
         false,
         {{"LINIE", {x - d, y - d / 2, x + d / 2, y - d / 2, 0}, {}, {}},
          {"LINIE", {x - d / 2, y + d / 2, x + d / 2, y - d / 2, 0}, {}, {}},
          {"LINIE", {x - d / 2, y + d / 2, x + d, y + d / 2, 0}, {}, {}}}},
        {"Mu", "", false, {}},
        {"Ko", "", true, {}},
        {"y", "", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A fresh drawer per case, so each case's calls start empty.
        RecordingDrawing& g = drawer(c.cad);
        p.SYMBOLOENORM(x, y, QString::fromUtf8(c.code), d, QString::fromUtf8(c.roundness));
        ASSERT_EQ(g.calls.size(), c.calls.size());
        for (std::size_t i = 0; i < c.calls.size(); ++i) {
            EXPECT_EQ(g.calls[i].member, c.calls[i].member) << i;
            ASSERT_EQ(g.calls[i].v.size(), c.calls[i].v.size()) << i;
            for (std::size_t k = 0; k < c.calls[i].v.size(); ++k) {
                EXPECT_NEAR(g.calls[i].v[k], c.calls[i].v[k], 1e-5) << i << " " << k;
            }
        }
    }

    // Gravel, rounded: a circle of 0.25 d to 0.5 d, a dot in about half of the cases.
    RecordingDrawing& g = drawer();
    int dots = 0;
    for (int i = 0; i < 200; ++i) {
        g.calls.clear();
        p.SYMBOLOENORM(x, y, QStringLiteral("G"), d, QStringLiteral("gerundet"));
        ASSERT_GE(g.calls.size(), 1u);
        EXPECT_GE(g.calls[0].v[2], 0.25f * d - 1e-6f);
        EXPECT_LE(g.calls[0].v[2], 0.5f * d + 1e-6f);
        dots += int(g.calls.size()) - 1;
    }
    EXPECT_GT(dots, 60);
    EXPECT_LT(dots, 140);
    // Angular on the screen: ten nested outlines, the largest d wide and d high.
    g.calls.clear();
    p.SYMBOLOENORM(x, y, QStringLiteral("G"), d, QStringLiteral("kantig"));
    // Ten outlines of three lines each. Calls 27 to 29 are the last outline, which is the largest.
    ASSERT_EQ(g.calls.size(), 30u);
    EXPECT_FLOAT_EQ(g.calls[27].v[0], x - d / 2);
    EXPECT_FLOAT_EQ(g.calls[27].v[2], x + d / 2);
    EXPECT_FLOAT_EQ(g.calls[28].v[3], y - d / 2);
    // Sand on the screen: rings of the disc, a size from 1 to 10 twenty-fifths of d.
    g.calls.clear();
    p.SYMBOLOENORM(x, y, QStringLiteral("S"), d, {});
    ASSERT_FALSE(g.calls.empty());
    // The outermost ring has radius 0.9 R, so R is recovered from it. R in twenty-fifths of d must
    // be a whole number.
    const float R = g.calls[0].v[2] / 0.9f;
    const float r = R * 25 / d;
    EXPECT_NEAR(r, std::round(r), 1e-3);
    EXPECT_EQ(g.calls.size(), profiles::discRings(R).size());
    // In a CAD drawing one filled disc of that radius.
    RecordingDrawing& cad = drawer(true);
    p.SYMBOLOENORM(x, y, QStringLiteral("S"), d, {});
    ASSERT_EQ(cad.calls.size(), 1u);
    EXPECT_EQ(cad.calls[0].member, QStringLiteral("SYMBOLE"));
    EXPECT_EQ(cad.calls[0].v[2], -1.0f);
    // The CAD symbol size in twenty-fifths of d is a whole number from 1 to 10.
    const float n = cad.calls[0].v[3] * 25 / d;
    EXPECT_NEAR(n, std::round(n), 1e-3);
    EXPECT_GE(n, 1 - 1e-3);
    EXPECT_LE(n, 10 + 1e-3);
    // R = 0.048 is one twenty-fifth of d = 1.2. The rings run from 0.9 R down to 0.5 R in steps of
    // 0.1 R: 0.048 × 0.9 = 0.0432 down to 0.048 × 0.5 = 0.024.
    const std::vector<float> rings = profiles::discRings(0.048f);
    const float expected[] = {0.0432f, 0.0384f, 0.0336f, 0.0288f, 0.024f};
    ASSERT_EQ(rings.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(rings[i], expected[i], 1e-7) << i;
    }
}

TEST_F(ProfileDrawing, a_cad_flag_on_the_screen_object_reports_the_missing_member) {
    drawer();
    // The recording object was made for the screen while the drawer is told it draws to CAD, so
    // the drawer's CAD call fails and is reported.
    p.setEBOACAD(true);
    // Queued before the call, so the message box returns vbOK.
    prompts->answer(ui::vbOK);
    p.SYMBOLOENORM(10, 20, QStringLiteral("gS"), 1.2f, {});
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_EQ(prompts->last().title, QStringLiteral("clsPROFIL, SYMBOLOENORM"));
    EXPECT_TRUE(prompts->last().text.startsWith(QStringLiteral("VB-Fehler: 438")));
    EXPECT_TRUE(g->calls.empty());
}

TEST_F(ProfileDrawing, symbol_filling_by_code_and_choice) {
    // A layer 10 mm high on the sheet (1 m at MY 0.1), 5 mm wide.
    struct Case {
        const char* code;
        std::int16_t SYMBOLE;
        bool cad;
        std::size_t texts;
        bool symbols;
    };
    const Case cases[] = {
        {"Mu", 1, false, 1, false}, {"A", 2, false, 1, false},  {"Mu", 0, true, 1, false},
        {"U", 1, false, 0, false},  {"U", 2, false, 0, false},  {"U", 0, false, 0, true},
        {"Ko", 0, false, 0, false}, {"LöL", 0, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + std::to_string(c.SYMBOLE) + (c.cad ? " cad" : ""));
        RecordingDrawing& g = drawer(c.cad);
        // A column from x 10 to 11 and y 0 to 1: 50 to 55 mm across and 0 to 10 mm down. The
        // code's text is centred at world 10.5 and 0.5.
        p.UNTERGRUNDPROFIL(10, 0, 11, 1, QString::fromUtf8(c.code), {}, c.SYMBOLE);
        const auto texts = g.of("TEXT");
        ASSERT_EQ(texts.size(), c.texts);
        if (c.texts > 0) {
            const Call& t = texts[0];
            EXPECT_EQ(t.text, QString::fromUtf8(c.code));
            EXPECT_FLOAT_EQ(t.v[0], 10.5f);
            EXPECT_FLOAT_EQ(t.v[1], 0.5f);
            EXPECT_EQ(t.v[4], 1.0f);
            EXPECT_EQ(t.v[5], 1.0f);
        }
        // Silt gets symbols only with SYMBOLE 0; with 1 or 2 it gets neither symbols nor text. Mu
        // and A get their text in every mode.
        EXPECT_EQ(!g.of("LINIE").empty(), c.symbols);
    }

    // A CAD drawing at 0.3 units per mm: silt lines of 0.8 x 0.36, still 1 unit beside the middle.
    RecordingDrawing& g = drawer(true, 0.3f);
    p.UNTERGRUNDPROFIL(15, 0, 16, 1, QStringLiteral("U"), {}, 0);
    const auto lines = g.of("LINIE");
    ASSERT_GE(lines.size(), 2u);
    const float d = 0.8f * 0.36f;
    EXPECT_NEAR(lines[0].v[2] - lines[0].v[0], 2 * d, 1e-5);
    EXPECT_NEAR((lines[0].v[0] + lines[0].v[2]) / 2, 77.5f - 1.0f, 1e-4);
    EXPECT_NEAR((lines[1].v[0] + lines[1].v[2]) / 2, 77.5f + 1.0f, 1e-4);

    // MX 0 in a CAD drawing: size 0, no symbols, and the drawing ends.
    RecordingDrawing& zero = drawer(true, 0.0f);
    p.UNTERGRUNDPROFIL(0, 0, 0, 1, QStringLiteral("G"), {}, 0);
    p.UNTERGRUNDPROFIL(0, 0, 0, 1, QStringLiteral("X"), {}, 0);
    EXPECT_TRUE(zero.calls.empty());
}

TEST_F(ProfileDrawing, state_marks_left_of_the_column) {
    RecordingDrawing& g = drawer();
    // Column 5 mm wide from x = 50 mm on the sheet, 10 mm high.
    p.BODENZUSTAND(10, 0, 11, 1, QStringLiteral("sd"));
    const auto lines = g.of("LINIE");
    ASSERT_EQ(lines.size(), 3u);
    // The three lines sit a sixth, a third and a half of the 5 mm width left of the column. They
    // run from its top at 0 mm to its bottom at 10 mm.
    EXPECT_NEAR(50 - lines[0].v[0], 5.0f / 6, 1e-5);
    EXPECT_NEAR(50 - lines[1].v[0], 10.0f / 6, 1e-5);
    EXPECT_NEAR(50 - lines[2].v[0], 2.5f, 1e-5);
    EXPECT_FLOAT_EQ(lines[0].v[1], 0.0f);
    EXPECT_FLOAT_EQ(lines[0].v[3], 10.0f);
    std::vector<float> pens;
    for (const Call& c : g.of("PEN")) {
        pens.push_back(c.v[0]);
    }
    // The state's three line styles 2, 0 and 2, then the pen reset to style 0.
    EXPECT_EQ(pens, (std::vector<float>{2, 0, 2, 0}));
    // A stiff layer leaves its dashed pen for the column to reset.
    g.calls.clear();
    p.BODENZUSTAND(10, 0, 11, 1, QStringLiteral("st"));
    ASSERT_EQ(g.of("PEN").size(), 1u);
    // The last call is the line itself, with no pen reset after it.
    EXPECT_EQ(g.calls.back().member, QStringLiteral("LINIE"));
    g.calls.clear();
    // An unknown state draws nothing, not even a pen change.
    p.BODENZUSTAND(10, 0, 11, 1, QStringLiteral("xx"));
    EXPECT_TRUE(g.calls.empty());
}

TEST_F(ProfileDrawing, waves_stay_inside_their_layer_whichever_way_the_y_axis_points) {
    for (const double OY : {1.0, -1.0}) {
        SCOPED_TRACE(OY);
        // OY 1 makes depths grow upwards in world y (depth sign -1), and OY -1 downwards.
        settings(profileDataSet, 0.2, 0.1, OY);
        RecordingDrawing& g = drawer();
        p.setEYB(20);
        ProfileArguments a;
        a.X = 10.0f;
        a.BZSV = 1;
        a.BOKOT = 1;
        a.BOBKEN = 1;
        // TUKS is the depth of a layer's bottom, so the second layer runs from 1 m to 2 m and is
        // 10 mm high on the sheet.
        p.PROFIL({layer(1, "Ko"), layer(2, "Ko", "br")}, a);
        const auto arcs = g.of("KREIS");
        // A 5 mm column gives R 0.5 mm, so 10 mm holds five waves. Two arcs per wave on each of
        // two lines give 20 arcs.
        ASSERT_EQ(arcs.size(), 20u); // 5 waves of 0.5 mm, two lines
        // The layer from 1 m to 2 m below the head, on the sheet.
        const float top = OY == 1 ? -190.0f : 210.0f;
        for (const Call& a : arcs) {
            EXPECT_GE(a.v[1] - a.v[2], top - 1e-3f);
            EXPECT_LE(a.v[1] + a.v[2], top + 10 + 1e-3f);
            EXPECT_LT(a.v[0], 50.0f);
        }
    }
}

// ---- From the soil-profile database ------------------------------------------------------------

class ProfileDatabase : public ProfileDrawing {
protected:
    ProfileDatabase() {
        // The sample boreholes plus a borehole with ID 20 and no layers, written into the fixture
        // project's folder.
        std::vector<samples::Borehole> boreholes = samples::showcaseBoreholes();
        samples::Borehole empty;
        empty.ID = 20;
        empty.KEN = QStringLiteral("leer");
        boreholes.push_back(empty);
        file = samples::writeProfileDatabase(
            QDir(project.context().projectsFolder).filePath(project.context().project), boreholes);
    }
    // Every call rebinds the same DAT, so a later call changes the borehole an earlier reference
    // reads. ID is the key column and id its value.
    data::clsDATEN& bound(std::int32_t id) {
        bool found = false;
        DAT.EMDB(QStringLiteral("PROFILE"), found);
        EXPECT_TRUE(found);
        DAT.ETABELLE(QStringLiteral("E2"));
        DAT.ESPID(QStringLiteral("ID"));
        DAT.ESPIDW(id);
        return DAT;
    }

    fixtures::CalculatedProject project;
    QString file;
    data::clsDATEN DAT;
};

TEST_F(ProfileDatabase, the_layers_of_a_borehole_are_read_and_drawn) {
    // ID 12 is the second sample borehole and ID 11 the first.
    const auto layers = profiles::clsPROFIL::readLayers(bound(12));
    ASSERT_TRUE(layers);
    ASSERT_EQ(layers->size(), samples::showcaseBoreholes()[1].layers.size());
    // Texts come back as stored, including spaces and the asterisk.
    EXPECT_EQ((*layers)[3].FARBE, QStringLiteral(" RAL 7030 "));
    EXPECT_EQ((*layers)[5].RUND, QStringLiteral("ge* "));
    EXPECT_EQ((*layers)[5].BS, 3);
    EXPECT_FLOAT_EQ((*layers)[13].TUKS, 8.5f);

    RecordingDrawing& g = drawer();
    ProfileArguments a;
    a.X = 10.0f;
    a.FARBEN = 1;
    a.BZSV = 1;
    p.PROFIL(bound(11), a);
    // One polygon for the head marker, then three per layer: outline, level leader and description
    // leader.
    EXPECT_EQ(g.of("POLYGON").size(), 1 + 3 * samples::showcaseBoreholes()[0].layers.size());
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(ProfileDatabase, no_layers_draw_nothing_and_a_damaged_database_shows_one_message) {
    RecordingDrawing& g = drawer();
    ProfileArguments a;
    a.X = 10.0f;
    p.PROFIL(bound(20), a);
    EXPECT_TRUE(g.calls.empty());
    EXPECT_TRUE(prompts->recorded().empty());

    struct Case {
        const char* damage;
        const char* title;
    };
    // A text in a number column, a value beyond the range of a 16-bit integer, a missing column,
    // and a missing table. Each case must show one message with its title and draw nothing.
    const Case cases[] = {
        {"UPDATE E2 SET TUKS='tief' WHERE ID=11 AND I1=3", "clsPROFIL, PROFIL"},
        {"UPDATE E2 SET BS=40000 WHERE ID=11 AND I1=3", "clsPROFIL, PROFIL"},
        {"ALTER TABLE E2 DROP COLUMN BEMS", "Datenfehler"},
        {"DROP TABLE E2", "Index"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        // A fresh database for each case, so one damage does not carry into the next.
        file = samples::writeProfileDatabase(
            QDir(project.context().projectsFolder).filePath(project.context().project),
            samples::showcaseBoreholes());
        db::Connection::open(file)->execute(QString::fromUtf8(c.damage));
        const std::size_t before = prompts->recorded().size();
        prompts->answer(ui::vbOK);
        p.PROFIL(bound(11), a);
        ASSERT_EQ(prompts->recorded().size(), before + 1);
        EXPECT_EQ(prompts->last().title, QString::fromUtf8(c.title));
        EXPECT_TRUE(g.calls.empty());
    }
}

} // namespace
