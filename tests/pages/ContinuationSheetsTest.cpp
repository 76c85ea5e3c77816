// The report printer's print of every row: a table page whose tables hold more rows than its
// sheet shows is printed again with the rows after them, on continuation sheets numbered in the
// header, until every table printed its last row; the bars are put back afterwards.
#include "PagesFixture.h"
#include "drawing/clsKOPFFUSS.h"
#include "drawing/clsTABELLE.h"
#include "drawing/geometry/TableLayout.h"
#include "fixtures/ReferenceSlopes.h"
#include "pages/PrintJob.h"
#include "pages/TablePicture.h"
#include "pages/mdiSEITE3.h"
#include "pages/mdiSEITE4.h"
#include "pages/mdiSEITE5.h"
#include "platform/draw/ScrollBar.h"
#include "samples/SampleDataSets.h"

#include <QRegularExpression>
#include <set>

namespace {

using pages::PageKind;

TEST(ScrollValue, is_the_last_value_whose_window_starts_at_the_row_or_before_it) {
    struct Case {
        int N, L; // rows, and rows shown at a time less one
    };
    // Fine steps (each row reachable), steps of about a row, coarse steps (a step passes rows).
    for (const Case c : {Case{30, 11}, Case{100, 11}, Case{441, 11}, Case{1012, 11}, Case{4851, 11},
                         Case{20000, 11}, Case{13, 11}}) {
        SCOPED_TRACE(testing::Message() << c.N << " rows, " << c.L + 1 << " shown");
        for (int row = 0; row < c.N; row += std::max(1, c.N / 97)) {
            const int value = pages::scrollValueFor(0, 10000, c.N, c.L, row);
            ASSERT_GE(value, 0);
            ASSERT_LE(value, 10000);
            const auto first = [&](int v) {
                return geometry::scrolledRows(v, 0, 10000, c.N, c.L).first;
            };
            EXPECT_LE(first(value), row);
            if (value < 10000) {
                EXPECT_GT(first(value + 1), row);
            }
            // While the steps are finer than the rows shown, the window holds the row.
            if ((c.N - 1 - c.L) / 1000.0 < c.L + 1) {
                EXPECT_GE(first(value) + c.L, std::min(row, c.N - 1));
            }
        }
    }
    // A bar without a range stays where it is.
    EXPECT_EQ(pages::scrollValueFor(0, 0, 100, 11, 50), 0);
}

class ContinuationSheets : public pagestest::CalculatedPages {
protected:
    // The integers the sheets show as texts of their own (the numbers of rows among them).
    static std::set<int> integers(const std::vector<pages::PrintJob::Sheet>& sheets) {
        static const QRegularExpression integer(QStringLiteral("^\\d+$"));
        std::set<int> out;
        for (const auto& sheet : sheets) {
            for (const QString& text : pagestest::sheetTexts(sheet)) {
                if (integer.match(text).hasMatch()) {
                    out.insert(text.toInt());
                }
            }
        }
        return out;
    }
    // The numbers from `from` to `to` that are not among `numbers`.
    static std::vector<int> missing(const std::set<int>& numbers, int from, int to) {
        std::vector<int> out;
        for (int i = from; i <= to; ++i) {
            if (numbers.count(i) == 0) {
                out.push_back(i);
            }
        }
        return out;
    }
    // The page numbers of the sheets' headers, in order.
    static QStringList pageNumbers(const std::vector<pages::PrintJob::Sheet>& sheets) {
        QStringList out;
        for (const auto& sheet : sheets) {
            for (const QString& text : pagestest::sheetTexts(sheet)) {
                if (text.startsWith(QStringLiteral("Seite "))) {
                    out << text;
                }
            }
        }
        return out;
    }
};

TEST_F(ContinuationSheets, the_slice_tables_continue_until_their_last_slice_and_the_bars_go_back) {
    // One circle in 100 slices: 100 rows in every slice table, 12 or so on a sheet.
    project.addCalculated(fixtures::reference::pondedClaySlope());
    pages::mdiSEITE4* page = load<pages::mdiSEITE4>(registry, PageKind::SEITE4, {PageKind::SEITE4});
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->loadedCompletely());
    const int slices = int(scalar("SELECT MAX(STRNR) FROM A4")) + 1;
    ASSERT_EQ(slices, 100);

    // The window's print: the rows in view, one sheet.
    {
        pages::PrintJob job;
        page->DRUCKEN(job);
        ASSERT_EQ(job.sheets().size(), 1u);
        EXPECT_LT(page->picture(41)->printedTable->ELZ(), 20);
        EXPECT_FALSE(missing(integers(job.sheets()), 0, slices - 1).empty());
    }

