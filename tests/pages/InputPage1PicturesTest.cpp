// The figures of input page 1 on a recording: the elements of the cross-section as their
// options and data switch them, and the four small pictures.
#include "pages/InputPage1Pictures.h"

#include "drawing/MemoryPictureStore.h"
#include "drawing/Palette.h"
#include "drawing/clsGRAFIK.h"
#include "drawing/geometry/Ground.h"
#include "pages/InputCrossSection.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/NumberLocale.h"
#include "support/ScriptedPrompts.h"
#include "support/Tolerances.h"

#include <cmath>
#include <functional>
#include <set>

namespace {

using G0 = drawing::G0Column;
using pages::InputPage1Data;
using pages::InputSectionView;

constexpr std::int32_t picturesDataSet = 3;
// A fine resolution, so that pen widths of 0.2 and 0.3 mm come out apart (600 dpi).
constexpr double pixelsPerMm = 600.0 / 25.4;

// A drawing object on a recording of the picture's size (mm), with the picture settings given.
class Recording {
public:
    Recording(std::int16_t picture, double widthMm, double heightMm,
              std::initializer_list<std::pair<G0, double>> settings)
        : surface(draw::SurfaceKind::PictureBox, widthMm * 56.7, heightMm * 56.7, pixelsPerMm) {
        // The data set is made current before any setting is stored, and every setting goes under
        // the same number, so each picture's row sits in the data set the drawing object works in.
        store->setCurrentDataSet(picturesDataSet);
        for (const auto& [column, value] : settings) {
            store->set(picturesDataSet, picture, column, value);
        }
        // The drawing object is made only after the store holds the settings, and it shares that
        // store with the Recording, so later reads in a test, such as MX in Section, see what the
        // drawing object left there.
        g = std::make_unique<drawing::clsGRAFIK>(store);
        g->setEIDOBJEKT(picture);
        // The drawing object is given a pointer to the surface member, so it draws straight onto
        // the recording that lines() and textLines() later read.
        g->setEOBJEKT(&surface);
    }

    // The lines drawn in a palette colour, of a width (mm, as whole pixels), and of a style when
    // given.
    std::vector<draw::Line> lines(int colour, double width, int style = -1) const {
        // A line counts only if colour, width and style all match, so lines of other elements
        // drawn in other pens never enter a count. The width is compared within half a pixel,
        // about 0.021 mm at 600 dpi; 0.2 and 0.3 mm lie about 2.4 pixels apart and never match
        // each other. A style of -1 accepts every style.
        std::vector<draw::Line> out;
        for (const draw::Line& line : surface.all<draw::Line>()) {
            if (line.pen.colour == draw::toRgb(drawing::paletteColour(colour)) &&
                std::abs(line.pen.widthMm - width) < 0.5 / pixelsPerMm &&
                (style < 0 || line.pen.style == style)) {
                out.push_back(line);
            }
        }
        return out;
    }
    // The lines of the texts, top to bottom: their top edges (mm, rounded) and their texts.
    std::map<int, QString> textLines() const {
        std::map<int, QString> out;
        for (const draw::TextRun& run : surface.all<draw::TextRun>()) {
            out[int(std::lround(run.topLeft.y()))] += run.text;
        }
        return out;
    }
    QStringList texts() const {
        // The map is ordered by its key, so the texts come out sorted by rounded top edge, the
        // order the tests compare against.
        QStringList out;
        for (const auto& [y, text] : textLines()) {
            out << text;
        }
        return out;
    }

    // The store outlives nothing it needs: members are destroyed in reverse order, so g goes
    // first, before the surface and the store it points into.
    std::shared_ptr<drawing::MemoryPictureStore> store =
        std::make_shared<drawing::MemoryPictureStore>();
    draw::RecordingSurface surface;
    std::unique_ptr<drawing::clsGRAFIK> g;
};

// ---- The cross-section -------------------------------------------------------------------------

// The cross-section 170 x 130 mm over x 0 to 50 and y 0 to 40 m.
class Section : public ::testing::Test {
protected:
    // Picture 11 gets axes in the positive direction, a 10 mm margin on every side and the world
    // window x 0 to 50, y 0 to 40.
    Section()
        : r(11, 170, 130,
            {{G0::OX, 1},
             {G0::OY, 1},
             {G0::RL, 10},
             {G0::RR, 10},
             {G0::RO, 10},
             {G0::RU, 10},
             {G0::XMIN, 0},
             {G0::XMAX, 50},
             {G0::YMIN, 0},
             {G0::YMAX, 40},
             {G0::MYMX, 1}}) {
        r.g->setEAXEX(0);
        r.g->setEAXEY(0);
        // MX is not among the settings; it is read from the store only after SKALEN has run, so
        // the view uses the value the scaling left there.
        r.g->SKALEN();
        view.MX = float(r.store->value(picturesDataSet, 11, G0::MX));
        view.XMIN = 0;
        view.XMAX = 50;
        // Whatever the set-up drew is dropped, so each test counts only the lines that
        // drawInputElements adds.
        r.surface.clear();
    }
    void draw() {
        // Each draw gets a fresh step runner with a German error box titled for picture 11; any
        // message it raised would show up in prompts, which the tests expect to stay empty.
        ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Bild 11")));
        pages::drawInputElements(run, *r.g, d, view);
    }
    // Where a world point lies on the recording.
    QPointF paper(float x, float y) {
        // The test fails at once if KOORDTRANS reports that it could not place the point.
        float XP = 0, YP = 0;
        EXPECT_TRUE(r.g->KOORDTRANS(x, y, XP, YP));
        return {XP, YP};
    }

