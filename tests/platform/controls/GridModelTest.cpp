// The grid control's rules without a widget: sizes, cells, selection, Clip, rows, scrolling.
#include "platform/controls/GridModel.h"

#include "ControlsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using controls::GridModel;

// A grid of `rows` x `cols` with one fixed row and column, cells "r,c".
GridModel numberedGrid(int rows, int cols) {
    GridModel grid;
    grid.setRows(rows);
    grid.setCols(cols);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            grid.setText(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
        }
    }
    return grid;
}

TEST(GridModel, starts_as_the_control_does) {
    const GridModel grid;
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.cols(), 2);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.fixedCols(), 1);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_EQ(grid.colWidth(0), GridModel::defaultColWidth);
}

TEST(GridModel, raises_the_control_errors_instead_of_touching_memory_outside_the_grid) {
    GridModel grid = numberedGrid(4, 3);
    struct Case {
        const char* name;
        std::function<void()> action;
        int error;
    };
    const Case cases[] = {
        {"TextMatrix row -1", [&] { (void)grid.text(-1, 0); }, 381},
        {"TextMatrix row = Rows", [&] { (void)grid.text(4, 0); }, 381},
        {"TextMatrix col = Cols", [&] { grid.setText(0, 3, "x"); }, 381},
        {"ColWidth beyond Cols", [&] { (void)grid.colWidth(3); }, 381},
        {"RowHeight of row -1", [&] { grid.setRowHeight(-1, 300); }, 381},
        {"Row = Rows", [&] { grid.setRow(4); }, 30009},
        {"RowSel -1", [&] { grid.setRowSel(-1); }, 30009},
        {"Col = Cols", [&] { grid.setCol(3); }, 30010},
        {"TopRow beyond", [&] { grid.setTopRow(9); }, 30009},
        {"Rows below FixedRows", [&] { grid.setRows(0); }, 380},
        {"FixedCols beyond Cols", [&] { grid.setFixedCols(4); }, 380},
        {"ColAlignment code 10", [&] { grid.setColAlignment(0, 10); }, 380},
        {"AddItem beyond the end", [&] { grid.addItem("x", 6); }, 381},
        {"RemoveItem of a fixed row", [&] { grid.removeItem(0); }, 381},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf(c.action), c.error);
    }
    EXPECT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.text(3, 2), "3,2");
}

TEST(GridModel, never_removes_the_last_non_fixed_row) {
    GridModel grid = numberedGrid(3, 2);
    grid.removeItem(1);
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.text(1, 1), "2,1"); // the rows below move up
    EXPECT_EQ(errorOf([&] { grid.removeItem(1); }), 30015);
    EXPECT_EQ(controlstest::errorText([&] { grid.removeItem(1); }),
              "Cannot remove last non-fixed row");
    EXPECT_EQ(grid.rows(), 2);
}

TEST(GridModel, adds_rows_with_tab_separated_cells_where_asked) {
    GridModel grid = numberedGrid(3, 3);
    grid.addItem(QStringLiteral("a\tb"), 1);
    grid.addItem(QStringLiteral("x\ty\tz\tbeyond"));
    ASSERT_EQ(grid.rows(), 5);
    EXPECT_EQ(grid.text(1, 0), "a");
    EXPECT_EQ(grid.text(1, 1), "b");
    EXPECT_EQ(grid.text(1, 2), "");
    EXPECT_EQ(grid.text(2, 0), "1,0"); // the former row 1 moved down
    EXPECT_EQ(grid.text(4, 2), "z");
}

TEST(GridModel, keeps_cells_when_rows_and_columns_grow_or_shrink) {
    GridModel grid = numberedGrid(3, 3);
    grid.setRows(5);
    grid.setCols(4);
    EXPECT_EQ(grid.text(2, 2), "2,2");
    EXPECT_EQ(grid.text(4, 3), "");
    grid.setCols(2);
    grid.setRows(2);
    EXPECT_EQ(grid.text(1, 1), "1,1");
    EXPECT_EQ(grid.row(), 1);
}

TEST(GridModel, setting_row_or_col_shrinks_the_selection_to_the_current_cell) {
    GridModel grid = numberedGrid(5, 5);
    grid.setRowSel(4);
    grid.setColSel(3);
    EXPECT_EQ(grid.selection().bottom, 4);
    grid.setRow(2);
    EXPECT_EQ(grid.rowSel(), 2);
    EXPECT_EQ(grid.colSel(), 3);
    grid.setCol(2);
    EXPECT_EQ(grid.colSel(), 2);
}

TEST(GridModel, pastes_text_of_another_shape_into_the_selection_only) {
    struct Case {
        const char* name;
        const char* text;
        const char* rows; // the 2 x 2 selection at (1,1) afterwards, "a|b;c|d"
    };
    const Case cases[] = {
        {"less text: the other cells keep theirs", "x", "x|1,2;2,1|2,2"},
        {"more text: the rest is dropped", "a\tb\tc\rd\te\tf\rg", "a|b;d|e"},
        {"line feeds and a final line break", "a\tb\r\nc\td\r\n", "a|b;c|d"},
        {"LF alone", "a\nc", "a|1,2;c|2,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridModel grid = numberedGrid(4, 4);
        grid.setRow(1);
        grid.setCol(1);
        grid.setRowSel(2);
        grid.setColSel(2);
        grid.setClip(QString::fromUtf8(c.text));
        const QString shown =
            grid.text(1, 1) + '|' + grid.text(1, 2) + ';' + grid.text(2, 1) + '|' + grid.text(2, 2);
        EXPECT_EQ(shown, c.rows);
        EXPECT_EQ(grid.text(3, 3), "3,3");
    }
}

TEST(GridModel, scrolls_only_as_far_as_the_end_of_the_grid_fills_the_view) {
    GridModel grid = numberedGrid(21, 3); // 20 data rows of 240 twips
    grid.setViewport(3000, 240 * 6);      // the fixed row and 5 data rows
    EXPECT_EQ(grid.maxTopRow(), 16);
    grid.setTopRow(20);
    EXPECT_EQ(grid.topRow(), 16);
    EXPECT_TRUE(grid.rowIsVisible(20));
    EXPECT_TRUE(grid.rowIsVisible(0)); // fixed rows stay in view
    EXPECT_FALSE(grid.rowIsVisible(15));
    EXPECT_EQ(grid.rowTop(16), 240);

    grid.ensureVisible(3, 1);
    EXPECT_EQ(grid.topRow(), 3);
    grid.ensureVisible(10, 1); // the row's bottom comes into view at the bottom
    EXPECT_EQ(grid.topRow(), 6);
    EXPECT_EQ(grid.rowTop(10), 240 * 5);
}

TEST(GridModel, finds_the_cell_under_a_position_after_scrolling) {
    GridModel grid = numberedGrid(10, 10);
    grid.setColWidth(0, 500);
    grid.setViewport(500 + 960 * 3, 240 * 4);
    grid.setLeftCol(4);
    EXPECT_FALSE(grid.colIsVisible(3));
    EXPECT_EQ(grid.colLeft(5), 500 + 960);
    const auto fixed = grid.cellAt(100, 100);
    ASSERT_TRUE(fixed);
    EXPECT_EQ(*fixed, std::pair(0, 0));
    const auto cell = grid.cellAt(500 + 960 + 10, 240 * 2 + 10);
    ASSERT_TRUE(cell);
    EXPECT_EQ(*cell, std::pair(2, 5));
    EXPECT_FALSE(grid.cellAt(-1, 10));
}

} // namespace
