// Cell editing: opening the overlay editors, the commit with its check and format, Enter in the
// last cell, the clipboard and filling a dragged selection.
#include "EditorFixture.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace gridtest;

namespace {

// Columns: index "Nr." (limits 1 to 999), "x" (0 to 10, "#0.00"), "Text" (no limits), a pick
// list "Art" and a date "Datum"; three data rows.
class Editing : public EditorOnForm {
protected:
    // Column 0 is an index column, numbered by NUMMERIEREN over three data rows starting at 0.
    // Column 3 is a pick list filled by ELCBO and column 4 a date. Columns without a limit get
    // nullopt and stay unchecked.
    Editing() {
        attach();
        flx.ELSB({12.5, 15, 15, 12.5, 20});
        flx.ELST1({"Nr.", "x", "Text", "Art", "Datum"});
        flx.ELSTYP({1, 0, 0, 7, 4});
        flx.ELFORMAT({"#0", "#0.00", std::nullopt, std::nullopt, std::nullopt});
        flx.ELMIN({1, 0, std::nullopt, std::nullopt, std::nullopt});
        flx.ELMAX({999, 10, std::nullopt, std::nullopt, std::nullopt});
        flx.ELCBO(3, {"A", "B"});
        grid->Rows(4);
        flx.NUMMERIEREN();
    }