    ScriptedPrompts prompts;
    Recording r;
    InputPage1Data d;
    InputSectionView view;
};

// A polyline of the model: points (polygon, 0..n).
void polygon(engine::Table2<float>& X, engine::Table2<float>& Y,
             std::initializer_list<std::pair<float, float>> points) {
    // Tables get polygon index 0 only and point indices 0 to n-1; three points give 0..2 and fill
    // X(0, k), Y(0, k) in list order.
    X.resize(0, 0, 0, int(points.size()) - 1);
    Y.resize(0, 0, 0, int(points.size()) - 1);
    int k = 0;
    for (const auto& [x, y] : points) {
        X(0, k) = x;
        Y(0, k) = y;
        ++k;
    }
}

template <class T> void one(engine::Table<T>& table, T value) {
    // The table gets the single index 0, filled with the value.
    table.resize(0, 0, value);
}

// These are palette indices, turned into colours by paletteColour in Recording::lines.
constexpr int black = 0, green = 2, lightBlue = 9, lightRed = 12;

TEST_F(Section, each_element_is_drawn_as_its_options_and_data_say) {
    // Each case sets up one element, then states the pen it is drawn with and how many lines of
    // that pen are expected.
    struct Case {
        const char* name;
        std::function<void(InputPage1Data&, InputSectionView&)> set;
        int colour;
        double width;
        int style;
        std::size_t lines;
    };
    // The ground surface: three points, every segment switched off.
    const auto ground = [](InputPage1Data& d, InputSectionView& v, int points) {
        v.options.BO0 = 1;
        d.E4rows = points;
        polygon(d.X1, d.Y1,
                points == 1
                    ? std::initializer_list<std::pair<float, float>>{{5, 10}}
                    : std::initializer_list<std::pair<float, float>>{{5, 10}, {20, 10}, {40, 30}});
        // Every segment flag is 0, so with three points the two segments are drawn only when BOLSE
        // is set; that case expects exactly those 2 lines.
        d.BOLS.resize(0, 0, 0, points - 1, 0);
        one(d.X1LAST, points - 1);
        one(d.X1ENDE, 40.0f);
        one(d.Y1ENDE, 30.0f);
    };
    // A height line 1 of one or two points.
    const auto water = [](InputPage1Data& d, InputSectionView& v, int points) {
        v.options.BO2 = 1;
        d.Z1 = 1;
        polygon(d.X2, d.Y2,
                points == 1 ? std::initializer_list<std::pair<float, float>>{{5, 8}}
                            : std::initializer_list<std::pair<float, float>>{{5, 8}, {40, 12}});
        // Every segment of the height line is switched on with 1; with two points the one segment
        // plus the lines of a level triangle are expected.
        d.BOLH.resize(0, 0, 0, points - 1, 1);
        one(d.X2ROWS, points);
        one(d.X2LAST, points - 1);
    };
    const auto net = [](InputPage1Data& d, InputSectionView& v, std::int16_t Z1) {
        v.options.BO10 = 1;
        d.Z1 = Z1;
        // One net element of three nodes; with Z1 at 5 it gives 3 dash-dot lines, with Z1 at 4
        // none.
        v.net = {{0, {10, 20, 15}, {10, 10, 18}}};
    };
    const auto anchor = [](InputPage1Data& d, InputSectionView& v, float KMS) {
        v.options.BO8 = 1;
        // With KMS 0 the element is not drawn; with KMS 2 it gives a single green line.
        v.KMS = KMS;
        d.Z4 = 1;
        d.E9rows = 1;
        one(d.KZS, std::int16_t(3));
        one(d.X4, 10.0f);
        one(d.Y4, 10.0f);
        one(d.X9, 20.0f);
        one(d.Y9, 15.0f);
        one(d.SHHH, 20.0f);
    };
    // A centre with radii from 5 to 10 m in IT steps; only the final radius shown.
    const auto radii = [](InputPage1Data& d, InputSectionView& v, std::int16_t IT) {
        v.options.BO44 = 1;
        d.BVERF = 1;
        d.E12rows = 1;
        // Every centre table is first made one entry long with 0, then only centre, inner and
        // outer radius are set.
        for (auto* table : {&d.XM, &d.YM, &d.RK, &d.RG, &d.XPKT, &d.YPKT}) {
            one(*table, 0.0f);
        }
        d.XM(0) = 20;
        d.YM(0) = 30;
        d.RK(0) = 5;
        d.RG(0) = 10;
        one(d.IT, IT);
        one(d.PKTK, std::int16_t(0));
    };
    // A prism of three points whose points NA to NE keep their place; only its vector shown.
    const auto prism = [](InputPage1Data& d, InputSectionView& v, std::int16_t NE) {
        v.options.BO28 = 1;
        d.BVERF = 3;
        d.E13rows = 1;
        // Three points 0..2; NA 0 with NE 2 fixes all of them and no vector is drawn, while NE 0
        // expects 4 lines.
        polygon(d.XPG, d.YPG, {{10, 10}, {20, 5}, {30, 10}});
        one(d.XPGLAST, 2);
        one(d.DEX, -2.0f);
        one(d.DEY, 0.0f);
        one(d.IT, std::int16_t(0));
        one(d.PKTK, std::int16_t(1));
        one(d.NA, std::int16_t(0));
        one(d.NE, NE);
    };
    const Case cases[] = {
        {"switched-off segments left out", [&](auto& d, auto& v) { ground(d, v, 3); }, black, 0.3,
         -1, 0},
        {"switched-off segments drawn",
         [&](auto& d, auto& v) {
             ground(d, v, 3);
             v.options.BOLSE = 1;
         },
         black, 0.3, -1, 2},
        {"a ground of one point gets no hatching", [&](auto& d, auto& v) { ground(d, v, 1); },
         black, 0.0, -1, 0},
        {"a height line of one point gets no level triangle",
         [&](auto& d, auto& v) { water(d, v, 1); }, lightBlue, 0.2, -1, 0},
        {"a height line with its level triangle", [&](auto& d, auto& v) { water(d, v, 2); },
         lightBlue, 0.2, -1, 1 + geometry::levelTriangle({0, 0}, 2.5f, 0, 1, 0).size()},
        {"no net without the net model", [&](auto& d, auto& v) { net(d, v, 4); }, lightBlue, 0.3,
         draw::LineStyle::DashDot, 0},
        {"the net", [&](auto& d, auto& v) { net(d, v, 5); }, lightBlue, 0.3,
         draw::LineStyle::DashDot, 3},
        {"no force scale, no element", [&](auto& d, auto& v) { anchor(d, v, 0); }, green, 0.2, -1,
         0},
        {"an element", [&](auto& d, auto& v) { anchor(d, v, 2); }, green, 0.2, -1, 1},
        {"one radius step has no ticks", [&](auto& d, auto& v) { radii(d, v, 1); }, lightRed, 0.2,
         -1, 0},
        {"three radius steps have two ticks", [&](auto& d, auto& v) { radii(d, v, 3); }, lightRed,
         0.2, -1, 4},
        {"no vector when every point is fixed", [&](auto& d, auto& v) { prism(d, v, 2); }, lightRed,
         0.2, -1, 0},
        {"the vector from the first point that moves", [&](auto& d, auto& v) { prism(d, v, 0); },
         lightRed, 0.2, -1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Model, options, force scale, net and recording are reset for each case, so nothing from
        // one case leaks into the counts of the next.
        d = {};
        view.options = {};
        view.KMS = 0;
        view.net.clear();
        r.surface.clear();
        c.set(d, view);
        draw();
        // When a count fails, the scoped trace names the case.
        EXPECT_EQ(r.lines(c.colour, c.width, c.style).size(), c.lines);
    }
    // No case may have raised a prompt.
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(Section, the_prism_vector_starts_at_the_first_point_of_its_own_polygon) {
    // Two prisms without fixed points: the vector of each starts at its own point 0, never at
    // the point of the other polygon that the prism's number would give as a point number.
    view.options.BO28 = 1;
    // The two polygons hold four points each, indices 0 to 3; since IT, PKTK, NA and NE are all 0,
    // each prism has a vector.
    d.BVERF = 4;
    d.E13rows = 8;
    d.XPG.resize(0, 1, 0, 3);
    d.YPG.resize(0, 1, 0, 3);
    const float points[2][4][2] = {{{5, 5}, {15, 3}, {25, 5}, {35, 9}},
                                   {{6, 20}, {16, 18}, {26, 20}, {36, 24}}};
    for (int p = 0; p < 2; ++p) {
        for (int k = 0; k < 4; ++k) {
            d.XPG(p, k) = points[p][k][0];
            d.YPG(p, k) = points[p][k][1];
        }
    }
    d.XPGLAST.resize(0, 1, 3);
    d.DEX.resize(0, 1, -3.0f);
    d.DEY.resize(0, 1, 0.0f);
    for (auto* table : {&d.IT, &d.PKTK, &d.NA, &d.NE}) {
        table->resize(0, 1, std::int16_t(0));
    }
    draw();
    // A point counts as reached when either end of some light-red 0.2 mm line lies within 0.001 of
    // its place on the recording.
    const auto endsAt = [&](float x, float y) {
        const QPointF at = paper(x, y);
        for (const draw::Line& line : r.lines(lightRed, 0.2)) {
            for (const QPointF& end : {line.from, line.to}) {
                if (std::abs(end.x() - at.x()) < 1e-3 && std::abs(end.y() - at.y()) < 1e-3) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(endsAt(5, 5));
    EXPECT_TRUE(endsAt(6, 20));
    // (15, 3) is point 1 of polygon 0, the point prism 1's number would pick as a point number; no
    // vector may end there.
    EXPECT_FALSE(endsAt(15, 3));
    EXPECT_TRUE(prompts->recorded().empty());
}

// ---- The small pictures ------------------------------------------------------------------------

TEST(InputSmallPictures, the_settings_text_has_its_lines_where_the_codes_put_them) {
    struct Case {
        const char* name;
        pages::page1::GeneralData codes;
        std::vector<int> lines; // top edges, mm
        const char* last;
    };
    // Lines sit 5 mm apart from the top edge at 1 mm; a row that is not written leaves its place
    // empty, as in 1, 6, 11, 21, where 16 is skipped.
    const Case cases[] = {
        {"both exclusions and overpressure",
         {0, 1, 1, 1, 1, 1, 0},
         {1, 6, 11, 16, 21},
         "Größerer der Werte u und Du"},
        {"no exclusion", {1, 2, 1, 0, 0, 1, 1}, {1, 6, 11, 16}, "Überlagerung von u und Du"},
        {"an unknown exclusion",
         {2, 5, -1, 7, 0, 1, 1},
         {1, 6, 11, 21},
         "Überlagerung von u und Du"},
        {"nothing known", {3, 0, 1, 0, 0, 0, 0}, {11}, "Prismatische Gleitflächen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts prompts;
        Recording r(12, 75, 30, {});
        ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Bild 12")));
        pages::page1::GeneralData codes = c.codes;
        // Every case sets this flag, so the first-line check below holds whenever BTYP is 2.
        codes.shortPointEstimate = true; // as input page 1 words it
        run.step([&] { pages::page1::drawGeneralData(*r.g, codes); });
        std::vector<int> lines;
        for (const auto& [y, text] : r.textLines()) {
            lines.push_back(y);
        }
        EXPECT_EQ(lines, c.lines);
        ASSERT_FALSE(r.texts().isEmpty());
        EXPECT_EQ(r.texts().last(), QString::fromUtf8(c.last));
        if (c.codes.BTYP == 2) {
            EXPECT_EQ(r.texts().first(), "Prob. Berechnung mit Punktschätzungsverf.");
        }
        EXPECT_TRUE(prompts->recorded().empty());
    }
}

TEST(InputSmallPictures, the_scale_ratios_show_10_mm_of_each_scale) {
    ScriptedPrompts prompts;
    // Each call draws picture 13 (95 x 20 mm, y axis reversed) from the three scales and returns
    // its texts.
    const auto draw = [&](float MX, float MSP, float KMS) {
        Recording r(13, 95, 20,
                    {{G0::OX, 1},
                     {G0::OY, -1},
                     {G0::MX, 1},
                     {G0::MY, 1},
                     {G0::XMAX, 95},
                     {G0::YMAX, 20},
                     {G0::MYMX, 1}});
        ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Bild 13")));
        run.step([&] { pages::page1::drawScaleRatios(*r.g, pages::inputScaleRows(MX, MSP, KMS)); });
        // The sample lines are 10 mm long, between label and value.
        for (int colour : {0, 12, 2}) {
            const auto lines = r.lines(colour, 0.3);
            EXPECT_EQ(lines.size(), 1u);
            if (!lines.empty()) {
                EXPECT_NEAR(lines[0].from.x(), 45, tolerance::pageMm);
                EXPECT_NEAR(lines[0].to.x(), 55, tolerance::pageMm);
            }
        }
        return r.texts();
    };
    // Each value is what 10 mm stands for: MX 0.25 gives 2.5 m, MSP 40/15 gives 26.7 kN/m² and KMS
    // 4 gives 40.0.
    const QStringList texts = draw(0.25f, 40.0f / 15.0f, 4.0f);
    EXPECT_TRUE(texts.contains("Längen2.5 m")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("Lasten26.7 kN/m²")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("Max. mögl. Schnittkr. in D/B/A40.0 (kN/m)/mm"))
        << texts.join('|').toStdString();

    // The German locale writes a comma as the decimal mark for the rest of the scope: 1234.5 times
    // 10 comes out as 12345,0, and a zero scale as 0,0.
    vb::ScopedNumberLocale german(vb::NumberLocale{QLatin1Char(','), QStringLiteral("de")});
    const QStringList none = draw(1234.5f, 0.0f, 0.0f);
    EXPECT_TRUE(none.contains("Längen12345,0 m")) << none.join('|').toStdString();
    EXPECT_TRUE(none.contains("Lasten0,0 kN/m²")) << none.join('|').toStdString();
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST(InputSmallPictures, the_groundwater_text_has_a_line_for_each_part_of_its_model) {
    struct Case {
        std::int16_t Z1;
        std::size_t lines;
        const char* first;
    };
    // Z1 0 and 6 give no text at all; -1 and 5 give one line, 1 gives four and 4 gives five.
    const Case cases[] = {{0, 0, ""},
                          {-1, 1, "Oberflächenwasser"},
                          {1, 4, "Eine hydraulische Höhenlinie"},
                          {4, 5, "Zwei hydraulische Höhenlinien"},
                          {5, 1, "Dreiecknetz für hydraulische Höhen"},
                          {6, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Z1);
        ScriptedPrompts prompts;
        Recording r(14, 78, 30, {});
        ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Bild 14")));
        pages::drawGroundwater(run, *r.g, {c.Z1, 1, 3, 2.5f});
        const QStringList texts = r.texts();
        EXPECT_EQ(std::size_t(texts.size()), c.lines);
        if (!texts.isEmpty()) {
            EXPECT_EQ(texts.first(), QString::fromUtf8(c.first));
        }
        if (c.Z1 == 4) {
            // The 2.5 of the last line is the fourth value passed to drawGroundwater.
            EXPECT_EQ(texts.last(), "Schicht Nr. für Interpolation: 2.5");
            EXPECT_EQ(texts[2], "böschungsparallele Strömung");
        }
    }
}

TEST(InputSmallPictures, the_legend_is_drawn_whole) {
    ScriptedPrompts prompts;
    // Picture 15 uses millimetres as world units, with MSP 0.5.
    Recording r(15, 70, 65,
                {{G0::OX, 1},
                 {G0::OY, 1},
                 {G0::MX, 1},
                 {G0::MY, 1},
                 {G0::MSP, 0.5},
                 {G0::XMAX, 70},
                 {G0::YMAX, 65}});
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Seite 1 - Legende")));
    run.step([&] { pages::page1::drawLegend(*r.g, pages::page1::inputPageNode); });
    const QStringList texts = r.texts();
    for (const char* entry :
         {"Geländeoberfläche", "Schichtgrenze", "Schichte 1", "GW-Höhenlinie 1", "GW-Höhenlinie 2",
          "nichtständige Lasten", "ständige Lasten", "Bewehrungen/Anker", "Dübel",
          "Element 1 des GW-Netzes", "Knoten Nr 1 mit"}) {
        // The entries are searched in all texts joined, so an entry may also appear as part of a
        // longer line.
        EXPECT_TRUE(texts.join('|').contains(QString::fromUtf8(entry))) << entry;
    }
    // The top entry 5 mm below the upper edge, every text inside the picture.
    for (const draw::TextRun& text : r.surface.all<draw::TextRun>()) {
        // Each text's top-left corner must lie between 0 and 65 mm, the picture's height.
        EXPECT_GE(text.topLeft.y(), 0.0);
        EXPECT_LE(text.topLeft.y(), 65.0);
    }
    EXPECT_FALSE(r.lines(2, 0.2).empty()); // the construction elements
    EXPECT_TRUE(prompts->recorded().empty());
}

} // namespace