    pages::PrintJob job;
    const int printed = page->printEveryRow(job);
    ASSERT_EQ(std::size_t(printed), job.sheets().size());
    const int perSheet =
        page->picture(41)->printedTable->ELZ() - page->picture(41)->printedTable->EEZ() + 1;
    // Each sheet starts where the one before ended: as many sheets as the rows need.
    EXPECT_EQ(printed, (slices + perSheet - 1) / perSheet);
    EXPECT_EQ(missing(integers(job.sheets()), 0, slices - 1), std::vector<int>{});
    EXPECT_EQ(page->picture(41)->printedTable->ELZ(), slices - 1);
    EXPECT_EQ(page->picture(42)->printedTable->ELZ(), slices - 1);
    QStringList numbers{QStringLiteral("Seite 7/8")};
    for (int k = 2; k <= printed; ++k) {
        numbers << QStringLiteral("Seite 7/8 (%1)").arg(k);
    }
    EXPECT_EQ(pageNumbers(job.sheets()), numbers);
    EXPECT_EQ(page->continuation(), 0);
    // The screen as before: the bars at the top, the first rows shown, the header unnumbered.
    for (int picture : {41, 42}) {
        EXPECT_EQ(page->picture(picture)->vsc->Value(), 0);
        EXPECT_EQ(page->tableObject(picture)->EEZ(), 0);
        EXPECT_EQ(page->tableObject(picture)->EOBJEKT(), &page->pictureBox(picture)->surface());
    }
    EXPECT_EQ(page->headerObject()->FORTSETZUNG(), 0);
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(ContinuationSheets, tables_of_different_lengths_each_reach_their_last_row) {
    // Page 5: the pore pressures by section and point, the elements, the stresses by slice.
    project.addCalculated(fixtures::reference::pondedClaySlope());
    pages::mdiSEITE5* page = load<pages::mdiSEITE5>(registry, PageKind::SEITE5, {PageKind::SEITE5});
    ASSERT_NE(page, nullptr);
    pages::PrintJob job;
    const int printed = page->printEveryRow(job);
    EXPECT_GT(printed, 1);
    for (int picture : {51, 52, 53}) {
        SCOPED_TRACE(picture);
        const std::optional<pages::PageFrame::PrintedRows> rows = page->printedRows(picture);
        // Every table printed its last row (or fitted, without a bar).
        if (rows) {
            EXPECT_EQ(rows->last, rows->count - 1);
        }
    }
    EXPECT_EQ(missing(integers(job.sheets()), 0, 99), std::vector<int>{});
}

TEST_F(ContinuationSheets, the_centres_continue_with_the_critical_one_marked) {
    // 9 x 9 centres.
    project.addCalculated(fixtures::reference::homogeneousSlope());
    pages::mdiSEITE3* page = load<pages::mdiSEITE3>(registry, PageKind::SEITE3, {PageKind::SEITE3});
    ASSERT_NE(page, nullptr);
    const int centres = page->safety().rows();
    ASSERT_EQ(centres, 81);
    pages::PrintJob job;
    const int printed = page->printEveryRow(job);
    EXPECT_GT(printed, 1);
    EXPECT_EQ(missing(integers(job.sheets()), 0, centres - 1), std::vector<int>{});
    // The mark of the critical centre is printed once, at the end of its row (the "x" of the
    // headings stands before "M", "A" or "E").
    const int critical = page->NRG();
    ASSERT_GT(critical, 12); // beyond the first sheet
    int marks = 0;
    for (const auto& sheet : job.sheets()) {
        const QStringList texts = pagestest::sheetTexts(sheet);
        for (qsizetype i = 7; i < texts.size(); ++i) {
            if (texts[i] == "x" && !QStringList{"M", "A", "E"}.contains(texts.value(i + 1))) {
                ++marks;
                EXPECT_EQ(texts[i - 7], QString::number(critical));
            }
        }
    }
    EXPECT_EQ(marks, 1);
}

TEST_F(ContinuationSheets, a_page_whose_tables_fit_prints_one_sheet_as_the_window_does) {
    // One circle: one centre.
    project.addCalculated(fixtures::reference::pondedClaySlope());
    pages::mdiSEITE3* page = load<pages::mdiSEITE3>(registry, PageKind::SEITE3, {PageKind::SEITE3});
    ASSERT_NE(page, nullptr);
    pages::PrintJob window;
    page->DRUCKEN(window);
    pages::PrintJob report;
    EXPECT_EQ(page->printEveryRow(report), 1);
    ASSERT_EQ(report.sheets().size(), 1u);
    EXPECT_EQ(pagestest::sheetTexts(report.sheets()[0]).size(),
              pagestest::sheetTexts(window.sheets()[0]).size());
    EXPECT_EQ(pageNumbers(report.sheets()), QStringList{QStringLiteral("Seite 6/8")});
}

} // namespace
