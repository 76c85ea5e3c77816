// The force polygon apart from its page: the decade of the window's candidate lists, the vectors
// of the slices against a hand computation, the labels, and the polygon and its scale drawn on a
// recording.
#include "pages/ForcePolygon.h"

#include "drawing/MemoryPictureStore.h"
#include "drawing/clsGRAFIK.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/NumberLocale.h"
#include "platform/vb/Units.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

using G0 = drawing::G0Column;
using pages::ForceItem;
using pages::ForceVector;
using pages::SliceNumber;

// Data set the fixture's store is keyed on; setCurrentDataSet and every set and value call below
// use this same number, so the drawing finds the settings the constructor writes.
constexpr std::int32_t dataSet = 3;
// 0.017453292 turns degrees into radians, giving 0.5235988, the value the page test reads back for
// a 30 degree base; sin is 0.5 and cos 0.86603 in the hand computation below.
constexpr float thirtyDegrees = 30.0f * 0.017453292f;

// Two slices on bases inclined at 30 degrees, slice width 1 m: the first with every force, the
// second with a negative interslice force and neither loads, water nor elements.
pages::ForcePolygonData twoSlices(std::int16_t BVERF = 1) {
    pages::ForcePolygonData d;
    d.BVERF = BVERF;
    d.B = 1.0f;
    // resize takes the last slice number (the page test gets n = 3 for four slices), so 1 gives
    // slices 0 and 1; index -1 holds the boundary force.
    d.resize(1);
    struct Slice {
        // The seventeen per-slice tables in the order the page's image test fills them; the values
        // are chosen so each vector end below can be worked by hand.
        float G, PV, PH, PVA, PHA, BV, BH, WV, WH, EV, EH, US, U, NS, T, SNZSS, STZSS;
    };
    const Slice slices[] = {{100, 10, 2, 1, 0.5f, 3, 5, 4, 6, 7, 8, 9, 20, 50, 30, 2, 1},
                            {80, 0, 0, 0, 0, 0, 0, 0, 0, -3, -4, 5, 10, 40, 20, 0, 0}};
    for (int i = 0; i < 2; ++i) {
        const Slice& s = slices[i];
        d.G(i) = s.G;
        d.PV(i) = s.PV;
        d.PH(i) = s.PH;
        d.PVA(i) = s.PVA;
        d.PHA(i) = s.PHA;
        d.BV(i) = s.BV;
        d.BH(i) = s.BH;
        d.WV(i) = s.WV;
        d.WH(i) = s.WH;
        d.EV(i) = s.EV;
        d.EH(i) = s.EH;
        d.US(i) = s.US;
        d.U(i) = s.U;
        d.NS(i) = s.NS;
        d.T(i) = s.T;
        d.SNZSS(i) = s.SNZSS;
        d.STZSS(i) = s.STZSS;
        // With equal bases, every U, N and T vector runs along the same two directions: U of slice
        // 0 (23.094) moves by -11.547 in X and -20 in Y.
        d.TH(i) = thirtyDegrees;
    }
    // Only methods 5 and 6 count as local mobilisation, as the page test's boundary cases show;
    // any other method leaves index -1 unset and draws no boundary vector.
    if (d.localMobilisation()) {
        d.EH(-1) = 12;
        d.EV(-1) = 4;
    }
    return d;
}

// Every label on (the scales off); option values 0 and 2 leave a label off.
schema::row::A1 labels(std::int16_t value = 1) {
    schema::row::A1 a;
    for (const pages::ForceOption option : pages::forcePolygonOptions()) {
        // Sets each option through its member pointer, so an option added to forcePolygonOptions
        // is covered without changing this helper.
        a.*option = value;
    }
    // BO27 and BO28 are among those options; resetting them to 0 keeps the axis scales off, and
    // the drawing test sets them to 1 to get the H and V titles.
    a.BO27 = 0;
    a.BO28 = 0;
    return a;
}

