// The evaluate menu: enabling by the current data sets and A1.BONEU, input graphics, show
// results and recalculate with the calculation and the page chains as stand-ins.
#include "DataSetRows.h"
#include "ShellWindow.h"
#include "data/DataSet.h"
#include "data/DataSets.h"
#include "pages/mdiESEITE1.h"
#include "pages/mdiPSEITE3.h"
#include "pages/mdiSEITE1.h"
#include "platform/draw/PictureBox.h"
#include "platform/vb/Error.h"
#include "samples/SampleDataSets.h"
#include "shell/EngineCalculation.h"
#include "shell/PageChains.h"
#include "shell/StatusPanelBar.h"
#include "shell/mdiAUTOSTART.h"
#include "support/StoredRows.h"

#include <QCoreApplication>
#include <QImage>
#include <QMdiArea>
#include <QProcess>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>

namespace {

// The helpers read A1 and A2 of one data set, print the active page through panel 11 and count the
// ink on the resulting sheet.
class Evaluate : public ShellWindow {
protected:
    // The sample embankment as the only current data set, evaluated before: BONEU false, a
    // display option changed and two result rows of the earlier run.
    std::int32_t evaluatedDataSet() {
        const std::int32_t id = data::writeDataSet(cnn(), samples::homogeneousEmbankment());
        data::makeCurrent(cnn(), id);
        // BONEU false and BO50 0 stand for an earlier run and a changed display option. A
        // recalculation replaces this row, which the test then sees as BO50 1.
        cnn().execute("INSERT INTO A1 (ID,BONEU,BO50) VALUES (?,false,0)", {vb::Variant(id)});
        // Result rows NRG 1 and 2 of the earlier run.
        cnn().execute("INSERT INTO A2 (ID,NRG) VALUES (?,1),(?,2)",
                      {vb::Variant(id), vb::Variant(id)});
        // Filling every table lets the tests count which of the 35 tables a recalculation empties.
        fillEveryTable(cnn(), id);
        return id;
    }
    vb::Variant a1(std::int32_t id, const char* column) {
        // The column name is pasted into the SQL, so callers pass fixed names only.
        return cnn().scalar(QStringLiteral("SELECT %1 FROM A1 WHERE ID=?").arg(column),
                            {vb::Variant(id)});
    }
    QStringList resultRows(std::int32_t id) {
        QStringList out;
        auto rs = cnn().query("SELECT NRG FROM A2 WHERE ID=? ORDER BY NRG", {vb::Variant(id)});
        for (; !rs.isEOF(); rs.MoveNext()) {
            out << rs.value(0).toString();
        }
        return out;
    }
    // Prints the active page through panel 11 into the PDF file `name`.pdf of the suite and
    // returns its sheet, checked to be one A4 landscape sheet, as a picture of 40 dpi; a null
    // picture when poppler-utils are not installed.
    QImage printActivePage(const QString& name) {
        const QString pdf = suite.root() + QLatin1Char('/') + name + QStringLiteral(".pdf");
        ui::PrintChoice choice;
        // Only the active page is printed.
        choice.allPages = false;
        choice.outputFile = pdf;
        prompts->answerPrinter(choice);
        window.stbMAIN_PanelClick(11);
        // Only pdftoppm is looked up; pdfinfo is expected to come with it, as both are part of
        // poppler-utils.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
            return {};
        }
        QProcess pdfinfo;
        pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_TRUE(pdfinfo.waitForFinished(30000));
        const QString info = QString::fromLocal8Bit(pdfinfo.readAllStandardOutput());
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
            << info.toStdString();
        // A4 landscape is 297 x 210 mm, which at 72 points per inch is about 841.9 x 595.3 points,
        // so the width must start with 841 or 842.
        EXPECT_TRUE(
            info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12][.\\d]* x 595"))))
            << info.toStdString();
        QProcess pdftoppm;
        // With -singlefile, pdftoppm writes the first page to `name`.png without a page number in
        // the name, which is the file read next.
        pdftoppm.start(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"),
                        QStringLiteral("-singlefile"), pdf,
                        suite.root() + QLatin1Char('/') + name});
        EXPECT_TRUE(pdftoppm.waitForFinished(30000));
        const QImage png(suite.root() + QLatin1Char('/') + name + QStringLiteral(".png"));
        EXPECT_FALSE(png.isNull());
        EXPECT_GT(png.width(), png.height()); // landscape
        return png;
    }
    // The pixels that are not white, in a rectangle of the sheet (mm) or on the whole sheet.
    static int inked(const QImage& png, QRectF mm = {}) {
        // The sheet is landscape A4, 297 mm wide. At 40 dpi that is about 468 pixels, or about
        // 1.58 pixels per mm.
        const double perMm = png.width() / 297.0;
        // A null rectangle means the whole sheet; any other one is scaled from mm to pixels and
        // clipped to the picture.
        const QRect area = mm.isNull() ? png.rect()
                                       : QRectF(mm.topLeft() * perMm, mm.size() * perMm)
                                             .toAlignedRect()
                                             .intersected(png.rect());
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                // The alpha byte is masked off, so any pixel whose colour is not pure white
                // counts.
                count += (png.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
            }
        }
        return count;
    }
    QProgressBar* bar() { return window.pgbBERECHNEN(); }
    bool barVisible() { return bar()->isVisibleTo(window.startPage()); }
    // Pages mode means panels 10 to 15 are visible and the File menu is disabled.
    bool pagesMode() {
        for (int panel = 10; panel <= 15; ++panel) {
            if (!panelVisible(panel)) {
                return false;
            }
        }
        return !enabled("mnuDATEI");
    }
};

