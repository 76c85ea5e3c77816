// Result page 1 loading on calculated data sets: what it reads, its checks, its progress and
// the chain it loads.
#include "PagesFixture.h"
#include "drawing/clsKOPFFUSS.h"
#include "pages/PrintJob.h"
#include "pages/mdiSEITE1.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "samples/SampleDataSets.h"
#include "support/Tolerances.h"

#include <functional>

namespace {

using pages::PageKind;

class Loading : public ::testing::Test {
protected:
    // Result page 1 of the current data set; the pages after it are stand-ins that record
    // their loading.
    pages::mdiSEITE1* load() {
        pagestest::standInsExcept(registry, chain, {PageKind::SEITE1});
        // The static_cast relies on the registry building an mdiSEITE1 for SEITE1. A null result
        // stays null, which the tests check with ASSERT_NE.
        return static_cast<pages::mdiSEITE1*>(registry.load(PageKind::SEITE1));
    }
    double scalar(const QString& sql) {
        // A NULL result, such as MAX over an emptied table, reads as 0.0, so expectations on empty
        // tables compare against 0.
        const vb::Variant value = project.connection().scalar(sql);
        return value.isNull() ? 0.0 : value.toDouble();
    }
    static bool drawn(const pages::mdiSEITE1& page) {
        // True only when every picture has a drawing object and the header object exists. With no
        // pictures, only the header is checked.
        for (int picture : page.pictures()) {
            if (page.drawingObject(picture) == nullptr) {
                return false;
            }
        }
        return page.headerObject() != nullptr;
    }
    static bool undrawn(const pages::mdiSEITE1& page) {
        // This is the exact opposite of drawn(). A page on which only some pictures are drawn is
        // neither drawn nor undrawn.
        for (int picture : page.pictures()) {
            if (page.drawingObject(picture) != nullptr) {
                return false;
            }
        }
        return page.headerObject() == nullptr;
    }

