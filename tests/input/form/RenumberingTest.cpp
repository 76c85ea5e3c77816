// The numbering of the polygon grids as the user edits them: layer boundaries, height lines and
// the points of prismatic slip surfaces, and the layer lists of the height-line tab.
#include "FormFixture.h"

namespace {

using namespace formtest;
using namespace input::flx;

// What the user does, in order.
struct Edit {
    // Kind picks the fixture call that apply makes; Append reads none of the other fields, Insert
    // only row, and the defaults of 0 and "" fill what a helper leaves out.
    enum Kind { Type, Paste, Append, Insert } kind;
    int row = 0;
    int col = 0;
    const char* text = "";
};
// The text is Latin-1 and becomes a QString only in apply, so the case tables can hold plain
// literals.
Edit typed(int row, int col, const char* text) {
    return {Edit::Type, row, col, text};
}
Edit pasted(int row, int col, const char* text) {
    return {Edit::Paste, row, col, text};
}
Edit appended() {
    return {Edit::Append};
}
Edit inserted(int row) {
    return {Edit::Insert, row};
}

// Each check reloads the form through open before its edits, so no case inherits the rows of
// another.
class Renumbering : public FormTest {
protected:
    // The tab shown with its offering choices made; the current tab is updated.
    void open(const PolygonTab& t) {
        loadNamed();
        showPolygonTab(t.tab);
    }
    // Each Edit becomes one call on the tab's grid, in the order of the list.
    void apply(const PolygonTab& t, const Edit& e) {
        switch (e.kind) {
        case Edit::Type:
            type(t.grid, e.row, e.col, QString::fromLatin1(e.text));
            break;
        case Edit::Paste:
            paste(t.grid, e.row, e.col, QString::fromLatin1(e.text));
            break;
        case Edit::Append:
            appendRow(t.grid);
            break;
        case Edit::Insert:
            insertRow(t.grid, e.row);
            // An inserted row keeps its numbers as they were until this click on its x cell runs
            // the update that the case then checks.
            clickCell(t.grid, e.row, xCol); // the insertion itself updates nothing
            break;
        }
    }
};

// Each case runs on each polygon tab, so a numbering rule holds for all the tabs or the trace
// names the one that breaks it.
TEST_F(Renumbering, polygons_and_points_follow_the_rows_on_every_polygon_tab) {
    // The x typed into rows 1 to 3 tells where a new polygon's x came from.
    const std::vector<Edit> threePoints{typed(1, xCol, "1"), typed(2, xCol, "2"), appended(),
                                        typed(3, xCol, "3")};
    // The cases built here start with three points on polygon 0 whose x are 1, 2 and 3, then add
    // their own edits.
    const auto with = [&](std::initializer_list<Edit> more) {
        std::vector<Edit> edits = threePoints;
        edits.insert(edits.end(), more);
        return edits;
    };
    // Polygons and points hold one entry per grid row after all edits; the row count comes from
    // their size.
    const struct Case {
        const char* name;
        std::vector<Edit> edits;
        QStringList polygons;
        QStringList points;
        int newPolygonRow; // the row whose empty x was filled, 0 for none
    } cases[] = {
        {"a new data set", {}, {"0", "0"}, {"0", "1"}, 0},
        {"a number typed into row 1 renames its polygon; row 2 keeps its own",
         {typed(1, polygonCol, "5"), typed(2, pointCol, "7"), typed(1, pointCol, "3")},
         {"0", "1"},
         {"0", "0"},
         0},
        {"a row 2 without a number continues polygon 0",
         {typed(1, polygonCol, "5"), typed(2, polygonCol, "")},
         {"0", "0"},
         {"0", "1"},
         0},
        {"a row without a polygon number continues the polygon above",
         with({appended(), appended()}),
         {"0", "0", "0", "0", "0"},
         {"0", "1", "2", "3", "4"},
         0},
        {"another number starts the next polygon at point 0, whatever the number",
         with({appended(), typed(4, polygonCol, "5"), appended()}),
         {"0", "0", "0", "1", "1"},
         {"0", "1", "2", "0", "1"},
         4},
        {"a new number in a polygon's middle starts a polygon; the rows below stay together",
         with({appended(), appended(), typed(3, polygonCol, "7")}),
         {"0", "0", "1", "2", "2"},
         {"0", "1", "0", "0", "1"},
         0},
        {"polygon numbers compare as text: 01 below 1 starts a new polygon",
         with({appended(), typed(4, polygonCol, "1"), appended(), pasted(5, polygonCol, "01")}),
         {"0", "0", "0", "1", "2"},
         {"0", "1", "2", "0", "0"},
         4},
        {"a row inserted with an empty polygon cell joins the polygon above",
         with({appended(), typed(4, polygonCol, "1"), appended(), appended(), inserted(5)}),
         {"0", "0", "0", "1", "1", "1", "1"},
         {"0", "1", "2", "0", "1", "2", "3"},
         4},
        {"point numbers go beyond the column's limit of 10 without a word",
         with({appended(), appended(), appended(), appended(), appended(), appended(), appended(),
               appended(), appended()}),
         {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"},
         0},
    };
    for (const PolygonTab& t : polygonTabs) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(t.name) + ": " + c.name);
            open(t);
            for (const Edit& e : c.edits) {
                apply(t, e);
            }
            EXPECT_EQ(column(t.grid, polygonCol), c.polygons);
            EXPECT_EQ(column(t.grid, pointCol), c.points);
            if (c.newPolygonRow > 0) {
                // Example: in the case where row 4 starts polygon 1, a tab with xFromFirstPoint
                // must copy row 1's x of 1 into row 4, any other tab row 3's x of 3.
                const int from = t.xFromFirstPoint ? 1 : c.newPolygonRow - 1;
                EXPECT_EQ(grid(t.grid).TextMatrix(c.newPolygonRow, xCol),
                          grid(t.grid).TextMatrix(from, xCol));
                // Rows 1 and 3 must differ, or the check above could not tell the two sources of
                // the new x apart.
                EXPECT_NE(grid(t.grid).TextMatrix(1, xCol), grid(t.grid).TextMatrix(3, xCol));
            }
            // y is never filled; draw flags are 1 where nothing was chosen.
            EXPECT_EQ(column(t.grid, 3).join(QString()), QString());
            // Column 4 is checked only on tabs with draw flags; elsewhere it holds other data.
            if (t.drawFlags) {
                EXPECT_EQ(column(t.grid, 4), QStringList(c.polygons.size(), QStringLiteral("1")));
            }
        }
    }
}

