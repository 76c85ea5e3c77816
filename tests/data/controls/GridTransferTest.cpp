// Grid columns to a table column and back: DFTF and DTFF.
#include "data/DataFixture.h"
#include "data/clsDATEN.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/vb/NumberLocale.h"
#include "support/Printers.h"

#include <QStringList>

namespace {

using controls::MSFlexGrid;
using data::clsDATEN;

// Comma as the decimal separator: under this locale DTFF shows the stored 13.5 as "13,5".
const vb::NumberLocale germanLocale{QLatin1Char(','), QStringLiteral("de")};

// A grid of one fixed row and three columns, like the input form's grids (msgFLX(3)).
class GridTransfers : public datatest::DataTest {
protected:
    // Index 3 and the table name E4 both appear in the transfer messages ("FlexGrid-Tabelle 3",
    // "Tabelle E4"), so the message test depends on these values.
    GridTransfers() {
        grid.Index(3);
        grid.Cols(3);
        table.ETABELLE("E4");
    }

    // Column `col` of the data rows as given; the grid gets exactly that many data rows.
    void setColumn(int col, const QStringList& cells) {
        // The grid is resized before the cells are written, so any earlier data rows beyond the
        // list are dropped; with one fixed row, five cells give Rows 6.
        grid.Rows(grid.FixedRows() + int(cells.size()));
        for (int i = 0; i < cells.size(); ++i) {
            grid.TextMatrix(grid.FixedRows() + i, col, cells[i]);
        }
    }

    // Reads rows FixedRows to Rows − 1, which is the same range setColumn writes, so the two
    // helpers round-trip a column.
    QStringList column(int col) const {
        QStringList cells;
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
            cells << grid.TextMatrix(r, col);
        }
        return cells;
    }

    // Data set 7's rows of E4 as "POLYNR|PKTNR|X1", in the order they were stored.
    QString e4() { return rows("SELECT POLYNR, PKTNR, X1 FROM E4 WHERE ID=7 ORDER BY rowid"); }

    MSFlexGrid grid;
    clsDATEN table;
};

// Data set 8's rows and data set 7's polygon 2, which no transfer of polygon 1 may touch.
const char* untouched = "8|1|0|80; 8|1|1|82";

// A key with a value, such as POLYNR 1, restricts the rows and is written into appended rows; a
// bare key such as PKTNR only orders them. In the first case the rows under POLYNR 1, taken by
// PKTNR 0, 1, 2, get cells 1, 2 and 3 in their stored places, and cells 4 and 5 become new rows
// with ID 7, POLYNR 1 and a Null PKTNR.
TEST_F(GridTransfers, dftf_makes_the_rows_under_the_keys_the_grid_column) {
    struct Case {
        const char* name;
        const char* before; // rows of data set 7: (POLYNR, PKTNR, X1)
        QStringList cells;
        bool enabled;
        const char* after;
    };
    const Case cases[] = {
        {"5 cells over 3 rows: overwritten in key order, 2 appended with the ID and POLYNR",
         "(1, 2, 12), (1, 0, 10), (1, 1, 11), (2, 0, 20)",
         {"1", "2", "3", "4", "5"},
         true,
         "1|2|3; 1|0|1; 1|1|2; 2|0|20; 1|NULL|4; 1|NULL|5"},
        {"2 cells over 6 rows: 4 deleted",
         "(1, 0, 10), (1, 1, 11), (1, 2, 12), (1, 3, 13), "
         "(1, 4, 14), (1, 5, 15), (2, 0, 20)",
         {"1", "2"},
         true,
         "1|0|1; 1|1|2; 2|0|20"},
        {"a disabled grid deletes every row under the keys, whatever it shows",
         "(1, 0, 10), (1, 1, 11), (2, 0, 20)",
         {"1"},
         false,
         "2|0|20"},
        {"blank cells are Null, blanks around a number go",
         "(1, 0, 10), (1, 1, 11), (1, 2, 12)",
         {"   ", " 12 ", ""},
         true,
         "1|0|NULL; 1|1|12; 1|2|NULL"},
    };
    // Each case replaces data set 7's rows, so no case sees what an earlier transfer wrote.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        execute("DELETE FROM E4 WHERE ID=7");
        // SELECT 7, * puts ID 7 in front of each (POLYNR, PKTNR, X1) tuple of the case's VALUES
        // list.
        database().execute(QStringLiteral("INSERT INTO E4 (ID, POLYNR, PKTNR, X1) SELECT 7, * FROM "
                                          "(VALUES ") +
                           QString::fromUtf8(c.before) + QLatin1Char(')'));
        setColumn(1, c.cells);
        grid.Enabled(c.enabled);
        // The grid column is passed as the text "1", and the key list is ordered: the valued key
        // first, then the ordering key.
        EXPECT_TRUE(table.DFTF("X1", grid, "1", {{"POLYNR", 1}, "PKTNR"}));
        EXPECT_EQ(e4(), c.after);
        // Another data set's rows must come through each case unchanged, which shows the transfer
        // stays inside data set 7.
        EXPECT_EQ(rows("SELECT ID, POLYNR, PKTNR, X1 FROM E4 WHERE ID=8 ORDER BY rowid"),
                  untouched);
    }
}

