// Probabilistic page 3 (sheet 11): the three tables as descriptions and cells, the class rows a
// sheet holds, and the page on calculated and hand-made results: loading, the fixed places on
// the upright sheet, the method in the header, scrolling from the kept cells and printing from
// the row the screen shows.
#include "PagesFixture.h"
#include "data/Rows.h"
#include "drawing/clsTABELLE.h"
#include "pages/Page11Tables.h"
#include "pages/PrintJob.h"
#include "pages/mdiPSEITE3.h"
#include "platform/draw/ScrollBar.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/NumberLocale.h"
#include "samples/SampleDataSets.h"
#include "schema/ResultRows.h"
#include "support/Tolerances.h"

#include <QScrollBar>

namespace {

using pages::PageKind;
namespace page11 = pages::page11;

// BTYP 1 (Monte Carlo) gives six columns ending in Zufallszahl, and BTYP 2 (point estimates) five
// ending in ALXX. The widths fit 31 × 5 = 155 for point estimates on screen and 22 + 4 × 18.75 =
// 97 on paper. From nine variables on, Monte Carlo narrows its first two columns by 1 mm.
TEST(Page11Tables, the_variable_table_by_analysis_type_number_of_variables_and_target) {
    struct Case {
        const char* name;
        std::int16_t BTYP;
        int ANZV;
        bool paper;
        double first, other, width;
        int columns;
    };
    const Case cases[] = {
        {"Monte Carlo, 8 variables", 1, 8, false, 27, 25.4, 154, 6},
        {"Monte Carlo, 9 variables", 1, 9, false, 26, 24.4, 148, 6},
        {"point estimates, 3 variables", 2, 3, false, 31, 31, 155, 5},
        {"point estimates, 12 variables", 2, 12, false, 31, 31, 155, 5},
        {"Monte Carlo on paper", 1, 12, true, 22, 18.75, 117, 6},
        {"point estimates on paper", 2, 3, true, 22, 18.75, 97, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const pages::TableDescription d = page11::variableTable(c.BTYP, c.ANZV, c.paper);
        ASSERT_EQ(int(d.columns.size()), c.columns);
        EXPECT_NEAR(d.width(), c.width, 1e-9);
        EXPECT_EQ(d.columns[0].width, c.first);
        EXPECT_EQ(d.columns[1].width, c.other);
        EXPECT_EQ(d.columns[0].heading, c.BTYP == 1 ? "Streuende Variable" : "Streuende Var.");
        EXPECT_EQ(d.columns[3].heading, "XX");
        EXPECT_EQ(d.columns.back().heading, c.BTYP == 1 ? "Zufallszahl" : "ALXX");
        // One rule value for each gap between neighbouring columns, alternating 2 and 1.
        EXPECT_EQ(d.rules(), c.BTYP == 1 ? (std::vector<double>{2, 1, 2, 1, 2})
                                         : (std::vector<double>{2, 1, 2, 1}));
        // Paper rows are 3.0 high with font 6; screen rows are 3.2 with font 8.
        EXPECT_EQ(d.EZH, c.paper ? 3.0f : 3.2f);
        EXPECT_EQ(d.bodyFont, c.paper ? 6 : 8);
    }

    // Row r holds variable r + 1; the column "XX" shows PXX.
    const pages::StoredValue stored = [](const char* column, int number) {
        return QString(column) == "PXX" ? vb::Variant(float(number) * 10) : vb::Variant();
    };
    drawing::CellArray cells = page11::variableCells(1, 3, stored);
    ASSERT_EQ(cells.rows(), 3);
    // Cells are indexed (column, row): column 3 is XX, so row 0 shows variable 1's PXX, 10, and
    // row 2 shows variable 3's, 30.
    EXPECT_EQ(cells(3, 0), vb::Variant(10.0f));
    EXPECT_EQ(cells(3, 2), vb::Variant(30.0f));
    // Without variables: the headings over one empty row.
    cells = page11::variableCells(2, 0, stored);
    ASSERT_EQ(cells.rows(), 1);
    ASSERT_EQ(cells.columns(), 5);
    for (int c = 0; c < 5; ++c) {
        EXPECT_TRUE(cells(c, 0).isEmpty());
    }
}

TEST(Page11Tables, the_class_table_and_the_trial_counts) {
    struct Case {
        int ANKL;
        bool paper;
        double first, other, width;
    };
    // The widths fit 12.2 + 14 × 15.8 = 233.4 for 20 classes, 11.8 + 14 × 15.4 = 227.4 for 21, and
    // 15 × 11.267 = 169.005 on paper.
    for (const Case& c : {Case{20, false, 12.2, 15.8, 233.4}, Case{21, false, 11.8, 15.4, 227.4},
                          Case{20, true, 11.267, 11.267, 169.005}}) {
        SCOPED_TRACE(c.ANKL);
        const pages::TableDescription d = page11::classTable(c.ANKL, c.paper);
        ASSERT_EQ(d.columns.size(), 15u);
        EXPECT_NEAR(d.width(), c.width, 1e-9);
        EXPECT_EQ(d.columns[0].width, c.first);
        EXPECT_EQ(d.columns[14].width, c.other);
        EXPECT_EQ(d.columns[0].heading, "Klasse");
        EXPECT_EQ(d.columns[13].heading, "MX");
        EXPECT_EQ(d.rules(), (std::vector<double>{2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1}));
        // Applied to 12.5, 0.00123, 0.5 and 1.25, these formats give the texts 12.50, 1.23E-3,
        // 0.500 and 1.25 that the print test expects.
        EXPECT_EQ(d.formats()[1], "#0.00");
        EXPECT_EQ(d.formats()[2], "0.00E+0");
        EXPECT_EQ(d.formats()[12], "0.000");
        EXPECT_EQ(d.formats()[13], "0.00");
        EXPECT_EQ(d.bodyFont, c.paper ? 5 : 7);
    }
    // A class without its row shows empty cells; the class column the stored number.
    const pages::StoredValue stored = [](const char* column, int number) {
        if (number == 1) {
            return vb::Variant();
        }
        return QString(column) == "I1" ? vb::Variant(std::int16_t(number)) : vb::Variant(1.5f);
    };
    const drawing::CellArray classes = page11::classCells(3, stored);
    ASSERT_EQ(classes.rows(), 3);
    EXPECT_EQ(classes(0, 2), vb::Variant(std::int16_t(2)));
    for (int c = 0; c < 15; ++c) {
        EXPECT_TRUE(classes(c, 1).isEmpty()) << c;
    }

    // The 46 mm paper width is the one the printed table 320 keeps further down.
    EXPECT_NEAR(page11::trialTable(false).width(), 68.5, 1e-9);
    EXPECT_NEAR(page11::trialTable(true).width(), 46, 1e-9);
    EXPECT_EQ(page11::trialTable(false).headingLines, 0);
    for (const std::int16_t BTYP : {std::int16_t(1), std::int16_t(2)}) {
        // Column 0 holds the texts and column 1 the counts, with row 0 the sum of rows 1 and 2:
        // 9874 + 126 = 10000.
        const drawing::CellArray trials = page11::trialCells(BTYP, 9874, 126);
        EXPECT_EQ(trials(0, 0).toString(),
                  BTYP == 1 ? "Anzahl d. Variationen" : "Anzahl d. Permutationen");
        EXPECT_EQ(trials(1, 0).toDouble(), trials(1, 1).toDouble() + trials(1, 2).toDouble());
        EXPECT_EQ(trials(1, 0).toDouble(), 10000);
    }
    // Two counts near the limit of 32 bits add up without wrapping.
    EXPECT_EQ(page11::trialCells(1, 2147483000, 1000)(1, 0).toDouble(), 2147484000.0);
}

TEST(Page11Tables, the_class_rows_a_sheet_holds) {
    struct Case {
        const char* name;
        int ANKL, firstShown;
        float EYDO, EZH;
        int first, count;
    };
    // A sheet fits 66 class rows from 57 mm at 3 mm each. When all classes fit, printing starts at
    // row 0 whatever the screen shows; otherwise it starts at the first shown row and takes up to
    // 66, so from row 50 only the 50 remaining. Halves round to even: one half case gives 0 rows,
    // the other 2.
    const Case cases[] = {
        {"100 classes, unscrolled", 100, 0, 57, 3, 0, 66},
        {"100 classes from row 50", 100, 50, 57, 3, 50, 50},
        {"100 classes from row 20", 100, 20, 57, 3, 20, 66},
        {"40 classes fit", 40, 10, 57, 3, 0, 40},
        {"66 classes fit exactly", 66, 5, 57, 3, 0, 66},
        {"a half rounds to the even number, down", 10, 0, 253.5f, 1, 0, 0},
        {"a half rounds to the even number, up", 10, 0, 252.5f, 1, 0, 2},
        {"no classes", 0, 0, 57, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const page11::PrintedRows rows =
            page11::printedClassRows(c.ANKL, c.firstShown, c.EYDO, c.EZH);
        EXPECT_EQ(rows.first, c.first);
        EXPECT_EQ(rows.count, c.count);
    }
    EXPECT_EQ(page11::rowsThatFit(57, 3), 66);

    // Two columns and five rows, with column 0 holding the row index so the copy shows which rows
    // it took.
    drawing::CellArray all(2, 5);
    for (int r = 0; r < 5; ++r) {
        all(0, r) = vb::Variant(std::int16_t(r));
    }
    // rowsOf takes {first, count}: {3, 2} copies rows 3 and 4.
    const drawing::CellArray part = page11::rowsOf(all, {3, 2});
    ASSERT_EQ(part.rows(), 2);
    EXPECT_EQ(part(0, 0), vb::Variant(std::int16_t(3)));
    EXPECT_EQ(part(0, 1), vb::Variant(std::int16_t(4)));
}

// The texts of a sheet with their places.
std::vector<draw::TextRun> textRuns(const pages::PrintJob::Sheet& sheet) {
    // Keeps only the text primitives, in the order of the sheet's primitives.
    std::vector<draw::TextRun> runs;
    for (const draw::Primitive& p : sheet.primitives) {
        if (const auto* run = std::get_if<draw::TextRun>(&p)) {
            runs.push_back(*run);
        }
    }
    return runs;
}

class Page11 : public pagestest::CalculatedPages {
protected:
    pages::mdiPSEITE3* page11() {
        return load<pages::mdiPSEITE3>(registry, PageKind::PSEITE3, {PageKind::PSEITE3});
    }
    // A Monte Carlo data set with hand-made results: `variables` variables, `classes` classes
    // of which the first `stored` have their rows.
    std::int32_t handMade(int variables, int classes, int stored) {
        // These values are the ones the format test looks for: RX 12.5, HR 0.00123, NRX 0.5 and MX
        // 1.25 in each class row, and PXX 27.25 and ALXX -0.5 in each variable row. Classes are
        // numbered from 0 and variables from 1; NV 990 and NVU 10 give 1000 trials.
        data::DataSet set = samples::monteCarloEmbankment();
        set.P2.ANKL = std::int16_t(classes);
        const std::int32_t id = project.add(set);
        for (int i = 0; i < stored; ++i) {
            schema::row::P3 row;
            row.I1 = std::int16_t(i);
            row.RX = 12.5f;
            row.HR = 0.00123f;
            row.NRX = 0.5f;
            row.MX = 1.25f;
            data::writeRow(project.connection(), id, row);
        }
        for (int i = 1; i <= variables; ++i) {
            schema::row::P5 row;
            row.I1 = std::int16_t(i);
            row.IX = std::int16_t(i + 2);
            row.XQ = 30;
            row.PXX = 27.25f;
            row.VX = 0.1f;
            row.ALXX = -0.5f;
            row.ZUXX = 0.125f;
            data::writeRow(project.connection(), id, row);
        }
        schema::row::P4 s;
        s.NV = 990;
        s.NVU = 10;
        data::writeRow(project.connection(), id, s);
        return id;
    }
    pages::PrintJob::Sheet print(pages::PageFrame& page) {
        pages::PrintJob job;
        page.DRUCKEN(job);
        // Exactly one sheet is expected; an empty Sheet is returned otherwise, so the caller can
        // still inspect something.
        EXPECT_EQ(job.sheets().size(), 1u);
        return job.sheets().empty() ? pages::PrintJob::Sheet{} : job.sheets().front();
    }
    QScrollBar* bar(pages::PageFrame& page, int picture) {
        // The picture's vertical scroll bar as a Qt widget the test can move.
        return page.picture(picture)->vsc->widget();
    }
};

TEST_F(Page11, loads_the_monte_carlo_results_and_prints_them_upright_at_fixed_places) {
    const std::int32_t id = project.addCalculated(samples::monteCarloEmbankment(), 1);
    pages::mdiPSEITE3* page = page11();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(prompts->recorded().empty());
    EXPECT_TRUE(page->loadedCompletely());
    EXPECT_EQ(host.progress, (std::vector<float>{70, 80, 95}));
    EXPECT_TRUE(chain.empty()); // the last page of the chain
    EXPECT_EQ(page->EEZ330(), 0);

    // The variable count is read from the database, so the test holds for whatever the sample
    // stores.
    const int variables =
        int(scalar(QStringLiteral("SELECT COUNT(*) FROM P5 WHERE ID=%1").arg(id)));
    ASSERT_GT(variables, 0);
    EXPECT_EQ(page->ANZV(), variables);
    EXPECT_EQ(page->TAB310().rows(), variables);
    EXPECT_EQ(page->ANKL(), 20);
    ASSERT_EQ(page->TAB330().rows(), 20);
    // Column 0 of the class table holds the class numbers 0 to 19 in order.
    for (int r = 0; r < 20; ++r) {
        EXPECT_EQ(vb::CInt(page->TAB330()(0, r)), r);
    }
    EXPECT_EQ(page->NV(),
              std::int32_t(scalar(QStringLiteral("SELECT NV FROM P4 WHERE ID=%1").arg(id))));
    EXPECT_EQ(page->TAB320()(1, 0).toDouble(), double(page->NV()) + page->NVU());
    EXPECT_EQ(page->TAB320()(0, 0).toString(), "Anzahl d. Variationen");

    // The boxes: 320 beside 310, 330 below, both ending 255 mm from the left.
    const std::array<std::array<double, 4>, 3> boxes = {
        {{15, 30, 160, 40}, {180, 30, 75, 40}, {15, 75, 240, 80}}};
    for (int i = 0; i < 3; ++i) {
        const pages::PageFrame::Picture* p = page->picture(310 + 10 * i);
        EXPECT_NEAR(p->Left / 56.7, boxes[i][0], 1e-4);
        EXPECT_NEAR(p->Top / 56.7, boxes[i][1], 1e-4);
        EXPECT_NEAR(p->Width / 56.7, boxes[i][2], 1e-4);
        EXPECT_NEAR(p->Height / 56.7, boxes[i][3], 1e-4);
    }
    // 233.4 mm is the screen class table width for 20 classes from the class table test.
    EXPECT_NEAR(page->tableObject(330)->tableWidth(), 233.4, tolerance::pageMm);

    const pages::PrintJob::Sheet sheet = print(*page);
    EXPECT_FALSE(sheet.landscape);
    const drawing::clsTABELLE* printed310 = page->picture(310)->printedTable.get();
    const drawing::clsTABELLE* printed320 = page->picture(320)->printedTable.get();
    const drawing::clsTABELLE* printed330 = page->picture(330)->printedTable.get();
    ASSERT_TRUE(printed310 && printed320 && printed330);
    // On paper, tables 310 and 320 share the top at 35 mm, at 12.5 and 135.5 mm from the left, and
    // 330 starts 6 mm below 310. The widths 117, 46 and 169.005 match the paper descriptions
    // tested above.
    EXPECT_FLOAT_EQ(printed310->EXDL(), 12.5f);
    EXPECT_FLOAT_EQ(printed310->EYDO(), 35);
    EXPECT_NEAR(printed310->tableWidth(), 117, tolerance::pageMm);
    // ELZ is the index of the last row, hence the + 1.
    EXPECT_EQ(printed310->ELZ() + 1, variables); // every variable on paper
    EXPECT_FLOAT_EQ(printed320->EXDL(), 135.5f);
    EXPECT_FLOAT_EQ(printed320->EYDO(), 35);
    EXPECT_NEAR(printed320->tableWidth(), 46, tolerance::pageMm);
    EXPECT_FLOAT_EQ(printed330->EXDL(), 12.5f);
    EXPECT_FLOAT_EQ(printed330->EYDO(), 35 + printed310->HOEHE() + 6);
    EXPECT_NEAR(printed330->tableWidth(), 169.005, tolerance::pageMm);
    // All 20 classes fit the sheet, so DRUCK330 holds all of them.
    EXPECT_EQ(page->DRUCK330().rows(), 20);

    bool method = false;
    bool number = false;
    for (const draw::TextRun& run : textRuns(sheet)) {
        if (run.text == "Monte-Carlo-Verfahren") {
            method = true;
            // The Monte Carlo method name sits at 148 mm, 24 mm in 10-point type; point estimates
            // use 142 mm, as tested below.
            EXPECT_DOUBLE_EQ(run.topLeft.x(), 148);
            EXPECT_DOUBLE_EQ(run.topLeft.y(), 24);
            EXPECT_DOUBLE_EQ(run.font.size, 10);
        }
        number = number || run.text == "Seite 11/11";
    }
    EXPECT_TRUE(method);
    EXPECT_TRUE(number);
    // The print drew the screen again before the sheet ended: the screen's tables are the
    // boxes'.
    for (int picture : {310, 320, 330}) {
        EXPECT_EQ(page->tableObject(picture)->EOBJEKT(), &page->pictureBox(picture)->surface());
    }
}

TEST_F(Page11, the_class_table_prints_the_rows_that_fit_from_the_row_the_screen_shows) {
    const std::int32_t id = handMade(3, 100, 100);
    pages::mdiPSEITE3* page = page11();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->loadedCompletely());

    // Unscrolled: classes 0 to 65 below the three variables, from 57 mm.
    print(*page);
    // With three variables, the class table begins at 57 mm, and the 66 rows of rowsThatFit(57, 3)
    // fit below it.
    EXPECT_FLOAT_EQ(page->picture(330)->printedTable->EYDO(), 57);
    ASSERT_EQ(page->DRUCK330().rows(), 66);
    EXPECT_EQ(vb::CInt(page->DRUCK330()(0, 0)), 0);
    EXPECT_EQ(vb::CInt(page->DRUCK330()(0, 65)), 65);

    // Scrolled to the end: the print starts at the first row shown, fewer than 66 rows.
    QScrollBar* classes = bar(*page, 330);
    ASSERT_TRUE(classes->isVisibleTo(page->pictureBox(330)));
    // Scrolling to the bottom moves the first shown row past 34, so fewer than 66 rows remain from
    // it to class 99.
    classes->setValue(classes->maximum());
    const int first = page->EEZ330();
    EXPECT_GT(first, 34);
    // The table object follows the page's first row, and its last row is class 99.
    EXPECT_EQ(page->tableObject(330)->EEZ(), first);
    EXPECT_EQ(page->tableObject(330)->ELZ(), 99);
    print(*page);
    // The print takes every row from the first shown to the end, as in the from-row-50 case above.
    ASSERT_EQ(page->DRUCK330().rows(), 100 - first);
    EXPECT_EQ(vb::CInt(page->DRUCK330()(0, 0)), first);

    // A cancelled print: nothing printed, and the bars still scroll the screen's tables, which
    // are drawn from the cells the page keeps, without reading.
    prompts->answer(ui::vbCancel);
    // With the prompt answered Cancel, the print yields no sheet, and the prompt carries the
    // page's title.
    EXPECT_EQ(pagestest::printToUnstartablePrinter(*page), 0u);
    EXPECT_EQ(prompts->last().title, "Drucken von PSeite 3");
    // Deleting the class rows shows that scrolling redraws from TAB330: row 99 is still there
    // afterwards.
    execute(QStringLiteral("DELETE FROM P3 WHERE ID=%1").arg(id));
    classes->setValue(0);
    EXPECT_EQ(page->EEZ330(), 0);
    EXPECT_EQ(page->tableObject(330)->EOBJEKT(), &page->pictureBox(330)->surface());
    EXPECT_EQ(page->tableObject(330)->EEZ(), 0);
    EXPECT_EQ(vb::CInt(page->TAB330()(0, 99)), 99);

    // 40 classes all fit.
    registry.unloadAll();
    handMade(3, 40, 40);
    page = page11();
    ASSERT_NE(page, nullptr);
    print(*page);
    ASSERT_EQ(page->DRUCK330().rows(), 40);
    EXPECT_EQ(vb::CInt(page->DRUCK330()(0, 39)), 39);
}

TEST_F(Page11, the_report_prints_the_classes_that_do_not_fit_on_a_continuation_sheet) {
    handMade(3, 100, 100);
    pages::mdiPSEITE3* page = page11();
    ASSERT_NE(page, nullptr);
    pages::PrintJob job;
    // Classes 0 to 65 on the sheet, 66 to 99 on its continuation.
    ASSERT_EQ(page->printEveryRow(job), 2);
    ASSERT_EQ(job.sheets().size(), 2u);
    EXPECT_FALSE(job.sheets()[1].landscape);
    // After the report, DRUCK330 holds the rows of its last sheet: 100 − 66 = 34, starting at
    // class 66.
    ASSERT_EQ(page->DRUCK330().rows(), 34);
    EXPECT_EQ(vb::CInt(page->DRUCK330()(0, 0)), 66);
    EXPECT_EQ(vb::CInt(page->DRUCK330()(0, 33)), 99);
    bool numbered = false;
    for (const draw::TextRun& run : textRuns(job.sheets()[1])) {
        // The continuation carries the page number with (2) appended.
        numbered = numbered || run.text == "Seite 11/11 (2)";
    }
    EXPECT_TRUE(numbered);
    // The screen shows its first classes again.
    EXPECT_EQ(page->EEZ330(), 0);
    // The scroll bar and the table object are reset along with EEZ330.
    EXPECT_EQ(page->picture(330)->vsc->Value(), 0);
    EXPECT_EQ(page->tableObject(330)->EEZ(), 0);
}

TEST_F(Page11, cells_show_their_formats_in_both_locales_and_missing_rows_stay_empty) {
    // Two variables and ten classes, of which the first four are stored.
    handMade(2, 10, 4);
    struct Case {
        QChar separator;
        const char* language;
        QStringList shown;
    };
    const Case cases[] = {
        {QLatin1Char('.'), "en", {"12.50", "1.23E-3", "0.500", "1.25", "27.25", "-0.500"}},
        {QLatin1Char(','), "de", {"12,50", "1,23E-3", "0,500", "1,25", "27,25", "-0,500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The number locale holds only inside this iteration. Unloading first makes the page load
        // and format its cells anew under it.
        vb::ScopedNumberLocale locale{
            vb::NumberLocale{c.separator, QString::fromLatin1(c.language)}};
        registry.unloadAll();
        pages::mdiPSEITE3* page = page11();
        ASSERT_NE(page, nullptr);
        const pages::PrintJob::Sheet sheet = print(*page);
        QStringList texts;
        for (const draw::TextRun& run : textRuns(sheet)) {
            texts << run.text;
        }
        for (const QString& text : c.shown) {
            // Each text must appear among the printed runs, with the separator of the locale.
            EXPECT_TRUE(texts.contains(text)) << text.toStdString();
        }
        // Classes 4 to 9 have no rows: their cells are empty, none shows 0.
        ASSERT_EQ(page->TAB330().rows(), 10);
        // handMade stored rows only for classes 0 to 3, so rows 4 to 9 carry nothing in any of the
        // 15 columns.
        for (int r = 4; r < 10; ++r) {
            for (int col = 0; col < 15; ++col) {
                EXPECT_TRUE(page->TAB330()(col, r).isEmpty());
            }
        }
    }
}

TEST_F(Page11, point_estimates_name_their_method_and_without_variables_show_one_empty_row) {
    data::DataSet set = samples::monteCarloEmbankment();
    // Switching the sample to point estimates and deleting its P5 rows leaves a calculated set
    // without variables.
    set.E2.BTYP = schema::E2::BTYP::PointEstimate;
    const std::int32_t id = project.addCalculated(set);
    execute(QStringLiteral("DELETE FROM P5 WHERE ID=%1").arg(id));
    pages::mdiPSEITE3* page = page11();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->loadedCompletely());
    EXPECT_EQ(page->BTYP(), 2);
    EXPECT_EQ(page->TAB320()(0, 0).toString(), "Anzahl d. Permutationen");
    EXPECT_EQ(page->ANZV(), 0);
    ASSERT_EQ(page->TAB310().rows(), 1);
    ASSERT_EQ(page->TAB310().columns(), 5);
    // Five columns of 31 mm give the 155 mm of the description test.
    EXPECT_NEAR(page->tableObject(310)->tableWidth(), 155, tolerance::pageMm);

    const auto method = [&](const pages::PrintJob::Sheet& sheet) {
        std::vector<draw::TextRun> runs;
        for (const draw::TextRun& run : textRuns(sheet)) {
            if (run.text == "Punktschätzungsverfahren") {
                runs.push_back(run);
            }
        }
        return runs;
    };
    const auto runs = method(print(*page));
    ASSERT_EQ(runs.size(), 1u);
    // The point-estimate method name sits at 142 mm, 6 mm left of the Monte Carlo one, and the
    // paper variable table is 97 mm wide.
    EXPECT_DOUBLE_EQ(runs[0].topLeft.x(), 142);
    EXPECT_NEAR(page->picture(310)->printedTable->tableWidth(), 97, tolerance::pageMm);
    // The header off: neither the block nor the method, on paper or on the screen.
    page->KONTEXT(false, true, draw::RGB(255, 255, 255), draw::RGB(255, 255, 255));
    EXPECT_TRUE(pagestest::blank(page->surface().image()));
    const pages::PrintJob::Sheet bare = print(*page);
    EXPECT_TRUE(method(bare).empty());
    for (const draw::TextRun& run : textRuns(bare)) {
        EXPECT_FALSE(run.text.startsWith("Seite")) << run.text.toStdString();
    }
}

} // namespace