TEST_F(Renumbering, a_typed_x_stays_and_a_chosen_draw_flag_of_0_stays) {
    for (const PolygonTab& t : polygonTabs) {
        SCOPED_TRACE(t.name);
        open(t);
        for (const Edit& e :
             {appended(), typed(3, xCol, "4"), typed(3, polygonCol, "2"), appended()}) {
            apply(t, e);
        }
        EXPECT_EQ(column(t.grid, polygonCol), (QStringList{"0", "0", "1", "1"}));
        // The typed 4 stays as a number in the grid's format; only its start is compared, so any
        // number of decimals passes.
        EXPECT_TRUE(grid(t.grid).TextMatrix(3, xCol).startsWith("4,00"));
        if (t.drawFlags) {
            // Row 2's chosen 0 has to survive the update that the click on row 1 runs, while rows
            // 1, 3 and 4 keep their 1.
            choose(t.grid, 2, 4, QStringLiteral("0"));
            clickCell(t.grid, 1, xCol);
            EXPECT_EQ(column(t.grid, 4), (QStringList{"1", "0", "1", "1"}));
        }
        // The tab number is padded to two digits: tab 3 gives "tab03_" followed by the tab's
        // picture name.
        picture(QStringLiteral("tab%1_%2").arg(t.tab, 2, 10, QLatin1Char('0')).arg(t.picture));
    }
}

