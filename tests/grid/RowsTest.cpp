// Row insertion and removal with the coupled editor, and the tool tips of the columns.
#include "EditorFixture.h"
#include "grid/GridRules.h"

using namespace gridtest;

namespace {

TEST(RowRules, a_grid_never_loses_its_last_data_row) {
    using grid::RowChange;
    EXPECT_EQ(grid::onInsert(true), RowChange::InsertRow);
    EXPECT_EQ(grid::onInsert(false), RowChange::SwitchOn);
    EXPECT_EQ(grid::onRemove(4, 1), RowChange::RemoveRow);
    EXPECT_EQ(grid::onRemove(2, 1), RowChange::EmptyAndSwitchOff);
    EXPECT_EQ(grid::onRemove(1, 1), RowChange::Nothing);
}

// An index column and a value column with three data rows, coupled to a second grid of the same
// rows.
class Rows : public EditorOnForm {
protected:
    Rows() : EditorOnForm(2) {
        attach();
        flx.ELSTYP({1, 0});
        grid->Rows(4);
        flx.NUMMERIEREN();
        fillColumn(1, {"a", "b", "c"});

        other = new controls::MSFlexGrid(QStringLiteral("msgFLX2"), &form);
        other->Cols(2);
        coupled.EFLX(*other);
        coupled.ELSTYP({1, 0});
        other->Rows(4);
        coupled.NUMMERIEREN();
        flx.EFLXK(coupled);
    }
    QStringList otherColumn(int col) const {
        QStringList texts;
        for (int r = other->FixedRows(); r < other->Rows(); ++r) {
            texts << other->TextMatrix(r, col);
        }
        return texts;
    }

    controls::MSFlexGrid* other = nullptr;
    ::grid::clsFLX coupled;
};

TEST_F(Rows, removing_the_rows_one_by_one_leaves_one_empty_switched_off_row) {
    grid->Row(2);
    flx.ZEILEENTFERNEN();
    EXPECT_EQ(column(0), QStringList({"0", "1"})); // renumbered without a gap
    EXPECT_EQ(column(1), QStringList({"a", "c"}));
    EXPECT_EQ(otherColumn(0), QStringList({"0", "1"}));

    flx.ZEILEENTFERNEN();
    flx.ZEILEENTFERNEN();
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(row(1), QStringList({"", ""})); // the index column too
    EXPECT_FALSE(grid->Enabled());
    EXPECT_EQ(grid->BackColor(), grid->BackColorFixed());
    EXPECT_EQ(other->Rows(), 2);
    EXPECT_FALSE(other->Enabled());

    flx.ZEILEENTFERNEN(); // nothing visible changes
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_FALSE(grid->Enabled());

    // Inserting switches the grid on again, numbered, still with one row; then adds rows.
    flx.ZEILEEINFUEGEN();
    EXPECT_TRUE(grid->Enabled());
    EXPECT_EQ(grid->BackColor(), controls::vbWindowBackground);
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(column(0), QStringList({"0"}));
    EXPECT_TRUE(other->Enabled());
    flx.ZEILEEINFUEGEN();
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_EQ(other->Rows(), 3);
}

TEST_F(Rows, inserting_at_the_current_row_moves_it_and_the_rows_below_down) {
    grid->Rows(5);
    grid->TextMatrix(4, 1, "d");
    grid->Row(2);
    other->Row(1); // the coupled grid follows this grid's current row
    flx.ZEILEEINFUEGEN();
    EXPECT_EQ(column(1), QStringList({"a", "", "b", "c", "d"}));
    EXPECT_EQ(column(0), QStringList({"0", "1", "2", "3", "4"}));
    EXPECT_EQ(other->Rows(), 5);
    EXPECT_EQ(other->TextMatrix(2, 1), "");
}

TEST_F(Rows, without_a_coupled_grid_only_the_own_grid_changes) {
    ::grid::clsFLX alone;
    alone.EFLX(*grid);
    alone.ELSTYP({1, 0});
    grid->Rows(4);
    grid->Row(1);
    alone.ZEILEENTFERNEN();
    alone.ZEILEEINFUEGEN();
    EXPECT_EQ(grid->Rows(), 4);
    EXPECT_EQ(other->Rows(), 4);
    EXPECT_EQ(alone.EFLXK().EFLX(), nullptr);
}

TEST_F(Rows, the_tool_tip_is_that_of_the_column_in_view_under_the_pointer) {
    flx.ELSB({20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20});
    ::grid::Texts tips;
    for (int c = 0; c < 12; ++c) {
        tips.push_back(QStringLiteral("Spalte %1").arg(c));
    }
    flx.ELSTTT(tips);
    ::grid::Codes types(12, 0);
    types[0] = 1;
    flx.ELSTYP(types);
    grid->LeftCol(4);
    const double width = grid->ColWidth(0);
    flx.TOOLTIP(float(width / 2), 0);
    EXPECT_EQ(grid->ToolTipText(), "Spalte 0");
    flx.TOOLTIP(float(width + width / 4), 0); // the left half of the first scrolled column
    EXPECT_EQ(grid->ToolTipText(), "Spalte 4");
    EXPECT_EQ(picture->toolTip(), "Spalte 4");
    flx.TOOLTIP(1e6f, 0);
    EXPECT_EQ(grid->ToolTipText(), "");
    EXPECT_EQ(picture->toolTip(), "");
}

} // namespace
