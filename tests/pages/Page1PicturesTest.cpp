// The small pictures of result page 1 (general data, scale ratios, reliability numbers,
// legend), and what the page's pictures write and show when it loads.
#include "pages/Page1Pictures.h"

#include "PagesFixture.h"
#include "drawing/MemoryPictureStore.h"
#include "drawing/clsGRAFIK.h"
#include "drawing/clsTABELLE.h"
#include "pages/PrintJob.h"
#include "pages/mdiSEITE1.h"
#include "platform/db/Connection.h"
#include "platform/draw/PictureBox.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/draw/ScrollBar.h"
#include "platform/vb/Format.h"
#include "platform/vb/NumberLocale.h"
#include "samples/SampleDataSets.h"
#include "support/Tolerances.h"

#include <QLocale>

namespace {

using drawing::G0Column;
using pages::page1::GeneralData;
using pages::page1::TextLine;

// Reads the literal as UTF-8, so umlauts, ß and ² compare as written.
QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

TEST(GeneralData, keeps_the_first_lines_in_place_and_moves_the_last_past_what_may_stand_above) {
    struct Case {
        const char* name;
        GeneralData data; // BTYP, BVERF, RR, KENIN, KENIN1, Z2, Z7, KENMY
        std::vector<TextLine> lines;
    };
    // Lines stand 5 apart from y = 1. The first three slots stay at 1, 6 and 11 even when empty,
    // as the last case shows with only 11. A later entry that yields no text still takes its slot:
    // in the third and fourth cases nothing stands at 16, yet the rule line is at 21.
    const Case cases[] = {
        {"deterministic Bishop with earth pressures, nothing else",
         {0, 2, 1, 0, 0, 0, 0, 0},
         {{1, text("Deterministische Berechnung")},
          {6, text("Verfahren von Bishop mit Erddruckkräften")},
          {11, text("Kreiszylindrische Gleitflächen")}}},
        {"tension excluded in the surface, partial surface, superposition",
         {1, 5, 1, 1, 0, 1, 1, 1},
         {{1, text("Probabilistische Berechnung mit Monte-Carlo-Verfahren")},
          {6, text("Verf. mit lok. Mob.graden; Berech. in x-Richtung")},
          {11, text("Kreiszylindrische Gleitflächen")},
          {16, text("Ausschluß von Zugspannungen in der Gleitfläche")},
          {21, text("Z gilt für oberste Teilgleitfläche")},
          {26, text("Überlagerung von u und {g,1}Du")}}},
        {"an odd tension code: no line, yet the last lines move down",
         {0, 3, 1, 2, 0, 1, 0, 0},
         {{1, text("Deterministische Berechnung")},
          {6, text("Verfahren von Janbu ohne Erddruckkräfte")},
          {11, text("Prismatische Gleitflächen")},
          {21, text("Größerer der Werte u und {g,1}Du")}}},
        {"an odd direction: no partial-surface line, the rule line moves down all the same",
         {2, 6, 0, 0, 0, 1, 0, 1},
         {{1, text("Probabilistische Berechnung mit Punktschätzungsverf.")},
          {6, text("Verf. mit lok. Mob.graden; Berech. in x-Richtung")},
          {11, text("Prismatische Gleitflächen")},
          {21, text("Größerer der Werte u und {g,1}Du")}}},
        {"against x, both tension exclusions, no rule for an odd Z7",
         {0, 6, -1, 1, 1, 1, 2, 1},
         {{1, text("Deterministische Berechnung")},
          {6, text("Verf. mit lok. Mob.graden; Berech. entgegen x-Richtung")},
          {11, text("Prismatische Gleitflächen")},
          {16, text("Ausschluß von Zugspn. i. d. Gl.fl. und i. d. vert. Schnitten")},
          {21, text("Z gilt für unterste Teilgleitfläche")}}},
        {"an unknown analysis and method",
         {3, 0, 1, 0, 0, 0, 0, 0},
         {{11, text("Prismatische Gleitflächen")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Whole vectors are compared, so both the y positions and the texts must match, with no
        // extra lines.
        EXPECT_EQ(pages::page1::generalDataLines(c.data), c.lines);
    }
}

TEST(ScaleRatios, show_ten_millimetres_of_each_scale_with_its_sample_line) {
    pages::section::Scales s;
    s.MX = 0.25f;
    s.MSP = 1.5f;
    s.SPMG = 12.34f;
    // Each value is what 10 mm shows: MX 0.25 gives 2.5 m, MSP 1.5 gives 15.0 and SPMG 12.34 gives
    // 123.4. Fields left unset here show 0.0.
    const auto rows = pages::page1::scaleRows(s);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].label, text("Längen"));
    // vb::Format follows the current number locale, so these expectations hold under any locale.
    EXPECT_EQ(rows[0].value, vb::Format(2.5, u"###0.0") + " m");
    EXPECT_EQ(rows[1].value, vb::Format(15.0, u"###0.0") + text(" kN/m²"));
    EXPECT_EQ(rows[2].value, vb::Format(123.4, u"###0.0") + text(" kN/m²"));
    EXPECT_EQ(rows[3].value, vb::Format(0.0, u"###0.0") + text(" kN/m²"));
    EXPECT_EQ(rows[4].value, vb::Format(0.0, u"###0.0") + " kN/m");
    EXPECT_EQ(rows[6].value, vb::Format(0.0, u"###0.0") + " (kN/m)/mm");
    {
        // Under the English locale the exact strings can be written out. MX = 0 still keeps one
        // decimal, giving "0.0 m".
        vb::ScopedNumberLocale english(QLocale(QLocale::English));
        EXPECT_EQ(pages::page1::scaleRows(s)[0].value, "2.5 m");
        s.MX = 0;
        EXPECT_EQ(pages::page1::scaleRows(s)[0].value, "0.0 m");
    }
    std::vector<float> ys;
    for (const auto& row : rows) {
        ys.push_back(row.y);
        // Only row 5 carries LAGEPFEIL 3; every other row has 0.
        EXPECT_EQ(row.LAGEPFEIL, &row == &rows[5] ? 3 : 0);
    }
    // The rows start 8 mm down and step by 5 mm.
    EXPECT_EQ(ys, (std::vector<float>{8, 13, 18, 23, 28, 33, 38}));
    EXPECT_EQ(rows[1].colour, 12);
    EXPECT_EQ(rows[3].colour, 9);
}

// The texts of a recording, joined by a space.
QStringList runs(const draw::RecordingSurface& surface) {
    // Collects each TextRun's text in recording order. The callers join them, with ' ' for the
    // table and '|' for the legend.
    QStringList texts;
    for (const auto& run : surface.all<draw::TextRun>()) {
        texts << run.text;
    }
    return texts;
}

TEST(ReliabilityNumbers, one_row_of_the_critical_surface_under_its_running_number) {
    pages::ResultPage1Data d;
    d.NRG = 3;
    d.NRGL = 17;
    d.ST = 123.456f;
    d.STF = 200.75f;
    d.Z = 77.0f;
    d.M = 1.23456f;
    d.ETA = 1.5f;
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german);
        vb::ScopedNumberLocale locale(german ? QLocale(QLocale::German)
                                             : QLocale(QLocale::English));
        // The surface measures 78 mm by 25 mm, in units of 56.7 per mm, the factor the page
        // fixture divides by to get millimetres.
        draw::RecordingSurface surface(draw::SurfaceKind::PictureBox, 78 * 56.7, 25 * 56.7);
        drawing::clsTABELLE t;
        t.setEOBJEKT(&surface);
        pages::page1::drawReliability(t, d);
        const QString shown = runs(surface).join(' ');
        // The trailing space makes each number end there. ST 123.456 shows as 123 and STF 200.75
        // rounds to 201.
        for (const char* cell : {"17 ", "123 ", "201 ", "77 "}) {
            EXPECT_TRUE(shown.contains(cell)) << cell << " in " << shown.toStdString();
        }
        // M and ETA show three decimals with the locale's separator: 1.23456 gives 1.235 and 1.5
        // gives 1.500.
        EXPECT_TRUE(shown.contains(german ? "1,235" : "1.235")) << shown.toStdString();
        EXPECT_TRUE(shown.contains(german ? "1,500" : "1.500")) << shown.toStdString();
        // NRG is not shown; only the running number NRGL appears.
        EXPECT_FALSE(shown.contains(" 3 "));
        // Six columns of 12 mm from 1 mm in: the rules between them from 13 to 61 mm, the
        // frame 72 mm wide.
        double left = 1e9;
        double right = -1e9;
        // Column edges fall at 1, 13, 25, 37, 49, 61 and 73 mm. The frame is a Box, so the
        // vertical Lines found run only from 13 to 61.
        for (const auto& line : surface.all<draw::Line>()) {
            if (line.from.x() == line.to.x()) {
                left = std::min(left, line.from.x());
                right = std::max(right, line.from.x());
            }
        }
        EXPECT_NEAR(left, 13.0, tolerance::pageMm);
        EXPECT_NEAR(right, 61.0, tolerance::pageMm);
        bool frame = false;
        for (const auto& box : surface.all<draw::Box>()) {
            frame = frame || (std::abs(box.rect.left() - 1.0) < tolerance::pageMm &&
                              std::abs(box.rect.width() - 72.0) < tolerance::pageMm);
        }
        EXPECT_TRUE(frame);
    }
}