TEST_F(Evaluate, opening_the_menu_enables_the_commands_by_the_current_data_sets) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        // mnuEINGABEGRAFIK, mnuBERECHNEN, mnuMBERECHNEN, mnuFBERECHNEN, mnuNEUBERECHNEN
        std::array<bool, 5> items;
        int a1Rows;
        bool boneu; // of data set 1, when it has a row
    };
    // 0 or 2 current data sets disable all five items and add no A1 row. One current data set gets
    // an A1 row from opening the menu.
    const Case cases[] = {
        {"no current data set", [&] { addRow(1, "B", false); }, {}, 0, false},
        {"two current data sets",
         [&] {
             addRow(1, "B", true);
             addRow(2, "C", true);
         },
         {},
         0,
         false},
        {"one without a result row",
         [&] { addRow(1, "B", true); },
         {true, false, false, false, true},
         1,
         true},
        {"one with completed results",
         [&] {
             addRow(1, "B", true);
             cnn().execute("INSERT INTO A1 (ID,BONEU) VALUES (1,false)");
         },
         {true, true, false, false, true},
         1,
         false},
    };
    const char* items[] = {"mnuEINGABEGRAFIK", "mnuBERECHNEN", "mnuMBERECHNEN", "mnuFBERECHNEN",
                           "mnuNEUBERECHNEN"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cnn().execute("DELETE FROM E1");
        cnn().execute("DELETE FROM A1");
        c.setUp();
        // These items are enabled first, so a false result shows that opening the menu disabled
        // them.
        for (const char* item : {"mnuEINGABEGRAFIK", "mnuBERECHNEN", "mnuNEUBERECHNEN"}) {
            window.menuItem(item)->setEnabled(true);
        }
        // Opening the menu sets the items and, for a single current data set, may add its A1 row.
        window.mnuAUSWERTEN_Click();
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(enabled(items[i]), c.items[i]) << items[i];
        }
        EXPECT_EQ(cnn().scalar("SELECT count(*) FROM A1").toLong(), c.a1Rows);
        if (c.a1Rows > 0) {
            EXPECT_EQ(a1(1, "BONEU").toBoolean(), c.boneu);
        }
    }
    // Adding the A1 row while opening the menu does not mark the session as changed.
    EXPECT_FALSE(window.session().modified());
}

