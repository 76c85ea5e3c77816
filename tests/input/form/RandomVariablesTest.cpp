// The random-variable tab: the means copied from the soil, load, element and earthquake inputs,
// the defaults of the editable columns, and the grid after a read of a data set without
// variables.
#include "FormFixture.h"
#include "data/clsDATEN.h"
#include "platform/controls/OleColor.h"

namespace {

using namespace formtest;
using namespace input::flx;

constexpr int meanCol = 3;

class RandomVariables : public FormTest {
protected:
    input::mdiEINGABE& loadProbabilistic() {
        input::mdiEINGABE& f = loadNamed();
        f.tab0.cboBTYP->ListIndex(1); // Monte Carlo
        return f;
    }
    // The means of rows `first` to `last`.
    QStringList means(int first, int last) const {
        return column(randomVariables, meanCol).mid(first - 1, last - first + 1);
    }
    static QStringList empty(int n) { return QStringList(n, QString()); }
};

TEST_F(RandomVariables, a_new_data_set_gets_its_editable_columns_at_the_first_update) {
    loadProbabilistic();
    for (int col = meanCol; col <= 6; ++col) {
        EXPECT_EQ(column(randomVariables, col), empty(33)) << col;
    }
    showTab(2);
    // The soil tab was never updated: the unit weight is still empty, and so is every mean.
    EXPECT_EQ(column(randomVariables, meanCol), empty(33));
    for (const int col : {4, 5, 6}) {
        EXPECT_EQ(column(randomVariables, col), QStringList(33, QStringLiteral("0"))) << col;
    }
    // The user's values stay; an emptied cell is 0 again at the next update.
    type(randomVariables, 5, 4, QStringLiteral("1"));
    type(randomVariables, 5, 5, QStringLiteral("0,25"));
    type(randomVariables, 5, 6, QStringLiteral("7"));
    EXPECT_EQ(row(randomVariables, 5).mid(4), (QStringList{"1", "0,25", "7"}));
    type(randomVariables, 5, 5, QString());
    EXPECT_EQ(grid(randomVariables).TextMatrix(5, 5), "0");
}

TEST_F(RandomVariables, layer_means_follow_the_failure_condition_and_the_layer_number) {
    loadProbabilistic();
    showTab(4);
    // Layer 0 Coulomb, layer 1 Mohr; Coulomb and Mohr parameters of layer 0 only.
    appendRow(unitWeights);
    choose(unitWeights, 2, 1, QStringLiteral("M"));
    type(unitWeights, 2, 3, QStringLiteral("21"));
    type(coulomb, 1, 1, QStringLiteral("5"));
    type(coulomb, 1, 3, QStringLiteral("25"));
    type(mohr, 1, 1, QStringLiteral("28"));

    showTab(2);
    EXPECT_EQ(means(1, 9), (QStringList{"20", "5,00", "25,00", "0", "30", "", "", "", ""}));
    // Layer 1 has no row of its own in the Mohr grid.
    EXPECT_EQ(means(10, 18), (QStringList{"21,00", "", "", "", "", "", "", "", ""}));
    // Two layers only: the third block is empty.
    EXPECT_EQ(means(19, 27), empty(9));
    picture(QStringLiteral("tab02_random_variables"));

    // Layer 0 changes to Mohr: the Coulomb means go, the Mohr means of its row come.
    showTab(4);
    choose(unitWeights, 1, 1, QStringLiteral("M"));
    // A Mohr row for layer 1; its number matches as text only: with a blank it is another.
    appendRow(mohr);
    type(mohr, 2, 1, QStringLiteral("33"));
    showTab(2);
    EXPECT_EQ(means(1, 9), (QStringList{"20", "", "", "", "", "28,00", "0", "30", "0"}));
    EXPECT_EQ(means(15, 18), (QStringList{"33,00", "0", "30", "0"}));
    showTab(4);
    paste(mohr, 2, 0, QStringLiteral(" 1"));
    showTab(2);
    EXPECT_EQ(means(15, 18), empty(4));

    // A failure condition that is neither: the strength means stay as they were.
    showTab(0);
    grid(unitWeights).TextMatrix(1, 1, QStringLiteral("X"));
    grid(unitWeights).TextMatrix(1, 3, QStringLiteral("19"));
    showTab(2);
    EXPECT_EQ(means(1, 9), (QStringList{"19", "", "", "", "", "28,00", "0", "30", "0"}));

    // One layer left: the second block empties too.
    showTab(4);
    removeRow(unitWeights, 2);
    showTab(2);
    EXPECT_EQ(means(10, 27), empty(18));
}

TEST_F(RandomVariables, loads_element_and_earthquake_means_follow_their_check_boxes) {
    input::mdiEINGABE& f = loadProbabilistic();
    showTab(9, f.tab0.chkZ3);
    for (int r = 1; r <= 4; ++r) {
        type(loadMagnitudes, r, 3, QString::number(r * 10));
    }
    showTab(7, f.tab0.chkZ4);
    type(elements, 1, 6, QStringLiteral("150"));
    showTab(8, f.tab0.chkZ5);
    f.tab8.txtEPSH->Text(QStringLiteral("0,15"));

    showTab(2);
    EXPECT_EQ(means(28, 33), (QStringList{"10,00", "20,00", "30,00", "40,00", "150,00", "0,15"}));

    // Fewer load rows than types: the missing means are empty, without a message.
    showTab(9);
    removeRow(loadMagnitudes, 4);
    removeRow(loadMagnitudes, 3);
    showTab(2);
    EXPECT_EQ(means(28, 31), (QStringList{"10,00", "20,00", "", ""}));
    EXPECT_TRUE(prompts->recorded().empty());

    // Cleared check boxes empty their means at the next update.
    for (controls::CheckBox* chk : {f.tab0.chkZ3, f.tab0.chkZ4, f.tab0.chkZ5}) {
        showTab(0);
        chk->Value(0);
        showTab(2);
    }
    EXPECT_EQ(means(28, 33), empty(6));
}

TEST_F(RandomVariables, the_grid_is_enabled_after_a_read_that_found_no_variables) {
    input::mdiEINGABE& f = loadProbabilistic();
    controls::MSFlexGrid& g = grid(randomVariables);
    // The read of a data set without P1 rows switches the grid off as an empty column.
    ASSERT_TRUE(f.table(QStringLiteral("P1"))->DTFF(QStringLiteral("T"), g, QStringLiteral("4")));
    ASSERT_FALSE(g.Enabled());
    showTab(2);
    EXPECT_TRUE(g.Enabled());
    EXPECT_EQ(g.BackColor(), controls::vbWindowBackground);
    EXPECT_EQ(column(randomVariables, 0).size(), 33);
    EXPECT_EQ(column(randomVariables, 4), QStringList(33, QStringLiteral("0")));
}

} // namespace
