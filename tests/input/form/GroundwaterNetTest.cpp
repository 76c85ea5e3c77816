// The groundwater net tab: the pore-water pressure u and the hydraulic height h of the nodes
// follow each other by the column typed last, and the triangles number their corners.
#include "FormFixture.h"
#include "platform/controls/OptionButton.h"

namespace {

using namespace formtest;
using namespace input::flx;

constexpr int nodeYCol = 2;
constexpr int uCol = 3;
constexpr int hCol = 4;

class GroundwaterNet : public FormTest {
protected:
    // The net tab, offered by the triangle net as the groundwater model, with γw and f.
    input::mdiEINGABE& openNet(const char* unitWeight, const char* factor) {
        input::mdiEINGABE& f = loadNamed();
        f.tab0.chkZ1->Value(1);
        (*f.tab0.optZ1)(5).Value(true);
        f.tab0.txtGAW->Text(QString::fromLatin1(unitWeight));
        f.tab0.txtFGA->Text(QString::fromLatin1(factor));
        showTab(6);
        return f;
    }
    QStringList uh(int r) const { return row(netNodes, r).mid(uCol, 2); }
};

TEST_F(GroundwaterNet, u_and_h_follow_the_column_typed_last) {
    openNet("10", "1");
    type(netNodes, 1, nodeYCol, QStringLiteral("2"));
    type(netNodes, 1, hCol, QStringLiteral("5"));
    EXPECT_EQ(uh(1), (QStringList{"30", "5,00"}));
    type(netNodes, 1, uCol, QStringLiteral("40"));
    EXPECT_EQ(uh(1), (QStringList{"40,00", "6"}));

    // A node without y counts y = 0; h below y gives a negative u, which the column would refuse
    // from the user; a node without its source value keeps its text.
    appendRow(netNodes);
    appendRow(netNodes);
    appendRow(netNodes);
    type(netNodes, 3, nodeYCol, QStringLiteral("2"));
    type(netNodes, 3, hCol, QStringLiteral("1"));
    type(netNodes, 2, hCol, QStringLiteral("5"));
    EXPECT_EQ(uh(2), (QStringList{"50", "5,00"}));
    EXPECT_EQ(uh(3), (QStringList{"-10", "1,00"}));
    EXPECT_EQ(uh(4), (QStringList{"", ""}));
    type(netNodes, 2, uCol, QStringLiteral("50"));
    EXPECT_EQ(uh(2), (QStringList{"50,00", "5"}));

    // Changing y recomputes nothing until u or h is typed again.
    type(netNodes, 2, nodeYCol, QStringLiteral("1"));
    EXPECT_EQ(uh(2), (QStringList{"50,00", "5"}));
    type(netNodes, 2, uCol, QStringLiteral("50"));
    EXPECT_EQ(uh(2), (QStringList{"50,00", "6"}));
    picture(QStringLiteral("tab06_net"));
}

TEST_F(GroundwaterNet, results_keep_every_digit_of_a_single) {
    openNet("3", "1");
    type(netNodes, 1, uCol, QStringLiteral("10"));
    EXPECT_EQ(grid(netNodes).TextMatrix(1, hCol), "3,333333");
}

TEST_F(GroundwaterNet, without_a_usable_gamma_w_times_f_nothing_is_recomputed_or_reported) {
    const struct {
        const char* name;
        const char* unitWeight;
        const char* factor;
        const char* uFromH; // u after h "5" was typed
    } cases[] = {
        {"no unit weight of water", "", "1", ""},
        {"letters for the factor", "10", "abc", ""},
        // h from u would divide by 0: it is skipped; u from h is 0.
        {"a factor of 0", "10", "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openNet(c.unitWeight, c.factor);
        type(netNodes, 1, hCol, QStringLiteral("5"));
        EXPECT_EQ(uh(1), (QStringList{QString::fromLatin1(c.uFromH), "5,00"}));
        type(netNodes, 1, uCol, QStringLiteral("20"));
        EXPECT_EQ(uh(1), (QStringList{"20,00", "5,00"}));
        EXPECT_TRUE(prompts->recorded().empty());
    }
}

TEST_F(GroundwaterNet, triangles_number_their_three_corners) {
    openNet("10", "1");
    EXPECT_EQ(column(netTriangles, 0), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(column(netTriangles, 1), (QStringList{"0", "1", "2"}));
    appendRow(netTriangles);
    EXPECT_EQ(row(netTriangles, 4).mid(0, 2), (QStringList{"1", "0"}));
}

} // namespace
