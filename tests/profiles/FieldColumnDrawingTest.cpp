// The borehole log as the drawer draws it through the drawing interface: the frame of the
// field-test columns, each column's scales and marks, the head block, and the tables read from
// the soil-profile database.
#include "RecordingDrawing.h"
#include "data/clsDATEN.h"
#include "drawing/Palette.h"
#include "fixtures/CalculatedProject.h"
#include "platform/db/Connection.h"
#include "platform/vb/Format.h"
#include "platform/vb/NumberLocale.h"
#include "profiles/clsPROFIL.h"
#include "samples/Boreholes.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using profiles::FieldRow;
using profilestest::Call;
using profilestest::RecordingDrawing;
using V = vb::Variant;

constexpr std::int32_t dataSet = 5;
constexpr float x0 = 20.0f;
constexpr float MX = 0.5f;
constexpr float MY = 0.1f;

V n(double v) {
    return V(static_cast<float>(v));
}
V t(const char* v) {
    return V(QString::fromUtf8(v));
}
V i(int v) {
    return V(static_cast<std::int16_t>(v));
}

// Sheet mm right of the axis and below the head (the head at world y 0, y axis up).
float right(float x) {
    // With x0 20 and MX 0.5 world units per sheet mm, world x 30 gives (30 - 20) / 0.5 = 20 mm
    // right of the axis.
    return (x - x0) / MX;
}
float below(float y) {
    // World y grows upward while sheet mm are counted downward, so the sign flips: world y -0.96
    // at MY 0.1 is 9.6 mm below the head, and a positive world y gives a negative result, meaning
    // above the head.
    return -y / MY;
}

// Binds a clsPROFIL to a RecordingDrawing over an in-memory picture store, so each test calls one
// column method and then inspects the recorded calls through the helpers below.
class FieldColumns : public ::testing::Test {
protected:
    // The store is switched to data set 5 and given its settings with the same MX, MY and 1 before
    // the recording drawing and the profile are bound to it. ETAV starts on here; some tests
    // switch it off before drawing.
    FieldColumns() {
        store->setCurrentDataSet(dataSet);
        profilestest::storeSettings(*store, dataSet, MX, MY, 1);
        g = std::make_unique<RecordingDrawing>(store, MX, MY, 1);
        p.setEclsBILD(*g, store);
        p.setETAV(true);
    }

    // Returns the first TEXT call whose string matches exactly, or null, so when a string is drawn
    // twice only its first position is checked.
    const Call* text(const QString& s) const {
        for (const Call& c : g->calls) {
            if (c.member == QStringLiteral("TEXT") && c.text == s) {
                return &c;
            }
        }
        return nullptr;
    }
    // The tick lines of the scales: vertical strokes up to 1.5 mm above the head, with their
    // distance right of the axis in mm.
    std::vector<float> ticks(float from = -1e9f, float to = 1e9f) const {
        std::vector<float> x;
        for (const Call& c : g->of(QStringLiteral("POLYGON"))) {
            // A tick is a five-value POLYGON with equal x at both ends, so it is vertical, whose
            // second y is 1.5 mm of MY above the head. The from/to window is widened by 1e-3 mm so
            // ticks lying on a column edge still count.
            if (c.v.size() == 5 && c.v[0] == c.v[2] && std::fabs(c.v[3] - 1.5f * MY) < 1e-6f) {
                const float mm = right(c.v[0]);
                if (mm >= from - 1e-3f && mm <= to + 1e-3f) {
                    x.push_back(mm);
                }
            }
        }
        return x;
    }
    // The filled bars: length and height in sheet mm (signed, along x and up).
    std::vector<std::pair<float, float>> bars() const {
        std::vector<std::pair<float, float>> b;
        for (const Call& c : g->of(QStringLiteral("LINIE"))) {
            if (c.fill) {
                // The first of the pair is x end minus x start; the second is first y minus second
                // y, so a bar drawn upward has a positive height.
                b.emplace_back(c.v[2] - c.v[0], c.v[1] - c.v[3]);
            }
        }
        return b;
    }
    // The polylines drawn after the pen of a palette colour, up to the next pen.
    std::vector<Call> inColour(int colour) const {
        std::vector<Call> out;
        // A simple state machine: each PEN call switches collection on or off depending on whether
        // its third value equals the palette colour converted to float, so polylines after a pen
        // of another colour are skipped until the colour is selected again.
        bool on = false;
        for (const Call& c : g->calls) {
            if (c.member == QStringLiteral("PEN")) {
                on = c.v[2] == float(drawing::paletteColour(colour));
            } else if (on && c.member == QStringLiteral("POLYGON")) {
                out.push_back(c);
            }
        }
        return out;
    }
    // Checks every numeric argument of every recorded call, positions and sizes alike, not only
    // the filled bars.
    bool allFinite() const {
        for (const Call& c : g->calls) {
            for (const float v : c.v) {
                if (!std::isfinite(v)) {
                    return false;
                }
            }
        }
        return true;
    }