TEST(Legend, stands_in_millimetres_from_its_defaults_whatever_the_data_set) {
    ScriptedPrompts prompts;
    auto store = std::make_shared<drawing::MemoryPictureStore>();
    store->setCurrentDataSet(3);
    // The legend's settings are written for the same data set 3 that the store treats as current.
    pages::page1::writeLegendSettings(*store, 3);
    draw::RecordingSurface surface(draw::SurfaceKind::PictureBox, 70 * 56.7, 65 * 56.7);
    drawing::clsGRAFIK g(store);
    g.setEOBJEKT(&surface);
    g.setEIDOBJEKT(15);
    pages::page1::drawLegend(g);
    // The legend must be drawn, not skipped, from those default settings.
    EXPECT_FALSE(g.figureSkipped());
    // The first entry 5 mm below the top, centred on its height.
    bool found = false;
    for (const auto& run : surface.all<draw::TextRun>()) {
        if (run.text == text("Geländeoberfläche")) {
            found = true;
            EXPECT_NEAR(run.topLeft.x(), 20.0, tolerance::pageMm);
            EXPECT_LT(run.topLeft.y(), 5.0);
            EXPECT_GT(run.topLeft.y(), 3.0);
        }
    }
    EXPECT_TRUE(found);
    const QString shown = runs(surface).join('|');
    for (const char* entry : {"Schichtgrenze", "Sch. 1", "GW-Höhenlinie 2", "ständige Lasten",
                              "Bewehrungen/Anker", "Dübel", "E. 1", "46"}) {
        EXPECT_TRUE(shown.contains(text(entry))) << entry;
    }
    // The sample load drawn at its own scale: arrows, not only its segment.
    EXPECT_GT(surface.all<draw::Line>().size(), 40u);
}

