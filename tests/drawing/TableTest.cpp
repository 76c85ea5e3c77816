// clsTABELLE: head spans and rules, the body's scrolling on screen and on paper, alignments,
// symbol cells, column statistics, the foot, titles and the table's mark-up.
#include "drawing/clsTABELLE.h"
#include "drawing/geometry/TableLayout.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/draw/ScrollBar.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/NumberLocale.h"
#include "support/ScriptedPrompts.h"
#include "support/Tolerances.h"

#include <gtest/gtest.h>

using drawing::CellArray;
using drawing::clsTABELLE;

namespace {

CellArray cells(const std::vector<std::vector<vb::Variant>>& rows) {
    CellArray X(static_cast<int>(rows.empty() ? 0 : rows[0].size()), static_cast<int>(rows.size()));
    for (int r = 0; r < X.rows(); ++r) {
        for (int c = 0; c < X.columns(); ++c) {
            X(c, r) = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        }
    }
    return X;
}

CellArray numbers(int rows, int columns = 3) {
    CellArray X(columns, rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            X(c, r) = vb::Variant(static_cast<std::int32_t>(r));
        }
    }
    return X;
}

vb::Variant v(const char* text) {
    return vb::Variant(QString::fromUtf8(text));
}

// A table on a picture box of 120 x 60 mm: columns of 20, 30 and 25 mm from x = 2.5, rows 4 mm
// high, the head at y = 2.5.
class TableTest : public ::testing::Test {
protected:
    TableTest() {
        table.setEOBJEKT(&surface);
        table.setEZH(4);
        table.setELSB({20, 30, 25});
        table.setELA({0, 1, 2});
        table.setELFORMAT({QString(), QString(), QString()});
    }
    std::vector<QString> texts() const {
        std::vector<QString> result;
        for (const draw::TextRun& r : surface.all<draw::TextRun>()) {
            result.push_back(r.text);
        }
        return result;
    }
    std::vector<QLineF> rulesAt(double x) const {
        std::vector<QLineF> result;
        for (const draw::Line& l : surface.all<draw::Line>()) {
            if (l.from.x() == x && l.to.x() == x) {
                result.emplace_back(l.from, l.to);
            }
        }
        return result;
    }

    ScriptedPrompts prompts;
    vb::ScopedNumberLocale locale{vb::NumberLocale{QLatin1Char('.'), QStringLiteral("en")}};
    draw::RecordingSurface surface{draw::SurfaceKind::PictureBox, 120 * 56.7, 60 * 56.7};
    draw::ScrollBar bar;
    clsTABELLE table;
};

} // namespace

TEST_F(TableTest, HeadCellsSpanTheBordersTheirRuleLeavesOut) {
    table.setELGIT({1, 2});
    table.setELGITLEER({1, 0});
    CellArray head =
        cells({{v("Spannung"), v("verdeckt"), v("Nr.")}, {v("{g,1}s"), v("t"), v("")}});
    table.TABELLE(head, 0);
    EXPECT_DOUBLE_EQ(table.headHeight(), 2 * 1.5 + 4 + 4);
    // Row 0: one cell over columns 0 and 1 centred over both; its covered text is not drawn.
    const std::vector<double> edges = {2.5, 22.5, 52.5, 77.5};
    const auto spans = geometry::headCells(0, 3, table.ELGITLEER(), edges);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].columns, 2);
    EXPECT_DOUBLE_EQ(spans[0].centre, 27.5);
    EXPECT_EQ(texts(), (std::vector<QString>{"Spannung", "Nr.", "s", "t"}));
    const draw::TextRun first = surface.all<draw::TextRun>()[0];
    EXPECT_NEAR(first.topLeft.x() + draw::textWidth("Spannung", first.font) / 2, 27.5,
                tolerance::layoutMm);
    // The rule under the span starts ERZ + EZH + 1 below the top edge; the double rule runs
    // through the whole head.
    const auto spanned = rulesAt(22.5);
    ASSERT_EQ(spanned.size(), 1u);
    EXPECT_DOUBLE_EQ(std::min(spanned[0].y1(), spanned[0].y2()), 2.5 + 1.5 + 4 + 1);
    EXPECT_EQ(rulesAt(52.5).size(), 1u);
    EXPECT_EQ(rulesAt(53).size(), 1u);
    // Two frames 0.5 apart.
    const auto boxes = surface.all<draw::Box>();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].rect, QRectF(2.5, 2.5, 75, 11));
    EXPECT_EQ(boxes[1].rect, QRectF(2, 2, 76, 12));
}

