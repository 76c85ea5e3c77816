// The fifteen grids as the load sets them up: columns, fixed columns, rows, companions, the
// header picture over every grid (also on the tabs not shown), the fixed texts of the random
// variables and the numbering of the index columns.
#include "FormFixture.h"
#include "grid/clsFLX.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/draw/PictureBox.h"

namespace {

using namespace formtest;
using input::mdiEINGABE;

class Grids : public FormTest {};

TEST_F(Grids, every_grid_is_set_up_with_its_columns_and_companions) {
    const struct {
        int grid;
        int cols;
        int fixedCols;
        int rows;
        bool comboBox;
        bool rowButtons;
    } expected[] = {
        {0, 7, 4, 34, false, false}, {1, 5, 0, 2, true, true},   {2, 5, 1, 2, true, true},
        {3, 8, 0, 2, false, true},   {4, 7, 0, 2, false, true},  {5, 5, 0, 2, true, true},
        {6, 5, 1, 2, false, true},   {7, 3, 2, 4, false, true},  {8, 13, 1, 2, true, true},
        {9, 5, 1, 2, false, true},   {10, 4, 2, 5, false, true}, {11, 10, 1, 2, true, true},
        {12, 4, 0, 2, false, true},  {13, 7, 1, 2, true, true},  {14, 6, 1, 2, true, true},
    };
    mdiEINGABE& f = load();
    for (const auto& e : expected) {
        SCOPED_TRACE(e.grid);
        const input::GridControls& g = f.grid(e.grid);
        const input::GridSetting& s = input::gridSetting(e.grid);
        EXPECT_EQ(g.msgFLX->Cols(), e.cols);
        EXPECT_EQ(g.msgFLX->FixedCols(), e.fixedCols);
        EXPECT_EQ(g.msgFLX->Rows(), e.rows);
        EXPECT_EQ(g.cboFLX != nullptr, e.comboBox);
        EXPECT_EQ(f.FLX(e.grid).ECBO() != nullptr, e.comboBox);
        EXPECT_EQ(g.cmdH != nullptr && g.cmdW != nullptr, e.rowButtons);
        EXPECT_EQ(f.FLX(e.grid).ELSTTT(), s.toolTips());
        EXPECT_EQ(g.msgFLX->TextMatrix(0, e.cols - 1), s.headings1().back());
        // The headings are drawn over the header row of every grid, shown or not.
        EXPECT_GT(g.picFLX->width(), 0);
        EXPECT_EQ(f.FLX(e.grid).ELST2().has_value(), e.grid != 0);
    }
}

TEST_F(Grids, the_random_variables_have_their_fixed_rows) {
    mdiEINGABE& f = load();
    const controls::MSFlexGrid& g = *f.grid(0).msgFLX;
    const struct {
        int row;
        const char* texts[3];
    } rows[] = {{1, {"1", "GAU", "1"}},   {9, {"9", "CRS", "1"}},      {10, {"10", "GAU", "2"}},
                {27, {"27", "CRS", "3"}}, {28, {"28", "PVST", " - "}}, {32, {"32", "S", " - "}},
                {33, {"33", "EP", " - "}}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(g.TextMatrix(r.row, c), QString::fromLatin1(r.texts[c]));
        }
        for (int c = 3; c < 7; ++c) {
            EXPECT_EQ(g.TextMatrix(r.row, c), "");
        }
    }
}

TEST_F(Grids, the_index_columns_number_the_rows_their_ranges_ask_for) {
    mdiEINGABE& f = load();
    const auto column = [](const controls::MSFlexGrid& g, int c) {
        QStringList texts;
        for (int r = 1; r < g.Rows(); ++r) {
            texts << g.TextMatrix(r, c);
        }
        return texts;
    };
    // Triangles: element 0 with its corners 0 to 2; loads: load 0 with its types 0 to 3.
    EXPECT_EQ(column(*f.grid(7).msgFLX, 0), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(column(*f.grid(7).msgFLX, 1), (QStringList{"0", "1", "2"}));
    EXPECT_EQ(column(*f.grid(10).msgFLX, 0), (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(column(*f.grid(10).msgFLX, 1), (QStringList{"0", "1", "2", "3"}));
    EXPECT_EQ(column(*f.grid(8).msgFLX, 0), QStringList{"0"});

    // A row appended to the loads continues the numbering.
    f.cmdH_Click(10);
    EXPECT_EQ(f.grid(10).msgFLX->TextMatrix(5, 0), "1");
    EXPECT_EQ(f.grid(10).msgFLX->TextMatrix(5, 1), "0");
}

} // namespace