// ---- The page -----------------------------------------------------------------------------------

class Page1Pictures : public ::testing::Test {
protected:
    pages::mdiSEITE1* load(const data::DataSet& set) {
        // `id` is kept so that g0() reads this data set's rows. The store's current data set is
        // set before the registry loads the page.
        id = project.addCalculated(set);
        store->setCurrentDataSet(id);
        pagestest::standInsExcept(registry, chain, {pages::PageKind::SEITE1});
        return static_cast<pages::mdiSEITE1*>(registry.load(pages::PageKind::SEITE1));
    }
    double scalar(const QString& sql) {
        const vb::Variant value = project.connection().scalar(sql);
        return value.isNull() ? 0.0 : value.toDouble();
    }
    // Reads the store's value for this data set, picture and column.
    double g0(std::int16_t picture, G0Column column) { return store->value(id, picture, column); }

    ScriptedPrompts prompts;
    fixtures::CalculatedProject project;
    // The store is declared before the registry, which shares it, so it is constructed first.
    std::shared_ptr<drawing::MemoryPictureStore> store =
        std::make_shared<drawing::MemoryPictureStore>();
    pages::HeadlessHost host;
    pages::PageRegistry registry{host, store};
    std::vector<pages::PageKind> chain;
    std::int32_t id = 0;
};