TEST_F(Evaluate, a_completed_recalculation_loads_the_pages_while_boneu_is_true_then_clears_it) {
    installStandIns();
    const std::int32_t id = evaluatedDataSet();
    calculation.during = [&](ui::ProgressSink& progress) {
        EXPECT_FALSE(window.isEnabled());
        EXPECT_TRUE(barVisible());
        // The run starts from a fresh result row and no rows of the earlier run.
        EXPECT_TRUE(a1(id, "BONEU").toBoolean());
        EXPECT_EQ(a1(id, "BO50").toLong(), 1);
        EXPECT_TRUE(resultRows(id).isEmpty());
        // Input, picture settings and the probabilistic tables (which the run replaces
        // itself) stay; the result tables of the run are empty.
        for (const char* table : {"A2", "A3", "A4", "A5", "A6", "A9", "A10"}) {
            EXPECT_EQ(cnn()
                          .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE ID=?").arg(table),
                                  {vb::Variant(id)})
                          .toLong(),
                      0)
                << table;
        }
        // Seven result tables are emptied, so 35 - 7 = 28 tables still hold rows of the data set.
        EXPECT_EQ(rowCounts(cnn(), id).size(), 35 - 7);
        progress.setProgress(0);
        progress.setProgress(100);
        EXPECT_EQ(bar()->value(), 100);
        // This stands for the result the run writes.
        cnn().execute("INSERT INTO A2 (ID,NRG) VALUES (?,7)", {vb::Variant(id)});
    };
    // This captures BONEU while page 1 loads, to show that the pages load before BONEU is cleared.
    std::optional<bool> boneuWhileLoading;
    pages.onCall = [&](const QString& call) {
        if (call == "mdiSEITE1_Load") {
            boneuWhileLoading = a1(id, "BONEU").toBoolean();
        }
    };
    window.mnuNEUBERECHNEN_Click();

    EXPECT_EQ(calculation.runs, 1);
    EXPECT_EQ(pages.calls, (QStringList{"mdiSEITE1_Load", "mdiSEITE1_Show"}));
    EXPECT_EQ(boneuWhileLoading, true);
    EXPECT_FALSE(a1(id, "BONEU").toBoolean());
    EXPECT_EQ(resultRows(id), QStringList{"7"});
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(barVisible());
    // After a completed run the bar is reset to 0 and hidden.
    EXPECT_EQ(bar()->value(), 0);
    EXPECT_TRUE(pagesMode());
    EXPECT_TRUE(window.session().modified());
    EXPECT_TRUE(prompts->recorded().empty());
    // BONEU is now false, so show results is enabled.
    window.mnuAUSWERTEN_Click();
    EXPECT_TRUE(enabled("mnuBERECHNEN"));
}

TEST_F(Evaluate,
       a_recalculation_that_ends_early_keeps_the_results_stored_before_and_loads_no_page) {
    installStandIns();
    const std::int32_t id = evaluatedDataSet();
    const auto before = rowCounts(cnn(), id);
    calculation.result = false;
    calculation.during = [&](ui::ProgressSink& progress) {
        progress.setProgress(0);
        progress.setProgress(100); // passes the throttle; an early end keeps the value shown
        // What the run wrote before it ended goes with it.
        cnn().execute("INSERT INTO A2 (ID,NRG) VALUES (?,7)", {vb::Variant(id)});
    };
    window.mnuNEUBERECHNEN_Click();

    EXPECT_EQ(calculation.runs, 1);
    EXPECT_TRUE(pages.calls.isEmpty());
    // The results of the earlier run and their A1 row (display options included) stay.
    EXPECT_FALSE(a1(id, "BONEU").toBoolean());
    // BO50 is 0 again: the earlier A1 row is back, not the fresh one of the run.
    EXPECT_EQ(a1(id, "BO50").toLong(), 0);
    EXPECT_EQ(resultRows(id), (QStringList{"1", "2"}));
    // Every table has the counts it had before the run: what the run wrote is gone and what it
    // cleared is back.
    EXPECT_EQ(rowCounts(cnn(), id), before);
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(barVisible());
    // The bar keeps the value it last showed.
    EXPECT_EQ(bar()->value(), 100);
    EXPECT_FALSE(pagesMode());
    EXPECT_TRUE(enabled("mnuDATEI"));
    EXPECT_FALSE(window.session().modified());
    window.mnuAUSWERTEN_Click();
    EXPECT_TRUE(enabled("mnuBERECHNEN")); // the earlier results can still be shown
    EXPECT_TRUE(enabled("mnuNEUBERECHNEN"));
}