TEST_F(TableTest, TheBodyScrollsOnScreenAndPaperPrintsTheRowsOfTheScreen) {
    table.setEYBALKEN(&bar);
    CellArray head = numbers(2);
    CellArray body = numbers(20);
    struct Case {
        const char* name;
        int value;
        int first, last;
    };
    const Case cases[] = {
        {"at 0: the first rows that fit", 0, 0, 9},
        {"half way", 5000, 5, 14},
        {"at the maximum: down to the last row", 10000, 10, 19},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        bar.setValue(tc.value);
        table.TABELLE(head, 0);
        table.TABELLE(body, 1);
        EXPECT_EQ(table.EEZ(), tc.first);
        EXPECT_EQ(table.ELZ(), tc.last);
        EXPECT_DOUBLE_EQ(table.bodyHeight(), 2 * 1.5 + 9 * 4 + 4); // always L + 1 rows high
    }
    // The bar stands right of the table, below the head, down to ERU above the bottom.
    EXPECT_TRUE(bar.Visible());
    EXPECT_EQ(bar.placement(), QRectF(79, 14, 5, 43.5));
    EXPECT_EQ(bar.Max(), 10000);
    EXPECT_EQ(bar.LargeChange(), 2000);

    bar.setValue(5000);
    draw::RecordingSurface paper(draw::SurfaceKind::Printer, 210 * 56.7, 297 * 56.7, 23.6);
    clsTABELLE printed;
    printed.setEOBJEKT(&paper);
    printed.setEYBALKEN(&bar);
    printed.setEZH(4);
    printed.setELSB({20, 30, 25});
    printed.setELA({0, 1, 2});
    printed.setELFORMAT({QString(), QString(), QString()});
    printed.TABELLE(head, 0);
    printed.TABELLE(body, 1);
    EXPECT_EQ(printed.EEZ(), 5);
    EXPECT_EQ(printed.ELZ(), 14);

    // A body that fits hides the bar and shows every row.
    bar.setValue(0);
    CellArray few = numbers(3);
    table.TABELLE(head, 0);
    table.TABELLE(few, 1);
    EXPECT_FALSE(bar.Visible());
    EXPECT_EQ(table.ELZ(), 2);
    EXPECT_FLOAT_EQ(table.HOEHE(), static_cast<float>(11 + 2 * 1.5 + 2 * 4 + 4));
}

