// The editor object and its column settings: the working state after EFLX, what ELSB resets,
// index columns and ranges, alignments, the boxes of settings that do not fit the grid, the
// coupled editor and direct cell access.
#include "EditorFixture.h"

#include <QString>

using namespace gridtest;

namespace {

// Every test starts from an editor attached to the form's grid, text box, picture and combo box,
// so each setting acts on a live grid.
class ColumnSettings : public EditorOnForm {
protected:
    ColumnSettings() { attach(); }
};

// Whatever row count the grid had before (7 here), EFLX leaves one data row under the fixed rows,
// five 15 mm columns headed I1..I5, and the defaults read back below.
TEST_F(ColumnSettings, a_grid_starts_with_fifteen_millimetre_columns_and_one_data_row) {
    grid->Rows(7);
    flx.EFLX(*grid);
    EXPECT_EQ(grid->Rows(), grid->FixedRows() + 1);
    EXPECT_EQ(grid->FixedCols(), 0);
    for (int c = 0; c < 5; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(grid->ColWidth(c), 850); // 850.5 twips, halves to even
        EXPECT_EQ(grid->TextMatrix(0, c), QStringLiteral("I%1").arg(c + 1));
        // The per-column texts default to "SpaltenNr." followed by the 1-based column number.
        EXPECT_EQ(flx.ELSTTT().at(c), QStringLiteral("SpaltenNr.%1").arg(c + 1));
        EXPECT_EQ(flx.ELSTYP().at(c), 0);
        EXPECT_EQ(grid->ColAlignment(c), controls::flexAlignRightCenter);
        EXPECT_EQ(grid->FixedAlignment(c), controls::flexAlignCenterCenter);
    }
    // Read back here: EDET -1, the unit text "mm", EBOH on and no second heading line.
    EXPECT_EQ(flx.EDET(), -1);
    EXPECT_EQ(flx.EDETE(), "mm");
    EXPECT_TRUE(flx.EBOH());
    EXPECT_FALSE(flx.ELST2());
}

// Millimetres become twips at 56.7 per millimetre, with ties rounded to the even neighbour. So 15
// mm = 850.5 rounds down to 850, 5 mm = 283.5 rounds up to 284, and 18 mm = 1020.6 rounds normally
// to 1021.
TEST_F(ColumnSettings, widths_are_twips_rounded_half_to_even) {
    flx.ELSB({15, 5, 12.5, 18});
    ASSERT_EQ(grid->Cols(), 4);
    EXPECT_EQ(grid->ColWidth(0), 850);  // 850.5
    EXPECT_EQ(grid->ColWidth(1), 284);  // 283.5
    EXPECT_EQ(grid->ColWidth(2), 709);  // 708.75
    EXPECT_EQ(grid->ColWidth(3), 1021); // 1020.6
}

// ELSB takes its column count from the list length and rewrites the headings I1..In. It resets
// types, fixed columns, formats, minima, alignment, EBOH and the unit text. The second heading
// line, ELSELEK and EDET survive.
TEST_F(ColumnSettings, writing_the_widths_again_resets_the_other_settings_but_a_few) {
    flx.ELST1({"a", "b", "c", "d", "e"});
    flx.ELST2({"[m]", "", "", "", ""});
    flx.ELSTYP({1, 2, 0, 0, 0});
    flx.ELFORMAT({"#0", "#0", "#0.00", std::nullopt, "#0"});
    flx.ELA({0, 1, 0, 1, 0});
    flx.ELMIN({1, 1, 1, 1, 1});
    flx.ELMAX({9, 9, 9, 9, 9});
    // The index setters take variant arguments, and the argument's type decides what they do: a
    // list, a 16-bit integer or, further down, a 32-bit integer behave differently.
    flx.ELINDEXMIN(std::vector<int>{3, 4});
    flx.ELINDEXMAX(std::int16_t{6});
    flx.ELSELEK({"K1"});
    flx.EBOH(false);
    flx.EDET(2);
    flx.EDETE("hh");

    flx.ELSB({10, 10, 10});
    ASSERT_EQ(grid->Cols(), 3);
    EXPECT_EQ(row(0), QStringList({"I1", "I2", "I3"}));
    EXPECT_EQ(flx.ELSTYP(), ::grid::Codes(3, 0));
    EXPECT_EQ(grid->FixedCols(), 0);
    EXPECT_EQ(flx.ELFORMAT(), ::grid::Formats(3, QString()));
    EXPECT_EQ(flx.ELMIN(), ::grid::Limits(3, 0.0));
    EXPECT_EQ(grid->ColAlignment(0), controls::flexAlignRightCenter);
    EXPECT_TRUE(flx.EBOH());
    EXPECT_EQ(flx.EDETE(), "mm");
    // What the widths leave alone.
    EXPECT_EQ(flx.ELST2()->at(0), "[m]");
    EXPECT_EQ(flx.ELSELEK(), ::grid::Texts({"K1"}));
    EXPECT_EQ(flx.EDET(), 2);
    // The start values are 0 again and the end value of level 2 (6) still counts.
    flx.ELSTYP({1, 2, 0});
    flx.ELINDEXMAX(std::int16_t{6});
    EXPECT_EQ(grid->Rows(), grid->FixedRows() + 7);
    EXPECT_EQ(row(1).mid(0, 2), QStringList({"0", "0"}));
}

// Codes 1, 2 and 3 mark index levels. The fixed columns count only the levels that follow on from
// 1: a level 2 without a level 1 gives none, a level 3 without a level 2 stops at one. When two
// columns carry code 1, only the later one is numbered.
TEST_F(ColumnSettings, index_levels_decide_the_fixed_columns_and_the_numbering) {
    struct Case {
        const char* name;
        ::grid::Codes types;
        int fixedCols;
        QStringList col0, col1, col2;
    };
    const Case cases[] = {
        // Level 2 ends at 0 until an end value is set.
        {"two levels", {1, 2, 0, 0, 0}, 2, {"0", "1", "2"}, {"0", "0", "0"}, {"", "", ""}},
        {"level 2 without level 1", {0, 2, 0, 0, 0}, 0, {"", "", ""}, {"", "", ""}, {"", "", ""}},
        {"level 3 without level 2",
         {1, 0, 3, 0, 0},
         1,
         {"0", "1", "2"},
         {"", "", ""},
         {"", "", ""}},
        {"the later level-1 column",
         {1, 1, 0, 0, 0},
         1,
         {"", "", ""},
         {"0", "1", "2"},
         {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts over with ELSB and Clear and then sets 4 rows, i.e. 3 data rows under
        // the one fixed row. A numbered level-1 column therefore reads 0, 1, 2 from the start
        // value 0.
        flx.ELSB({10, 10, 10, 10, 10});
        grid->Clear();
        grid->Rows(4);
        flx.ELSTYP(c.types);
        EXPECT_EQ(grid->FixedCols(), c.fixedCols);
        EXPECT_EQ(column(0), c.col0);
        EXPECT_EQ(column(1), c.col1);
        EXPECT_EQ(column(2), c.col2);
    }
}

TEST_F(ColumnSettings, start_and_end_values_set_the_rows_and_renumber) {
    flx.ELSTYP({1, 2, 3, 0, 0});
    // Right after ELSTYP the grid has one data row. A single 16-bit value sets the level-1 start,
    // so that row reads 5.
    flx.ELINDEXMIN(std::int16_t{5});
    EXPECT_EQ(column(0), QStringList({"5"}));

    // A list of one element keeps the start values, but renumbers what was typed over.
    grid->TextMatrix(1, 0, "99");
    // A one-element list keeps the start of 5, but the renumbering still overwrites the "99" typed
    // into the cell.
    flx.ELINDEXMIN(std::vector<int>{7});
    EXPECT_EQ(column(0), QStringList({"5"}));

    flx.ELINDEXMIN(std::vector<int>{0, 0, 0});
    // A single 16-bit end value of 3 lets level 1 run 0..3: four data rows.
    flx.ELINDEXMAX(std::int16_t{3});
    EXPECT_EQ(grid->Rows(), grid->FixedRows() + 4);
    // The list holds the ends of levels 2 and 3. Level 2 then takes 3 values (0..2) and level 3
    // takes 2 (0..1): 3 × 2 = 6 data rows, with column 1 counting in pairs and column 2
    // alternating.
    flx.ELINDEXMAX(std::vector<int>{2, 1});
    EXPECT_EQ(grid->Rows(), grid->FixedRows() + 6);
    EXPECT_EQ(column(1), QStringList({"0", "0", "1", "1", "2", "2"}));
    EXPECT_EQ(column(2), QStringList({"0", "1", "0", "1", "0", "1"}));

    // A 32-bit value changes neither the end values nor the rows.
    grid->TextMatrix(6, 2, "x");
    // A 32-bit value leaves the ends and the row count alone but still renumbers, which turns the
    // "x" typed into row 6 back into "1".
    flx.ELINDEXMAX(vb::Variant(std::int32_t{3}));
    EXPECT_EQ(grid->Rows(), grid->FixedRows() + 6);
    EXPECT_EQ(grid->TextMatrix(6, 2), "1");
    // Nothing: one data row.
    flx.ELINDEXMAX(std::monostate{});
    EXPECT_EQ(grid->Rows(), grid->FixedRows() + 1);
}

// Codes 0, 1 and 2 mean left, centre and right; code 5 leaves the column as it was. Column 3 keeps
// the right alignment ELSB gave it, and column 4 keeps the right alignment from the first ELA
// call.
TEST_F(ColumnSettings, an_alignment_code_outside_the_three_leaves_the_column_as_it_is) {
    flx.ELA({0, 1, 2, 5, 2});
    flx.ELA({0, 1, 2, 5, 5});
    EXPECT_EQ(grid->ColAlignment(0), controls::flexAlignLeftCenter);
    EXPECT_EQ(grid->ColAlignment(1), controls::flexAlignCenterCenter);
    EXPECT_EQ(grid->ColAlignment(2), controls::flexAlignRightCenter);
    EXPECT_EQ(grid->ColAlignment(3), controls::flexAlignRightCenter); // from ELSB
    EXPECT_EQ(grid->ColAlignment(4), controls::flexAlignRightCenter); // from the first ELA
}

// With five columns and three headings, each missing index shows one OK/Cancel box with VB error
// 9. OK goes on to the next index, so two boxes appear and columns 4 and 5 keep the headings I4
// and I5.
TEST_F(ColumnSettings, a_short_list_shows_one_box_per_missing_column_and_ok_goes_on) {
    prompts->answer(ui::vbOK).answer(ui::vbOK);
    flx.ELST1({"a", "b", "c"});
    ASSERT_EQ(prompts->recorded().size(), 2u);
    EXPECT_EQ(prompts->last().title, "MSFlexGrid / LST1");
    EXPECT_EQ(prompts->last().text, "VB-Error: 9\nSubscript out of range");
    EXPECT_EQ(prompts->last().style, ui::vbOKCancel | ui::vbExclamation);
    EXPECT_EQ(row(0), QStringList({"a", "b", "c", "I4", "I5"}));

    // Cancel leaves at the first failure.
    prompts->clear();
    // Cancel stops the setting at its first failure: one box, whose title "LA " ends in a blank.
    prompts->answer(ui::vbCancel);
    flx.ELA({0, 0, 0});
    EXPECT_EQ(prompts->recorded().size(), 1u);
    EXPECT_EQ(prompts->last().title, "MSFlexGrid / LA ");
}

// The end list {1, 2} gives level 2 two values and level 3 three, i.e. six rows. The one-element
// list shows one box, sets the level-2 end to 3 (four values) and keeps the level-3 end of 2: 4 ×
// 3 rows.
TEST_F(ColumnSettings, an_end_value_list_of_one_element_keeps_the_old_level_three_end) {
    flx.ELSTYP({1, 2, 3, 0, 0});
    flx.ELINDEXMAX(std::vector<int>{1, 2}); // 2 x 3 rows
    prompts->answer(ui::vbOK);
    flx.ELINDEXMAX(std::vector<int>{3});
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_EQ(prompts->last().title, "MSFlexGrid / ELINDEXMAX");
    EXPECT_EQ(grid->Rows(), grid->FixedRows() + 4 * 3);
}

// The index numbers are 16-bit counters. Starting at 32766 over three data rows, the third row
// would need 32768, so overflow error 6 appears under the title of the setting called. The rows
// numbered before the overflow keep their numbers.
TEST_F(ColumnSettings, a_counter_passing_32767_is_reported_by_the_setting_that_renumbered) {
    flx.ELSTYP({1, 0, 0, 0, 0});
    grid->Rows(4);
    prompts->answer(ui::vbOK);
    flx.ELINDEXMIN(std::int16_t{32766});
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_EQ(prompts->last().title, "MSFlexGrid / LINDEXMIN");
    EXPECT_EQ(prompts->last().text, "VB-Error: 6\nOverflow");
    EXPECT_EQ(column(0), QStringList({"32766", "32767", ""})); // the rows numbered so far

    // The type setting renumbers through the end values, under their title.
    prompts->answer(ui::vbOK);
    // This call sets the start back to 0, so numbering three rows cannot overflow. The answer
    // queued above is used by the next call's box.
    flx.ELSTYP({1, 0, 0, 0, 0}); // starts at 0 again: no overflow
    // 32770 rows give 32769 data rows numbered 0..32768, and the last one passes 32767. ELSTYP
    // renumbers through the end values, so the box carries the ELINDEXMAX title.
    grid->Rows(32770);
    flx.ELSTYP({1, 0, 0, 0, 0});
    ASSERT_EQ(prompts->recorded().size(), 2u);
    EXPECT_EQ(prompts->last().title, "MSFlexGrid / ELINDEXMAX");
}

// An unset coupling returns the same editor every time, and that editor has no grid. A coupling
// that would close a ring (third back to flx, or flx to itself) shows a FLXK box and is refused.
// Third keeps its empty editor and flx stays coupled to second.
TEST_F(ColumnSettings, an_unset_coupled_editor_reads_as_one_without_a_grid_and_a_ring_is_refused) {
    ::grid::clsFLX& empty = flx.EFLXK();
    EXPECT_EQ(empty.EFLX(), nullptr);
    EXPECT_EQ(&flx.EFLXK(), &empty);

    ::grid::clsFLX second;
    ::grid::clsFLX third;
    flx.EFLXK(second);
    second.EFLXK(third);
    prompts->answer(ui::vbOK).answer(ui::vbOK);
    third.EFLXK(flx);
    flx.EFLXK(flx);
    ASSERT_EQ(prompts->recorded().size(), 2u);
    EXPECT_EQ(prompts->last().title, "MSFlexGrid / FLXK");
    EXPECT_EQ(&third.EFLXK(), &third.EFLXK()); // still its own empty one
    EXPECT_EQ(third.EFLXK().EFLX(), nullptr);
    EXPECT_EQ(&flx.EFLXK(), &second);
}

// EMATRIX(row, col, m) copies only m[row][col] into cell (row, col), so the "y" at m[3][2] never
// reaches the grid. Reading row 9, past the four rows, shows an EMATRIX box and returns an empty
// text.
TEST_F(ColumnSettings, ematrix_takes_the_row_first) {
    grid->Rows(4);
    ::grid::Matrix m(4, std::vector<QString>(5));
    m[2][3] = "x";
    m[3][2] = "y";
    flx.EMATRIX(2, 3, m);
    EXPECT_EQ(grid->TextMatrix(2, 3), "x");
    EXPECT_EQ(grid->TextMatrix(3, 2), "");
    EXPECT_EQ(flx.EMATRIX(2, 3), "x");

    prompts->answer(ui::vbOK);
    EXPECT_EQ(flx.EMATRIX(9, 0), "");
    EXPECT_EQ(prompts->last().title, "MSFlexGrid / EMATRIX");
}

} // namespace
