// The cross-section of result page 1 drawn stage by stage on a recording, from small results
// built in memory, its settings in memory: what each stage draws, with which pen, where.
#include "pages/CrossSection.h"

#include "CrossSectionData.h"
#include "DrawingLog.h"
#include "drawing/MemoryPictureStore.h"
#include "drawing/Palette.h"
#include "drawing/geometry/Numbers.h"
#include "pages/CrossSectionFigures.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"
#include "support/ScriptedPrompts.h"
#include "support/Tolerances.h"

#include <gtest/gtest.h>

namespace {

using drawing::G0Column;
using drawing::paletteColour;
using pages::DisplayOptions;
using pages::ResultPage1Data;
using pagestest::LoggedPen;
using pagestest::LoggedPolygon;
using pagestest::LoggingGrafik;
namespace section = pages::section;

constexpr double close = tolerance::metres; // world positions as Singles

// Colours are palette indices turned into colours the same way the page does, so a LoggedPen built
// here compares equal to a logged one.
LoggedPen pen(std::int16_t style, float width, int colour) {
    return {style, width, paletteColour(colour)};
}

class CrossSection : public ::testing::Test {
protected:
    // Data set 7 matches the ID that CrossSectionData's results carry. Every store access below
    // uses it, with picture 11.
    CrossSection() { store->setCurrentDataSet(7); }

    // The stored settings of a picture drawn before: x 0 to 75 m, y 0 to 55 m, MX and MY as
    // given.
    void stored(float MX = 0.5f, float MY = 0.5f) {
        // The settings a previous draw would leave in picture 11. Later tests read XMAX 75 and the
        // given MX and MY back through the page's scales unchanged.
        const std::pair<G0Column, double> values[] = {
            {G0Column::OX, 1},   {G0Column::OY, 1},    {G0Column::RL, 12},  {G0Column::RR, 8},
            {G0Column::RO, 8},   {G0Column::RU, 12},   {G0Column::XMIN, 0}, {G0Column::XMAX, 75},
            {G0Column::YMIN, 0}, {G0Column::YMAX, 55}, {G0Column::MYMX, 1}, {G0Column::MX, MX},
            {G0Column::MY, MY},  {G0Column::MSP, 1}};
        for (const auto& [column, value] : values) {
            store->set(7, 11, column, value);
        }
    }

    // Options as a later draw reads them: the scales of the diagrams given.
    static DisplayOptions scaled(float scale = 10) {
        // Setting all five diagram scales to one value lets each test compute a length with one
        // divisor. The tests show that a scale of 0 leaves its drawing out.
        DisplayOptions o;
        o.E10.KMS = scale;
        o.E10.KMSV = scale;
        o.E10.SPMG = scale;
        o.E10.SPMUS = scale;
        o.A1.KMEV = scale;
        return o;
    }

    // Draws the six stages; the log of what they asked of the drawing object.
    LoggingGrafik& draw(const ResultPage1Data& d, const DisplayOptions& o, bool fresh = false,
                        std::int16_t OBJ = 0, section::Reads reads = {}) {
        // A new log for each draw, so counts never include an earlier draw. The fixture's g then
        // refers to the latest one.
        g = std::make_unique<LoggingGrafik>(store);
        g->setEOBJEKT(&surface);
        // Attaching the surface leaves entries of its own; clearing afterwards keeps them out of
        // what the tests count.
        g->clearLog(); // the target's default font
        // The page writes its working scales into the fixture's scales member, which the set-up
        // tests read after the draw.
        section::CrossSection page{d, std::move(reads), scales, *store, nullptr, OBJ, fresh};
        // A failing stage surfaces as an error box with this title through the scripted prompts,
        // as the test with an unexamined critical surface checks.
        ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Seite 1 - Schnitt")));
        section::draw(page, o, *g, run);
        return *g;
    }

    // The polygons drawn with a pen.
    std::vector<LoggedPolygon> drawnWith(const LoggedPen& p) const {
        // Polygons are kept in drawing order, so tests can index them, for example the slice
        // arrows before the course lines.
        std::vector<LoggedPolygon> found;
        for (const LoggedPolygon& polygon : g->polygons) {
            if (polygon.pen == p) {
                found.push_back(polygon);
            }
        }
        return found;
    }