    // Members initialise in declaration order, so the prompts exist before the project, host and
    // registry, and are destroyed after them.
    ScriptedPrompts prompts;
    fixtures::CalculatedProject project;
    pages::HeadlessHost host;
    // `host` must be declared above this line, because the registry is handed it during
    // construction.
    pages::PageRegistry registry{host};
    std::vector<PageKind> chain;
};

TEST_F(Loading, reads_the_results_draws_the_page_and_loads_the_chain) {
    const std::int32_t id = project.addCalculated(samples::homogeneousEmbankment());
    pages::mdiSEITE1* page = load();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(prompts->recorded().empty());
    EXPECT_TRUE(page->loadedCompletely());
    EXPECT_TRUE(drawn(*page));
    // The order matters: SEITE1 loads pages 2 to 5 one after another.
    EXPECT_EQ(chain, (std::vector<PageKind>{PageKind::SEITE2, PageKind::SEITE3, PageKind::SEITE4,
                                            PageKind::SEITE5}));
    // Fresh results as read; the page's pictures keep their settings from now on.
    EXPECT_TRUE(page->data().BONEU);
    EXPECT_FALSE(page->BONEU());

    // The bar moves from 1 through the reading to 28, then by the pictures to 42.
    EXPECT_TRUE(host.progressVisible);
    // There are at least seven values: the first value of 1 plus the six values compared at the
    // end.
    ASSERT_GE(host.progress.size(), 7u);
    EXPECT_EQ(host.progress.front(), 1.0f);
    // Sorted means the bar never moves backwards between the first value and the last.
    EXPECT_TRUE(std::is_sorted(host.progress.begin(), host.progress.end()));
    // After 28 the bar jumps by 6 to 34 and then moves in four steps of 2 to 42.
    EXPECT_EQ(std::vector<float>(host.progress.end() - 6, host.progress.end()),
              (std::vector<float>{28, 34, 36, 38, 40, 42}));

    const pages::ResultPage1Data& d = page->data();
    EXPECT_EQ(d.ID, id);
    EXPECT_EQ(d.KEN, "Damm");
    EXPECT_EQ(page->KEN(), "Damm");
    EXPECT_EQ(d.BVERF, 1);
    // The data set's critical circle numbers are taken from A1.
    EXPECT_EQ(d.NRG, scalar("SELECT NRG FROM A1"));
    EXPECT_EQ(d.NRGL, scalar("SELECT NRGL FROM A1"));
    // ETA is read from the A2 row of the critical circle d.NRG and is held as a float, so the
    // expected double is narrowed the same way.
    EXPECT_EQ(d.ETA, float(scalar(QStringLiteral("SELECT ETA FROM A2 WHERE NRG=%1").arg(d.NRG))));
    // The index range of X ends at the highest slice number in A4.
    EXPECT_EQ(d.X.last(), scalar("SELECT MAX(STRNR) FROM A4"));
    EXPECT_EQ(d.XR.first(), -1);
    EXPECT_EQ(d.EV.first(), 0); // boundary values only with local mobilisation
    // The upper bound of XM is the highest circle number in A2.
    EXPECT_EQ(d.XM.last(), scalar("SELECT MAX(NRG) FROM A2"));
    const int last = d.X.last();
    // TH is stored in radians: A4's degrees times π/180, so 30° gives about 0.5236.
    EXPECT_NEAR(d.TH(last),
                scalar(QStringLiteral("SELECT TH FROM A4 WHERE STRNR=%1").arg(last)) * 0.017453292,
                tolerance::angleRad);
    // The extent reaches over the layers and the examined centres.
    EXPECT_EQ(d.XP[0], float(scalar("SELECT MIN(X1) FROM E4")));
    // XP spans the minimum and maximum X1 of E4.
    EXPECT_EQ(d.XP[1], float(scalar("SELECT MAX(X1) FROM E4")));
    // The top of the extent reaches the highest centre ordinate YM of A2.
    EXPECT_EQ(d.YP[1], float(scalar("SELECT MAX(YM) FROM A2")));
    EXPECT_EQ(d.X1E(0), float(scalar("SELECT X1 FROM E4 WHERE POLYNR=0 ORDER BY PKTNR DESC")));
}

TEST_F(Loading, each_check_leaves_the_page_without_pictures_and_loads_no_further_page) {
    struct Case {
        const char* name;
        std::function<data::DataSet()> set;
        const char* change;
        const char* message;
    };
    // The third case adds a prism row to a circle analysis. It still fails the circle check, so a
    // row in A3 does not stand in for a missing circle. Its change string runs as two statements,
    // split on "; " below.
    const Case cases[] = {
        {"no slices", samples::homogeneousEmbankment, "DELETE FROM A4",
         "Keine Streifengrößen vorhanden!"},
        {"no circles", samples::homogeneousEmbankment, "DELETE FROM A2",
         "Kein kritischer Kreis vorhanden!"},
        {"a prism row but no circles", samples::homogeneousEmbankment,
         "DELETE FROM A2; INSERT INTO A3 (ID, NRG, NRGL) SELECT ID, 0, 1 FROM E1 WHERE AKT",
         "Kein kritischer Kreis vorhanden!"},
        {"no prisms", samples::prismaticSlip, "DELETE FROM A3",
         "Kein kritischstes Prisma vorhanden!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The project, host and registry are fresh for each case, so changes and loaded pages
        // never carry over. The prompts belong to the fixture and are shared, which is why last()
        // is used.
        fixtures::CalculatedProject calculated;
        calculated.addCalculated(c.set());
        for (const QString& sql : QString::fromUtf8(c.change).split("; ")) {
            calculated.connection().execute(sql);
        }
        pages::HeadlessHost headless;
        pages::PageRegistry pagesOf(headless);
        std::vector<PageKind> loaded;
        pagestest::standInsExcept(pagesOf, loaded, {PageKind::SEITE1});
        // The OK answer is queued before loading because the box comes up during load.
        prompts->answer(ui::vbOK);
        auto* page = static_cast<pages::mdiSEITE1*>(pagesOf.load(PageKind::SEITE1));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(prompts->last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(prompts->last().title, "Seite 1");
        EXPECT_EQ(prompts->last().style, ui::vbOKOnly | ui::vbExclamation);
        EXPECT_FALSE(page->loadedCompletely());
        EXPECT_TRUE(undrawn(*page));
        EXPECT_TRUE(loaded.empty());
        EXPECT_TRUE(page->BONEU()); // as read: the results stay fresh
        // The page stays registered even though its loading stopped.
        EXPECT_EQ(pagesOf.loaded(PageKind::SEITE1), page);
        // Redrawn or printed later, the page stays empty and says nothing more.
        const std::size_t boxes = prompts->recorded().size();
        // Redrawing pictures 11 to 15 must neither draw anything nor raise a box, as the count
        // check after printing confirms.
        for (int picture : {11, 12, 13, 14, 15}) {
            page->BILD(picture, 0);
        }
        pages::PrintJob job;
        page->DRUCKEN(job);
        job.finish();
        // Printing the empty page still produces exactly one sheet.
        EXPECT_EQ(job.sheets().size(), 1u);
        EXPECT_EQ(prompts->recorded().size(), boxes);
        for (int picture : page->pictures()) {
            EXPECT_EQ(page->drawingObject(picture), nullptr) << picture;
        }
    }
}

TEST_F(Loading, a_prismatic_analysis_reads_its_prisms_without_any_circle) {
    project.addCalculated(samples::prismaticSlip());
    // With A2 empty, a completed load proves the prism path needs no circle at all.
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM A2"), 0);
    pages::mdiSEITE1* page = load();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->loadedCompletely());
    const pages::ResultPage1Data& d = page->data();
    EXPECT_TRUE(d.prisms());
    // The index range of XA ends at the highest prism number in A3.
    EXPECT_EQ(d.XA.last(), scalar("SELECT MAX(NRG) FROM A3"));
    EXPECT_TRUE(d.XM.empty());
    // Prisms are keyed by the pair NRG and NRGL, so ETA comes from the A3 row that matches both.
    EXPECT_EQ(
        d.ETA,
        float(scalar(
            QStringLiteral("SELECT ETA FROM A3 WHERE NRG=%1 AND NRGL=%2").arg(d.NRG).arg(d.NRGL))));
    EXPECT_EQ(d.XPG.last2(), scalar("SELECT MAX(GFNR) FROM E13_1"));
    EXPECT_EQ(d.DEX_E13_2.last(), scalar("SELECT MAX(GFNR) FROM E13_2"));
    // The prism path moves the bar through the same final values as the circle path.
    EXPECT_EQ(std::vector<float>(host.progress.end() - 6, host.progress.end()),
              (std::vector<float>{28, 34, 36, 38, 40, 42}));
}

TEST_F(Loading, local_mobilisation_keeps_the_boundary_earth_pressure_before_the_first_slice) {
    data::DataSet set = samples::homogeneousEmbankment();
    // The method is set before addCalculated, so the calculated results include the A6 boundary
    // row.
    set.E2.BVERF = schema::E2::BVERF::CircleLocalMobilisation;
    project.addCalculated(set);
    pages::mdiSEITE1* page = load();
    ASSERT_TRUE(page->loadedCompletely());
    const pages::ResultPage1Data& d = page->data();
    // EV starts at -1 here, whereas it starts at 0 without local mobilisation (see the first
    // test).
    EXPECT_EQ(d.EV.first(), -1);
    EXPECT_EQ(d.EV(-1), float(scalar("SELECT EV FROM A6")));
    EXPECT_EQ(d.EH(-1), float(scalar("SELECT EH FROM A6")));
}

TEST_F(Loading, indexes_the_results_give_outside_the_page_tables_show_the_error_box) {
    struct Case {
        const char* name;
        const char* change;
        int answer;
        bool complete;
        int pictureBoxes; // of the cross-section, which draws nothing from the wrong index
    };
    // Setting NRG to 999 points past the examined circles. With OK the load goes on and the
    // cross-section raises two more boxes; with Cancel the load stops. The third case adds a
    // section row for slice 999.
    const Case cases[] = {
        {"critical circle not examined, OK", "UPDATE A1 SET NRG = 999", ui::vbOK, true, 2},
        {"critical circle not examined, Cancel", "UPDATE A1 SET NRG = 999", ui::vbCancel, false, 0},
        {"a section beyond the slices",
         "INSERT INTO A5 (ID, STRNR, PKTNR, Y) SELECT ID, 999, 0, 1 FROM E1 WHERE AKT",
         ui::vbCancel, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::CalculatedProject calculated;
        calculated.addCalculated(samples::homogeneousEmbankment());
        calculated.connection().execute(QString::fromUtf8(c.change));
        pages::HeadlessHost headless;
        pages::PageRegistry pagesOf(headless);
        std::vector<PageKind> loaded;
        pagestest::standInsExcept(pagesOf, loaded, {PageKind::SEITE1});
        // The prompts are shared across cases, so counts are taken relative to this value.
        const std::size_t before = prompts->recorded().size();
        // The answers are queued in the order the boxes come up: first the load's box, then one OK
        // for each box from the cross-section.
        prompts->answer(c.answer);
        for (int i = 0; i < c.pictureBoxes; ++i) {
            prompts->answer(ui::vbOK);
        }
        auto* page = static_cast<pages::mdiSEITE1*>(pagesOf.load(PageKind::SEITE1));
        // Exactly one box from the load plus one box for each picture box.
        ASSERT_EQ(prompts->recorded().size(), before + 1 + std::size_t(c.pictureBoxes));
        EXPECT_EQ(prompts->recorded()[before].title, "Seite 1");
        EXPECT_TRUE(prompts->recorded()[before].text.startsWith("VB-Fehler: 9\n"));
        for (int i = 1; i <= c.pictureBoxes; ++i) {
            EXPECT_EQ(prompts->recorded()[before + std::size_t(i)].title, "Seite 1 - Schnitt");
            EXPECT_TRUE(
                prompts->recorded()[before + std::size_t(i)].text.startsWith("VB-Fehler: 9\n"));
        }
        EXPECT_EQ(page->loadedCompletely(), c.complete);
        // The chain loads only when the page completed; a cancelled load leaves it empty.
        EXPECT_EQ(loaded.empty(), !c.complete);
    }
}

TEST_F(Loading, intensities_of_a_load_and_type_held_twice_read_as_0) {
    const std::int32_t id = project.addCalculated(samples::layeredCutting());
    auto& cnn = project.connection();
    // The first E8_2 row with a non-zero P1 supplies the load number L, the type t and the
    // expected intensity.
    db::Recordset rows = cnn.query("SELECT LASTNR, TYPNR, P1 FROM E8_2 WHERE P1 <> 0");
    ASSERT_FALSE(rows.isEOF());
    const int L = rows.value(0).toLong();
    const int t = rows.value(1).toLong();
    const float P1 = float(rows.value(2).toDouble());
    {
        pages::mdiSEITE1* page = load();
        ASSERT_TRUE(page->loadedCompletely());
        EXPECT_EQ(page->data().P1(t, L), P1);
        // Unloading in this inner scope lets the second registry below build its page from
        // scratch.
        registry.unloadAll();
    }
    // This adds a second row with the same load and type, with P1 = P2 = 1. The duplicate pair
    // must then read as 0, rather than as either row or their sum.
    cnn.execute("INSERT INTO E8_2 (ID, LASTNR, TYPNR, P1, P2) VALUES (?, ?, ?, 1, 1)",
                {vb::Variant(id), vb::Variant(std::int16_t(L)), vb::Variant(std::int16_t(t))});
    pages::HeadlessHost headless;
    pages::PageRegistry again(headless);
    auto* page = static_cast<pages::mdiSEITE1*>(again.load(PageKind::SEITE1));
    // Both intensities drop to 0, not only the duplicated P1.
    EXPECT_EQ(page->data().P1(t, L), 0.0f);
    EXPECT_EQ(page->data().P2(t, L), 0.0f);
}

} // namespace