TEST_F(Evaluate, a_data_set_without_results_keeps_boneu_true_after_a_run_that_ends_early) {
    installStandIns();
    const std::int32_t id = data::writeDataSet(cnn(), samples::homogeneousEmbankment());
    data::makeCurrent(cnn(), id);
    // Makes the A1 row of a data set never evaluated.
    window.mnuAUSWERTEN_Click(); // the A1 row of a data set never evaluated
    calculation.result = false;
    window.mnuNEUBERECHNEN_Click();
    EXPECT_EQ(calculation.runs, 1);
    // BONEU stays true, so show results stays disabled.
    EXPECT_TRUE(a1(id, "BONEU").toBoolean());
    window.mnuAUSWERTEN_Click();
    EXPECT_FALSE(enabled("mnuBERECHNEN"));
}

// Only pages are set. Without a calculation the command shows error 429 before anything is reset,
// so BO50 0 and rows 1 and 2 remain.
TEST_F(Evaluate, without_a_calculation_nothing_is_reset) {
    window.setPages(std::make_unique<StandInPages>(pages));
    const std::int32_t id = evaluatedDataSet();
    prompts->answer(ui::vbOK);
    window.mnuNEUBERECHNEN_Click();
    EXPECT_EQ(prompts->last().title, "Neuberechnen");
    EXPECT_TRUE(prompts->last().text.startsWith("VB-Error: 429\n"));
    EXPECT_FALSE(a1(id, "BONEU").toBoolean());
    EXPECT_EQ(a1(id, "BO50").toLong(), 0);
    EXPECT_EQ(resultRows(id), (QStringList{"1", "2"}));
    EXPECT_TRUE(pages.calls.isEmpty());
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(window.session().modified());
}

// Only calculations are set. The run completes and clears BONEU, and then loading the pages ends
// in error 429.
TEST_F(Evaluate, without_pages_a_completed_recalculation_stores_its_results_and_says_so) {
    window.setCalculations(std::make_unique<StandInCalculations>(calculation));
    const std::int32_t id = evaluatedDataSet();
    prompts->answer(ui::vbOK);
    window.mnuNEUBERECHNEN_Click();
    EXPECT_EQ(calculation.runs, 1);
    EXPECT_EQ(prompts->last().title, "Neuberechnen");
    EXPECT_TRUE(prompts->last().text.startsWith("VB-Error: 429\n"));
    EXPECT_FALSE(a1(id, "BONEU").toBoolean());
    EXPECT_FALSE(pagesMode());
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(barVisible());
}

TEST_F(Evaluate, the_engine_calculates_the_current_data_set_through_the_menu) {
    window.setCalculations(std::make_unique<shell::EngineCalculations>());
    const std::int32_t id = data::writeDataSet(cnn(), samples::homogeneousEmbankment());
    data::makeCurrent(cnn(), id);
    prompts->answer(ui::vbOK); // no pages yet
    window.mnuNEUBERECHNEN_Click();
    EXPECT_TRUE(prompts->last().text.startsWith("VB-Error: 429\n"));
    EXPECT_FALSE(a1(id, "BONEU").toBoolean()); // the run went to its end
    EXPECT_TRUE(window.isEnabled());
}