// Keeps the vectors in drawing order and drops the slice numbers, so indices 0 to 10 are slice 0's
// vectors and 11 to 21 slice 1's, with one more in front when a boundary force is drawn.
std::vector<ForceVector> vectors(const std::vector<ForceItem>& items) {
    std::vector<ForceVector> out;
    for (const ForceItem& item : items) {
        if (const auto* v = std::get_if<ForceVector>(&item)) {
            out.push_back(*v);
        }
    }
    return out;
}

std::vector<SliceNumber> numbers(const std::vector<ForceItem>& items) {
    std::vector<SliceNumber> out;
    for (const ForceItem& item : items) {
        if (const auto* n = std::get_if<SliceNumber>(&item)) {
            out.push_back(*n);
        }
    }
    return out;
}

TEST(ForcePolygon, the_decade_follows_the_extent_value_of_largest_magnitude) {
    struct Case {
        const char* name;
        pages::ForceExtent extent;
        std::int16_t E;
    };
    // E is the smallest exponent with the largest magnitude below 10^E, kept between 2 and 10: 100
    // gives 3, 99.9 gives 2, -2000 gives 4 although the largest positive value is 1500, and 10^10
    // would give 11 but is held at 10.
    const Case cases[] = {
        {"100 is not below 10^2", {{-10, 100}, {0, 50}}, 3},
        {"99.9", {{-10, 99.9f}, {-99.8f, 50}}, 2},
        {"a negative extreme counts by its magnitude", {{-2000, 1500}, {-3, 1999}}, 4},
        {"all zero", {{0, 0}, {0, 0}}, 2},
        {"no decade beyond 10^10", {{0, 1e12f}, {0, 0}}, 10},
        {"10^10 itself", {{0, 0}, {-1e10f, 0}}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pages::decadeExponent(c.extent), c.E);
    }
    // BETRAGMAX returns the argument of larger magnitude with its sign; on equal magnitudes (-4
    // and 4) the first one wins.
    EXPECT_EQ(pages::BETRAGMAX(3, -4), -4);
    EXPECT_EQ(pages::BETRAGMAX(-4, 4), -4);
    EXPECT_EQ(pages::BETRAGMAX(2, -1), 2);
}

TEST(ForcePolygon, the_candidate_lists_run_from_minus_to_plus_ten_to_the_decade) {
    struct Case {
        std::int16_t E;
        double L;
        double s;
    };
    // L is 10^E and s is L/20: for E = 3 the lower bounds run -1000, -950, …, 0 at index 20, …,
    // 1000 (41 values) and the widths 50, 100, …, 1000 (20 values).
    for (const Case& c : {Case{2, 100, 5}, Case{3, 1000, 50}, Case{10, 1e10, 5e8}}) {
        SCOPED_TRACE(c.E);
        const pages::ForceLists lists = pages::forceLists(c.E);
        ASSERT_EQ(lists.lower.size(), 41u);
        ASSERT_EQ(lists.widths.size(), 20u);
        EXPECT_EQ(lists.lower.front(), -c.L);
        EXPECT_EQ(lists.lower[1], -c.L + c.s);
        EXPECT_EQ(lists.lower[20], 0.0);
        EXPECT_EQ(lists.lower.back(), c.L);
        EXPECT_EQ(lists.widths.front(), c.s);
        EXPECT_EQ(lists.widths.back(), c.L);
        // One tick and one grid entry per width, always 5 and 0 whatever the decade.
        EXPECT_EQ(lists.ticks, std::vector<double>(20, 5.0));
        EXPECT_EQ(lists.grids, std::vector<double>(20, 0.0));
    }
}