    // Scripted answers for any message box the draw raises. A test queues answers before drawing
    // and reads what was shown afterwards.
    ScriptedPrompts prompts;
    // Replaced in the fresh-results test for each case, so that writes() holds only that draw's
    // writes.
    std::shared_ptr<drawing::MemoryPictureStore> store =
        std::make_shared<drawing::MemoryPictureStore>();
    // A picture box of 170 by 130 mm, at 56.7 twips per millimetre.
    draw::RecordingSurface surface{draw::SurfaceKind::PictureBox, 170 * 56.7, 130 * 56.7};
    // Filled by the page during draw; the tests read MX, MY, XMIN, XMAX and the diagram scales
    // from it.
    section::Scales scales;
    std::unique_ptr<LoggingGrafik> g;
};

// ---- Set-up ------------------------------------------------------------------------------------

TEST_F(CrossSection, fresh_results_write_the_defaults_and_choose_the_window_from_the_data) {
    // OX is expected to take BR, so both signs are drawn, each into an empty store.
    for (const pages::int16 BR : {pages::int16(1), pages::int16(-1)}) {
        SCOPED_TRACE(BR);
        store = std::make_shared<drawing::MemoryPictureStore>();
        store->setCurrentDataSet(7);
        ResultPage1Data d = pagestest::circleSlope();
        d.BR = BR;
        // fresh = true on an empty picture makes the page write its defaults before choosing a
        // window.
        LoggingGrafik& drawn = draw(d, pagestest::noOptions(), true);
        const std::vector<std::pair<G0Column, double>> defaults{
            {G0Column::OX, BR},  {G0Column::OY, 1},
            {G0Column::RL, 12},  {G0Column::RR, 8},
            {G0Column::RO, 8},   {G0Column::RU, 12},
            {G0Column::MYMX, 1}, {G0Column::MX, 0},
            {G0Column::MY, 0},   {G0Column::MSP, section::defaultScales(d).MSP}};
        // The defaults come first, in this order; the window values written after them are checked
        // separately.
        ASSERT_GE(store->writes().size(), defaults.size());
        for (std::size_t i = 0; i < defaults.size(); ++i) {
            EXPECT_EQ(store->writes()[i].picture, 11);
            EXPECT_EQ(store->writes()[i].column, defaults[i].first) << i;
            EXPECT_FLOAT_EQ(float(store->writes()[i].value), float(defaults[i].second)) << i;
        }
        // Candidate bounds -1000 to 1000 and widths 5 to 500 m, both axes alike.
        EXPECT_EQ(drawn.ELXMIN()->size(), 401u);
        EXPECT_EQ(drawn.ELXDIFF()->size(), 100u);
        EXPECT_EQ(*drawn.ELYMIN(), *drawn.ELXMIN());
        EXPECT_EQ(*drawn.ELYDIFF(), *drawn.ELXDIFF());
        EXPECT_EQ(*drawn.ELXZL(), std::vector<double>(100, 5.0));
        EXPECT_EQ(*drawn.ELXGIT(), std::vector<double>(100, 0.0));
        // The window holds the data, at one scale in x and y, and the page keeps what G0 holds.
        const double XMIN = store->value(7, 11, G0Column::XMIN);
        const double XMAX = store->value(7, 11, G0Column::XMAX);
        EXPECT_LE(XMIN, 0.0);
        EXPECT_GE(XMAX, 60.0);
        EXPECT_GE(store->value(7, 11, G0Column::YMAX), 40.0);
        EXPECT_GT(scales.MX, 0.0f);
        EXPECT_EQ(scales.MX, float(store->value(7, 11, G0Column::MX)));
        EXPECT_EQ(scales.MX, scales.MY);
        EXPECT_EQ(scales.XMIN, float(XMIN));
        EXPECT_EQ(scales.KMEV, section::defaultScales(d).KMEV);
    }
}

TEST_F(CrossSection, later_draws_keep_the_stored_settings_and_take_the_scales_of_the_options) {
    stored();
    draw(pagestest::circleSlope(), scaled(4));
    // An empty writes() shows that a later draw leaves the stored picture untouched.
    EXPECT_TRUE(store->writes().empty());
    EXPECT_EQ(scales.MX, 0.5f);
    EXPECT_EQ(scales.XMAX, 75.0f);
    // With stored settings, the diagram scales come from the options, here 4, and not from
    // defaultScales.
    EXPECT_EQ(scales.SPMG, 4.0f);
    EXPECT_EQ(scales.KMEV, 4.0f);
}

TEST_F(CrossSection, a_picture_without_settings_is_drawn_from_its_defaults) {
    // Stored results whose settings row went missing: not mirrored, not left undrawn.
    draw(pagestest::circleSlope(), scaled(), false);
    EXPECT_EQ(store->value(7, 11, G0Column::OX), 1.0);
    EXPECT_EQ(store->value(7, 11, G0Column::RL), 12.0);
    EXPECT_GT(scales.MX, 0.0f);
    EXPECT_FALSE(g->figureSkipped());
}

// ---- Ground, groundwater, loads, construction elements
// -------------------------------------------

TEST_F(CrossSection, layer_boundaries_show_their_switched_on_segments_as_the_option_says) {
    stored();
    ResultPage1Data d = pagestest::circleSlope();
    d.BOLS(2, 0) = 0; // the segment from point 1 to point 2 of the ground is off
    struct Case {
        pages::int16 BOLSE;
        bool drawn;
        bool flags;
    };
    // BOLSE 0 draws the boundaries with their segment flags, 1 draws every segment, and 2 draws
    // none. The hatching and the label do not depend on it.
    for (const Case c : {Case{0, true, true}, Case{1, true, false}, Case{2, false, false}}) {
        SCOPED_TRACE(c.BOLSE);
        DisplayOptions o = scaled();
        o.E10.BO0 = 1;
        o.E10.BO5 = 1;
        o.E10.BOLSE = c.BOLSE;
        draw(d, o);
        const auto boundaries = drawnWith(pen(0, 0.3f, 0));
        ASSERT_EQ(boundaries.size(), c.drawn ? 2u : 0u);
        if (c.drawn) {
            EXPECT_EQ(boundaries[0].x, (std::vector<float>{0, 20, 40, 60}));
            EXPECT_EQ(boundaries[0].withFlags, c.flags);
            if (c.flags) {
                EXPECT_EQ(boundaries[0].BOL, (std::vector<std::int16_t>{1, 0, 1, 0}));
            }
        }
        // The ground's hatching at its first point, along its first segment; the label of every
        // boundary but the last at its last point.
        ASSERT_EQ(g->hatchings.size(), 1u);
        EXPECT_EQ(g->hatchings[0].X1, 0.0f);
        EXPECT_EQ(g->hatchings[0].Y1, 10.0f);
        // BE 0 follows from the ground's first segment, (0, 10) to (20, 10), being level.
        EXPECT_FLOAT_EQ(g->hatchings[0].H1, 0.75f);
        EXPECT_EQ(g->hatchings[0].BE, 0.0f);
        ASSERT_EQ(g->texts.size(), 1u);
        EXPECT_EQ(g->texts[0].text, "Sch. 0");
        EXPECT_EQ(g->texts[0].X, 60.0f);
        EXPECT_EQ(g->texts[0].ARX, 2);
    }
}

TEST_F(CrossSection, a_vertical_first_ground_segment_hatches_at_90_degrees) {
    stored();
    ResultPage1Data d = pagestest::circleSlope();
    pagestest::points(d.X1, d.Y1, 0, {{0, 4}, {0, 10}, {40, 20}, {60, 20}});
    DisplayOptions o = scaled();
    o.E10.BO0 = 1;
    o.E10.BOLSE = 1;
    draw(d, o);
    ASSERT_EQ(g->hatchings.size(), 1u);
    // The first segment, from (0, 4) to (0, 10), is vertical, which turns the hatching to 90
    // degrees.
    EXPECT_EQ(g->hatchings[0].BE, 90.0f);
}

TEST_F(CrossSection, height_lines_and_their_level_triangles) {
    stored();
    struct Case {
        const char* name;
        std::pair<float, float> second; // the second point of height line 1
        float slope;
    };
    const Case cases[] = {
        {"falling to the right", {15, 11}, -0.1f},
        {"running to the left: level", {2, 11}, 0.0f},
        {"vertical: level", {5, 14}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultPage1Data d = pagestest::circleSlope();
        d.Z1 = 3;
        pagestest::points(d.X2, d.Y2, 0, {{5, 12}, c.second, {25, 13}});
        pagestest::points(d.X2, d.Y2, 1, {{5, 8}, {25, 9}});
        d.BOLH.resize(0, 2, 0, 1, 0);
        d.BOLH(2, 0) = 1;
        pagestest::fill(d.KMAX_E5, {2, 1});
        DisplayOptions o = scaled();
        o.E10.BO2 = 1;
        o.E10.BO3 = 1;
        o.E10.BOLHE = 0;
        draw(d, o);
        const auto first = drawnWith(pen(0, 0.2f, 9));
        const auto second = drawnWith(pen(1, 0.2f, 9));
        ASSERT_EQ(first.size(), 1u);
        EXPECT_EQ(first[0].BOL, (std::vector<std::int16_t>{0, 1, 0}));
        // Height line 2 shows every segment, whatever BOLHE says.
        ASSERT_EQ(second.size(), 1u);
        EXPECT_FALSE(second[0].withFlags);
        // 10 mm right of the first point, on the line through the first segment; 2.5 mm high.
        ASSERT_EQ(g->triangles.size(), 2u);
        EXPECT_NEAR(g->triangles[0].X, 5 + 10 * 0.5, close);
        // The triangle stands 10 mm × 0.5 m per mm = 5 m right of the first point, at the height
        // of the first segment's line there. Segments that run left or stand vertical count as
        // level.
        EXPECT_NEAR(g->triangles[0].Y, 12 + 10 * 0.5 * c.slope, close);
        EXPECT_NEAR(g->triangles[0].DH, 2.5 * 0.5, close);
        EXPECT_NEAR(g->triangles[1].Y, 8 + 10 * 0.5 * 0.05, close);
    }
}

TEST_F(CrossSection, a_load_of_two_types_writes_its_number_twice_at_the_same_place) {
    stored();
    ResultPage1Data d = pagestest::circleSlope();
    d.Z3 = 1;
    d.rowsE8_1 = 1;
    pagestest::fill(d.X3, {10.0f});
    pagestest::fill(d.Y3, {10.0f});
    pagestest::fill(d.X5, {18.0f});
    pagestest::fill(d.Y5, {10.0f});
    d.rowsE8_2(0, 0) = 1;
    d.rowsE8_2(2, 0) = 1;
    d.rowsE8_2(1, 0) = 2; // two rows are as good as none
    d.P1(0, 0) = 5;
    d.P2(0, 0) = 7;
    d.P1(2, 0) = 3;
    d.P2(2, 0) = 3;
    d.P1(1, 0) = 9;
    DisplayOptions o = scaled();
    o.E10.BO1 = 1;
    o.E10.BO7 = 1;
    draw(d, o);
    ASSERT_EQ(g->loads.size(), 1u);
    // P1(1, 0) = 9 never reaches the logged values, because its row has the count 2; rows 0 and 2
    // pass through as start and end values.
    const geometry::LoadValues P = g->loads[0].P;
    EXPECT_EQ(P[0], (std::array<float, 2>{5, 7}));
    EXPECT_EQ(P[1], (std::array<float, 2>{0, 0}));
    EXPECT_EQ(P[2], (std::array<float, 2>{3, 3}));
    EXPECT_EQ(g->loads[0].IT, 10);
    // Each of the load's two types writes the load number, so two identical texts are expected.
    ASSERT_EQ(g->texts.size(), 2u);
    for (const auto& text : g->texts) {
        EXPECT_EQ(text.text, "0");
        EXPECT_EQ(text.X, 20.0f);
        EXPECT_EQ(text.Y, 18.0f);
        EXPECT_EQ(text.font.colour, paletteColour(4));
    }
}

TEST_F(CrossSection, the_triangle_net_leaves_out_a_triangle_whose_corner_has_no_node) {
    stored();
    ResultPage1Data d = pagestest::circleSlope();
    d.Z1 = 5;
    pagestest::fill(d.XU, {10.0f, 20.0f, 15.0f, 0.0f});
    pagestest::fill(d.YU_E6, {5.0f, 5.0f, 12.0f, 0.0f});
    pagestest::fill(d.HU, {11.5f, 12.0f, 13.0f, 0.0f});
    section::Reads reads; // node 3 has no row
    pagestest::fill(reads.XU, {10.0f, 20.0f, 15.0f, 0.0f});
    pagestest::fill(reads.YU, {5.0f, 5.0f, 12.0f, 0.0f});
    pagestest::fill(reads.node, {char(1), char(1), char(1), char(0)});
    reads.NREL.resize(0, 2, 0, 1);
    // Triangle 1 uses node 3, which has no row in the reads, so only triangle 0 is outlined and
    // closed back to its first corner.
    const int corners[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (int q = 0; q < 2; ++q) {
        for (int c = 0; c < 3; ++c) {
            reads.NREL(c, q) = corners[q][c];
        }
    }
    DisplayOptions o = scaled();
    for (auto* flag : {&o.E10.BO10, &o.E10.BO11, &o.E10.BO12, &o.E10.BO13, &o.E10.BO14}) {
        *flag = 1;
    }
    draw(d, o, false, 0, reads);
    const auto sides = drawnWith(pen(3, 0.3f, 9));
    ASSERT_EQ(sides.size(), 1u);
    EXPECT_EQ(sides[0].x, (std::vector<float>{10, 20, 15, 10}));
    EXPECT_EQ(g->arcs.size(), 3u); // the nodes that have a row
    QStringList texts;
    for (const auto& text : g->texts) {
        texts << text.text;
        EXPECT_EQ(text.font.size, 7);
        EXPECT_EQ(text.font.colour, paletteColour(9));
    }
    // Each node with a row writes its number and then its HU value; the element label comes last.
    EXPECT_EQ(texts, (QStringList{"0", vb::CStr(11.5f), "1", vb::CStr(12.0f), "2", vb::CStr(13.0f),
                                  "E. 0"}));
    const auto& label = g->texts.back();
    EXPECT_FLOAT_EQ(label.X, 15);
    // The label sits at the centroid of triangle 0: x (10 + 20 + 15) / 3 = 15, y (5 + 5 + 12) / 3
    // = 5 + 7/3.
    EXPECT_FLOAT_EQ(label.Y, 5 + 7 / 3.0f);
    EXPECT_EQ(label.ARX, 1);
    EXPECT_EQ(label.ARY, 1);
}

// A construction element (kind `KZS`) across the slices with a course of two points.
ResultPage1Data withElement(pages::int16 KZS) {
    ResultPage1Data d = pagestest::circleSlope();
    d.Z4 = 1;
    d.rowsE9 = 1;
    pagestest::fill(d.KZS, {KZS});
    pagestest::fill(d.X4, {10.0f});
    pagestest::fill(d.Y4, {15.0f});
    pagestest::fill(d.X9, {30.0f});
    pagestest::fill(d.Y9, {15.0f});
    pagestest::fill(d.SHHH, {100.0f});
    // The course has two points at x 20 and 24 carrying 40 and 20. KMAX_A9 is set to 1 to match.
    d.XZS.resize(0, 1, 0, 0);
    d.YZS.resize(0, 1, 0, 0);
    d.ZSS.resize(0, 1, 0, 0);
    d.XZS(0, 0) = 20;
    d.YZS(0, 0) = 15;
    d.ZSS(0, 0) = 40;
    d.XZS(1, 0) = 24;
    d.YZS(1, 0) = 15;
    d.ZSS(1, 0) = 20;
    pagestest::fill(d.KMAX_A9, {1});
    d.PVA(0) = 10; // purely vertical on slice 0, purely horizontal on slice 1
    d.PHA(1) = 5;
    return d;
}

TEST_F(CrossSection, construction_elements_their_forces_on_the_slices_and_their_courses) {
    // MX 0.5 and MY 0.25 differ, which separates lengths laid off in MX from those in MY.
    stored(0.5f, 0.25f); // unequal scales
    DisplayOptions o = scaled(10);
    o.E10.BO8 = 1;
    o.E10.BO21 = 1;
    o.E10.BO25 = 1;
    draw(withElement(1), o);
    ASSERT_EQ(g->elements.size(), 1u);
    // SHHH 100 at KMS 10 gives 10 mm.
    EXPECT_EQ(g->elements[0].SHHH, 10.0f); // SHHH / KMS mm
    const auto green = drawnWith(pen(0, 0.2f, 2));
    // Two slice arrows (the slice without a force has none), then the two course lines.
    ASSERT_EQ(green.size(), 4u);
    const ResultPage1Data d = withElement(1);
    EXPECT_NEAR(green[0].x[0], (14 + 20) / 2.0, close); // slice 0 from the entry point
    EXPECT_NEAR(green[0].y[0], (10 + 10) / 2.0, close);
    // PVA 10 at scale 10 is 1 mm, which is 0.25 m at MY 0.25.
    EXPECT_NEAR(green[0].y[1] - green[0].y[0], 10 * 0.25 / 10, close); // PVA in MY
    EXPECT_EQ(green[0].LAGEPFEIL, 2);
    // PHA 5 at scale 10 is 0.5 mm, which is 0.25 m at MX 0.5.
    EXPECT_NEAR(green[1].x[1] - green[1].x[0], 5 * 0.5 / 10, close); // PHA in MX
    EXPECT_NEAR(green[1].y[1], green[1].y[0], close);
    // The course normal to the element, in MY for both directions.
    EXPECT_NEAR(green[2].x[0], 20, close);
    EXPECT_NEAR(green[2].x[1], 20, close);
    // ZSS 40 at scale 10 is 4 mm, which is 1 m at MY 0.25, laid off vertically for a level
    // element.
    EXPECT_NEAR(green[2].y[1] - green[2].y[0], 40 * 0.25 / 10, close);
    EXPECT_EQ(green[2].LAGEPFEIL, 0);
    ASSERT_EQ(g->texts.size(), 1u);
    EXPECT_EQ(g->texts[0].text, "0");
}

TEST_F(CrossSection, anchors_have_no_course_and_a_scale_of_0_hides_the_elements) {
    stored();
    DisplayOptions o = scaled(10);
    o.E10.BO8 = 1;
    o.E10.BO21 = 1;
    draw(withElement(3), o);
    // Kind 3 still draws its element and its slice arrows, but no course line.
    EXPECT_EQ(g->elements.size(), 1u);
    EXPECT_EQ(drawnWith(pen(0, 0.2f, 2)).size(), 2u); // the slice arrows alone

    // KMS hides the elements and, as the count shows, the slice arrows too, even though KMSV stays
    // 10.
    o.E10.KMS = 0;
    draw(withElement(1), o);
    EXPECT_TRUE(g->elements.empty());
    EXPECT_EQ(drawnWith(pen(0, 0.2f, 2)).size(), 2u); // the course alone, no slice arrows
}

// ---- Slip surfaces
// -------------------------------------------------------------------------------

TEST_F(CrossSection, centres_get_their_cross_twice_without_an_optimisation) {
    stored();
    DisplayOptions o = scaled();
    o.E10.BO4 = 1;
    draw(pagestest::circleSlope(), o);
    const auto first = drawnWith(pen(0, 0.2f, 12));
    // The same four strokes are drawn twice, once with pen width 0.2 and once with width 0.
    const auto second = drawnWith(pen(0, 0.0f, 12));
    ASSERT_EQ(first.size(), 4u);
    ASSERT_EQ(second.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(first[i].x, second[i].x);
        EXPECT_EQ(first[i].y, second[i].y);
    }
    // At MX 0.5, each arm reaches 0.625 m to either side of the centre.
    EXPECT_EQ(first[0].x, (std::vector<float>{30 - 0.625f, 30 + 0.625f}));
    EXPECT_EQ(first[1].y, (std::vector<float>{35 - 0.625f, 35 + 0.625f}));
}

TEST_F(CrossSection, search_paths_carry_their_labels_and_the_safety_factor_of_their_end) {
    stored();
    ResultPage1Data d = pagestest::circleSlope();
    d.OPT = 1;
    pagestest::fill(d.XM, {30.0f, 31.0f, 32.0f, 33.0f});
    pagestest::fill(d.YM, {35.0f, 36.0f, 37.0f, 38.0f});
    pagestest::fill(d.NREM, {pages::int16(1), pages::int16(2), pages::int16(2), pages::int16(2)});
    // Sized to the four circles so that every circle index exists; their values are not set.
    for (auto* t : {&d.OM, &d.XA, &d.YA, &d.XE, &d.YE, &d.XARK, &d.YARK, &d.XERK, &d.YERK, &d.XARG,
                    &d.YARG, &d.XERG, &d.YERG}) {
        t->resize(0, 3);
    }
    section::Reads reads;
    pagestest::fill(reads.ETA, {1.111f, 1.2f, 1.3f, 1.456f});
    DisplayOptions o = scaled();
    o.A1.BO60 = 1;
    o.A1.BO61 = 1;
    o.A1.BO62 = 1;
    // NREM 1, 2, 2, 2 splits the circles into a path of circle 0 and a path of circles 1 to 3, as
    // searchPaths does.
    draw(d, o, false, 0, reads);
    std::vector<LoggedPolygon> paths;
    for (const LoggedPolygon& p : g->polygons) {
        if (p.PSTYP == 4) {
            paths.push_back(p);
        }
    }
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0].text, "A1");
    EXPECT_EQ(paths[0].x, (std::vector<float>{30}));
    EXPECT_EQ(paths[1].text, "A2");
    EXPECT_EQ(paths[1].x, (std::vector<float>{31, 32, 33}));
    for (const LoggedPolygon& p : paths) {
        EXPECT_EQ(p.PSIT, -1);
        EXPECT_EQ(p.LAGETEXT, 6);
        EXPECT_EQ(p.LAGEPFEIL, 1);
        EXPECT_EQ(p.BOL, std::vector<std::int16_t>(4, 1));
    }
    ASSERT_EQ(g->texts.size(), 2u);
    // Each path's safety factor is the ETA read at its last circle: 1.111 at circle 0, 1.456 at
    // circle 3.
    EXPECT_EQ(g->texts[0].text, vb::Format(1.111f, u"#0.00#"));
    EXPECT_EQ(g->texts[0].X, 30.0f);
    EXPECT_EQ(g->texts[1].text, vb::Format(1.456f, u"#0.00#"));
    EXPECT_EQ(g->texts[1].Y, 38.0f);
    // A circle of 5 mm about the start of each path.
    ASSERT_EQ(g->arcs.size(), 2u);
    EXPECT_EQ(g->arcs[1].XM, 31.0f);
    EXPECT_FLOAT_EQ(g->arcs[1].R, 2.5f);
}

TEST_F(CrossSection, examined_circles_initial_and_final_surfaces_and_radii) {
    stored();
    ResultPage1Data d = pagestest::circleSlope();
    const float deg = geometry::kDegree;
    // Circle 1 enters at 100 degrees from its centre and opens by 300 degrees.
    d.XA(1) = 34 + 10 * std::cos(100 * deg);
    d.YA(1) = 38 + 10 * std::sin(100 * deg);
    d.OM(1) = 300;
    // Circle 0's initial surface starts at x = 0 (only all four ends 0 mean none).
    d.XARK(0) = 0;
    d.YARK(0) = 20;
    d.XERK(0) = 40;
    d.YERK(0) = 25;
    DisplayOptions o = scaled();
    o.E10.BO15 = 1;
    o.E10.BO43 = 1;
    o.E10.BO16 = 1;
    o.A1.BO70 = 1;
    o.A1.BO71 = 1;
    draw(d, o);
    // Circle 0 (the critical one): its initial surface solid in green, with its radii.
    ASSERT_GE(g->arcs.size(), 3u);
    EXPECT_EQ(g->arcs[0].pen, pen(0, 0.2f, 2));
    // The initial surface runs from (0, 20) about centre (30, 35), so its radius is hypot(30, 15).
    EXPECT_NEAR(g->arcs[0].R, std::hypot(30.0, 15.0), close);
    EXPECT_EQ(g->arcs[1].pen, pen(2, 0.2f, 12));
    // Circle 1: from 100 degrees to 40.
    EXPECT_EQ(g->arcs[2].pen, pen(2, 0.2f, 12));
    EXPECT_NEAR(g->arcs[2].AL1, 100 * deg, tolerance::angleRad);
    // 100 + 300 degrees wraps to 40, as examinedArcEnd gives.
    EXPECT_NEAR(g->arcs[2].AL2, 40 * deg, tolerance::angleRad);
    const auto radii = drawnWith(pen(0, 0.2f, 2));
    EXPECT_EQ(radii.size(), 2u);
}

TEST_F(CrossSection, the_critical_circle_is_drawn_slice_by_slice_as_wide_as_each_slice) {
    stored();
    DisplayOptions o = scaled();
    o.A1.BO70 = 1;
    o.A1.BO71 = 1;
    draw(pagestest::circleSlope(), o);
    // Slice 0 from the entry point thick (MY >= 1), slices 1 and 2 thin.
    ASSERT_EQ(g->arcs.size(), 3u);
    EXPECT_EQ(g->arcs[0].pen, pen(0, 0.5f, 12));
    EXPECT_EQ(g->arcs[1].pen, pen(0, 0.2f, 12));
    EXPECT_EQ(g->arcs[2].pen, pen(0, 0.2f, 12));
    // The critical circle enters at (14, 10) about centre (30, 35), so its radius is hypot(16,
    // 25).
    EXPECT_NEAR(g->arcs[0].R, std::hypot(16.0, 25.0), close);
    EXPECT_EQ(drawnWith(pen(0, 0.2f, 12)).size(), 2u); // the radii

    // A single slice: the radii alone.
    ResultPage1Data one = pagestest::circleSlope();
    // Edges only at -1 and 0 leave a single slice, which draws no arc.
    pagestest::fill(one.XR, {0.0f, 46.0f}, -1);
    pagestest::fill(one.YU, {0.0f, 20.0f}, -1);
    pagestest::fill(one.MY, {1.0f});
    draw(one, o);
    EXPECT_TRUE(g->arcs.empty());
    EXPECT_EQ(drawnWith(pen(0, 0.2f, 12)).size(), 2u);
}

TEST_F(CrossSection, a_critical_surface_the_search_did_not_examine_shows_the_box) {
    stored();
    ResultPage1Data d = pagestest::circleSlope();
    d.NRG = 5;
    DisplayOptions o = scaled();
    o.A1.BO70 = 1;
    o.A1.BO71 = 1;
    // Two error boxes are expected, and each scripted OK answers one.
    prompts->answer(ui::vbOK).answer(ui::vbOK);
    draw(d, o);
    ASSERT_EQ(prompts->recorded().size(), 2u);
    EXPECT_EQ(prompts->last().title, "Seite 1 - Schnitt");
    // NRG 5 indexes past the two examined circles. VB error 9 is the runtime's
    // subscript-out-of-range error, and nothing of either stage is drawn.
    EXPECT_TRUE(prompts->last().text.startsWith("VB-Fehler: 9\n"));
    EXPECT_TRUE(g->arcs.empty());
    EXPECT_TRUE(g->polygons.empty());
}

TEST_F(CrossSection, prisms_in_their_initial_final_and_computed_positions) {
    stored();
    DisplayOptions o = scaled();
    o.E10.BO43 = 1;
    o.E10.BO44 = 1;
    o.E10.BO28 = 1;
    o.E10.BO15 = 1;
    o.E10.BO9 = 1;
    draw(pagestest::prismSlope(), o);
    const auto initial = drawnWith(pen(2, 0.2f, 2));
    ASSERT_EQ(initial.size(), 1u);
    EXPECT_EQ(initial[0].x, (std::vector<float>{12, 20, 30, 40, 50}));
    // Final: the free points 0 to 2 moved by the variation vector.
    const auto final = drawnWith(pen(2, 0.2f, 9));
    ASSERT_EQ(final.size(), 1u);
    // DEX_E13_2 = -2 moves only the free points 0 to 2; points 3 and 4 lie within NA 3 to NE 4 and
    // stay put.
    EXPECT_EQ(final[0].x, (std::vector<float>{10, 18, 28, 40, 50}));
    // The vector from point 0 with its head at its end, and marks at steps 1 to 3.
    const auto red = drawnWith(pen(0, 0.2f, 12));
    ASSERT_EQ(red.size(), 1u + 6u);
    // The vector starts at point 0 (12) and goes by -2, so it ends at 10.
    EXPECT_EQ(red[0].x, (std::vector<float>{12, 10}));
    EXPECT_EQ(red[0].LAGEPFEIL, 1);
    // Computed: moved by (-1, -0.5); point 0 then lies left of the entry point and takes its
    // place. The fixed points get their circles.
    const auto computed = drawnWith(pen(2, 0.3f, 12));
    ASSERT_EQ(computed.size(), 1u);
    EXPECT_EQ(computed[0].x, (std::vector<float>{12, 19, 29, 40, 50}));
    // Moved by -1, point 0 would lie at x 11, left of the entry point at x 12, so it is replaced
    // by the entry point (12, 10).
    EXPECT_EQ(computed[0].y[0], 10.0f);
    ASSERT_EQ(g->arcs.size(), 2u);
    // One circle for each of the two fixed points.
    EXPECT_FLOAT_EQ(g->arcs[0].R, 0.375f);

    // Every point fixed: no vector; one step: no marks.
    ResultPage1Data fixed = pagestest::prismSlope();
    // NA 0 with NE 4 fixes all five points, so vectorStart gives no start and no vector is drawn.
    fixed.NA(0) = 0;
    draw(fixed, o);
    EXPECT_TRUE(drawnWith(pen(0, 0.2f, 12)).empty());
    ResultPage1Data oneStep = pagestest::prismSlope();
    // One step has no inner step, so only the vector remains.
    oneStep.IT_E13_2(0) = 1;
    draw(oneStep, o);
    EXPECT_EQ(drawnWith(pen(0, 0.2f, 12)).size(), 1u);
}

TEST_F(CrossSection, the_critical_prism_is_drawn_slice_by_slice) {
    stored();
    DisplayOptions o = scaled();
    o.A1.BO70 = 1;
    draw(pagestest::prismSlope(), o);
    const auto thick = drawnWith(pen(0, 0.5f, 12));
    const auto thin = drawnWith(pen(0, 0.2f, 12));
    // Slice 0 (thick) from the entry point to x = 20; slice 1 on to 32 through the point at 19
    // ... the pieces of slices 1 and 2 thin.
    ASSERT_FALSE(thick.empty());
    EXPECT_EQ(thick[0].x[0], 12.0f);
    EXPECT_EQ(thick.back().x[1], 20.0f);
    ASSERT_FALSE(thin.empty());
    // The last thin piece ends at slice 2's right edge, XR = 46.
    EXPECT_EQ(thin.back().x[1], 46.0f);
}

// ---- Diagrams ----------------------------------------------------------------------------------

TEST_F(CrossSection, stresses_and_pore_pressures_stand_below_the_slice_bases) {
    stored();
    const ResultPage1Data d = pagestest::circleSlope();
    for (const pages::int16 BO72 : {pages::int16(0), pages::int16(1)}) {
        SCOPED_TRACE(BO72);
        DisplayOptions o = scaled(10);
        o.A1.BO70 = 1;
        o.A1.BO72 = BO72;
        o.A1.BO73 = 1;
        draw(d, o);
        const auto effective = drawnWith(pen(0, 0.0f, 0));
        const auto pore = drawnWith(pen(0, 0.2f, 9));
        ASSERT_EQ(effective.size(), BO72 == 1 ? 3u : 0u);
        ASSERT_EQ(pore.size(), 3u);
        const geometry::WorldPoint base{d.X(1), d.Y(1)};
        const geometry::WorldPoint B =
            BO72 == 1 ? section::belowBase(base, d.TH(1), d.SIS(1), 0.5f, 10) : base;
        if (BO72 == 1) {
            EXPECT_EQ(effective[1].x[0], base.x);
            EXPECT_EQ(effective[1].x[1], B.x);
            EXPECT_EQ(effective[1].LAGEPFEIL, 2);
        }
        // u + du = 12 from the outer end to B, its head at B.
        const geometry::WorldPoint outer = section::belowBase(B, d.TH(1), 12, 0.5f, 10);
        // Slice 1 has U 10 + DEU 2 = 12, laid off below B along the same normal.
        EXPECT_EQ(pore[1].x, (std::vector<float>{outer.x, B.x}));
        EXPECT_EQ(pore[1].y, (std::vector<float>{outer.y, B.y}));
        EXPECT_EQ(pore[1].LAGEPFEIL, 1);
    }
    // A scale of 0 leaves the diagram out, without a box.
    DisplayOptions o = scaled(0);
    o.A1.BO70 = 1;
    o.A1.BO72 = 1;
    o.A1.BO73 = 1;
    draw(d, o);
    // With every scale 0, no polygon is drawn and no prompt is raised.
    EXPECT_TRUE(g->polygons.empty());
}

TEST_F(CrossSection, pore_pressure_diagrams_on_the_vertical_sections_as_chosen) {
    stored();
    ResultPage1Data d = pagestest::circleSlope();
    // Section 0 at x = 20 with three points, section 1 at x = 32 with two.
    for (auto* t : {&d.XR_A5, &d.Y_A5, &d.U_A5, &d.DEUO, &d.DEUU}) {
        // Two sections with three rows each: section 0 uses all three (KMAX 2), and section 1 uses
        // two (KMAX 1).
        t->resize(0, 2, 0, 1);
    }
    const float heights[2][3] = {{15, 12, 9}, {19, 10, 0}};
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < 3; ++k) {
            d.XR_A5(k, i) = i == 0 ? 20 : 32;
            d.Y_A5(k, i) = heights[i][k];
            d.U_A5(k, i) = 10.0f * float(k);
            d.DEUO(k, i) = 1;
            d.DEUU(k, i) = 2;
        }
    }
    pagestest::fill(d.KMAX_A5, {2, 1});
    struct Case {
        pages::int16 BO78;
        std::size_t dotted, solid;
    };
    // BO78 acts as two bits. Bit 1 gives a dotted u line per section (2), and bit 2 gives a solid
    // excess line per point, 3 + 2 = 5.
    for (const Case c : {Case{0, 0, 0}, Case{1, 2, 0}, Case{2, 0, 5}, Case{3, 2, 5}}) {
        SCOPED_TRACE(c.BO78);
        DisplayOptions o = scaled();
        o.A1.BO70 = 1;
        o.A1.BO77 = 1;
        o.A1.BO78 = c.BO78;
        draw(d, o);
        const auto dotted = drawnWith(pen(2, 0.2f, 9));
        EXPECT_EQ(dotted.size(), c.dotted);
        EXPECT_EQ(drawnWith(pen(0, 0.2f, 9)).size(), c.solid);
        if (!dotted.empty()) {
            // Section 0: from the section line through u at each point back to the line.
            EXPECT_EQ(dotted[0].x.size(), 5u);
            EXPECT_EQ(dotted[0].x.front(), 20.0f);
            // Point 2 has u 20, so 20 / 10 × 0.5 m lies 1 m right of the section at x 20.
            EXPECT_FLOAT_EQ(dotted[0].x[3], 20 + 20 * 0.5f / 10);
            EXPECT_EQ(dotted[0].x.back(), 20.0f);
        }
    }
}