TEST_F(Evaluate, a_recalculation_the_engine_ends_on_a_message_keeps_the_results_stored_before) {
    window.setCalculations(std::make_unique<shell::EngineCalculations>());
    window.setPages(std::make_unique<StandInPages>(pages));
    const auto results = [&](std::int32_t id) {
        return storedRows(cnn(), {"A1", "A2", "A4", "A5", "A6", "A10"}, id);
    };
    const struct {
        const char* name;
        const char* change; // after the first run
        const char* message;
    } cases[] = {
        {"too few slices", "UPDATE E1 SET NMI=200 WHERE ID=?", "Mindestanzahl der Streifen"},
        {"tension excluded", "UPDATE E2 SET KENIN=1 WHERE ID=?", "Zug"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int32_t id = data::writeDataSet(cnn(), samples::homogeneousEmbankment());
        // Each case writes a new data set. Making only it current keeps the previous case's data
        // set from being current beside it.
        data::makeOnlyCurrent(cnn(), id);
        // The first run has no changes and shows no message; it stores the results the second run
        // must leave alone.
        window.mnuNEUBERECHNEN_Click();
        ASSERT_FALSE(a1(id, "BONEU").toBoolean());
        const QStringList stored = results(id);
        ASSERT_GT(stored.size(), 10);

        cnn().execute(QString::fromLatin1(c.change), {vb::Variant(id)});
        pages.calls.clear();
        prompts->answer(ui::vbOK);
        window.mnuNEUBERECHNEN_Click();
        ASSERT_FALSE(prompts->recorded().empty());
        EXPECT_TRUE(prompts->last().text.contains(QString::fromUtf8(c.message)))
            << prompts->last().text.toStdString();
        EXPECT_TRUE(pages.calls.isEmpty());
        // The second run ends on the engine's message and leaves the first run's rows in all six
        // tables unchanged.
        EXPECT_EQ(results(id), stored);
        window.mnuAUSWERTEN_Click();
        EXPECT_TRUE(enabled("mnuBERECHNEN"));
    }
}

TEST_F(Evaluate, a_box_of_the_run_answered_with_ok_goes_on_and_the_results_are_stored) {
    window.setCalculations(std::make_unique<shell::EngineCalculations>());
    window.setPages(std::make_unique<StandInPages>(pages));
    const std::int32_t id = data::writeDataSet(cnn(), samples::homogeneousEmbankment());
    data::makeOnlyCurrent(cnn(), id);
    // An ordinate out of the range of a Single: its box's OK reads it as 0.
    cnn().execute("UPDATE E4 SET Y1=-1e300 WHERE ID=? AND POLYNR=0 AND PKTNR=0", {vb::Variant(id)});
    prompts->answer(ui::vbOK);
    window.mnuNEUBERECHNEN_Click();
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_TRUE(prompts->last().text.startsWith("VB-Fehler:6"))
        << prompts->last().text.toStdString();
    // After the box the run goes on to its end and result page 1 loads.
    EXPECT_EQ(pages.calls, (QStringList{"mdiSEITE1_Load", "mdiSEITE1_Show"}));
    EXPECT_FALSE(a1(id, "BONEU").toBoolean());
    EXPECT_GT(cnn().scalar("SELECT count(*) FROM A2 WHERE ID=?", {vb::Variant(id)}).toLong(), 0);
}

TEST_F(Evaluate, input_graphics_and_show_results_load_and_show_their_chains) {
    installStandIns();
    const std::int32_t id = evaluatedDataSet();
    // Pages load while the window is disabled and the bar is visible; they are shown after the
    // window is enabled again.
    pages.onCall = [&](const QString& call) {
        if (call.endsWith("_Load")) {
            EXPECT_FALSE(window.isEnabled()) << call.toStdString();
            EXPECT_TRUE(barVisible()) << call.toStdString();
        } else {
            EXPECT_TRUE(window.isEnabled()) << call.toStdString();
        }
    };
    window.mnuEINGABEGRAFIK_Click();
    EXPECT_TRUE(pagesMode());
    // Input graphics marks the session as changed.
    EXPECT_TRUE(window.session().modified());
    EXPECT_TRUE(enabled("mnuAUSWERTEN")); // still available while pages are loaded
    window.mnuBERECHNEN_Click();
    // Show results loads result page 1 after the input page that is already there.
    EXPECT_EQ(pages.calls, (QStringList{"mdiESEITE1_Load", "mdiESEITE1_Show", "mdiSEITE1_Load",
                                        "mdiSEITE1_Show"}));
    EXPECT_FALSE(barVisible());
    EXPECT_EQ(bar()->value(), 0);
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(a1(id, "BONEU").toBoolean()); // showing results changes nothing of them
    EXPECT_EQ(calculation.runs, 0);
}

TEST_F(Evaluate, a_page_failure_answered_with_cancel_ends_the_command_and_frees_the_window) {
    installStandIns();
    evaluatedDataSet();
    pages.onCall = [](const QString& call) {
        if (call == "mdiESEITE1_Load") {
            // Raising FileNotFound gives the box error 53; Cancel ends the command.
            vb::raise(vb::FileNotFound);
        }
    };
    prompts->answer(ui::vbCancel);
    window.mnuEINGABEGRAFIK_Click();
    EXPECT_EQ(prompts->last().title, "Eingabegrafik");
    EXPECT_TRUE(prompts->last().text.startsWith("VB-Error: 53\n"));
    EXPECT_EQ(pages.calls, QStringList{"mdiESEITE1_Load"});
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(barVisible());
    EXPECT_FALSE(pagesMode());
    EXPECT_FALSE(window.session().modified());
}

TEST_F(Evaluate, recalculating_the_demo_embankment_shows_result_page_1_which_prints_to_pdf) {
    window.setCalculations(std::make_unique<shell::EngineCalculations>());
    window.setPages(std::make_unique<shell::PageChains>(window));
    const std::int32_t id = data::writeDataSet(cnn(), samples::homogeneousEmbankment());
    data::makeCurrent(cnn(), id);
    window.mnuNEUBERECHNEN_Click();
    EXPECT_TRUE(prompts->recorded().empty());
    // The QPointer turns null once the page is deleted, which the recalculation below relies on to
    // show that the page was replaced.
    QPointer<pages::mdiSEITE1> page = dynamic_cast<pages::mdiSEITE1*>(window.activeChild());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->loadedCompletely());
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(pagesMode());
    EXPECT_TRUE(panelVisible(14));
    EXPECT_FALSE(a1(id, "BONEU").toBoolean());
    EXPECT_FALSE(barVisible());

    const QImage png = printActivePage(QStringLiteral("Seite4"));
    if (png.isNull()) {
        GTEST_SKIP() << "poppler-utils are not installed";
    }
    EXPECT_GT(inked(png), 100); // the header and the footer are printed

    // Recalculating replaces the page: the next loading reads the new results.
    window.mnuNEUBERECHNEN_Click();
    // The replaced page goes by deferred deletion, so it is deleted only when these posted events
    // are processed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(page, nullptr);
    auto* again = dynamic_cast<pages::mdiSEITE1*>(window.activeChild());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->loadedCompletely());
}