TEST(TableStatistics, MeanDeviationAndVariationOrADash) {
    struct Case {
        const char* name;
        std::vector<vb::Variant> values;
        QString mean, deviation, variation;
    };
    const auto n = [](double x) { return vb::Variant(x); };
    const Case cases[] = {
        {"three values", {n(2), n(4), n(6)}, "4", "2", "0.5"},
        {"a single row has no spread", {n(5)}, "5", "0", "0"},
        {"a 0 makes every statistic a dash", {n(2), n(0), n(6)}, "-", "-", "-"},
        {"an empty cell counts as 0", {n(2), vb::Variant()}, "-", "-", "-"},
        {"no rows", {}, "-", "-", "-"},
        {"a mean of 0 has no variation", {n(1), n(-1)}, "0", "1.414214", "-"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        vb::ScopedNumberLocale english(vb::NumberLocale{QLatin1Char('.'), QStringLiteral("en")});
        const geometry::ColumnStatistics s = geometry::columnStatistics(tc.values);
        EXPECT_EQ(vb::CStr(s.mean), tc.mean);
        EXPECT_EQ(vb::CStr(s.deviation), tc.deviation);
        EXPECT_EQ(vb::CStr(s.variation), tc.variation);
    }
}

TEST_F(TableTest, TheFootShowsTheBodysStatisticsInTheColumnsFormat) {
    table.setELMW({0, 1, 0});
    table.setELFORMAT({QString(), QStringLiteral("#0.00"), QString()});
    CellArray body = cells({{v("a"), vb::Variant(2.0), v("")},
                            {v("b"), vb::Variant(4.0), v("")},
                            {v("c"), vb::Variant(6.0), v("")}});
    table.TABELLE(body, 1);
    surface.clear();
    CellArray foot =
        cells({{v("m"), v(""), v("")}, {v("s"), v(""), v("")}, {v("v"), v(""), v("")}});
    table.TABELLE(foot, 2);
    EXPECT_EQ(vb::CStr(foot(1, 1)), "2"); // the caller's array holds the statistics
    EXPECT_EQ(texts(), (std::vector<QString>{"m", "4.00", "s", "2.00", "v", "0.50"}));
    // The foot lies below the body, 0.5 further down than the body's outer frame.
    EXPECT_DOUBLE_EQ(surface.all<draw::Box>()[0].rect.top(), 2.5 + 0 + table.bodyHeight() + 1);
}

TEST_F(TableTest, ACellWithoutAValueShowsNothingUnderANumberFormat) {
    table.setELFORMAT({QStringLiteral("#0"), QStringLiteral("#0.00"), QString()});
    CellArray body = cells({{vb::Variant(), vb::Variant(), vb::Variant()},
                            {v("x"), vb::Variant::null(), vb::Variant(std::int16_t(0))}});
    table.TABELLE(body, 1);
    std::vector<QString> shown;
    for (const QString& text : texts()) {
        if (!text.isEmpty()) {
            shown.push_back(text);
        }
    }
    // A text under a number format shows as it is; a stored 0 is a value.
    EXPECT_EQ(shown, (std::vector<QString>{"x", "0"}));
}

TEST_F(TableTest, DecimalAlignmentPutsThePointAtThePatternsPlace) {
    table.setELA({3, 3, 0});
    table.setELFORMAT({QStringLiteral("#0.000"), QStringLiteral("0.0000"), QString()});
    CellArray body = cells({{vb::Variant(12.5), vb::Variant(1.25), v("")},
                            {vb::Variant(3.0), vb::Variant(0.5), v("")}});
    table.TABELLE(body, 1);
    const auto runs = surface.all<draw::TextRun>();
    ASSERT_EQ(runs.size(), 4u);
    // "#0.000": the point in the middle of the pattern ends at the column centre, 12.5.
    EXPECT_NEAR(runs[0].topLeft.x() + draw::textWidth("12.", runs[0].font), 12.5,
                tolerance::layoutMm);
    EXPECT_NEAR(runs[2].topLeft.x() + draw::textWidth("3.", runs[2].font), 12.5,
                tolerance::layoutMm);
    // "0.0000": the point lies left of the middle, so it stands left of the centre (37.5).
    const double shift = (30 / 2.0 - 1.5) * (6 / 2.0 - 2) / 6;
    EXPECT_NEAR(runs[1].topLeft.x() + draw::textWidth("1.", runs[1].font), 37.5 - shift,
                tolerance::layoutMm);

    // With a decimal comma the text has no point and starts at the centre.
    surface.clear();
    vb::ScopedNumberLocale german(vb::NumberLocale{QLatin1Char(','), QStringLiteral("de")});
    table.TABELLE(body, 1);
    EXPECT_EQ(surface.all<draw::TextRun>()[0].text, "12,500");
    EXPECT_DOUBLE_EQ(surface.all<draw::TextRun>()[0].topLeft.x(), 12.5);
}

TEST_F(TableTest, DecimalAlignmentWithoutAPatternShowsTheBoxAndSkipsTheCell) {
    table.setELA({3, 4, 0});
    CellArray body = cells({{vb::Variant(1.5), vb::Variant(2.5), v("x")}});
    prompts->answer(ui::vbOK);
    table.TABELLE(body, 1);
    EXPECT_EQ(prompts->last().title, "Tabelle");
    EXPECT_EQ(prompts->last().text, "VB-Error: 11\nDivision by zero");
    EXPECT_EQ(texts(), (std::vector<QString>{"x"})); // ELA 4 shows nothing either
}

TEST_F(TableTest, SymbolCellsDrawInTheirOwnColourAndLeaveTheColourAsItWas) {
    table.setELFORMAT({QStringLiteral("SYMBOL"), QString(), QString()});
    table.LINIENEINSTELLUNGEN(0, 0, 0x808000); // teal rules and texts
    CellArray body = cells({{vb::Variant(std::int16_t{3}), v(""), v("")},
                            {vb::Variant(std::int16_t{7}), v(""), v("")},
                            {vb::Variant(std::int16_t{8}), v(""), v("")}});
    table.TABELLE(body, 1);
    const auto discs = surface.all<draw::Arc>();
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_EQ(discs[0].fill, qRgb(128, 0, 0)); // red, at the column's centre
    EXPECT_DOUBLE_EQ(discs[0].centre.x(), 12.5);
    EXPECT_EQ(surface.fillColor(), qRgb(0, 0, 0)); // the table leaves the fill colour black
    EXPECT_EQ(surface.all<draw::Dot>().size(), 1u);
    EXPECT_EQ(surface.foreColor(), qRgb(0, 128, 128));
}

TEST_F(TableTest, WithoutWidthsTheMessageNamesTheSurfaceAndNothingIsDrawn) {
    surface.setName(QStringLiteral("picBILD14"));
    clsTABELLE t;
    t.setEOBJEKT(&surface);
    prompts->answer(ui::vbOK);
    CellArray X = numbers(2);
    t.TABELLE(X, 1);
    EXPECT_EQ(prompts->last().text, "Angabe der Spaltenbreiten in Objekt picBILD14 fehlt !");
    EXPECT_EQ(prompts->last().title, "Tabelle");
    EXPECT_EQ(prompts->last().buttons, ui::vbOKOnly);
    EXPECT_EQ(prompts->last().icon, ui::vbExclamation);
    EXPECT_TRUE(surface.primitives().empty());
}

TEST_F(TableTest, RowHeightColumnsTitleAndFootNote) {
    clsTABELLE t;
    t.setEOBJEKT(&surface);
    t.setELSB({20, 30, 25, 10}); // more widths than columns: the cells' columns are drawn
    t.setELA({0, 0, 0, 0});
    t.setELFORMAT({QString(), QString(), QString(), QString()});
    CellArray X = cells({{v("{s,1}3"), v("b")}});
    t.TABELLE(X, 1);
    const double h = draw::cellHeight(surface.font());
    EXPECT_FLOAT_EQ(t.EZH(), static_cast<float>(h)); // 0 became the height of "X" and stays
    EXPECT_DOUBLE_EQ(t.tableWidth(), 50);
    EXPECT_EQ(texts(), (std::vector<QString>{"3", "b"})); // no inline symbols in a table

    surface.clear();
    t.TITEL(v("Tabelle 1"));
    t.FUSSNOTE(v("*) gerundet"));
    const auto runs = surface.all<draw::TextRun>();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_NEAR(runs[0].topLeft.y() + h, 2.5 - 1.5 - 1.5,
                tolerance::layoutMm); // bottom above the frame
    EXPECT_DOUBLE_EQ(runs[1].topLeft.x(), 2.5 + 1.5);
    EXPECT_NEAR(runs[1].topLeft.y(), 2.5 + t.bodyHeight() + 1.5 + 1.5, tolerance::layoutMm);
}

TEST_F(TableTest, BodyRowsBeyondTheCellsShowTheBoxCellByCell) {
    // Any other surface keeps the rows of the last body call; a row the cells lack is error 9 in
    // the member's box, not a failure that escapes the call.
    draw::RecordingSurface other(draw::SurfaceKind::Other, 120 * 56.7, 60 * 56.7);
    table.setEOBJEKT(&other);
    table.setEYBALKEN(&bar);
    table.setELZ(3);
    CellArray body = numbers(2);
    prompts->answer(ui::vbOK).answer(ui::vbCancel);
    EXPECT_NO_THROW(table.TABELLE(body, 1));
    ASSERT_EQ(prompts->recorded().size(), 2u); // OK goes on with the next cell, Cancel leaves
    EXPECT_EQ(prompts->last().title, "Tabelle");
    EXPECT_EQ(prompts->last().text, "VB-Error: 9\nSubscript out of range");
    EXPECT_EQ(other.all<draw::TextRun>().size(), 6u); // the two rows the cells have
}