// The ends of the vectors of two slices, worked out by hand: u B / cos 30° = 23.094 for slice 0
// (u = 20) and 11.547 for slice 1 (u = 10); sin 30° = 0.5, cos 30° = 0.86603.
TEST(ForcePolygon, the_vectors_chain_the_loads_and_branch_off_the_forces_that_hold_each_slice) {
    const pages::ForcePolygonData d = twoSlices();
    const pages::ForceExtent e = pages::forceExtent(d);
    // Slice 0: a = 2 + 0.5 - 5 + 6 = 3.5, b = 8 + 9 + (23.094 + 2 + 50) 0.5 + 31 * 0.86603
    // = 81.394; the loads add up to 11 + 3 + 100 + 4 + 7 and 80 - 3.
    EXPECT_NEAR(e.X[0], -77.8938, 1e-3);
    EXPECT_NEAR(e.X[1], 84.8938, 1e-3);
    EXPECT_EQ(e.Y[0], -11.0f);
    // These are the load sums named above; the drawing test chooses its window of -50 to 250 from
    // them.
    EXPECT_EQ(e.Y[1], 202.0f);

    // 2 kN/m per mm is the polygon's scale; it turns the 25 mm offset of the slice numbers into 50
    // kN/m below.
    const std::vector<ForceItem> items = pages::forcePolygon(d, labels(), e, 2.0f);
    const std::vector<ForceVector> v = vectors(items);
    ASSERT_EQ(v.size(), 22u);
    struct End {
        const char* name;
        double x, y;
        int colour;
    };
    const End ends[] = {{"P0", -80.3938, 0, 13},
                        {"B0", -85.3938, 3, 2},
                        {"G0", -85.3938, 103, 5},
                        {"W0", -91.3938, 107, 9},
                        {"E0", -99.3938, 114, 2},
                        {"Us0", -108.3938, 114, 9},
                        {"U0", -119.9408, 94, -1},
                        {"Nz0", -120.9408, 92.2680, 12},
                        {"N0", -145.9408, 48.9667, 0},
                        {"T0", -119.9600, 33.9667, -1},
                        {"Tz0", -119.0940, 33.4667, 12},
                        // Slice 1 continues the load line at the end of W0.
                        {"P1", -91.3938, 107, 13},
                        {"B1", -91.3938, 107, 2},
                        {"G1", -91.3938, 187, 5},
                        {"W1", -91.3938, 187, 9},
                        {"E1", -87.3938, 184, 2},
                        {"Us1", -92.3938, 184, 9},
                        {"U1", -98.1673, 174, -1},
                        {"Nz1", -98.1673, 174, 12},
                        {"N1", -118.1673, 139.3590, 0},
                        {"T1", -100.8468, 129.3590, -1},
                        {"Tz1", -100.8468, 129.3590, 12}};
    // Each vector starts where the one before it ended, beginning at the extent's start: P0 runs
    // from (-77.8938, -11) by -(2 + 0.5) and +(10 + 1) to (-80.3938, 0).
    float x = e.X[0];
    float y = e.Y[0];
    for (std::size_t i = 0; i < v.size(); ++i) {
        SCOPED_TRACE(ends[i].name);
        // Index 11 is P1; it restarts at v[3], the end of W0, not at Tz0, because E, Us, U, N and
        // T of slice 0 branch off the load line instead of extending it.
        if (i == 11) {
            x = v[3].X[1]; // the end of W0
            y = v[3].Y[1];
        }
        EXPECT_EQ(v[i].X[0], x);
        EXPECT_EQ(v[i].Y[0], y);
        EXPECT_NEAR(v[i].X[1], ends[i].x, 1e-3);
        EXPECT_NEAR(v[i].Y[1], ends[i].y, 1e-3);
        EXPECT_EQ(v[i].colour, ends[i].colour);
        EXPECT_EQ(v[i].LAGEPFEIL, 1);
        x = v[i].X[1];
        y = v[i].Y[1];
    }
    // The numbers stand between the weight and the water pressure, 25 mm (at 2 kN/m per mm)
    // right of the middle of the weight.
    const std::vector<SliceNumber> n = numbers(items);
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0].text, " 0");
    EXPECT_EQ(n[1].text, " 1");
    EXPECT_NEAR(n[0].X, -85.3938 + 50, 1e-3);
    EXPECT_NEAR(n[0].Y, 103 - 50, 1e-3);
    // In the item list the number sits right after P0, B0 and G0, as item 3, ahead of W0.
    EXPECT_TRUE(std::holds_alternative<SliceNumber>(items[3]));
}

