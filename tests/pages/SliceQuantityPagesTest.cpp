// Result pages 4 and 5 on calculated data sets: loading with its progress and chain, the
// tables where they stand on the screen and on paper, a body that scrolls, the reads whose
// failure ends loading or leaves one table empty, the probabilistic chain.
#include "PagesFixture.h"
#include "drawing/clsTABELLE.h"
#include "pages/PrintJob.h"
#include "pages/mdiSEITE4.h"
#include "pages/mdiSEITE5.h"
#include "platform/draw/ScrollBar.h"
#include "samples/SampleDataSets.h"
#include "support/Tolerances.h"

#include <QScrollBar>
#include <cmath>

namespace {

using pages::PageKind;

struct Origin {
    int picture;
    double left, top;
};

class SliceQuantityPages : public pagestest::CalculatedPages {
protected:
    pages::mdiSEITE4* page4() {
        return load<pages::mdiSEITE4>(registry, PageKind::SEITE4, {PageKind::SEITE4});
    }
    pages::mdiSEITE5* page5() {
        return load<pages::mdiSEITE5>(registry, PageKind::SEITE5, {PageKind::SEITE5});
    }
    // Prints the page and checks where its tables stand on the sheet.
    void printsAt(pages::PageFrame& page, std::initializer_list<Origin> origins) {
        pages::PrintJob job;
        page.DRUCKEN(job);
        ASSERT_EQ(job.sheets().size(), 1u);
        EXPECT_TRUE(job.sheets().front().landscape);
        for (const Origin o : origins) {
            SCOPED_TRACE(o.picture);
            const drawing::clsTABELLE* printed = page.picture(o.picture)->printedTable.get();
            ASSERT_NE(printed, nullptr);
            EXPECT_NEAR(printed->EXDL(), o.left, tolerance::pageMm);
            EXPECT_NEAR(printed->EYDO(), o.top, tolerance::pageMm);
        }
    }
};

TEST_F(SliceQuantityPages, page_4_shows_every_slice_with_its_forces_on_the_base_and_prints_them) {
    // The cutting: water, a surcharge, Bishop with earth-pressure forces.
    project.addCalculated(samples::layeredCutting());
    pages::mdiSEITE4* page = page4();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(prompts->recorded().empty());
    EXPECT_TRUE(page->loadedCompletely());
    EXPECT_EQ(host.progress, (std::vector<float>{77, 85, 90}));
    EXPECT_EQ(chain, (std::vector<PageKind>{PageKind::SEITE5}));
    EXPECT_GT(page->switches().Z1, 0);
    EXPECT_GT(page->switches().Z3, 0);

    const int h = int(scalar("SELECT MAX(STRNR) FROM A4"));
    const std::optional<drawing::CellArray> first = page->cells1();
    const std::optional<drawing::CellArray> second = page->cells2();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->rows(), h + 1);
    EXPECT_EQ(second->rows(), h + 1);
    // The pore-water force on the base of a slice: u * b / cos(theta).
    const int s = h / 2;
    const double b = scalar("SELECT B FROM A2 JOIN A1 ON A1.ID = A2.ID AND A1.NRG = A2.NRG AND "
                            "A1.NRGL = A2.NRGL");
    ASSERT_GT(b, 0);
    const double u = scalar(QStringLiteral("SELECT U FROM A4 WHERE STRNR = %1").arg(s));
    const double theta = scalar(QStringLiteral("SELECT TH FROM A4 WHERE STRNR = %1").arg(s));
    EXPECT_NEAR((*second)(2, s).toDouble(), u * b / std::cos(theta * M_PI / 180),
                1e-4 * std::max(1.0, std::abs(u * b)));
    // The surcharge without construction elements: the loads as stored.
    EXPECT_EQ((*first)(15, s).toDouble(),
              scalar(QStringLiteral("SELECT PV FROM A4 WHERE STRNR = %1").arg(s)));