    // Declared first so the point locale is active while all later members are built and the tests
    // run; formatted numbers then read like "1.00" and "4321.00".
    vb::ScopedNumberLocale locale{profilestest::pointLocale()};
    ScriptedPrompts prompts;
    // Shared by the recording drawing and the profile, which are both handed this same store in
    // the constructor.
    std::shared_ptr<drawing::MemoryPictureStore> store =
        std::make_shared<drawing::MemoryPictureStore>();
    std::unique_ptr<RecordingDrawing> g;
    profiles::clsPROFIL p;
    // Font size out-parameter; it starts at 0 so each check that it equals 8 shows the called
    // method set it.
    std::int16_t SG = 0;
};

TEST_F(FieldColumns, no_rows_draw_nothing_and_the_font_size_comes_back) {
    // Even with no rows, where nothing is drawn, SG is still set.
    p.BILDSAMKEIT(std::vector<FieldRow>{}, SG, x0);
    EXPECT_TRUE(g->calls.empty());
    EXPECT_EQ(SG, 8);
}

TEST_F(FieldColumns, plasticity_in_the_frame) {
    // One row: depth 1.0 m, then 18.5, 20.1 and 38.7. The largest, 38.7, is rounded up by 10 to a
    // scale end of 40.
    p.BILDSAMKEIT({{n(1.0), n(18.5), n(20.1), n(38.7)}}, SG, x0);
    EXPECT_EQ(SG, 8);
    // Title: size 9 bold, 12 mm left of the axis and three pitches (9.6 mm) above the head.
    ASSERT_GE(g->calls.size(), 2u);
    EXPECT_EQ(g->calls[0].member, QStringLiteral("FONT"));
    EXPECT_EQ(g->calls[0].v, (std::vector<float>{9, 1}));
    const Call& title = g->calls[1];
    EXPECT_EQ(title.text, QStringLiteral("Bildsamkeit"));
    EXPECT_NEAR(right(title.v[0]), -12, 1e-4);
    EXPECT_NEAR(below(title.v[1]), -9.6, 1e-4);
    // Depth arrow: "z", "[m]" and the knee circle of 0.3 mm.
    ASSERT_TRUE(text(QStringLiteral("z")));
    EXPECT_NEAR(below(text(QStringLiteral("[m]"))->v[1]), 3.2, 1e-4);
    ASSERT_EQ(g->of(QStringLiteral("KREIS")).size(), 1u);
    EXPECT_FLOAT_EQ(g->of(QStringLiteral("KREIS"))[0].v[2], 0.3f);
    // Scale 0 to 40 every 10 over 20 mm, format "0".
    EXPECT_TRUE(text(QStringLiteral("40")));
    // 40 over 20 mm is 2 per mm, so the ticks every 10 lie 5 mm apart.
    EXPECT_EQ(ticks(), (std::vector<float>{0, 5, 10, 15, 20}));
    // The row: label, bar between the limits and the cross at the water content.
    const Call* label = text(QStringLiteral("1.00"));
    ASSERT_TRUE(label);
    EXPECT_NEAR(right(label->v[0]), -1.5, 1e-4);
    EXPECT_EQ(label->v[4], 2);
    EXPECT_EQ(label->v[5], 2);
    // At 2 per mm the bar in palette colour 12 runs from 38.7 / 2 = 19.35 mm back to 20.1 / 2 =
    // 10.05 mm.
    const std::vector<Call> red = inColour(12);
    ASSERT_EQ(red.size(), 3u);
    EXPECT_NEAR(right(red[1].v[0]), 19.35, 1e-3);
    EXPECT_NEAR(right(red[1].v[2]), 10.05, 1e-3);
    const std::vector<Call> blue = inColour(9);
    ASSERT_EQ(blue.size(), 2u);
    // The cross in palette colour 9 is centred on 18.5 / 2 = 9.25 mm.
    EXPECT_NEAR((right(blue[0].v[0]) + right(blue[0].v[2])) / 2, 9.25, 1e-3);
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(FieldColumns, drilling_spacing_grows_with_the_method_text) {
    // The first row has no method text and a diameter of 146.4, shown rounded as "146"; the second
    // row's null diameter is shown as "0".
    p.BOHRUNG({{n(1.0), t(""), n(146.4)}, {n(1.5), t("Rammkernbohr"), V::null()}}, SG, x0);
    // Twelve characters at SG 8: 0.3 * 8 * 12 + 3.2 = 32 mm below the label above.
    const Call* second = text(QStringLiteral("1.50"));
    ASSERT_TRUE(second);
    // Depth 1.5 m alone would put the label at 15 mm; it is pushed to 42 mm, 32 mm below the first
    // label at 10 mm.
    EXPECT_NEAR(below(second->v[1]), 10 + 32, 1e-3);
    EXPECT_NEAR(right(second->v[0]), -2, 1e-4);
    EXPECT_TRUE(text(QStringLiteral("146")));
    EXPECT_TRUE(text(QStringLiteral("0")));
    const Call* method = text(QStringLiteral("Rammkernbohr"));
    ASSERT_TRUE(method);
    EXPECT_EQ(method->v[3], 90);
    EXPECT_NEAR(below(method->v[1]), 42 - 5.2, 1e-3);
    EXPECT_TRUE(text(QStringLiteral("d [mm]")));
}

TEST_F(FieldColumns, dilatometer_scales_steps_and_bars) {
    struct Case {
        float I, K, E;
        std::array<const char*, 3> ends;
        std::array<std::size_t, 3> ticks;
    };
    // Each case gives I, K and E with the expected end label and tick count of the three axes. For
    // example 7.3 ends at 10 and six ticks on 0 to 10 mean a step of 2; 4321 ends at 4330.
    const Case cases[] = {
        {7.3f, 2.2f, 4321, {"10", "3", "4330"}, {6, 7, 5}},
        {12.5f, 0.07f, 100, {"15", "0.10", "100"}, {4, 6, 6}},
        {15, 1, 9.5f, {"15", "1.0", "10"}, {4, 6, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.I);
        g->calls.clear();
        // The second row, with a negative first value and zeros, is drawn with the first and still
        // gives bars.
        p.FLACHDILATOMETER({{n(1.0), n(c.I), n(c.K), n(c.E)}, {n(2.0), n(-1), n(0), n(0)}}, SG, x0);
        // The three axes start 0, 32 and 64 mm right of the axis, each counted over a 25 mm
        // window.
        const std::array<float, 3> axes{0, 32, 64};
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_TRUE(text(QString::fromLatin1(c.ends[k]))) << c.ends[k];
            EXPECT_EQ(ticks(axes[k], axes[k] + 25).size(), c.ticks[k]) << k;
        }
    }
    // Maxima 7.3 on 0 to 10 over 25 mm; a negative value runs left; 0.5 mm high.
    g->calls.clear();
    p.FLACHDILATOMETER({{n(1.0), n(7.3), n(2.2), n(4321)}, {n(2.0), n(-1), n(0), n(0)}}, SG, x0);
    const auto b = bars();
    // Three bars per row for the two rows, including the zero values of the second row.
    ASSERT_EQ(b.size(), 6u);
    EXPECT_NEAR(b[0].first, 18.25, 1e-3);
    EXPECT_NEAR(b[0].second, 0.5, 1e-4);
    // The third axis ends at 4330, so 4321 spans 4321 * 25 / 4330 mm.
    EXPECT_NEAR(b[2].first, 4321.0 * 25 / 4330, 1e-3);
    // -1 on the 0 to 10 axis over 25 mm gives -2.5 mm, a bar running left.
    EXPECT_NEAR(b[3].first, -2.5, 1e-3);
    const Call* value = text(QStringLiteral("4321.00"));
    ASSERT_TRUE(value);
    // The E value text stands 1.5 mm right of the third axis start at 64 mm.
    EXPECT_NEAR(right(value->v[0]), 65.5, 1e-3);
}

TEST_F(FieldColumns, groundwater_marks_levels_and_dates) {
    p.setETAV(false);
    p.setEOPTH(true);
    p.setEH(180);
    p.setEROK(0.8f);
    const V day(vb::toDate(QDateTime(QDate(2024, 3, 12), QTime(0, 0))));
    // With EH 180, depths 2.45 and 2.55 give levels 177.55 and 177.45; the second row has a null
    // date and the first and third share one date.
    p.GRUNDWASSER({{i(1), n(2.45), day}, {i(2), n(2.55), V::null()}, {i(3), n(4.0), day}}, SG, x0);
    EXPECT_TRUE(text(QStringLiteral("NN"))); // levels above the datum: the arrow reads NN
    const Call* rok = text(QStringLiteral("ROK über GOK: "));
    ASSERT_TRUE(rok);
    EXPECT_NEAR(below(rok->v[1]), -4.8, 1e-3);
    EXPECT_EQ(rok->v[4], 2);
    EXPECT_TRUE(text(QStringLiteral("0.80m")));
    // Levels one pitch above the label level; the second row three pitches below the first.
    const Call* first = text(QStringLiteral("177.55"));
    const Call* second = text(QStringLiteral("177.45"));
    ASSERT_TRUE(first && second);
    // Depth 2.45 m is 24.5 mm below the head; 2.55 m alone would be 25.5 mm, so the second row is
    // pushed to three pitches below the first.
    EXPECT_NEAR(below(first->v[1]), 24.5 - 3.2, 1e-3);
    EXPECT_NEAR(below(second->v[1]), 24.5 + 9.6 - 3.2, 1e-3);
    const auto triangles = g->of(QStringLiteral("KOTENDREIECK"));
    ASSERT_EQ(triangles.size(), 2u);
    EXPECT_EQ(triangles[0].v[5], 3); // filled
    EXPECT_EQ(triangles[1].v[5], 0); // open
    EXPECT_NEAR(right(triangles[0].v[0]), -5, 1e-4);
    // The triangle's third value, 2 * MY, is 2 mm in world units.
    EXPECT_NEAR(triangles[0].v[2], 2 * MY, 1e-6);
    // A date that was never entered writes nothing.
    const QString written = vb::Format(day, u"Short Date");
    int dates = 0;
    for (const Call& c : g->of(QStringLiteral("TEXT"))) {
        // Keeps the null date from being printed as a date in the year 1899.
        EXPECT_FALSE(c.text.contains(QStringLiteral("1899")));
        dates += c.text == written;
    }
    EXPECT_EQ(dates, 2);
}

TEST_F(FieldColumns, casing_spacing_diameter_and_upright_texts) {
    p.VERROHRUNG({{n(1.0), t("Rohr"), n(114.3), t("Stahlrohr1")}, {n(1.1), t(""), n(0), t("")}}, SG,
                 x0);
    // The spacing of a row grows with its upright text: ten characters of "Stahlrohr1" give 0.3 *
    // 8 * 10 + 3.2 = 27.2 mm below the head, and the empty second row adds one pitch of 3.2 mm.
    EXPECT_NEAR(below(text(QStringLiteral("1.00"))->v[1]), 27.2, 1e-3);
    EXPECT_NEAR(below(text(QStringLiteral("1.10"))->v[1]), 27.2 + 3.2, 1e-3);
    EXPECT_TRUE(text(QStringLiteral("114")));
    EXPECT_TRUE(text(QStringLiteral("d [mm]")));
    // The ROK label drawn in the groundwater test does not appear in this column.
    EXPECT_FALSE(text(QStringLiteral("ROK über GOK: ")));
    EXPECT_EQ(text(QStringLiteral("Stahlrohr1"))->v[3], 90);
    EXPECT_EQ(text(QStringLiteral("Rohr"))->v[5], 2);
}

TEST_F(FieldColumns, samples_symbols_by_method) {
    p.setETAV(false);
    p.setEH(5);
    // With EH 5 the depth 12.3 m gives level -7.30; the last value of each row, 0 to 3, picks the
    // symbol.
    p.PROBEN({{t("GK 1"), n(12.3), n(0), t("P1"), i(0)},
              {t(""), n(13), n(0), t(""), i(1)},
              {t(""), n(14), n(0), t(""), i(2)},
              {t(""), n(15), n(0), t(""), i(3)}},
             SG, x0);
    const Call* label = text(QStringLiteral("-7.30"));
    ASSERT_TRUE(label);
    // 12.3 m is 123 mm below the head; the level and the sample name sit 4.2 mm above that, the
    // first text 1 mm above.
    EXPECT_NEAR(below(label->v[1]), 123 - 4.2, 1e-3);
    EXPECT_NEAR(below(text(QStringLiteral("P1"))->v[1]), 123 - 4.2, 1e-3);
    EXPECT_NEAR(below(text(QStringLiteral("GK 1"))->v[1]), 122, 1e-3);
    // Frames are nine-value polygons; diagonals are five-value polygons changing in both x and y.
    int frames = 0, diagonals = 0;
    for (const Call& c : g->of(QStringLiteral("POLYGON"))) {
        frames += c.v.size() == 9;
        diagonals += c.v.size() == 5 && c.v[0] != c.v[2] && c.v[1] != c.v[3];
    }
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(diagonals, 2);
    const auto b = bars();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_NEAR(std::fabs(b[0].first), 2, 1e-4);
    EXPECT_NEAR(std::fabs(b[0].second), 3.5, 1e-4);
}

TEST_F(FieldColumns, grain_sizes_stacked_on_the_percentage_line) {
    for (const bool cad : {false, true}) {
        SCOPED_TRACE(cad);
        g->calls.clear();
        p.setEBOACAD(cad);
        // The second row puts its whole 100 % into the sixth fraction.
        p.KORNVERTEILUNG({{n(1.0), n(10), n(30), n(60), n(0), n(0), n(0)},
                          {n(2.0), n(0), n(0), n(0), n(0), n(0), n(100)}},
                         SG, x0);
        std::vector<float> letters;
        for (const char* s : {"F", "S", "G", "X", "Y"}) {
            if (const Call* c = text(QString::fromLatin1(s))) {
                letters.push_back(right(c->v[0]));
            }
        }
        // Letters stand in the middle of their share of the 40 mm line: 0 to 4 gives 2, 4 to 16
        // gives 10, 16 to 40 gives 28; fractions without a share get no letter.
        EXPECT_EQ(letters, (std::vector<float>{2, 10, 28}));
        // Row 1: the 100 % line, the zero stroke and one stroke per fraction.
        const std::vector<Call> red = inColour(12);
        ASSERT_EQ(red.size(), 3u + 7u + 7u);
        std::vector<float> strokes;
        // Strokes are cumulative over 40 mm for 100 %: 10 % gives 4, 40 % gives 16 and 100 % gives
        // 40, and the empty fractions after it stay at 40.
        for (std::size_t k = 5; k < 10; ++k) {
            strokes.push_back(std::round(right(red[k].v[0]) * 1000) / 1000);
        }
        EXPECT_EQ(strokes, (std::vector<float>{4, 16, 40, 40, 40}));
        const auto rings = g->of(QStringLiteral("KREIS"));
        ASSERT_EQ(rings.size(), 1u + 1u + 2u);
        // Rings 2 and 3 sit at the axis and 40 mm right of it.
        EXPECT_NEAR(rings[2].v[0], x0 / MX, 1e-4);
        EXPECT_NEAR(rings[3].v[0], x0 / MX + 40, 1e-4);
        float width = -1;
        for (const Call& c : g->of(QStringLiteral("PEN"))) {
            if (c.v[2] == float(drawing::paletteColour(12))) {
                width = c.v[1];
            }
        }
        // The pen of colour 12 is 2.0 wide with EBOACAD and 0.4 without it.
        EXPECT_FLOAT_EQ(width, cad ? 2.0f : 0.4f);
    }
}

TEST_F(FieldColumns, pressuremeter_scales_and_bars) {
    struct Case {
        float E, P;
        const char* endE;
        const char* endP;
        std::size_t ticksE, ticksP;
    };
    // Each case gives E and P maxima with their rounded scale ends and tick counts; 100 ends at
    // 100 with eleven ticks, a step of 10.
    const Case cases[] = {{1234, 25, "1300", "30", 2, 4},
                          {100, 10, "100", "10", 11, 6},
                          {100.5f, 501, "200", "510", 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.E);
        g->calls.clear();
        p.PRESSIOMETER({{n(1.0), n(c.E), n(c.P)}}, SG, x0);
        EXPECT_TRUE(text(QString::fromLatin1(c.endE)));
        EXPECT_TRUE(text(QString::fromLatin1(c.endP)));
        EXPECT_EQ(ticks(0, 30).size(), c.ticksE);
        EXPECT_EQ(ticks(37, 80).size(), c.ticksP); // 510 every 200: the last beyond the end
    }
    g->calls.clear();
    // 650 is half of 1300, so 15 mm on the 30 mm E axis; 25 on the P axis ending at 30 gives 25
    // mm.
    p.PRESSIOMETER({{n(1.0), n(650), n(25)}, {n(2.0), n(1234), n(0)}}, SG, x0);
    const auto b = bars();
    ASSERT_EQ(b.size(), 4u);
    EXPECT_NEAR(b[0].first, 15, 1e-3);
    EXPECT_NEAR(b[1].first, 25, 1e-3);
    EXPECT_NEAR(right(text(QStringLiteral("25"))->v[0]), 38.5, 1e-3);
}

TEST_F(FieldColumns, penetration_counts_stroke_and_bar) {
    const std::tuple<float, const char*, std::size_t> scales[] = {
        {37, "40", 5}, {40, "40", 5}, {41, "50", 6}, {200, "200", 21}};
    for (const auto& [m, end, count] : scales) {
        SCOPED_TRACE(m);
        g->calls.clear();
        p.STANDARDSONDE({{i(1), n(1.0), n(1), n(m)}}, SG, x0);
        EXPECT_TRUE(text(QString::fromLatin1(end)));
        const auto x = ticks();
        ASSERT_EQ(x.size(), count);
        // The ticks share 20 mm evenly, so 5 ticks lie 20 / 4 = 5 mm apart.
        EXPECT_NEAR(x[1] - x[0], 20.0f / float(count - 1), 1e-4);
    }
    g->calls.clear();
    // Both rows end at 40, so the scale is 0 to 40 over 20 mm, 2 per mm.
    p.STANDARDSONDE({{i(1), n(1.0), n(8), n(22)}, {i(1), n(2.0), n(1), n(40)}}, SG, x0);
    EXPECT_TRUE(text(QStringLiteral("8 / 22")));
    const std::vector<Call> red = inColour(12);
    ASSERT_EQ(red.size(), 2u);
    // The stroke marks the first count: 8 / 2 = 4 mm.
    EXPECT_NEAR(right(red[0].v[0]), 4, 1e-4);
    bool bar = false;
    for (const Call& c : g->of(QStringLiteral("POLYGON"))) {
        if (c.v.size() == 9) {
            // The bar ends at the second count: 22 / 2 = 11 mm.
            EXPECT_NEAR(right(c.v[2]), 11, 1e-4);
            bar = true;
            break;
        }
    }
    EXPECT_TRUE(bar);
}

TEST_F(FieldColumns, pocket_penetrometer_mean_and_scatter) {
    // 250 is rounded up to 300, drawn over 20 mm with a step of 100, so four ticks and 15 per mm.
    p.TASCHENPENETROMETER({{n(1.0), n(150), n(20)}, {n(2.0), n(250), n(0)}}, SG, x0);
    EXPECT_TRUE(text(QStringLiteral("300")));
    const auto x = ticks();
    ASSERT_EQ(x.size(), 4u);
    EXPECT_NEAR(x[1], 20.0f / 3.0f, 1e-4);
    EXPECT_TRUE(text(QStringLiteral("150 ± 20")));
    const auto b = bars();
    ASSERT_EQ(b.size(), 2u);
    // 150 at 15 per mm gives a 10 mm bar, 2 mm high.
    EXPECT_NEAR(b[0].first, 10, 1e-4);
    EXPECT_NEAR(b[0].second, 2, 1e-4);
}

// Values all 0 or below: the scale's axis, one tick, its labels and title, the value texts; no
// mark placed by the scale, no message. Absurd values never put a non-finite number on the sheet.
TEST_F(FieldColumns, columns_without_a_range_and_absurd_values) {
    // Both rows are 0 or below, so the scale has no range and keeps only its start tick.
    p.STANDARDSONDE({{i(1), n(1.0), n(5), n(0)}, {i(1), n(2.0), n(-3), n(-2)}}, SG, x0);
    EXPECT_EQ(ticks().size(), 1u);
    EXPECT_TRUE(text(QStringLiteral("n15 / n30")));
    EXPECT_TRUE(text(QStringLiteral("5 / 0")));
    EXPECT_TRUE(text(QStringLiteral("-3 / -2")));
    EXPECT_TRUE(inColour(12).empty());

    g->calls.clear();
    // A zero row still yields one bar and prints its value as "0.00".
    p.FLACHDILATOMETER({{n(1.0), n(0), n(2), n(0)}}, SG, x0);
    EXPECT_EQ(bars().size(), 1u);
    EXPECT_TRUE(text(QStringLiteral("0.00")));

    // Near the float maximum, so any product or sum with it can overflow to infinity.
    const float huge = 3.0e38f;
    g->calls.clear();
    p.PRESSIOMETER({{n(huge), n(huge), n(-huge)}, {n(-huge), n(1), n(huge)}}, SG, x0);
    p.KORNVERTEILUNG({{n(1), n(huge), n(huge), n(0), n(0), n(0), n(huge)}}, SG, x0);
    p.BILDSAMKEIT({{n(1), n(huge), n(1), n(2)}}, SG, x0);
    EXPECT_TRUE(allFinite());
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(FieldColumns, head_block) {
    profiles::HeadArguments a;
    a.X = 10.0f;
    a.AOPTK = V(true);
    a.SYMBOLE = 2;
    a.FARBEN = 1;
    // The second field gives the Hochwert 215.250 and the third the Rechtswert 12.500; the leading
    // false selects the geodetic heading.
    p.BESCHRIFTUNG(profiles::BoreholeHead{false, 215.25f, 12.5f}, a);
    EXPECT_EQ(a.SG, 8);
    std::vector<QString> texts;
    for (const Call& c : g->of(QStringLiteral("TEXT"))) {
        texts.push_back(c.text);
        EXPECT_EQ(c.v[2], 1); // world coordinates, top-left anchored
    }
    const std::vector<QString> expected = {"Geodätisches Koordinatensystem",
                                           "Rechtswert = 12.500 m",
                                           "Hochwert = 215.250 m",
                                           "Geländehöhe über der Bezugsebene = 0.000 m",
                                           "Tiefenangabe bezogen auf GOK",
                                           "Maßstab 1: 100",
                                           "",
                                           "natürliche Farben"};
    EXPECT_EQ(texts, expected);
    const auto lines = g->of(QStringLiteral("TEXT"));
    for (std::size_t k = 0; k < 4; ++k) {
        // The first four lines are 4 mm apart below the head; the last four stand at world x 70.
        EXPECT_NEAR(below(lines[k].v[1]), 4.0f * float(k), 1e-4);
        EXPECT_NEAR(lines[k + 4].v[0], 70, 1e-4); // 60 world units right
    }
    EXPECT_NEAR(lines[1].v[0], 12.5, 1e-4);
    const auto separator = g->of(QStringLiteral("POLYGON"));
    ASSERT_EQ(separator.size(), 1u);
    EXPECT_NEAR(below(separator[0].v[1]), 18, 1e-4);
    EXPECT_FLOAT_EQ(separator[0].v[2], 100); // to XMAX

    g->calls.clear();
    // Second call: AOPTK as an integer, LL -1 and a local head; no separator is drawn then.
    a.AOPTK = V(std::int16_t(1));
    a.LL = -1.0f;
    p.BESCHRIFTUNG(profiles::BoreholeHead{true, 0, 0}, a);
    EXPECT_TRUE(text(QStringLiteral("Lokales Koordinatensystem")));
    EXPECT_TRUE(g->of(QStringLiteral("POLYGON")).empty());
}

// ---- From the soil-profile database ------------------------------------------------------------

class FieldTables : public FieldColumns {
protected:
    // Each fixture writes the showcase boreholes into the project's profile database; write() is
    // called again to restore it after a test damages it.
    FieldTables() { write(); }
    void write() {
        file = samples::writeProfileDatabase(
            QDir(project.context().projectsFolder).filePath(project.context().project),
            samples::showcaseBoreholes());
    }
    // Points the one shared DAT at the PROFILE database, the given table and the ID column with
    // value 11; each call overwrites the previous table.
    data::clsDATEN& bound(const char* table) {
        bool found = false;
        DAT.EMDB(QStringLiteral("PROFILE"), found);
        EXPECT_TRUE(found);
        DAT.ETABELLE(QString::fromLatin1(table));
        DAT.ESPID(QStringLiteral("ID"));
        DAT.ESPIDW(11);
        return DAT;
    }
    using Member = void (profiles::clsPROFIL::*)(data::clsDATEN&, std::int16_t&,
                                                 std::optional<float>);
    // Pairs a table name with the clsPROFIL overload that reads that table through clsDATEN.
    struct Column {
        const char* table;
        Member member;
    };
    static std::vector<Column> columns() {
        using P = profiles::clsPROFIL;
        return {{"BILDSAMKEIT", &P::BILDSAMKEIT},
                {"BOHRUNG", &P::BOHRUNG},
                {"FLACHDILATOMETER", &P::FLACHDILATOMETER},
                {"GRUNDWASSER", &P::GRUNDWASSER},
                {"VERROHRUNG", &P::VERROHRUNG},
                {"PROBEN", &P::PROBEN},
                {"KORNVERTEILUNG", &P::KORNVERTEILUNG},
                {"PRESSIOMETER", &P::PRESSIOMETER},
                {"STANDARDSONDE", &P::STANDARDSONDE},
                {"TASCHENPENETROMETER", &P::TASCHENPENETROMETER}};
    }

    fixtures::CalculatedProject project;
    QString file;
    data::clsDATEN DAT;
};

TEST_F(FieldTables, every_column_of_the_fixture_borehole_is_read_and_drawn) {
    // Draws each of the ten columns from its own table and checks it writes more than four texts,
    // all finite.
    for (const Column& c : columns()) {
        SCOPED_TRACE(c.table);
        g->calls.clear();
        (p.*c.member)(bound(c.table), SG, x0);
        EXPECT_GT(g->of(QStringLiteral("TEXT")).size(), 4u);
        EXPECT_TRUE(allFinite());
    }
    EXPECT_TRUE(prompts->recorded().empty());
    // The values as stored: the first plasticity row and the observation without a date.
    g->calls.clear();
    p.BILDSAMKEIT(bound("BILDSAMKEIT"), SG, x0);
    // The stored 38.7 lands at 2.5 units per mm, 15.48 mm right of the axis.
    EXPECT_NEAR(right(inColour(12)[1].v[0]), 38.7f / 2.5f, 1e-3);

    g->calls.clear();
    profiles::HeadArguments a;
    // The head is read from table E1 through the same DAT.
    DAT.ETABELLE(QStringLiteral("E1"));
    p.BESCHRIFTUNG(DAT, a);
    EXPECT_TRUE(text(QStringLiteral("Geodätisches Koordinatensystem")));
    EXPECT_TRUE(text(QStringLiteral("Hochwert = 215.250 m")));

    // A head whose coordinates cannot be read: its one message, nothing drawn.
    db::Connection::open(file)->execute(QStringLiteral("ALTER TABLE E1 DROP COLUMN HW"));
    g->calls.clear();
    // The prompt's answer is queued before the call that raises the message.
    prompts->answer(ui::vbOK);
    p.BESCHRIFTUNG(DAT, a);
    EXPECT_EQ(prompts->last().title, QStringLiteral("Datenfehler"));
    EXPECT_TRUE(g->calls.empty());
}

TEST_F(FieldTables, bad_tables_show_one_message_and_leave_their_column_out) {
    struct Case {
        const char* damage;
        const char* table;
        std::size_t messages;
        bool drawn;
    };
    // Each case damages one table: a dropped column or table gives one message and no drawing;
    // null, negative, huge values or an empty table give no message.
    const Case cases[] = {
        {"ALTER TABLE BILDSAMKEIT DROP COLUMN WL", "BILDSAMKEIT", 1, false},
        {"DROP TABLE PROBEN", "PROBEN", 1, false},
        {"UPDATE STANDARDSONDE SET N30=NULL, VTS=NULL", "STANDARDSONDE", 0, true},
        {"UPDATE PRESSIOMETER SET VTP=-VTP", "PRESSIOMETER", 0, true},
        {"UPDATE TASCHENPENETROMETER SET MX=1e30", "TASCHENPENETROMETER", 0, true},
        {"UPDATE GRUNDWASSER SET I1=-1-I1", "GRUNDWASSER", 0, false},
        {"DELETE FROM KORNVERTEILUNG", "KORNVERTEILUNG", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        // Rewriting first keeps damage from one case out of the next.
        write();
        db::Connection::open(file)->execute(QString::fromUtf8(c.damage));
        g->calls.clear();
        // Messages accumulate over the cases, so only the increase is compared.
        const std::size_t before = prompts->recorded().size();
        if (c.messages > 0) {
            prompts->answer(ui::vbOK);
        }
        for (const Column& column : columns()) {
            if (QLatin1String(column.table) == QLatin1String(c.table)) {
                (p.*column.member)(bound(column.table), SG, x0);
            }
        }
        EXPECT_EQ(prompts->recorded().size(), before + c.messages);
        EXPECT_EQ(!g->calls.empty(), c.drawn);
        EXPECT_TRUE(allFinite());
        // The title is checked only for the dropped column, not the dropped table.
        if (c.messages == 1 && std::string(c.damage).starts_with("ALTER")) {
            EXPECT_EQ(prompts->last().title, QStringLiteral("Datenfehler"));
        }
    }
}

} // namespace