TEST_F(Evaluate, recalculating_the_monte_carlo_embankment_loads_and_prints_sheets_4_to_11) {
    window.setCalculations(std::make_unique<shell::EngineCalculations>(1));
    auto chains = std::make_unique<shell::PageChains>(window);
    pages::PageRegistry& registry = chains->registry();
    window.setPages(std::move(chains));
    const std::int32_t id = data::writeDataSet(cnn(), samples::monteCarloEmbankment());
    data::makeCurrent(cnn(), id);
    window.mnuNEUBERECHNEN_Click();
    EXPECT_TRUE(prompts->recorded().empty());
    std::vector<int> sheets;
    // The loaded pages come in registry order, which must be sheets 4 to 11.
    for (const pages::PageFrame* page : registry.loadedPages()) {
        EXPECT_TRUE(page->loadedCompletely()) << page->frame().sheet;
        sheets.push_back(page->frame().sheet);
    }
    EXPECT_EQ(sheets, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11}));
    ASSERT_NE(dynamic_cast<pages::mdiPSEITE3*>(registry.loaded(pages::PageKind::PSEITE3)), nullptr);
    EXPECT_FALSE(barVisible());

    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        GTEST_SKIP() << "poppler-utils are not installed";
    }
    // Panel 11, every page: eight sheets in the list's order, the last one upright.
    const QString pdf = suite.root() + QStringLiteral("/report.pdf");
    ui::PrintChoice all;
    all.outputFile = pdf;
    prompts->answerPrinter(all);
    window.stbMAIN_PanelClick(11);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    std::vector<qsizetype> at;
    // Each sheet's footer must appear after the previous one's. A missing later sheet gives -1 and
    // breaks the order.
    for (int sheet = 4; sheet <= 11; ++sheet) {
        at.push_back(content.indexOf(QStringLiteral("Seite %1/11").arg(sheet)));
    }
    EXPECT_GE(at.front(), 0);
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << content.toStdString();
    EXPECT_TRUE(content.contains(QStringLiteral("Anzahl d. Variationen")));
    QProcess pdftoppm;
    // With -f 8, the eighth PDF page is converted: sheet 11, since the eight sheets 4 to 11 are
    // printed in order.
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"),
                    QStringLiteral("-f"), QStringLiteral("8"), QStringLiteral("-singlefile"), pdf,
                    suite.root() + QStringLiteral("/sheet11")});
    ASSERT_TRUE(pdftoppm.waitForFinished(30000));
    const QImage png(suite.root() + QStringLiteral("/sheet11.png"));
    ASSERT_FALSE(png.isNull());
    EXPECT_LT(png.width(), png.height()); // upright
}