    // Opens the overlay on the cell (row, col), types `text` over it and commits it.
    void type(int row, int col, const QString& text) {
        grid->Row(row);
        grid->Col(col);
        // Code 0 opens the overlay the way a double click does. EINFUEGEN(13) then commits the
        // text the way Enter does.
        flx.BEARBEITEN(0);
        textBox->Text(text);
        flx.EINFUEGEN(13);
    }
};

TEST_F(Editing, a_typed_character_opens_the_overlay_over_the_cell) {
    // Typing a character opens the text box over the current cell with that character as its text
    // and the caret after it. EZNR and ESNR keep the cell the commit will write to.
    grid->Row(2);
    grid->Col(1);
    grid->TextMatrix(2, 3, "A");
    flx.BEARBEITEN('5');
    ASSERT_TRUE(textBox->Visible());
    EXPECT_EQ(textBox->Text(), "5");
    EXPECT_EQ(textBox->SelStart(), 1);
    // Placed on whole pixels.
    EXPECT_EQ(textBox->x(), units::twipsToPixels(grid->Left() + grid->CellLeft()));
    EXPECT_EQ(textBox->y(), units::twipsToPixels(grid->Top() + grid->CellTop()));
    EXPECT_EQ(textBox->width(), units::twipsToPixels(grid->CellWidth()));
    EXPECT_EQ(flx.EZNR(), 2);
    EXPECT_EQ(flx.ESNR(), 1);
    // An open overlay stays where it is.
    grid->Col(2);
    flx.BEARBEITEN('7');
    EXPECT_EQ(textBox->Text(), "5");
    EXPECT_EQ(flx.ESNR(), 1);
    flx.EINFUEGEN(0);

    // A pick-list cell opens the combo box with its list, the character after the cell's text.
    grid->Col(3);
    flx.BEARBEITEN('5');
    ASSERT_TRUE(comboBox->Visible());
    EXPECT_FALSE(textBox->Visible());
    EXPECT_EQ(comboBox->Text(), "A5");
    EXPECT_EQ(comboBox->ListCount(), 2);
    EXPECT_EQ(comboBox->List(1), "B");
}

TEST_F(Editing, a_double_click_opens_the_cell_text_selected_and_aligned_by_its_kind) {
    // On a double click the whole cell text is selected. The alignment follows the text: 1 for a
    // number such as "12", 0 for a word such as "Lehm".
    grid->TextMatrix(1, 2, "12");
    grid->Row(1);
    grid->Col(2);
    flx.BEARBEITEN(0);
    EXPECT_EQ(textBox->Text(), "12");
    EXPECT_EQ(textBox->SelLength(), 2);
    EXPECT_EQ(textBox->Alignment(), 1);
    flx.EINFUEGEN(0);

    grid->TextMatrix(1, 2, "Lehm");
    flx.BEARBEITEN(0);
    EXPECT_EQ(textBox->Alignment(), 0);
}

TEST_F(Editing, blanks_control_keys_and_other_codes_open_nothing) {
    grid->Row(1);
    grid->Col(1);
    // A blank, the control codes 8, 27 and 3, and a negative code other than the ones used for
    // copy and fill all open nothing. Esc handed to the commit leaves an open overlay open.
    for (const int code : {32, 8, 27, 3, -5}) {
        SCOPED_TRACE(code);
        flx.BEARBEITEN(code);
        EXPECT_FALSE(textBox->Visible());
        EXPECT_FALSE(comboBox->Visible());
    }
    flx.BEARBEITEN('1');
    flx.EINFUEGEN(27); // Esc in the overlay
    EXPECT_TRUE(textBox->Visible());
}

TEST_F(Editing, the_commit_checks_limits_that_are_present_and_in_order) {
    // Column 2 gets limits from each case. The check only runs when both limits are present and
    // lower is below upper: reversed limits (10, 0) or equal ones (0, 0) accept anything, and a
    // missing lower limit even accepts letters.
    const vb::ScopedNumberLocale locale(german);
    struct Case {
        const char* name;
        std::optional<double> lower, upper;
        QString typed;
        bool refused;
        QString cell; // after the commit
    };
    const Case cases[] = {
        {"within", 0, 10, "5", false, "5"},
        {"beyond", 0, 10, "12", true, "old"},
        {"beyond a Single", 0, 10, "1E39", true, "old"},
        {"letters", 0, 10, "abc", true, "old"},
        {"no lower limit", std::nullopt, 10, "abc", false, "abc"},
        {"no upper limit", 0, std::nullopt, "12", false, "12"},
        {"limits reversed", 10, 0, "12", false, "12"},
        {"limits equal", 0, 0, "12", false, "12"},
        {"empty clears the cell", 0, 10, "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only column 2 changes per case. The index column keeps 1..999, and column 1 loses its
        // limits.
        flx.ELMIN({1, std::nullopt, c.lower, std::nullopt, std::nullopt});
        flx.ELMAX({999, std::nullopt, c.upper, std::nullopt, std::nullopt});
        grid->TextMatrix(2, 2, "old");
        if (c.refused) {
            prompts->answer(ui::vbOK);
        }
        grid->Row(2);
        grid->Col(2);
        flx.BEARBEITEN(0);
        textBox->Text(c.typed);
        flx.EINFUEGEN(13);
        EXPECT_EQ(grid->TextMatrix(2, 2), c.cell);
        EXPECT_EQ(textBox->Visible(), c.refused);
        if (c.refused) {
            EXPECT_EQ(textBox->Text(), c.typed); // kept for the user to correct
            EXPECT_EQ(prompts->last().title, "MSFlexGrid / Spalte Text");
            EXPECT_EQ(prompts->last().style, ui::vbOKOnly | ui::vbExclamation);
            // An empty commit is always accepted. It closes the overlay that the refusal left
            // open, and the next case writes "old" into the cell again.
            textBox->Text(QString());
            flx.EINFUEGEN(13);
        }
        prompts->clear();
    }
}

TEST_F(Editing, a_committed_value_is_formatted_in_the_locale_and_index_values_are_whole) {
    const vb::ScopedNumberLocale locale(german);
    // The format "#0.00" prints "3" as "3,00" under German rules. The blanks around " 2,5 " are
    // trimmed before the check, giving "2,50".
    type(1, 1, "3");
    EXPECT_EQ(grid->TextMatrix(1, 1), "3,00");
    type(1, 1, " 2,5 ");
    EXPECT_EQ(grid->TextMatrix(1, 1), "2,50");

    prompts->answer(ui::vbOK);
    // The index column accepts only whole numbers. "2,5" is refused under the index column's
    // title, and the cell keeps the "0" that NUMMERIEREN wrote.
    type(1, 0, "2,5");
    EXPECT_EQ(prompts->last().text, "Eingegeber Wert ist keine ganze Zahl!");
    EXPECT_EQ(prompts->last().title, "MSFlexGrid / Indexspalte Nr.");
    EXPECT_EQ(grid->TextMatrix(1, 0), "0");
    textBox->Text("7");
    flx.EINFUEGEN(13);
    EXPECT_EQ(grid->TextMatrix(1, 0), "7"); // the commit does not renumber
}

TEST_F(Editing, a_date_column_checks_without_limits) {
    const vb::ScopedNumberLocale locale(german);
    prompts->answer(ui::vbOK);
    // The date column checks the format only, with no limits, under the title "Datumsspalte". A
    // valid German date is then stored exactly as typed.
    type(3, 4, "morgen");
    EXPECT_EQ(prompts->last().text, "Eingegeber Wert ist kein gültiges Datums- oder Zeitformat!");
    EXPECT_EQ(prompts->last().title, "MSFlexGrid / Datumsspalte Datum");
    textBox->Text("24.12.2024");
    flx.EINFUEGEN(0);
    EXPECT_EQ(grid->TextMatrix(3, 4), "24.12.2024");
}

TEST_F(Editing, the_commit_goes_into_the_cell_the_overlay_was_opened_on) {
    // The commit writes to the cell remembered when the overlay opened, not to the current row.
    // Picking list entry 1 commits "B" and hides the combo box with its text emptied.
    grid->Row(1);
    grid->Col(2);
    flx.BEARBEITEN('q');
    grid->Row(3); // the user clicked elsewhere
    flx.EINFUEGEN(0);
    EXPECT_EQ(grid->TextMatrix(1, 2), "q");
    EXPECT_EQ(grid->TextMatrix(3, 2), "");

    grid->Row(2);
    grid->Col(3);
    flx.BEARBEITEN(0);
    comboBox->ListIndex(1);
    flx.EINFUEGEN(13);
    EXPECT_EQ(grid->TextMatrix(2, 3), "B");
    EXPECT_FALSE(comboBox->Visible());
    EXPECT_EQ(comboBox->Text(), "");
}

TEST_F(Editing, enter_in_the_last_cell_appends_a_row_also_to_the_coupled_grid) {
    // The coupled editor has its own grid with one data row and an index column.
    auto* other = new controls::MSFlexGrid(QStringLiteral("msgFLX2"), &form);
    ::grid::clsFLX coupled;
    coupled.EFLX(*other);
    coupled.ELSTYP({1, 0, 0, 0, 0});
    flx.EFLXK(coupled);

    grid->Row(2);
    grid->Col(4);
    // Code 13 given to BEARBEITEN acts as Enter. In the last column of a row that is not the last,
    // the row count stays the same.
    flx.BEARBEITEN(13);
    EXPECT_EQ(grid->Rows(), 4); // not the last row

    grid->Row(3);
    // In the last data row with EBOH on, Enter appends a row, moves to its first movable column,
    // scrolls back to the left and renumbers the index 0..3. The coupled grid grows from 2 to 3
    // rows, and its new row is numbered 1.
    flx.BEARBEITEN(13);
    EXPECT_EQ(grid->Rows(), 5);
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(grid->Col(), grid->FixedCols());
    EXPECT_EQ(grid->LeftCol(), grid->FixedCols());
    EXPECT_EQ(column(0), QStringList({"0", "1", "2", "3"}));
    EXPECT_EQ(other->Rows(), 3);
    EXPECT_EQ(other->Row(), 2);
    EXPECT_EQ(other->TextMatrix(2, 0), "1");
    EXPECT_FALSE(textBox->Visible());

    grid->Col(4);
    // With EBOH off, Enter in the last cell adds no row.
    flx.EBOH(false);
    flx.BEARBEITEN(13);
    EXPECT_EQ(grid->Rows(), 5);
}

TEST_F(Editing, copy_and_paste_two_by_three_cells_also_from_text_with_line_feeds) {
    grid->Rows(6);
    const QStringList texts = {"1", "b", "A", "2", "e", "B"};
    for (int i = 0; i < 6; ++i) {
        grid->TextMatrix(1 + i / 3, 1 + i % 3, texts[i]);
    }
    select(1, 1, 2, 3);
    // Code -1 copies the selection as text: tabs between columns, CR LF between rows, and no line
    // end after the last row.
    flx.BEARBEITEN(-1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1\tb\tA\r\n2\te\tB");

    select(4, 1, 5, 3);
    flx.EINFUEGEN(-1);
    EXPECT_EQ(row(4).mid(1, 3), QStringList({"1", "b", "A"}));
    EXPECT_EQ(row(5).mid(1, 3), QStringList({"2", "e", "B"}));

    // Pasted without formats or numbering: the index column takes the pasted numbers.
    QGuiApplication::clipboard()->setText("1\t2\tx\n3\t4\ty\n");
    select(2, 0, 3, 2);
    // A paste also accepts bare line feeds and a final line end. The text is written as it stands,
    // with no format or renumbering, so the index column takes the pasted 1 and 3.
    flx.EINFUEGEN(-1);
    EXPECT_EQ(row(2).mid(0, 3), QStringList({"1", "2", "x"}));
    EXPECT_EQ(row(3).mid(0, 3), QStringList({"3", "4", "y"}));
}

TEST_F(Editing, pasted_cells_are_checked_like_typed_ones_and_a_refused_one_keeps_its_text) {
    grid->Rows(4);
    for (int c = 1; c <= 3; ++c) {
        grid->TextMatrix(2, c, QStringLiteral("old"));
        grid->TextMatrix(3, c, QStringLiteral("old"));
    }
    // x is a number from 0 to 10, the text column takes anything, the pick list A or B.
    QGuiApplication::clipboard()->setText("abc\tfree\tA\r\n5\t\tC");
    select(2, 1, 3, 3);
    prompts->answer(ui::vbOK);
    flx.EINFUEGEN(-1);
    EXPECT_EQ(row(2).mid(1, 3), QStringList({"old", "free", "A"}));
    EXPECT_EQ(row(3).mid(1, 3), QStringList({"5", "", "old"}));
    // One message, for the first refused cell.
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_EQ(prompts->last().text,
              "Zeile 2, Spalte x:\nEingegeber Wert ist kein gültiges Zahlenformat!");
    EXPECT_EQ(prompts->last().style, ui::vbOKOnly | ui::vbExclamation);

    // Beyond the limits, and a letter that is not exactly an entry.
    QGuiApplication::clipboard()->setText("11\tx\ta");
    select(1, 1, 1, 3);
    prompts->answer(ui::vbOK);
    flx.EINFUEGEN(-1);
    EXPECT_EQ(row(1).mid(1, 3), QStringList({"", "x", ""}));
    EXPECT_TRUE(prompts->last().text.startsWith("Zeile 1, Spalte x:\nZahlenwert außerhalb"));
}

TEST_F(Editing, a_refused_paste_names_its_column_by_the_heading_as_plain_text) {
    struct Case {
        const char* heading;
        const char* shown;
    };
    // The box names the column by its heading with the mark-up turned into plain characters: {t,n}
    // makes the next n characters subscripts and {g,1} turns the next letter Greek, as these cases
    // show.
    const Case cases[] = {{"c{t,1}2", "c₂"}, {"r{t,3}max", "rₘₐₓ"}, {"{g,1}g{t,1}o", "γₒ"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        flx.ELST1({"Nr.", QString::fromUtf8(c.heading), "Text", "Art", "Datum"});
        QGuiApplication::clipboard()->setText("abc");
        select(1, 1, 1, 1);
        prompts->answer(ui::vbOK);
        flx.EINFUEGEN(-1);
        const QString column = QStringLiteral("Spalte ") + QString::fromUtf8(c.shown);
        EXPECT_EQ(prompts->last().text,
                  "Zeile 1, " + column + ":\nEingegeber Wert ist kein gültiges Zahlenformat!");
        EXPECT_EQ(prompts->last().title, "MSFlexGrid / " + column);
    }
}

TEST_F(Editing, a_press_in_the_fill_corner_fills_the_selection_dragged_down_or_right) {
    // BEARBEITEN(-2, x) is a mouse press at x twips. It turns on fill mode only near the cell's
    // right edge: presses at 0.9 and 0.999 of the width do, presses at 0.5, 0.85 and exactly 1.0
    // do not.
    grid->Rows(6);
    grid->TextMatrix(2, 2, "7,5");
    grid->Row(2);
    grid->Col(2);
    const double left = grid->CellLeft();
    const double width = grid->CellWidth();
    struct Press {
        double at; // share of the cell's width
        bool fill;
    };
    for (const Press p : {Press{0.5, false}, Press{0.85, false}, Press{0.9, true},
                          Press{0.999, true}, Press{1.0, false}}) {
        SCOPED_TRACE(p.at);
        flx.BEARBEITEN(-2, float(left + p.at * width));
        EXPECT_EQ(flx.fillMode(), p.fill);
    }

    flx.BEARBEITEN(-2, float(left + 0.9 * width));
    grid->RowSel(5);
    grid->ColSel(3);
    // On release (-2) in fill mode, the active cell's text is copied into every cell of the
    // selection dragged down or right, here rows 2..5 and columns 2..3, and fill mode ends.
    flx.EINFUEGEN(-2);
    EXPECT_EQ(column(2), QStringList({"", "7,5", "7,5", "7,5", "7,5"}));
    EXPECT_EQ(column(3), QStringList({"", "7,5", "7,5", "7,5", "7,5"}));
    EXPECT_FALSE(flx.fillMode());

    // Dragged upwards: nothing is copied.
    grid->TextMatrix(5, 1, "9");
    grid->Row(5);
    grid->Col(1);
    flx.BEARBEITEN(-2, float(grid->CellLeft() + 0.9 * grid->CellWidth()));
    grid->RowSel(1);
    // A selection dragged upward copies nothing, but the release still ends fill mode.
    flx.EINFUEGEN(-2);
    EXPECT_EQ(column(1), QStringList({"", "", "", "", "9"}));
    EXPECT_FALSE(flx.fillMode());

    // Without fill mode the button's release fills nothing.
    grid->Row(2);
    grid->Col(2);
    grid->RowSel(4);
    grid->TextMatrix(2, 2, "new");
    // Without a press in the corner, fill mode is off, so the release leaves "7,5" in row 3 even
    // though the active cell now reads "new".
    flx.EINFUEGEN(-2);
    EXPECT_EQ(grid->TextMatrix(3, 2), "7,5");
}

} // namespace