TEST(ForcePolygon, the_boundary_force_of_local_mobilisation_points_back_to_the_start) {
    for (std::int16_t BVERF : {5, 6}) {
        SCOPED_TRACE(BVERF);
        const pages::ForcePolygonData d = twoSlices(BVERF);
        const pages::ForceExtent e = pages::forceExtent(d);
        // The boundary force widens the extent: EH 12 moves X[0] by -12 and EV 4 moves Y[0] by -4.
        EXPECT_NEAR(e.X[0], -77.8938 - 12, 1e-3);
        EXPECT_EQ(e.Y[0], -11.0f - 4);
        const std::vector<ForceVector> v = vectors(pages::forcePolygon(d, labels(), e, 1.0f));
        // One vector more than the 22 of two slices.
        ASSERT_EQ(v.size(), 23u);
        EXPECT_EQ(v[0].X[0], e.X[0]);
        EXPECT_EQ(v[0].Y[0], e.Y[0]);
        // It moves by -EH and +EV, the signs the slice forces use, so it ends at (X[0] - 12, Y[0]
        // + 4).
        EXPECT_NEAR(v[0].X[1], e.X[0] - 12, 1e-4);
        EXPECT_NEAR(v[0].Y[1], e.Y[0] + 4, 1e-4);
        EXPECT_EQ(v[0].colour, 2);
        EXPECT_EQ(v[0].LAGEPFEIL, 2);
        EXPECT_TRUE(v[0].label.isEmpty());
        // The first slice starts where the boundary force does.
        EXPECT_EQ(v[1].X[0], e.X[0]);
        EXPECT_EQ(v[1].Y[0], e.Y[0]);
    }
    // Method 2 has no local mobilisation, so two slices give 22 vectors.
    const pages::ForcePolygonData bishop = twoSlices(2);
    EXPECT_EQ(vectors(pages::forcePolygon(bishop, labels(), pages::forceExtent(bishop), 1)).size(),
              22u);
}

TEST(ForcePolygon, a_vector_is_labelled_only_when_its_option_is_1_and_it_has_a_length) {
    const pages::ForcePolygonData d = twoSlices();
    const pages::ForceExtent e = pages::forceExtent(d);
    // Collects every label, empty ones included, so positions follow the vector order; a label
    // always comes with LAGETEXT 10 and no label with 0.
    const auto labelled = [&](const schema::row::A1& options) {
        QStringList out;
        for (const ForceVector& v : vectors(pages::forcePolygon(d, options, e, 1))) {
            EXPECT_EQ(v.LAGETEXT, v.label.isEmpty() ? 0 : 10);
            out << v.label;
        }
        return out;
    };
    // Slice 1 has no loads, water or elements: those vectors have no length.
    EXPECT_EQ(labelled(labels()),
              (QStringList{"P", "B", "G", "W", "E", "U{t,1}S", "U", "N{t,1}z", "N'", "T", "T{t,1}z",
                           "",  "",  "G", "",  "E", "U{t,1}S", "U", "",        "N'", "T", ""}));
    // Only the value 1 turns a label on; 0, 2 and -1 give no text at all.
    for (std::int16_t value : {0, 2, -1}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(labelled(labels(value)).join(QString()), QString());
    }
    // With only BO29 at 1 the two weights are labelled and nothing else.
    schema::row::A1 weightsOnly;
    weightsOnly.BO29 = 1;
    EXPECT_EQ(labelled(weightsOnly).join(QString()), "GG");

    // Three slices with every force zero: the extent is all zero, the decade falls to its floor of
    // 2, and no vector has a length to label.
    pages::ForcePolygonData zero;
    zero.resize(2);
    const pages::ForceExtent none = pages::forceExtent(zero);
    EXPECT_EQ(pages::decadeExponent(none), 2);
    for (const ForceVector& v : vectors(pages::forcePolygon(zero, labels(), none, 1))) {
        EXPECT_TRUE(v.label.isEmpty());
    }
}