TEST_F(Evaluate, input_graphics_on_the_demo_cutting_shows_input_page_1_which_prints_to_pdf) {
    auto chains = std::make_unique<shell::PageChains>(window);
    int digitising = 0;
    // The hook counts the calls instead of showing the digitising input.
    chains->registry().hooks().frmDIGIT.show = [&](pages::mdiESEITE1&) { ++digitising; };
    pages::PageRegistry& registry = chains->registry();
    window.setPages(std::move(chains));
    const std::int32_t id = data::writeDataSet(cnn(), samples::layeredCutting());
    data::makeCurrent(cnn(), id);
    window.mnuEINGABEGRAFIK_Click();
    EXPECT_TRUE(prompts->recorded().empty());
    auto* page = dynamic_cast<pages::mdiESEITE1*>(window.activeChild());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->loadedCompletely());
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(pagesMode());
    EXPECT_TRUE(panelVisible(14));
    EXPECT_FALSE(barVisible());
    // Input graphics calculates nothing, so A1 has no row.
    EXPECT_EQ(cnn().scalar("SELECT COUNT(*) FROM A1").toLong(), 0); // nothing calculated
    // Input pages 2 and 3 are loaded behind it.
    for (const pages::PageKind kind : {pages::PageKind::ESEITE2, pages::PageKind::ESEITE3}) {
        const pages::PageFrame* loaded = registry.loaded(kind);
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(loaded->loadedCompletely());
    }

    // The double click on the cross-section opens the digitising input and sets its flag in
    // the menu item.
    QTest::mouseDClick(page->crossSection(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    EXPECT_EQ(digitising, 1);
    // The flag is set both in the window's tag and in the menu item's "Tag" property.
    EXPECT_EQ(window.mnuEINGABEGRAFIK_Tag(), "DIGIT");
    EXPECT_EQ(window.menuItem("mnuEINGABEGRAFIK")->property("Tag").toString(), "DIGIT");

    const QImage png = printActivePage(QStringLiteral("Seite1"));
    if (png.isNull()) {
        GTEST_SKIP() << "poppler-utils are not installed";
    }
    // The cross-section (15 mm from the left, 45 mm from the top, 170 x 130 mm on paper) and
    // the legend beside it (from 187.5 mm, 105 mm) are drawn.
    EXPECT_GT(inked(png, QRectF(15, 45, 170, 130)), 1000);
    EXPECT_GT(inked(png, QRectF(187.5, 105, 70, 65)), 300);
}

} // namespace