TEST_F(CrossSection, earth_pressures_stand_on_the_sections_at_the_height_fa_says) {
    stored();
    struct Case {
        const char* name;
        pages::int16 BVERF;
        float FA;
        std::size_t arrows;
        float y0; // the foot of slice 0's arrow
    };
    const Case cases[] = {
        {"on the slip surface", 2, 0, 3, 8.5f},
        {"on the ground", 2, 1, 3, 10},
        {"no forces between the slices", 1, 1, 0, 0},
        {"local mobilisation: the boundary force first", 5, 0, 4, 8.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultPage1Data d = pagestest::circleSlope();
        d.BVERF = c.BVERF;
        // With RR 1, the boundary force arrow is placed at the exit point of circle NRG = 1.
        d.NRG = 1; // the boundary force goes with the critical surface's number
        d.NRGL = 0;
        d.EH.resize(-1, 2);
        d.EV.resize(-1, 2);
        d.EH(-1) = 20;
        d.EV(-1) = 4;
        d.EH(0) = 10;
        section::Reads reads;
        reads.FA = c.FA;
        DisplayOptions o = scaled(10);
        o.A1.BO70 = 1;
        o.A1.BO76 = 1;
        draw(d, o, false, 0, reads);
        const auto arrows = drawnWith(pen(0, 0.2f, 2));
        ASSERT_EQ(arrows.size(), c.arrows);
        if (c.arrows == 0) {
            continue;
        }
        // Local mobilisation draws the boundary force first, so the slice arrows start one later.
        const std::size_t first = c.BVERF == 5 ? 1 : 0;
        if (c.BVERF == 5) {
            // At the exit point of surface NRG (RR = 1), pointing at it.
            EXPECT_EQ(arrows[0].x[0], d.XE(1));
            // EH(-1) 20 at scale 10 is 2 mm, which is 1 m at MX 0.5, pointing left towards the
            // exit point.
            EXPECT_NEAR(arrows[0].x[1], d.XE(1) - 20 * 0.5 / 10, close);
            EXPECT_EQ(arrows[0].LAGEPFEIL, 2);
        }
        EXPECT_EQ(arrows[first].x[0], 20.0f);
        // FA 0 puts the foot at YU(0) = 8.5, on the slip surface at the right edge, and FA 1 puts
        // it at 10, on the ground.
        EXPECT_NEAR(arrows[first].y[0], c.y0, close);
        // EH(0) 10 at scale 10 is 1 mm, which is 0.5 m.
        EXPECT_NEAR(arrows[first].x[1], 20 + 10 * 0.5 / 10, close);
    }
}

TEST_F(CrossSection, slice_boundaries_and_numbers) {
    stored();
    DisplayOptions o = scaled();
    o.A1.BO70 = 1;
    o.A1.BO74 = 1;
    o.A1.BO75 = 1;
    const ResultPage1Data d = pagestest::circleSlope();
    draw(d, o);
    const auto edges = drawnWith(pen(0, 0.2f, 12));
    ASSERT_EQ(edges.size(), 3u);
    // Slice 1's right edge at XR(1) = 32 runs from YO(1) 16 down to YU(1) 9.
    EXPECT_EQ(edges[1].x, (std::vector<float>{32, 32}));
    EXPECT_EQ(edges[1].y, (std::vector<float>{16, 9}));
    ASSERT_EQ(g->texts.size(), 3u);
    // Slice 0 over the middle of the entry point's height and the ground at its right edge.
    EXPECT_EQ(g->texts[0].text, "0");
    EXPECT_FLOAT_EQ(g->texts[0].X, 16 + 0.5f);
    EXPECT_FLOAT_EQ(g->texts[0].Y, (10 + 10) / 2.0f + 3.5f);
    EXPECT_FLOAT_EQ(g->texts[1].Y, (16 + 10) / 2.0f + 3.5f);
    EXPECT_EQ(g->texts[0].AL, 2);
    EXPECT_EQ(g->texts[0].ARX, 2);
    EXPECT_EQ(g->texts[0].ARY, 0);
}

// ---- Iso-safety lines
// ----------------------------------------------------------------------------

// A grid of two columns and five rows of centres (x = J, y = K + 20) whose safety factor is
// 1 + J.
section::Reads column() {
    section::Reads reads;
    for (auto* t : {&reads.X_A10, &reads.Y_A10, &reads.F_A10}) {
        t->resize(0, 1, 0, 4);
    }
    for (int j = 0; j <= 1; ++j) {
        for (int k = 0; k <= 4; ++k) {
            reads.X_A10(j, k) = float(j);
            reads.Y_A10(j, k) = float(k + 20);
            // The value varies only along j, so level 1.5 crosses every cell at x = 0.5 and levels
            // 1 and 2 lie on cell corners.
            reads.F_A10(j, k) = 1.0f + float(j);
        }
    }
    return reads;
}

TEST_F(CrossSection, iso_lines_label_the_first_third_and_every_other_upper_piece) {
    stored();
    for (const pages::int16 BO52 : {pages::int16(0), pages::int16(1)}) {
        SCOPED_TRACE(BO52);
        DisplayOptions o = scaled();
        o.A1.BO50 = 1;
        o.A1.BO52 = BO52;
        o.A1.IT = 2; // 1, 1.5, 2
        draw(pagestest::circleSlope(), o, false, 0, column());
        std::vector<float> labelled;
        int pieces = 0;
        for (const LoggedPolygon& p : g->polygons) {
            // Only the pieces at x = 0.5 are level 1.5; the others lie on corners at x 0 or 1.
            if (p.x.size() == 2 && p.x[0] == 0.5f && p.x[1] == 0.5f) {
                ++pieces;
                if (!p.text.isEmpty()) {
                    EXPECT_EQ(p.text, vb::Format(1.5f, u"#0.0##"));
                    EXPECT_EQ(p.LAGETEXT, 5);
                    labelled.push_back(p.y[0]);
                }
            }
        }
        EXPECT_EQ(pieces, 8); // a lower and an upper piece in each of the four cells
        // The labels fall on the upper pieces of cells 0 and 2, which start at y 20.5 and 22.5.
        EXPECT_EQ(labelled, (BO52 == 1 ? std::vector<float>{20.5f, 22.5f} : std::vector<float>{}));
    }
    // The iso-line labels leave the font at size 7.
    EXPECT_EQ(g->font().size, 7);
}

TEST_F(CrossSection, no_iso_lines_without_centres_or_for_prisms_and_the_quadrilateral_by_numbers) {
    stored();
    DisplayOptions o = scaled();
    o.A1.BO50 = 1;
    section::Reads empty;
    for (auto* t : {&empty.X_A10, &empty.Y_A10, &empty.F_A10}) {
        t->resize(0, 0, 0, 0);
    }
    draw(pagestest::circleSlope(), o, false, 0, empty);
    EXPECT_TRUE(g->polygons.empty());
    // Prism results draw no iso lines, even with a full grid.
    draw(pagestest::prismSlope(), o, false, 0, column());
    EXPECT_TRUE(g->polygons.empty());

    o.A1.BO51 = 1;
    ResultPage1Data d = pagestest::circleSlope();
    pagestest::fill(d.Z8, {pages::int16(2), pages::int16(1), pages::int16(3), pages::int16(4)});
    draw(d, o, false, 0, empty);
    const auto quadrilateral = drawnWith(pen(0, 0.3f, 0));
    ASSERT_EQ(quadrilateral.size(), 1u);
    // Z8 {2, 1, 3, 4} takes index 1 (40, 30), then index 0 (25, 30), then (40, 42) and (25, 42),
    // and closes at x 40.
    EXPECT_EQ(quadrilateral[0].x, (std::vector<float>{40, 25, 40, 25, 40}));
}

// ---- Target 2 ----------------------------------------------------------------------------------

TEST_F(CrossSection, a_cad_drawing_gets_fonts_of_size_1_and_level_triangles_of_half_a_mm) {
    stored();
    ResultPage1Data d = pagestest::circleSlope();
    d.Z1 = 1;
    pagestest::points(d.X2, d.Y2, 0, {{5, 12}, {25, 13}});
    d.BOLH.resize(0, 1, 0, 0, 1);
    pagestest::fill(d.KMAX_E5, {1});
    DisplayOptions o = scaled();
    o.E10.BO2 = 1;
    o.E10.BOLHE = 1;
    o.A1.BO50 = 1;
    // OBJ 2 selects target 2.
    draw(d, o, false, 2, column());
    ASSERT_FALSE(g->fonts.empty());
    for (const auto& font : g->fonts) {
        EXPECT_EQ(font.size, 1);
    }
    ASSERT_EQ(g->triangles.size(), 1u);
    // 0.5 mm at MY 0.5 m per mm gives a triangle height of 0.25 m.
    EXPECT_NEAR(g->triangles[0].DH, 0.5 * 0.5, close);
    EXPECT_NEAR(g->triangles[0].X, 5 + 10 * 0.5, close); // positions as on the screen
}

} // namespace