class ForcePolygonDrawing : public ::testing::Test {
protected:
    // Writes picture 21's default settings for the data set before any draw, so the picture has a
    // window and scales to start from.
    ForcePolygonDrawing() {
        store->setCurrentDataSet(dataSet);
        for (const auto& [column, value] : pages::forcePolygonDefaults()) {
            store->set(dataSet, 21, column, value);
        }
    }
    // A drawing object of picture 21 on the recording, its size in mm.
    std::unique_ptr<drawing::clsGRAFIK> object(draw::RecordingSurface& surface, float width,
                                               float height) {
        auto g = std::make_unique<drawing::clsGRAFIK>(store);
        g->setEIDOBJEKT(21);
        g->setEOBJEKT(&surface);
        // Size in mm, matching the recording's size given in twips.
        g->setELX(width);
        g->setELY(height);
        return g;
    }
    static QStringList texts(const draw::RecordingSurface& surface) {
        QStringList out;
        for (const draw::TextRun& run : surface.all<draw::TextRun>()) {
            out << run.text;
        }
        return out;
    }

    ScriptedPrompts prompts;
    std::shared_ptr<drawing::MemoryPictureStore> store =
        std::make_shared<drawing::MemoryPictureStore>();
    // Runs the drawing's steps under the German error box titled for this page; each test then
    // expects no prompt.
    ui::StepRunner run{ui::ErrorBoxStyle::german(QStringLiteral("Seite 2 - Krafteck"))};
};

TEST_F(ForcePolygonDrawing, fresh_results_choose_the_window_and_print_keeps_it) {
    const pages::ForcePolygonData d = twoSlices();
    schema::row::A1 options = labels();
    // Turning the axis scales on adds the H [kN/m] and V [kN/m] titles checked below.
    options.BO27 = 1;
    options.BO28 = 1;
    draw::RecordingSurface screen(draw::SurfaceKind::PictureBox, units::mmToTwips(155),
                                  units::mmToTwips(125));
    auto g = object(screen, 155, 125);
    std::vector<std::int16_t> decades;
    float scale = 0;
    // true marks fresh results: the window is chosen from the extent and written to the store, the
    // decade goes to the callback and the scale comes back in the last argument.
    pages::drawForcePolygon(
        run, *g, *store, d, options, true, [&](std::int16_t E) { decades.push_back(E); }, scale);
    EXPECT_TRUE(prompts->recorded().empty());
    EXPECT_FALSE(run.left());
    // The largest extent value is 202: the decade 3, the lists from -1000 in steps of 50.
    EXPECT_EQ(decades, std::vector<std::int16_t>{3});
    ASSERT_TRUE(g->ELXMIN() && g->ELYDIFF());
    EXPECT_EQ(g->ELXMIN()->front(), -1000);
    EXPECT_EQ(g->ELXMIN()->at(1), -950);
    EXPECT_EQ(g->ELYDIFF()->front(), 50);
    // The window holds the extent on the lists' bounds, both scales the coarser one.
    const double XMIN = store->value(dataSet, 21, G0::XMIN);
    const double XMAX = store->value(dataSet, 21, G0::XMAX);
    const double YMIN = store->value(dataSet, 21, G0::YMIN);
    const double YMAX = store->value(dataSet, 21, G0::YMAX);
    // On the lists' steps of 50, -77.89 to 84.89 fits in -100 with width 200 and -11 to 202 in -50
    // with width 300.
    EXPECT_EQ(XMIN, -100);
    EXPECT_EQ(XMAX, 100);
    EXPECT_EQ(YMIN, -50);
    EXPECT_EQ(YMAX, 250);
    EXPECT_EQ(store->value(dataSet, 21, G0::MX), store->value(dataSet, 21, G0::MY));
    EXPECT_FLOAT_EQ(scale, float(store->value(dataSet, 21, G0::MX)));
    // 300 kN/m of Y over 105 mm (125 mm less 8 and 12) gives 2.857 kN/m per mm; X's 200 kN/m over
    // the wider box needs less, so both take Y's scale.
    EXPECT_FLOAT_EQ(scale, 300.0f / (125 - 8 - 12));
    const QStringList drawn = texts(screen);
    EXPECT_TRUE(drawn.contains(" 0") && drawn.contains(" 1"));
    EXPECT_TRUE(drawn.contains("H [kN/m]") && drawn.contains("V [kN/m]"));
    EXPECT_EQ(drawn.count("G"), 2);

    // Paper: 115 x 230 mm, the stored window and scales.
    const std::size_t writes = store->writes().size();
    draw::RecordingSurface paper(draw::SurfaceKind::Printer, units::mmToTwips(210),
                                 units::mmToTwips(297), 600 / 25.4);
    auto printed = object(paper, 115, 230);
    printed->setEXDL(15);
    printed->setEYDO(40);
    float printedScale = 0;
    pages::drawForcePolygon(
        run, *printed, *store, d, options, false, [](std::int16_t) {}, printedScale);
    EXPECT_EQ(store->writes().size(), writes);
    EXPECT_EQ(printedScale, scale);
    EXPECT_EQ(printed->transform().XMIN, g->transform().XMIN);
    EXPECT_EQ(printed->transform().YMAX, g->transform().YMAX);
    EXPECT_EQ(printed->transform().MX, g->transform().MX);
    EXPECT_TRUE(texts(paper).contains(" 1"));
}