    // Both tables on the screen: the heading block 10 mm, the rows 3.5 mm apart; the first
    // table ends 231 mm from the picture's left edge, the second 223 mm.
    const drawing::clsTABELLE* t41 = page->tableObject(41);
    const drawing::clsTABELLE* t42 = page->tableObject(42);
    ASSERT_TRUE(t41 && t42);
    EXPECT_NEAR(t41->ERL() + t41->tableWidth(), 231, tolerance::pageMm);
    EXPECT_NEAR(t42->ERL() + t42->tableWidth(), 223, tolerance::pageMm);
    EXPECT_NEAR(t41->headHeight(), 10, tolerance::pageMm);
    const int shown = t41->ELZ() - t41->EEZ() + 1;
    EXPECT_NEAR(t41->bodyHeight(), 3 + 3.5 * shown, tolerance::pageMm);
    EXPECT_EQ(page->picture(42)->vsc->widget()->objectName(), "vscBILD42");

    printsAt(*page, {{41, 13, 38}, {42, 13, 103}});
}

TEST_F(SliceQuantityPages, page_4_takes_the_slice_width_of_a_prism_from_its_polygon) {
    project.addCalculated(samples::prismaticSlip());
    pages::mdiSEITE4* page = page4();
    ASSERT_TRUE(page->loadedCompletely());
    const std::optional<drawing::CellArray> cells = page->cells2();
    ASSERT_TRUE(cells);
    // Janbu with earth-pressure forces: the forces between the slices, no local mobilisation.
    EXPECT_NE((*cells)(10, 0), vb::Variant("-"));
    EXPECT_EQ((*cells)(13, 0), vb::Variant("-"));
    if (page->switches().Z1 > 0) {
        const double b = scalar("SELECT B FROM A3 JOIN A1 ON A1.ID = A3.ID AND A1.NRG = A3.NRG "
                                "AND A1.NRGL = A3.NRGL");
        const double u = scalar("SELECT U FROM A4 WHERE STRNR = 0");
        const double theta = scalar("SELECT TH FROM A4 WHERE STRNR = 0");
        EXPECT_NEAR((*cells)(2, 0).toDouble(), u * b / std::cos(theta * M_PI / 180),
                    1e-4 * std::max(1.0, std::abs(u * b)));
    }
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(SliceQuantityPages, page_4_ends_loading_only_when_a_switch_cannot_be_read) {
    struct Case {
        const char* damage;
        const char* column;
        bool loads;
    };
    const Case cases[] = {
        {"ALTER TABLE E2 RENAME COLUMN Z3 TO X", "Z3", false},
        {"ALTER TABLE E2 RENAME COLUMN Z1 TO X", "Z1", false},
        {"ALTER TABLE E2 RENAME COLUMN RR TO X", "RR", true},
        {"ALTER TABLE E1 RENAME COLUMN KOM TO X", "KOM", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        prompts->answer(ui::vbOK);
        pagestest::PageOnChangedResults<pages::mdiSEITE4> changed(
            samples::homogeneousEmbankment(), QString::fromUtf8(c.damage), PageKind::SEITE4,
            {PageKind::SEITE4});
        auto* page = changed.page;
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(prompts->last().title, "Datenfehler");
        EXPECT_TRUE(prompts->last().text.contains(QStringLiteral("der Spalte %1").arg(c.column)));
        EXPECT_EQ(page->loadedCompletely(), c.loads);
        EXPECT_EQ(page->headerObject() != nullptr, c.loads);
        EXPECT_EQ(page->tableObject(41) != nullptr, c.loads);
        EXPECT_EQ(changed.loaded,
                  c.loads ? std::vector<PageKind>{PageKind::SEITE5} : std::vector<PageKind>{});
        // The bar keeps the value the page before set.
        EXPECT_EQ(changed.host.progress.empty(), !c.loads);
    }
}

TEST_F(SliceQuantityPages, page_5_shows_sections_elements_and_stresses_and_prints_them) {
    project.addCalculated(samples::layeredCutting());
    pages::mdiSEITE5* page = page5();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(prompts->recorded().empty());
    EXPECT_TRUE(page->loadedCompletely());
    EXPECT_EQ(host.progress, (std::vector<float>{96, 97, 98, 99}));
    EXPECT_TRUE(chain.empty()); // deterministic: the report ends here

    // One row per point of every section.
    const std::optional<drawing::CellArray> pores = page->poreCells();
    ASSERT_TRUE(pores);
    const int points = int(scalar("SELECT SUM(n) FROM (SELECT MAX(PKTNR) + 1 AS n FROM A5 "
                                  "GROUP BY STRNR)"));
    ASSERT_GT(points, 30);
    EXPECT_EQ(pores->rows(), points);
    const std::optional<drawing::CellArray> stresses = page->stressCells();
    ASSERT_TRUE(stresses);
    EXPECT_EQ(stresses->rows(), int(scalar("SELECT MAX(STRNR) FROM A4")) + 1);
    EXPECT_NE((*stresses)(3, 0), vb::Variant("-")); // height lines: u shown
    EXPECT_EQ((*stresses)(4, 0), vb::Variant("-")); // no excess pore pressure
    // No construction elements: one row without values.
    const std::optional<drawing::CellArray> elements = page->elementCells();
    ASSERT_TRUE(elements);
    EXPECT_EQ(elements->rows(), 1);
    EXPECT_TRUE((*elements)(0, 0).isEmpty());

    // More points than the 125 mm high picture holds: the bar shows, and scrolled to the end
    // the paper gets the rows the screen shows.
    ASSERT_TRUE(page->picture(51)->vsc->Visible());
    QScrollBar* bar = page->picture(51)->vsc->widget();
    bar->setValue(bar->maximum());
    const drawing::clsTABELLE* screen = page->tableObject(51);
    EXPECT_EQ(screen->ELZ(), points - 1);
    EXPECT_GT(screen->EEZ(), 0);
    printsAt(*page, {{51, 12.5, 43}, {52, 117.5, 43}, {53, 117.5, 100.5}});
    EXPECT_EQ(page->picture(51)->printedTable->EEZ(), page->tableObject(51)->EEZ());
    EXPECT_EQ(page->picture(51)->printedTable->ELZ(), points - 1);
    // The stresses of the cutting's slices do not fit either; unscrolled, paper prints the
    // rows the screen shows, to the last one in view.
    ASSERT_TRUE(page->picture(53)->vsc->Visible());
    EXPECT_EQ(page->picture(53)->printedTable->EEZ(), 0);
    EXPECT_EQ(page->picture(53)->printedTable->ELZ(), page->tableObject(53)->ELZ());
}

TEST_F(SliceQuantityPages, anchors_and_local_mobilisation_against_x_show_their_rows) {
    // The embankment held by two anchors, local mobilisation on circles against x.
    samples::DataSet set = samples::homogeneousEmbankment();
    set.E2.BVERF = schema::E2::BVERF::CircleLocalMobilisation;
    set.E2.RR = schema::E2::RR::AgainstX;
    set.E2.Z4 = 1;
    set.E9.push_back(samples::elements::anchor({14, 17}, {30, 9}, 100, 20));
    set.E9.push_back(samples::elements::anchor({10, 15}, {30, 5}, 80, 20));
    project.addCalculated(set);
    pages::mdiSEITE4* four =
        load<pages::mdiSEITE4>(registry, PageKind::SEITE4, {PageKind::SEITE4, PageKind::SEITE5});
    ASSERT_TRUE(four->loadedCompletely());
    auto* five = static_cast<pages::mdiSEITE5*>(registry.loaded(PageKind::SEITE5));
    ASSERT_NE(five, nullptr);
    EXPECT_TRUE(prompts->recorded().empty());

    // The boundary before the first slice comes first, slice 0 after it.
    const std::optional<drawing::CellArray> slices = four->cells2();
    ASSERT_TRUE(slices);
    EXPECT_EQ(slices->rows(), int(scalar("SELECT MAX(STRNR) FROM A4")) + 2);
    EXPECT_TRUE((*slices)(0, 0).isEmpty());
    EXPECT_EQ((*slices)(10, 0).toDouble(), scalar("SELECT EH FROM A6"));
    EXPECT_EQ((*slices)(0, 1).toLong(), 0);
    EXPECT_NE((*slices)(13, 1), vb::Variant("-")); // chi of local mobilisation

    // Every intersection of both anchors, grouped by anchor in the order of their cuts.
    const std::optional<drawing::CellArray> elements = five->elementCells();
    ASSERT_TRUE(elements);
    const int cuts = int(scalar("SELECT COUNT(*) FROM A9"));
    ASSERT_GT(cuts, 1);
    ASSERT_EQ(elements->rows(), cuts);
    for (int r = 1; r < cuts; ++r) {
        const long element = (*elements)(0, r).toLong();
        const long previous = (*elements)(0, r - 1).toLong();
        const bool nextElement = element == previous + 1 && (*elements)(1, r).toLong() == 0;
        const bool nextCut =
            element == previous && (*elements)(1, r).toLong() == (*elements)(1, r - 1).toLong() + 1;
        EXPECT_TRUE(nextElement || nextCut) << r;
        EXPECT_EQ((*elements)(2, r).toLong(),
                  scalar(QStringLiteral("SELECT NRGL FROM A9 WHERE NRZS = %1 AND LFDPZS = %2")
                             .arg(element)
                             .arg((*elements)(1, r).toLong())));
    }
}

TEST_F(SliceQuantityPages, page_5_continues_with_the_probabilistic_pages_only_after_such_a_run) {
    struct Case {
        int BTYP;
        std::vector<PageKind> next;
    };
    for (const Case& c :
         {Case{1, {PageKind::PSEITE1}}, Case{2, {PageKind::PSEITE1}}, Case{-1, {}}, Case{0, {}}}) {
        SCOPED_TRACE(c.BTYP);
        pagestest::PageOnChangedResults<pages::mdiSEITE5> changed(
            samples::homogeneousEmbankment(), QStringLiteral("UPDATE E2 SET BTYP = %1").arg(c.BTYP),
            PageKind::SEITE5, {PageKind::SEITE5});
        auto* page = changed.page;
        ASSERT_TRUE(page->loadedCompletely());
        // The stand-in of probabilistic page 1 loads its own chain after it.
        EXPECT_EQ(changed.loaded.empty() ? std::vector<PageKind>{}
                                         : std::vector<PageKind>{changed.loaded.front()},
                  c.next);
    }
}

TEST_F(SliceQuantityPages, a_failed_read_empties_the_pore_and_stress_tables_but_not_the_elements) {
    struct Case {
        const char* damage;
        int empty; // the picture left without a table; 0: none
    };
    const Case cases[] = {
        {"ALTER TABLE A5 RENAME COLUMN DEUU TO X", 51},
        {"ALTER TABLE A4 RENAME COLUMN TAF TO XX", 53},
        {"ALTER TABLE E2 RENAME COLUMN Z2 TO X", 53},
        {"ALTER TABLE A9 RENAME COLUMN ZSS TO X", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        prompts->answer(ui::vbOK);
        pagestest::PageOnChangedResults<pages::mdiSEITE5> changed(
            samples::layeredCutting(), QString::fromUtf8(c.damage), PageKind::SEITE5,
            {PageKind::SEITE5});
        auto* page = changed.page;
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(prompts->last().title, "Datenfehler");
        // The page loads to its end; only the table whose read failed stays empty.
        EXPECT_TRUE(page->loadedCompletely());
        EXPECT_EQ(changed.host.progress, (std::vector<float>{96, 97, 98, 99}));
        for (const int picture : {51, 52, 53}) {
            SCOPED_TRACE(picture);
            const drawing::clsTABELLE* table = page->tableObject(picture);
            ASSERT_NE(table, nullptr);
            EXPECT_EQ(table->headHeight() == 0, picture == c.empty);
        }
    }
}

} // namespace
