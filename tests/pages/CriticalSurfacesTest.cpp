// Result page 3 and the table picture it shares: the cells of the critical surfaces and their
// mark, the two tables as drawn, the page's loading and failures, scrolling and printing.
#include "pages/CriticalSurfaces.h"

#include "PagesFixture.h"
#include "drawing/clsTABELLE.h"
#include "pages/PrintJob.h"
#include "pages/mdiSEITE3.h"
#include "platform/db/Connection.h"
#include "platform/draw/PictureBox.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/draw/ScrollBar.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/NumberLocale.h"
#include "platform/vb/Units.h"
#include "samples/SampleDataSets.h"
#include "support/Tolerances.h"

#include <QScrollBar>

namespace {

using pages::PageKind;

// A result table of the numbers 0, 1 and 3 (no row 2): NRGL 10 + number, every other value
// number + its column's position / 10, as a Single.
vb::Variant stored(const char* column, int number) {
    // Any number other than 0, 1 and 3 gives an empty Variant, which geometryCells turns into a
    // row of empty cells, as row 2 shows.
    if (number == 2 || number < 0 || number > 3) {
        return {};
    }
    const QString name = QString::fromLatin1(column);
    if (name == "NRG") {
        return vb::Variant(std::int16_t(number));
    }
    if (name == "NRGL") {
        return vb::Variant(std::int32_t(10 + number));
    }
    // Every other column stores the number plus its name's length over ten. For example XM of
    // number 1 is 1 + 2/10 = 1.2f, NI of 0 is 0.2f, DEX of 0 is 0.3f and ETA of 3 is 3.3f.
    return vb::Variant(float(number) + float(name.size()) / 10);
}

// Empty runs are dropped, so the list holds only the texts that show.
QStringList texts(const draw::RecordingSurface& surface) {
    QStringList out;
    for (const draw::TextRun& run : surface.all<draw::TextRun>()) {
        if (!run.text.isEmpty()) {
            out << run.text;
        }
    }
    return out;
}

TEST(CriticalSurfaceCells, hold_the_stored_values_and_mark_only_the_critical_number) {
    // Cells are indexed as (column, row). Numbers 0 to 3 give four rows and the circle variant
    // twelve columns, with NRG in column 0 and NRGL in column 1.
    const drawing::CellArray circles = pages::geometryCells(true, 3, stored);
    ASSERT_EQ(circles.columns(), 12);
    ASSERT_EQ(circles.rows(), 4);
    EXPECT_EQ(circles(0, 3), vb::Variant(std::int16_t(3)));
    EXPECT_EQ(circles(1, 1), vb::Variant(std::int32_t(11)));
    EXPECT_EQ(circles(2, 1), vb::Variant(1.2f));  // XM
    EXPECT_EQ(circles(11, 0), vb::Variant(0.2f)); // NI
    for (int c = 0; c < 12; ++c) {
        EXPECT_TRUE(circles(c, 2).isEmpty()); // a number without a row: a row of no values
    }
    const drawing::CellArray polygons = pages::geometryCells(false, 3, stored);
    ASSERT_EQ(polygons.columns(), 11);
    EXPECT_EQ(polygons(2, 0), vb::Variant(0.3f)); // DEX

    struct Case {
        std::int16_t critical;
        int markedRow; // -1: none
    };
    // Only a critical number inside 0 to 3 is marked: 2 still marks its row although that row
    // holds no values, while 4 and -1 mark none.
    for (const Case c : {Case{1, 1}, Case{0, 0}, Case{2, 2}, Case{4, -1}, Case{-1, -1}}) {
        SCOPED_TRACE(c.critical);
        const drawing::CellArray safety = pages::safetyCells(3, c.critical, stored);
        ASSERT_EQ(safety.columns(), 8);
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(safety(7, r), r == c.markedRow ? vb::Variant("x") : vb::Variant());
        }
        EXPECT_EQ(safety(5, 3), vb::Variant(3.3f)); // ETA
    }
}