TEST_F(Renumbering, a_grid_cut_to_one_point_gets_its_second_point_back) {
    for (const PolygonTab& t : polygonTabs) {
        SCOPED_TRACE(t.name);
        open(t);
        // With row 2 gone the grid has its header and one point; the click below runs the update
        // that must restore a second row.
        removeRow(t.grid, 2);
        ASSERT_EQ(grid(t.grid).Rows(), 2);
        clickCell(t.grid, 1, xCol);
        EXPECT_EQ(column(t.grid, polygonCol), (QStringList{"0", "0"}));
        EXPECT_EQ(column(t.grid, pointCol), (QStringList{"0", "1"}));
    }
}

class LayerLists : public FormTest {
protected:
    // Layer boundaries up to polygon `last`, typed on their tab; then the height-line tab.
    void boundariesUpTo(int last) {
        // Each boundary gets a row of its own, appended at the bottom, whose index is Rows() - 1
        // and whose polygon number is the loop's count.
        showTab(3);
        for (int polygon = 1; polygon <= last; ++polygon) {
            appendRow(layerBoundaries);
            type(layerBoundaries, grid(layerBoundaries).Rows() - 1, polygonCol,
                 QString::number(polygon));
        }
        showTab(5, form->tab0.chkZ1);
    }
    // Reads the items by index, so the order of the list is compared too.
    static QStringList entries(const controls::ComboBox& list) {
        QStringList texts;
        for (int i = 0; i < list.ListCount(); ++i) {
            texts << list.List(i);
        }
        return texts;
    }
};

TEST_F(LayerLists, offer_the_layer_numbers_and_show_numbers) {
    input::mdiEINGABE& f = loadNamed();
    const input::TabHeightLines& t = f.tab5;
    // Boundaries 1 to 3 and the starting polygon 0 give the four numbers 0 to 3 in each list.
    boundariesUpTo(3);
    for (const controls::ComboBox* list : {t.cboNA1, t.cboNA2, t.cboNA3}) {
        SCOPED_TRACE(list->objectName().toStdString());
        EXPECT_EQ(entries(*list), (QStringList{"0", "1", "2", "3"}));
        EXPECT_EQ(list->Text(), "0");
    }

    // Typed texts: their leading number (point as decimal sign); none gives 0.
    const struct {
        const char* typed;
        const char* shown;
    } texts[] = {{"2", "2"}, {"2a", "2"}, {"", "0"}, {"x", "0"}, {"1.5", "1,5"}, {"1,5", "1"}};
    for (const auto& text : texts) {
        SCOPED_TRACE(text.typed);
        // Emptying the box first makes the key clicks the whole text; the click on a height-line
        // cell runs the update that rewrites it.
        t.cboNA3->Text(QString());
        t.cboNA3->setFocus();
        QTest::keyClicks(t.cboNA3, QString::fromLatin1(text.typed));
        clickCell(heightLines, 1, xCol);
        EXPECT_EQ(t.cboNA3->Text(), QString::fromLatin1(text.shown));
    }

    // Fewer boundaries later: the numbers offered before stay in the lists.
    showTab(3);
    // Removing row 5 before row 4 keeps the second index on a boundary row.
    removeRow(layerBoundaries, 5);
    removeRow(layerBoundaries, 4);
    showTab(5);
    EXPECT_EQ(entries(*t.cboNA1), (QStringList{"0", "1", "2", "3"}));
}

TEST_F(LayerLists,
       a_last_boundary_number_beyond_whole_numbers_shows_one_box_and_offers_nothing_new) {
    input::mdiEINGABE& f = loadNamed();
    showTab(3);
    appendRow(layerBoundaries);
    showTab(0);
    // A number in the last row, as a paste leaves it until the tab's next update.
    grid(layerBoundaries).TextMatrix(3, polygonCol, QStringLiteral("99999"));
    // The answer is given before the update, so the error box it shows is closed with OK and the
    // update goes on.
    prompts->answer(ui::vbOK);
    showTab(5, f.tab0.chkZ1);
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_TRUE(prompts->last().text.startsWith("VB-Fehler: 6\n"));
    EXPECT_EQ(prompts->last().title, "Aktualisieren");
    // The failing statement leaves the list without entries, yet the box still shows 0.
    EXPECT_EQ(f.tab5.cboNA1->ListCount(), 0);
    EXPECT_EQ(f.tab5.cboNA1->Text(), "0");
}

} // namespace
