// Result page 2 on calculated data sets: what its loading reads and how it moves the progress
// bar, where its failures end it, the settings its pictures keep, its print, scroll bars and
// right click; and a control image of the force polygon.
#include "PagesFixture.h"
#include "drawing/MemoryPictureStore.h"
#include "drawing/clsGRAFIK.h"
#include "pages/ForcePolygon.h"
#include "pages/PrintJob.h"
#include "pages/mdiSEITE2.h"
#include "platform/db/Connection.h"
#include "platform/draw/ImageSurface.h"
#include "platform/draw/PictureBox.h"
#include "platform/draw/ScrollBar.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Units.h"
#include "samples/SampleDataSets.h"
#include "support/ControlImages.h"
#include "support/Tolerances.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QScrollBar>
#include <cmath>

namespace {

using pages::PageKind;

class ForcePolygonPage : public pagestest::CalculatedPages {
protected:
    // Result page 2 of the current data set, loaded on its own; page 3 loads after it.
    pages::mdiSEITE2* load(pages::PageRegistry& pages) {
        return CalculatedPages::load<pages::mdiSEITE2>(pages, PageKind::SEITE2,
                                                       {PageKind::SEITE2, PageKind::SEITE3});
    }
    pages::mdiSEITE2* load() { return load(registry); }
};

TEST_F(ForcePolygonPage, loading_reads_the_slices_moves_the_bar_and_loads_page_3) {
    const std::int32_t id = project.addCalculated(samples::homogeneousEmbankment());
    execute("DELETE FROM A4 WHERE STRNR > 3; UPDATE A4 SET TH = 30 WHERE STRNR = 0; "
            "UPDATE A4 SET DEU = 5 WHERE STRNR = 1");
    pages::mdiSEITE2* page = load();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(prompts->recorded().empty());
    EXPECT_TRUE(page->loadedCompletely());
    // Four slices move the bar by 5/4 each; page 3 takes it on from 55.
    EXPECT_EQ(host.progress,
              (std::vector<float>{45, 46, 47.25f, 48.5f, 49.75f, 51, 51, 53, 55, 65, 70, 75}));
    EXPECT_NE(registry.loaded(PageKind::SEITE3), nullptr);
    EXPECT_EQ(chain, (std::vector<PageKind>{PageKind::SEITE4, PageKind::SEITE5}));

    const pages::ForcePolygonData& d = page->data();
    EXPECT_EQ(page->ID(), id);
    EXPECT_EQ(page->KEN(), "Damm");
    EXPECT_EQ(d.n, 3);
    EXPECT_EQ(d.TH(0), 0.5235988f);
    EXPECT_EQ(d.U(1), float(scalar("SELECT U FROM A4 WHERE STRNR = 1") + 5));
    EXPECT_EQ(d.G(2), float(scalar("SELECT G FROM A4 WHERE STRNR = 2")));
    EXPECT_EQ(d.EV.first(), 0); // the boundary only with local mobilisation
    EXPECT_EQ(page->NRG(), scalar("SELECT NRG FROM A1"));
    EXPECT_EQ(d.B, float(scalar("SELECT B FROM A2 WHERE NRG = (SELECT NRG FROM A1)")));
    EXPECT_NE(page->headerObject(), nullptr);

    // Fresh results: both pictures wrote their settings; the polygon its window, scale and
    // decade; from now on the pictures keep them.
    EXPECT_FALSE(page->BONEU());
    const auto g0 = [&](int picture, const char* column) {
        return scalar(
            QStringLiteral("SELECT %1 FROM G0 WHERE IDOBJEKT = %2").arg(column).arg(picture));
    };
    EXPECT_EQ(g0(21, "OY"), -1);
    EXPECT_EQ(g0(21, "RL"), 12);
    EXPECT_EQ(g0(21, "MX"), g0(21, "MY"));
    EXPECT_GT(g0(21, "YMAX"), g0(21, "YMIN"));
    EXPECT_EQ(page->scale21(), float(g0(21, "MX")));
    EXPECT_EQ(g0(24, "MX"), 1);
    EXPECT_EQ(g0(24, "RL"), 0);
    pages::ForceExtent extent = pages::forceExtent(d);
    EXPECT_EQ(scalar("SELECT EXPMAX FROM A1"), pages::decadeExponent(extent));
}

// The slice width from the circles (methods 1, 2, 5) or the prisms (every other code), under
// both numbers of the critical surface; the boundary force for local mobilisation only.
TEST_F(ForcePolygonPage, the_slice_width_and_the_boundary_force_follow_the_method) {
    project.addCalculated(samples::homogeneousEmbankment());
    execute("UPDATE A2 SET B = 2.5 WHERE NRG = (SELECT NRG FROM A1); "
            "INSERT INTO A3 (ID, NRG, NRGL, B) SELECT ID, NRG, NRGL, 7.5 FROM A1; "
            "INSERT OR REPLACE INTO A6 (ID, EH, EV, DE) SELECT ID, 11, 12, 0 FROM A1");
    for (std::int16_t BVERF : {1, 2, 3, 4, 5, 6, 0, 7}) {
        SCOPED_TRACE(BVERF);
        project.connection().execute("UPDATE E2 SET BVERF = ?", {vb::Variant(BVERF)});
        pages::HeadlessHost headless;
        pages::PageRegistry pagesOf(headless);
        pages::mdiSEITE2* page = load(pagesOf);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->loadedCompletely());
        const bool circles = BVERF == 1 || BVERF == 2 || BVERF == 5;
        EXPECT_EQ(page->data().B, circles ? 2.5f : 7.5f);
        const bool boundary = BVERF == 5 || BVERF == 6;
        EXPECT_EQ(page->data().EV.first(), boundary ? -1 : 0);
        if (boundary) {
            EXPECT_EQ(page->data().EH(-1), 11.0f);
            EXPECT_EQ(page->data().EV(-1), 12.0f);
        }
    }
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(ForcePolygonPage, a_read_that_fails_ends_loading_where_it_fails) {
    struct Case {
        const char* name;
        const char* damage;
        const char* column;
        const char* table;
        std::vector<float> progress;
    };
    const Case cases[] = {
        {"the critical surface's running number",
         "ALTER TABLE A1 RENAME COLUMN NRGL TO X",
         "NRGL",
         "A1",
         {45}},
        {"the method", "ALTER TABLE E2 RENAME COLUMN BVERF TO X", "BVERF", "E2", {45}},
        {"the slice width", "ALTER TABLE A2 RENAME COLUMN B TO X", "B", "A2", {45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::CalculatedProject damaged;
        damaged.addCalculated(samples::homogeneousEmbankment());
        damaged.connection().execute(QString::fromUtf8(c.damage));
        pages::HeadlessHost headless;
        pages::PageRegistry pagesOf(headless);
        std::vector<PageKind> loaded;
        pagestest::standInsExcept(pagesOf, loaded, {PageKind::SEITE2, PageKind::SEITE3});
        prompts->answer(ui::vbOK);
        auto* page = static_cast<pages::mdiSEITE2*>(pagesOf.load(PageKind::SEITE2));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(prompts->last().title, "Datenfehler");
        EXPECT_EQ(prompts->last().text,
                  QStringLiteral("Wert  kann nicht aus der Spalte %1 der Tabelle %2 eingelesen "
                                 "werden!")
                      .arg(c.column, c.table));
        EXPECT_FALSE(page->loadedCompletely());
        EXPECT_EQ(headless.progress, c.progress);
        EXPECT_EQ(page->headerObject(), nullptr);
        EXPECT_EQ(page->drawingObject(21), nullptr);
        EXPECT_EQ(pagesOf.loaded(PageKind::SEITE3), nullptr);
        EXPECT_TRUE(page->BONEU()); // as read: the results stay fresh
    }
}

// A1 names a critical surface that the result table does not hold: the page says so (error 9)
// instead of drawing the pore-water forces on the bases with a width of 0.
TEST_F(ForcePolygonPage, a_critical_surface_the_table_does_not_hold_shows_the_page_box) {
    struct Case {
        int answer;
        bool complete;
    };
    for (const Case c : {Case{ui::vbOK, true}, Case{ui::vbCancel, false}}) {
        SCOPED_TRACE(c.answer);
        fixtures::CalculatedProject calculated;
        calculated.addCalculated(samples::homogeneousEmbankment());
        calculated.connection().execute("UPDATE A1 SET NRGL = NRGL + 1000");
        pages::HeadlessHost headless;
        pages::PageRegistry pagesOf(headless);
        std::vector<PageKind> loaded;
        pagestest::standInsExcept(pagesOf, loaded, {PageKind::SEITE2});
        prompts->answer(c.answer);
        auto* page = static_cast<pages::mdiSEITE2*>(pagesOf.load(PageKind::SEITE2));
        EXPECT_EQ(prompts->last().title, "Seite 2");
        EXPECT_TRUE(prompts->last().text.startsWith("VB-Fehler: 9\n"));
        EXPECT_EQ(page->loadedCompletely(), c.complete);
        EXPECT_EQ(loaded.empty(), !c.complete);
        EXPECT_EQ(page->data().B, 0.0f);
    }
}

TEST_F(ForcePolygonPage, stored_settings_are_kept_and_missing_ones_get_their_defaults_first) {
    project.addCalculated(samples::homogeneousEmbankment());
    ASSERT_TRUE(load()->loadedCompletely());
    registry.unloadAll();
    // Stored results, a window of the user's own for the polygon, no settings for the scale.
    execute("UPDATE A1 SET BONEU = 0; UPDATE G0 SET XMIN = -5000 WHERE IDOBJEKT = 21; "
            "DELETE FROM G0 WHERE IDOBJEKT = 24");
    pages::HeadlessHost again;
    pages::PageRegistry pagesAgain(again);
    pages::mdiSEITE2* page = load(pagesAgain);
    EXPECT_TRUE(prompts->recorded().empty());
    EXPECT_EQ(scalar("SELECT XMIN FROM G0 WHERE IDOBJEKT = 21"), -5000);
    EXPECT_EQ(scalar("SELECT MX FROM G0 WHERE IDOBJEKT = 24"), 1);
    EXPECT_EQ(scalar("SELECT OY FROM G0 WHERE IDOBJEKT = 24"), -1);
    pagesAgain.unloadAll();

    // Neither picture has settings: the polygon chooses its window from the slices as after a
    // calculation, instead of being drawn mirrored and without scales.
    execute("DELETE FROM G0");
    pages::HeadlessHost third;
    pages::PageRegistry pagesThird(third);
    page = load(pagesThird);
    EXPECT_TRUE(prompts->recorded().empty());
    EXPECT_EQ(scalar("SELECT OX FROM G0 WHERE IDOBJEKT = 21"), 1);
    EXPECT_LT(scalar("SELECT XMIN FROM G0 WHERE IDOBJEKT = 21"), 0);
    EXPECT_GT(scalar("SELECT MX FROM G0 WHERE IDOBJEKT = 21"), 0);
    EXPECT_GT(page->scale21(), 0.0f);
}

TEST_F(ForcePolygonPage, prints_portrait_at_its_places_with_the_screens_window) {
    project.addCalculated(samples::homogeneousEmbankment());
    pages::mdiSEITE2* page = load();
    ASSERT_TRUE(page->loadedCompletely());
    project.connection().execute("UPDATE A1 SET EXPMAX = 0");
    const double XMIN = scalar("SELECT XMIN FROM G0 WHERE IDOBJEKT = 21");
    const double MX = scalar("SELECT MX FROM G0 WHERE IDOBJEKT = 21");
    pages::PrintJob job;
    page->DRUCKEN(job);
    EXPECT_TRUE(prompts->recorded().empty());
    ASSERT_EQ(job.sheets().size(), 1u);
    EXPECT_FALSE(job.sheets().front().landscape);
    struct Place {
        int picture;
        double left, top, width, height;
    };
    // The polygon 5 mm lower, on 115 x 230 mm; the scale 45 mm left and 5 mm lower; the
    // sketch 30 mm below the polygon's top at 125 mm, 49 x 90 mm.
    for (const Place& p :
         {Place{21, 15, 40, 115, 230}, Place{24, 126, 40, 58, 12}, Place{22, 125, 65, 49, 90}}) {
        SCOPED_TRACE(p.picture);
        const drawing::clsGRAFIK* printed = page->picture(p.picture)->printed.get();
        ASSERT_NE(printed, nullptr);
        EXPECT_NEAR(printed->EXDL(), p.left, tolerance::pageMm);
        EXPECT_NEAR(printed->EYDO(), p.top, tolerance::pageMm);
        EXPECT_NEAR(printed->ELX(), p.width, tolerance::pageMm);
        EXPECT_NEAR(printed->ELY(), p.height, tolerance::pageMm);
    }
    // The window and the scale are the screen's; the decade is written again.
    EXPECT_EQ(scalar("SELECT XMIN FROM G0 WHERE IDOBJEKT = 21"), XMIN);
    EXPECT_EQ(scalar("SELECT MX FROM G0 WHERE IDOBJEKT = 21"), MX);
    EXPECT_EQ(page->picture(21)->printed->transform().MX, float(MX));
    EXPECT_GE(scalar("SELECT EXPMAX FROM A1"), 2);
    // The screen is drawn again with new objects on the boxes.
    EXPECT_EQ(page->drawingObject(21)->EOBJEKT(), &page->pictureBox(21)->surface());
}

TEST_F(ForcePolygonPage,
       its_scroll_bars_redraw_under_the_hourglass_and_a_right_click_opens_options) {
    project.addCalculated(samples::homogeneousEmbankment());
    pages::mdiSEITE2* page = load();
    ASSERT_TRUE(page->loadedCompletely());
    std::vector<bool> busy;
    const ui::BusyCursorHandler previous =
        ui::setBusyCursorHandler([&](bool on) { busy.push_back(on); });
    for (draw::PictureScrollBar* bar :
         {page->picture(21)->hsc.get(), page->picture(21)->vsc.get()}) {
        ASSERT_NE(bar, nullptr);
        busy.clear();
        const drawing::clsGRAFIK* before = page->drawingObject(21);
        bar->widget()->setMaximum(10000);
        bar->widget()->setValue(bar->widget()->value() + 300);
        EXPECT_NE(page->drawingObject(21), before);
        EXPECT_EQ(busy, (std::vector<bool>{true, false}));
    }
    ui::setBusyCursorHandler(previous);
    EXPECT_EQ(page->picture(21)->vsc->widget()->objectName(), "vscBILD21");
    EXPECT_EQ(page->picture(24)->vsc, nullptr);

    std::vector<pages::Page*> options;
    registry.hooks().frmKONTEXT21 = [&](pages::Page& p) { options.push_back(&p); };
    const auto press = [&](QWidget* box, Qt::MouseButton button) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), button, button,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(box, &event);
    };
    press(page->pictureBox(21), Qt::LeftButton);
    press(page->pictureBox(24), Qt::RightButton);
    EXPECT_TRUE(options.empty());
    press(page->pictureBox(21), Qt::RightButton);
    EXPECT_EQ(options, std::vector<pages::Page*>{page});
    EXPECT_TRUE(prompts->recorded().empty());
}

// The force polygon of two slices near the toe (bases falling at 30 and 20 degrees, each slice
// in equilibrium) with local mobilisation, every label on, drawn on a picture box: compared with
// its control image cell by cell (2 mm cells), which allows for the anti-aliasing of another
// machine but not for a vector out of place.
TEST(ForcePolygonImage, matches_its_control_image) {
    ScriptedPrompts prompts;
    pages::ForcePolygonData d;
    d.BVERF = 5;
    d.B = 1.0f;
    d.resize(1);
    const float values[2][17] = {
        {100, 10, 2, 1, 0.5f, 3, 5, 4, 6, 7, 8, 9, 20, 98.41f, -37.09f, 2, 1},
        {80, 0, 0, 0, 0, 0, 0, 0, 0, -3, -4, 5, 10, 49.66f, -38.98f, 0, 0}};
    const float degrees[2] = {-30, -20};
    for (int i = 0; i < 2; ++i) {
        engine::Table<float>* tables[] = {&d.G,  &d.PV, &d.PH, &d.PVA,   &d.PHA,  &d.BV,
                                          &d.BH, &d.WV, &d.WH, &d.EV,    &d.EH,   &d.US,
                                          &d.U,  &d.NS, &d.T,  &d.SNZSS, &d.STZSS};
        for (int k = 0; k < 17; ++k) {
            (*tables[k])(i) = values[i][k];
        }
        d.TH(i) = degrees[i] * 0.017453292f;
    }
    d.EH(-1) = 12;
    d.EV(-1) = 4;
    schema::row::A1 options;
    for (const pages::ForceOption option : pages::forcePolygonOptions()) {
        options.*option = 1;
    }
    auto store = std::make_shared<drawing::MemoryPictureStore>();
    store->setCurrentDataSet(1);
    for (const auto& [column, value] : pages::forcePolygonDefaults()) {
        store->set(1, 21, column, value);
    }
    draw::ImageSurface box(units::mmToTwips(155), units::mmToTwips(125));
    drawing::clsGRAFIK g(store);
    g.setEIDOBJEKT(21);
    g.setEOBJEKT(&box);
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Seite 2 - Krafteck")));
    float scale = 0;
    pages::drawForcePolygon(
        run, g, *store, d, options, true, [](std::int16_t) {}, scale);
    EXPECT_TRUE(prompts->recorded().empty());
    const QImage drawn = box.image().convertToFormat(QImage::Format_RGB32);

    EXPECT_TRUE(
        controlimages::matches(drawn, QStringLiteral(PAGES_IMAGES_DIR "/force_polygon.png")));
}

} // namespace