TEST(CriticalSurfaceTables, have_the_widths_formats_and_headings_of_their_variant) {
    struct Case {
        const char* name;
        pages::TableDescription table;
        std::size_t columns;
        double width;
        const char* first;
        const char* title;
    };
    const Case cases[] = {
        {"circles (1)", pages::geometryTable(true), 12, 147.5, "M.pkt.", "Kritische Kreise (1)"},
        {"polygons (1)", pages::geometryTable(false), 11, 137.5, "Polygon",
         "Kritische Polygone (1)"},
        {"circles (2)", pages::safetyTable(true), 8, 127, "M.Pkt.", "Kritische Kreise (2)"},
        {"polygons (2)", pages::safetyTable(false), 8, 127, "Polygon", "Kritische Polygone (2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.table.columns.size(), c.columns);
        EXPECT_DOUBLE_EQ(c.table.width(), c.width);
        EXPECT_EQ(c.table.columns.front().heading, c.first);
        EXPECT_EQ(c.table.title, c.title);
        // One rule fewer than columns: the rules stand between neighbouring columns.
        EXPECT_EQ(c.table.rules().size(), c.columns - 1);
        EXPECT_EQ(c.table.headings()(int(c.columns) - 1, 0),
                  vb::Variant(c.table.columns.back().heading));
    }
    EXPECT_EQ(pages::geometryTable(true).columns.back().format, "#0");
    EXPECT_EQ(pages::geometryTable(false).columns.back().format, "#0.000");
    EXPECT_EQ(pages::geometryTable(true).columns.back().unit, "");
    EXPECT_EQ(pages::safetyTable(true).columns.front().format, "");
}

// The tables on a 243 x 65 mm picture: what they show, how wide they are, and a body that does
// not fit scrolling on the screen and printing the rows in view.
class TablePicture : public ::testing::Test {
protected:
    // The table draws onto the given surface and always uses the fixture's one bar. A bar value
    // set before a second call therefore carries over to the new table, which the scrolling test
    // relies on.
    void drawOn(drawing::clsTABELLE& table, draw::DrawingSurface& surface,
                const pages::TableDescription& description, const drawing::CellArray& cells) {
        table.setEOBJEKT(&surface);
        table.setEYBALKEN(&bar);
        ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Seite 3 - Werte")));
        // The cells come through a callback that always yields them, so the draw step never meets
        // a failed read here.
        pages::drawTable(run, table, description, [&] { return std::optional(cells); });
    }

    ScriptedPrompts prompts;
    // A point as the decimal mark makes the formatted cells read "1.200" and "3.100" rather than
    // with commas.
    vb::ScopedNumberLocale locale{vb::NumberLocale{QLatin1Char('.'), QStringLiteral("en")}};
    draw::RecordingSurface screen{draw::SurfaceKind::PictureBox, units::mmToTwips(243),
                                  units::mmToTwips(65)};
    draw::ScrollBar bar;
};

TEST_F(TablePicture, shows_the_stored_values_in_the_formats_of_their_columns) {
    drawing::clsTABELLE table;
    drawOn(table, screen, pages::geometryTable(false), pages::geometryCells(false, 3, stored));
    EXPECT_DOUBLE_EQ(table.tableWidth(), 137.5);
    const QStringList polygons = texts(screen);
    // The title above the table, the headings with their mark-up, the rows (row 2 empty).
    EXPECT_EQ(polygons.back(), "Kritische Polygone (1)");
    EXPECT_TRUE(polygons.contains("anzahl"));
    EXPECT_TRUE(polygons.contains("1.200")); // n of polygon 1 with three decimals
    EXPECT_TRUE(polygons.contains("0.30"));  // its DEX with two
    EXPECT_FALSE(polygons.contains("2"));
    // Four rows fit the 65 mm picture, so no bar is needed.
    EXPECT_FALSE(bar.Visible());

    screen.clear();
    drawing::clsTABELLE circles;
    drawOn(circles, screen, pages::geometryTable(true), pages::geometryCells(true, 3, stored));
    EXPECT_DOUBLE_EQ(circles.tableWidth(), 147.5);
    EXPECT_TRUE(texts(screen).contains("1")); // n of circle 1 as a whole number

    // Column 0 of the safety table is the number as stored, without a format.
    screen.clear();
    drawing::CellArray safety = pages::safetyCells(3, 3, stored);
    safety(0, 1) = vb::Variant(1.5f);
    drawing::clsTABELLE safetyTable;
    drawOn(safetyTable, screen, pages::safetyTable(true), safety);
    EXPECT_DOUBLE_EQ(safetyTable.tableWidth(), 127);
    const QStringList shown = texts(screen);
    EXPECT_TRUE(shown.contains("1.5"));
    EXPECT_EQ(shown.count("x"), 1);
    // The mark stands in the last row (number 3), after its M.
    EXPECT_EQ(shown.at(shown.indexOf("x") - 1), "3.100");
    EXPECT_TRUE(shown.contains("Kritische Kreise (2)"));
}

TEST_F(TablePicture, a_body_that_does_not_fit_scrolls_and_paper_prints_the_rows_in_view) {
    // 41 rows (numbers 0 to 40), each value equal to its number, and number 7 is critical.
    drawing::CellArray many = pages::safetyCells(40, 7, [](const char* column, int number) {
        return QString::fromLatin1(column) == "NRG" ? vb::Variant(std::int16_t(number))
                                                    : vb::Variant(float(number));
    });
    drawing::clsTABELLE table;
    drawOn(table, screen, pages::safetyTable(true), many);
    // 41 rows do not fit 65 mm, so the bar appears and only the rows from EEZ to ELZ are shown.
    ASSERT_TRUE(bar.Visible());
    // Beside the table: 2.5 + 127 + 1.5 mm from the picture's left edge.
    EXPECT_NEAR(bar.placement().left(), 131, tolerance::pageMm);
    EXPECT_EQ(table.EEZ(), 0);
    const int shownRows = table.ELZ() + 1;
    EXPECT_LT(shownRows, 41);

    // Scrolled to the end, then printed: paper gets the rows the screen shows.
    bar.setValue(bar.Max());
    drawing::clsTABELLE scrolled;
    drawOn(scrolled, screen, pages::safetyTable(true), many);
    // Scrolled to the maximum, the last row shown is the last row, number 40.
    EXPECT_EQ(scrolled.ELZ(), 40);
    // A landscape A4 sheet in twips, with 600 dots per inch given per millimetre.
    draw::RecordingSurface paper(draw::SurfaceKind::Printer, units::mmToTwips(297),
                                 units::mmToTwips(210), 600 / 25.4);
    drawing::clsTABELLE printed;
    // The printed table is placed at 13 mm from the left and 38 mm from the top, the same origin
    // the page prints its first picture at.
    printed.setEXDL(13);
    printed.setEYDO(38);
    drawOn(printed, paper, pages::safetyTable(true), many);
    // The print takes its first and last rows from the same bar, so the paper shows exactly the
    // rows the screen does.
    EXPECT_EQ(printed.EEZ(), scrolled.EEZ());
    EXPECT_EQ(printed.ELZ(), scrolled.ELZ());
    EXPECT_TRUE(texts(paper).contains("40"));
    EXPECT_FALSE(texts(paper).contains("x")); // row 7 is out of view
}

class CriticalSurfacesPage : public pagestest::CalculatedPages {
protected:
    // Result page 3 of the current data set, loaded on its own.
    pages::mdiSEITE3* load(pages::PageRegistry& pages) {
        return CalculatedPages::load<pages::mdiSEITE3>(pages, PageKind::SEITE3, {PageKind::SEITE3});
    }
};

TEST_F(CriticalSurfacesPage, loading_reads_every_surface_marks_the_critical_one_and_prints_it) {
    project.addCalculated(samples::homogeneousEmbankment());
    // Deleting number 3 leaves a gap, so row 3 of the geometry cells stays empty while the rows
    // still run up to the highest number.
    project.connection().execute("DELETE FROM A2 WHERE NRG = 3");
    pages::mdiSEITE3* page = load(registry);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(prompts->recorded().empty());
    EXPECT_TRUE(page->loadedCompletely());
    // Loading reports four progress steps, and once it has finished, SEITE4 and SEITE5 are asked
    // for next.
    EXPECT_EQ(host.progress, (std::vector<float>{55, 65, 70, 75}));
    EXPECT_EQ(chain, (std::vector<PageKind>{PageKind::SEITE4, PageKind::SEITE5}));

    const int h = int(scalar("SELECT MAX(NRG) FROM A2"));
    const int critical = int(scalar("SELECT NRG FROM A1"));
    EXPECT_EQ(page->geometry().rows(), h + 1);
    EXPECT_EQ(page->geometry().columns(), 12);
    EXPECT_TRUE(page->geometry()(2, 3).isEmpty());
    // Column 4 of the circle cells holds the radius R.
    EXPECT_EQ(page->geometry()(4, 0).toDouble(), scalar("SELECT R FROM A2 WHERE NRG = 0"));
    for (int r = 0; r <= h; ++r) {
        // Only the critical row, read from A1, carries the mark in column 7.
        EXPECT_EQ(page->safety()(7, r).isEmpty(), r != critical) << r;
    }
    // Both tables on the screen: the embankment's 25 centres do not fit 65 mm.
    ASSERT_NE(page->tableObject(31), nullptr);
    EXPECT_DOUBLE_EQ(page->tableObject(31)->tableWidth(), 147.5);
    EXPECT_TRUE(page->picture(31)->vsc->Visible());
    EXPECT_EQ(page->picture(31)->vsc->widget()->objectName(), "vscBILD31");

    // Scrolled to the end, the safety table prints the last rows, at 13 mm and 95 + 8 mm.
    QScrollBar* bar = page->picture(32)->vsc->widget();
    // Setting the bar redraws the table, so its last row must now be the highest number.
    bar->setValue(bar->maximum());
    EXPECT_EQ(page->tableObject(32)->ELZ(), h);
    pages::PrintJob job;
    page->DRUCKEN(job);
    ASSERT_EQ(job.sheets().size(), 1u);
    EXPECT_TRUE(job.sheets().front().landscape);
    struct Origin {
        int picture;
        double left, top;
    };
    // Both tables print 13 mm from the left edge: the first at 38 mm from the top and the second
    // at 95 + 8 mm.
    for (const Origin o : {Origin{31, 13, 38}, Origin{32, 13, 103}}) {
        SCOPED_TRACE(o.picture);
        const drawing::clsTABELLE* printed = page->picture(o.picture)->printedTable.get();
        ASSERT_NE(printed, nullptr);
        EXPECT_NEAR(printed->EXDL(), o.left, tolerance::pageMm);
        EXPECT_NEAR(printed->EYDO(), o.top, tolerance::pageMm);
    }
    EXPECT_EQ(page->picture(32)->printedTable->ELZ(), h);
    EXPECT_EQ(page->picture(32)->printedTable->EEZ(), page->tableObject(32)->EEZ());
    EXPECT_EQ(page->picture(31)->printedTable->EEZ(), 0);
}

TEST_F(CriticalSurfacesPage, prisms_show_their_polygons_and_an_empty_table_one_empty_row) {
    project.addCalculated(samples::prismaticSlip());
    {
        pages::mdiSEITE3* page = load(registry);
        ASSERT_TRUE(page->loadedCompletely());
        EXPECT_EQ(page->geometry().columns(), 11);
        EXPECT_EQ(page->geometry()(2, 0).toDouble(), scalar("SELECT DEX FROM A3 WHERE NRG = 0"));
        EXPECT_DOUBLE_EQ(page->tableObject(31)->tableWidth(), 137.5);
        // The pages are unloaded so the emptied tables are read afresh by a new host and registry.
        registry.unloadAll();
    }
    // With A3 and A1 empty, the polygon table holds a single row of empty cells, and no prompt is
    // raised.
    project.connection().execute("DELETE FROM A3");
    project.connection().execute("DELETE FROM A1");
    pages::HeadlessHost again;
    pages::PageRegistry pagesAgain(again);
    pages::mdiSEITE3* page = load(pagesAgain);
    ASSERT_TRUE(page->loadedCompletely());
    EXPECT_EQ(page->geometry().rows(), 1);
    for (int c = 0; c < 11; ++c) {
        EXPECT_TRUE(page->geometry()(c, 0).isEmpty());
    }
    // Without an A1 row the critical number reads 0: row 0 carries the mark.
    EXPECT_EQ(page->safety()(7, 0), vb::Variant("x"));
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(CriticalSurfacesPage, a_read_that_fails_ends_loading_where_it_fails) {
    struct Case {
        const char* damage;
        const char* column;
        const char* table;
        std::vector<float> progress;
    };
    // Each case renames one column so that one read fails. The progress shows how far loading got:
    // the XM read fails after step 55, and the NRGL and ETA reads after step 65.
    const Case cases[] = {
        {"ALTER TABLE A2 RENAME COLUMN XM TO X", "XM", "A2", {55}},
        {"ALTER TABLE A1 RENAME COLUMN NRGL TO X", "NRGL", "A1", {55, 65}},
        {"ALTER TABLE A2 RENAME COLUMN ETA TO X", "ETA", "A2", {55, 65}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        fixtures::CalculatedProject damaged;
        damaged.addCalculated(samples::homogeneousEmbankment());
        damaged.connection().execute(QString::fromUtf8(c.damage));
        pages::HeadlessHost headless;
        pages::PageRegistry pagesOf(headless);
        std::vector<PageKind> loaded;
        pagestest::standInsExcept(pagesOf, loaded, {PageKind::SEITE3});
        // One OK answers the data error box the failed read raises.
        prompts->answer(ui::vbOK);
        auto* page = static_cast<pages::mdiSEITE3*>(pagesOf.load(PageKind::SEITE3));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(prompts->last().title, "Datenfehler");
        EXPECT_TRUE(prompts->last().text.contains(
            QStringLiteral("der Spalte %1 der Tabelle %2").arg(c.column, c.table)));
        EXPECT_FALSE(page->loadedCompletely());
        EXPECT_EQ(headless.progress, c.progress);
        // A failed load builds neither the header object nor the table objects.
        EXPECT_EQ(page->headerObject(), nullptr);
        EXPECT_EQ(page->tableObject(31), nullptr);
        EXPECT_TRUE(loaded.empty());
    }
}

} // namespace