// ESPK1 and ESPK1W add KEN = 'A' as a text key. In the result only the row with IDOBJEKT 3 and KEN
// 'A' is overwritten (PX 5). The 'B' row and the IDOBJEKT 4 row keep their values. The second cell
// is appended with ID 7 rather than 99, IDOBJEKT 3 and KEN 'A', while LFDNR and PKTNR stay Null.
TEST_F(GridTransfers, dftf_writes_given_key_values_and_text_keys_but_never_the_fourth_key) {
    execute("INSERT INTO G2_2 (ID, IDOBJEKT, LFDNR, PKTNR, KEN, PX) VALUES "
            "(7, 3, 1, 0, 'A', 1), (7, 3, 1, 1, 'B', 2), (7, 4, 1, 0, 'A', 3)");
    table.ETABELLE("G2_2");
    table.ESPK1("KEN");
    table.ESPK1W("A");
    setColumn(0, {"5", "6"});
    // IDOBJEKT restricts and is written; LFDNR and PKTNR only order; the fourth key's value
    // (an ID of another data set) neither restricts nor is written.
    EXPECT_TRUE(table.DFTF("PX", grid, "0", {{"IDOBJEKT", 3}, "LFDNR", "PKTNR", {"ID", 99}}));
    EXPECT_EQ(rows("SELECT ID, IDOBJEKT, LFDNR, PKTNR, KEN, PX FROM G2_2 ORDER BY rowid"),
              "7|3|1|0|'A'|5; 7|3|1|1|'B'|2; 7|4|1|0|'A'|3; 7|3|NULL|NULL|'A'|6");
}