TEST_F(Page1Pictures, fresh_results_store_the_settings_and_scales_that_later_draws_keep) {
    pages::mdiSEITE1* page = load(samples::layeredCutting());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->loadedCompletely());
    EXPECT_TRUE(prompts->recorded().empty());
    // Picture 11 and its diagram scales, as the scale ratios show them.
    const pages::section::Scales& s = page->scales();
    EXPECT_EQ(g0(11, G0Column::RL), 12.0);
    EXPECT_EQ(float(g0(11, G0Column::MX)), s.MX);
    EXPECT_EQ(float(g0(11, G0Column::MSP)), s.MSP);
    // Unlike MX and MSP, these scales come from A1 and E10 and not from the store.
    EXPECT_EQ(float(scalar("SELECT KMEV FROM A1")), s.KMEV);
    EXPECT_EQ(float(scalar("SELECT SPMG FROM E10")), s.SPMG);
    EXPECT_EQ(float(scalar("SELECT SPMUS FROM E10")), s.SPMUS);
    EXPECT_EQ(float(scalar("SELECT KMS FROM E10")), s.KMS);
    EXPECT_EQ(float(scalar("SELECT KMSV FROM E10")), s.KMSV);
    EXPECT_GT(s.SPMG, 0.0f);
    // Pictures 13 and 15 in millimetres of their boxes.
    EXPECT_EQ(g0(13, G0Column::OY), -1.0);
    // Picture 13 is 85 mm by 42 mm. Picture 15 is 65 mm high, the same height as the surface in
    // the legend test.
    EXPECT_FLOAT_EQ(float(g0(13, G0Column::XMAX)), 85.0f);
    EXPECT_FLOAT_EQ(float(g0(13, G0Column::YMAX)), 42.0f);
    EXPECT_EQ(g0(15, G0Column::OY), 1.0);
    EXPECT_EQ(g0(15, G0Column::YMAX), 65.0);
    EXPECT_EQ(g0(15, G0Column::MSP), 0.5);

    // Later draws write nothing of them; a row that went missing gets its defaults again.
    const std::size_t writes = store->writes().size();
    page->BILD13(0);
    page->BILD(15, 0);
    EXPECT_EQ(store->writes().size(), writes);
    // Zeroing OX and OY makes the row count as missing, and the next draw restores its default OY
    // of 1.
    store->set(id, 15, G0Column::OX, 0);
    store->set(id, 15, G0Column::OY, 0);
    page->BILD(15, 0);
    EXPECT_EQ(g0(15, G0Column::OY), 1.0);
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(Page1Pictures, paper_shows_the_part_of_the_cross_section_scrolled_into_view) {
    pages::mdiSEITE1* page = load(samples::homogeneousEmbankment());
    ASSERT_TRUE(page->loadedCompletely());
    // A scale at which the picture is wider than its box, scrolled to its right end.
    store->set(id, 11, G0Column::MX, 0.05);
    store->set(id, 11, G0Column::MY, 0.05);
    page->BILD11(0);
    page->picture(11)->hsc->setValue(10000);
    page->BILD11(0);
    const float onScreen = page->drawingObject(11)->scrollOffsetX();
    // A negative offset below -1 proves that the view really scrolled.
    ASSERT_LT(onScreen, -1.0f);
    pages::PrintJob job;
    page->DRUCKEN(job);
    ASSERT_NE(page->picture(11)->printed, nullptr);
    // The printed copy takes the same offset as the screen.
    EXPECT_EQ(page->picture(11)->printed->scrollOffsetX(), onScreen);
    EXPECT_EQ(page->picture(11)->hsc->Value(), 10000); // the print reads the bar, never sets it
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(Page1Pictures, the_general_data_show_or_hide_with_every_draw_of_the_cross_section) {
    pages::mdiSEITE1* page = load(samples::homogeneousEmbankment());
    ASSERT_TRUE(page->loadedCompletely());
    // The sequence 0, 1, 0 checks both directions and ends with the general data hidden again.
    for (const int BO22 : {0, 1, 0}) {
        project.connection().execute("UPDATE E10 SET BO22 = ?", {vb::Variant(std::int16_t(BO22))});
        page->BILD11(0);
        // isVisibleTo(page) is checked relative to the page, independent of whether the page's
        // window is shown on screen.
        EXPECT_EQ(page->pictureBox(12)->isVisibleTo(page), BO22 != 0);
    }
    // The general data stand in millimetres of their box, whatever its settings row holds.
    store->set(id, 12, G0Column::OX, -1);
    store->set(id, 12, G0Column::MX, 7);
    page->BILD(12, 0);
    EXPECT_TRUE(prompts->recorded().empty());
    const drawing::clsGRAFIK* g = page->drawingObject(12);
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->figureSkipped());
    EXPECT_EQ(g0(12, G0Column::MX), 7.0); // and nothing is written
}

} // namespace