TEST_F(ForcePolygonDrawing, all_forces_zero_draw_the_decade_2_and_no_label) {
    pages::ForcePolygonData zero;
    // resize(0) leaves one slice, 0, with every force zero.
    zero.resize(0);
    draw::RecordingSurface screen(draw::SurfaceKind::PictureBox, units::mmToTwips(155),
                                  units::mmToTwips(125));
    auto g = object(screen, 155, 125);
    std::int16_t decade = 0;
    float scale = 0;
    pages::drawForcePolygon(
        run, *g, *store, zero, labels(), true, [&](std::int16_t E) { decade = E; }, scale);
    EXPECT_TRUE(prompts->recorded().empty());
    EXPECT_EQ(decade, 2);
    // No label; the slice number stands on the window's top edge and is left out.
    const QStringList drawn = texts(screen);
    EXPECT_TRUE(drawn.isEmpty() || drawn == QStringList{" 0"}) << drawn.join('|').toStdString();
}

TEST_F(ForcePolygonDrawing, the_scale_tells_what_10_mm_of_the_polygon_stand_for) {
    // Decimal comma, so the scale's value is written with "," as on the German page.
    vb::ScopedNumberLocale german(vb::NumberLocale{QLatin1Char(','), QStringLiteral("de")});
    struct Case {
        float scale;
        const char* text;
    };
    // The value is 10 mm times the scale with one decimal: 12.5 kN/m per mm gives 125,0, and
    // 123.45 gives 1234,5.
    for (const Case& c :
         {Case{12.5f, "125,0 kN/m"}, Case{0, "0,0 kN/m"}, Case{123.45f, "1234,5 kN/m"}}) {
        SCOPED_TRACE(c.text);
        // Each case writes picture 24's default settings again before drawing on a fresh box.
        for (const auto& [column, value] : pages::forceScaleDefaults()) {
            store->set(dataSet, 24, column, value);
        }
        draw::RecordingSurface box(draw::SurfaceKind::PictureBox, units::mmToTwips(58),
                                   units::mmToTwips(12));
        drawing::clsGRAFIK g(store);
        g.setEIDOBJEKT(24);
        g.setEOBJEKT(&box);
        pages::drawForceScale(run, g, c.scale);
        EXPECT_TRUE(prompts->recorded().empty());
        const std::vector<draw::TextRun> runs = box.all<draw::TextRun>();
        ASSERT_EQ(runs.size(), 3u);
        EXPECT_EQ(runs[0].text, "Maßstabsverhältnisse (für 10 mm Länge)");
        EXPECT_EQ(runs[1].text, "Kräfte");
        EXPECT_EQ(runs[2].text, c.text);
        // The value stands at 38 mm, right of the bar that runs from 15 to 25 mm.
        EXPECT_NEAR(runs[2].topLeft.x(), 38, 0.01);
        // The bar: 10 mm at the height of the row, 0.3 mm wide.
        const std::vector<draw::Line> lines = box.all<draw::Line>();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NEAR(lines[0].from.x(), 15, 0.01);
        EXPECT_NEAR(lines[0].to.x(), 25, 0.01);
        EXPECT_NEAR(lines[0].from.y(), 8, 0.01);
    }
}

} // namespace