// POLYNR 1 ordered by PKTNR gives five values, 10, Null, 12, 13.5 and 14. From ZNR 0 or 1 they
// fill rows 1 to 5, so Rows grows to 6. From ZNR 3 they fill rows 4 to 8, so Rows becomes 9. A
// grid that already has enough rows is never shrunk.
TEST_F(GridTransfers, dtff_fills_the_column_from_the_start_row_and_grows_the_grid) {
    execute("INSERT INTO E4 (ID, POLYNR, PKTNR, X1) VALUES (7, 1, 4, 14), (7, 1, 0, 10), "
            "(7, 1, 1, NULL), (7, 1, 2, 12), (7, 1, 3, 13.5), (7, 2, 0, 20)");
    const vb::ScopedNumberLocale locale(germanLocale);
    struct Case {
        const char* name;
        int rowsBefore;
        std::int16_t ZNR;
        int rowsAfter;
        QStringList column; // column 1 of the data rows afterwards ("-" the text before)
    };
    const Case cases[] = {
        {"Rows 2 grows to 6; the Null leaves its cell", 2, 0, 6, {"10", "", "12", "13,5", "14"}},
        {"Rows 10 stays; the rows below keep their text",
         10,
         0,
         10,
         {"10", "-", "12", "13,5", "14", "-", "-", "-", "-"}},
        {"ZNR equal to FixedRows starts at FixedRows", 2, 1, 6, {"10", "", "12", "13,5", "14"}},
        {"ZNR 3 starts at row 4", 2, 3, 9, {"-", "", "", "10", "", "12", "13,5", "14"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every data row is pre-filled with "-", so a cell that DTFF does not write stays visible
        // as "-". This is how the Null case shows that its cell is left alone.
        grid.Rows(c.rowsBefore);
        for (int r = 1; r < c.rowsBefore; ++r) {
            grid.TextMatrix(r, 1, QStringLiteral("-"));
        }
        // The grid is disabled first so that the checks below show DTFF enables it and resets its
        // BackColor.
        grid.Enabled(false);
        EXPECT_TRUE(table.DTFF("X1", grid, "1", {{"POLYNR", 1}, "PKTNR"}, c.ZNR));
        EXPECT_EQ(grid.Rows(), c.rowsAfter);
        EXPECT_EQ(column(1), c.column);
        EXPECT_TRUE(grid.Enabled());
        EXPECT_EQ(grid.BackColor(), controls::vbWindowBackground);
        // Cuts the grid back to the fixed row before the next case sets its own row count.
        grid.Rows(1);
    }
}

// Data set 7 has no E4 rows here. DTFFM therefore disables the grid and gives it the fixed-row
// colour, but keeps the rows and their old text. The following DFTFM on the disabled grid leaves
// no rows under the keys.
TEST_F(GridTransfers, an_empty_column_disables_the_grid_and_stays_empty_when_saved_again) {
    // A colour distinct from the default, so that the BackColor check below can only pass if
    // BackColor was taken from BackColorFixed.
    grid.BackColorFixed(0x00C0E0E0);
    setColumn(1, {"alt", "auch alt"});
    EXPECT_TRUE(table.DTFFM("X1", grid, "1", {{"POLYNR", 1}, "PKTNR"}));
    EXPECT_FALSE(grid.Enabled());
    EXPECT_EQ(grid.BackColor(), 0x00C0E0E0u);
    EXPECT_EQ(grid.Rows(), 3); // rows and cells as they were
    EXPECT_EQ(column(1), QStringList({"alt", "auch alt"}));

    EXPECT_TRUE(table.DFTFM("X1", grid, "1", {{"POLYNR", 1}, "PKTNR"}));
    EXPECT_EQ(e4(), "");
}

// "viel" cannot convert, which raises error 13. With OK, the row of the refused cell keeps 11, and
// the transfer goes on to append cell 3. With Cancel, DFTF returns false right away. The first row
// already holds 1, and nothing is appended.
TEST_F(GridTransfers, ok_after_a_failing_cell_finishes_the_column_and_cancel_stops_at_once) {
    const QString message =
        QStringLiteral("Werte der Spalte X1 der Tabelle E4 können nicht in die Spalte 1\n"
                       "der FlexGrid-Tabelle 3 geschrieben werden!\nVB-Error: 13\nType mismatch");
    for (const int answer : {ui::vbOK, ui::vbCancel}) {
        SCOPED_TRACE(answer == ui::vbOK ? "OK" : "Cancel");
        execute("DELETE FROM E4 WHERE ID=7");
        execute("INSERT INTO E4 (ID, POLYNR, PKTNR, X1) VALUES (7, 1, 0, 10), (7, 1, 1, 11)");
        // Clears the prompts and queues exactly one answer for the single failing cell.
        prompts->clear();
        prompts->answer(answer);
        setColumn(1, {"1", "viel", "3"});
        const bool result = table.DFTF("X1", grid, "1", {{"POLYNR", 1}, "PKTNR"});
        ASSERT_EQ(prompts->recorded().size(), 1u);
        EXPECT_EQ(prompts->last().text, message);
        EXPECT_EQ(prompts->last().style, ui::vbOKCancel | ui::vbExclamation);
        EXPECT_EQ(prompts->last().title, "Datenfehler");
        if (answer == ui::vbOK) {
            EXPECT_TRUE(result);
            EXPECT_EQ(e4(), "1|0|1; 1|1|11; 1|NULL|3"); // the refused cell kept the old value
        } else {
            EXPECT_FALSE(result);
            EXPECT_EQ(e4(), "1|0|1; 1|1|11");
        }
    }
}

// E4 has no column NIX, so each call stops after one message and returns false. The reading
// direction says "eingelesen", the writing direction "geschrieben".
TEST_F(GridTransfers, a_selection_that_does_not_open_ends_the_transfer_after_one_message) {
    setColumn(1, {"1", "2"});
    // One answer is queued for each of the two calls.
    prompts->answer(ui::vbOK).answer(ui::vbOK);
    EXPECT_FALSE(table.DTFF("NIX", grid, "1", {"PKTNR"}));
    EXPECT_FALSE(table.DFTF("NIX", grid, "1", {"PKTNR"}));
    ASSERT_EQ(prompts->recorded().size(), 2u);
    EXPECT_TRUE(prompts->recorded()[0].text.startsWith(
        "Werte der Spalte NIX der Tabelle E4 können nicht in die Spalte 1\n"
        "der FlexGrid-Tabelle 3 eingelesen werden!\nVB-Error: "));
    EXPECT_TRUE(prompts->recorded()[1].text.contains("geschrieben werden!"));
    // The failed DTFF left the grid column as setColumn wrote it.
    EXPECT_EQ(column(1), QStringList({"1", "2"}));
}

} // namespace
