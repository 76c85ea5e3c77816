// The force-polygon options: the lists from the exponent, the scale and margins as shown, and
// what OK stores.
#include "DialogsFixture.h"
#include "dialogs/frmKONTEXT21.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"

#include <QTest>

namespace {

using namespace dialogtest;
using dialogs::KONTEXT21Window;

class ForcePolygonOptions : public DialogTest {
protected:
    // Replaces the project's A1 row. EXPMAX is pasted into the SQL as text, so "NULL" stores a
    // null exponent. BO27 and BO33 start on, BO28 and BO29 off.
    void results(const QString& EXPMAX) {
        sql(QStringLiteral("DELETE FROM A1 WHERE ID = ?"));
        sql(QStringLiteral("INSERT INTO A1 (ID, BONEU, EXPMAX, BO27, BO28, BO29, BO33) "
                           "VALUES (?, 0, %1, 1, 0, 0, 1)")
                .arg(EXPMAX));
    }
    // Replaces G0 row 21 with the given x range, a y range of -100 to 300, and MY equal to MX.
    void polygon(double XMIN, double XMAX, double MX = 2.5) {
        sql(QStringLiteral("DELETE FROM G0 WHERE ID = ? AND IDOBJEKT = 21"));
        project.connection().execute(
            QStringLiteral("INSERT INTO G0 (ID, IDOBJEKT, OX, OY, RL, RR, RO, RU, XMIN, XMAX, "
                           "YMIN, YMAX, MX, MY, MYMX) VALUES (?, 21, 1, -1, 12, 8, 8, 12, ?, ?, "
                           "-100, 300, ?, ?, 1)"),
            {vb::Variant(id), vb::Variant(XMIN), vb::Variant(XMAX), vb::Variant(MX),
             vb::Variant(MX)});
    }
    KONTEXT21Window& open() {
        dialog.open(&page);
        return dialog.controls();
    }

    dialogs::frmKONTEXT21 dialog{store};
    RecordingPage page{pages::PageKind::SEITE2};
};

TEST_F(ForcePolygonOptions, loads_the_lists_of_the_exponent_and_the_values_as_shown) {
    results(QStringLiteral("3"));
    polygon(-730, 120);
    KONTEXT21Window& w = open();
    EXPECT_EQ(w.cboXMIN->ListCount(), 41);
    EXPECT_EQ(w.cboXMIN->List(0), "-1000");
    EXPECT_EQ(w.cboXMIN->List(1), "-950");
    EXPECT_EQ(w.cboXDIFF->List(0), "50");
    // At exponent 3 the stored range -730 to 120 shows as the first entries not below it: lower
    // bound -700 and width 850, where 120 - (-730) = 850.
    EXPECT_EQ(w.cboXMIN->Text(), "-700");
    EXPECT_EQ(w.cboXDIFF->Text(), "850");
    EXPECT_EQ(w.txtMX->Text(), "25,0");
    EXPECT_EQ(w.txtRL->Text(), "12,0");
    EXPECT_EQ(w.txtRR->Text(), "8,0");
    EXPECT_EQ(w.chk.at("BO27")->Value(), 1);
    EXPECT_EQ(w.chk.at("BO28")->Value(), 0);
    EXPECT_EQ(w.chk.at("BO33")->Value(), 1);
    for (int tab = 0; tab < 3; ++tab) {
        w.window->SSTab->Tab(tab);
        shoot(*w.window, QStringLiteral("kontext21_%1").arg(tab));
    }

    // OK without changes: the window rounded to the lists, the margins as shown.
    w.txtMX->Text(QStringLiteral("40"));
    dialog.cmdOK_Click();
    // XMAX 150 is the shown lower bound -700 plus the shown width 850, not the stored 120.
    EXPECT_EQ(stored("G0", "XMIN", 21), vb::Variant(-700.0f));
    EXPECT_EQ(stored("G0", "XMAX", 21), vb::Variant(150.0f));
    // The typed 40 is stored as 4 because the shown scale is ten times the stored one (2.5 showed
    // as 25,0); MY follows MX.
    EXPECT_EQ(stored("G0", "MX", 21), vb::Variant(4.0f));
    EXPECT_EQ(stored("G0", "MY", 21), vb::Variant(4.0f));
    EXPECT_EQ(stored("G0", "RL", 21), vb::Variant(12.0f));
    EXPECT_EQ(stored("A1", "BO27"), vb::Variant(std::int16_t(1)));
    EXPECT_EQ(stored("A1", "BO29"), vb::Variant(std::int16_t(0)));
    EXPECT_EQ(page.drawn, (std::vector<int>{210, 240}));
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(ForcePolygonOptions, an_exponent_outside_two_to_ten_gives_the_clamped_lists) {
    struct Case {
        const char* EXPMAX;
        const char* first;
        const char* lastWidth;
    };
    // Every case gives 41 lower bounds and 20 widths. Both 2 and null yield the exponent-2 lists
    // starting at -100, and 12 is clamped to 10, so the lists reach 10000000000.
    for (const Case c : {Case{"2", "-100", "100"}, Case{"NULL", "-100", "100"},
                         Case{"12", "-10000000000", "10000000000"}}) {
        SCOPED_TRACE(c.EXPMAX);
        results(QString::fromLatin1(c.EXPMAX));
        polygon(-50, 50);
        KONTEXT21Window& w = open();
        EXPECT_EQ(w.cboXMIN->ListCount(), 41);
        EXPECT_EQ(w.cboXDIFF->ListCount(), 20);
        EXPECT_EQ(w.cboXMIN->List(0), c.first);
        EXPECT_EQ(w.cboXDIFF->List(19), c.lastWidth);
    }
}

TEST_F(ForcePolygonOptions, a_window_beyond_the_lists_writes_back_the_stored_values) {
    results(QStringLiteral("2"));
    polygon(130, 380); // a lower bound above the range, a width beyond it
    KONTEXT21Window& w = open();
    // At exponent 2 the lower bounds run from -100 to 100 and widths stop at 100. So 130 and the
    // width 250 have no entry and stay empty; YMIN -100 has one, but the width 400 has none.
    EXPECT_EQ(w.cboXMIN->Text(), "");
    EXPECT_EQ(w.cboXDIFF->Text(), "");
    EXPECT_EQ(w.cboYDIFF->Text(), ""); // -100 ... 300
    // Three empty boxes give three messages, each answered OK, after which OK writes the stored
    // values back unchanged.
    prompts->answer(ui::vbOK).answer(ui::vbOK).answer(ui::vbOK);
    dialog.cmdOK_Click();
    EXPECT_EQ(prompts->recorded().size(), 3u);
    EXPECT_EQ(prompts->last().title, "Kontext 21");
    EXPECT_EQ(stored("G0", "XMIN", 21), vb::Variant(130.0f));
    EXPECT_EQ(stored("G0", "XMAX", 21), vb::Variant(380.0f));
    EXPECT_EQ(stored("G0", "YMAX", 21), vb::Variant(300.0f));
    EXPECT_EQ(page.drawn, (std::vector<int>{210, 240}));
    // Cancel at the first box: nothing written, nothing drawn, the dialog stays.
    results(QStringLiteral("2"));
    // At exponent 2 the width 850 exceeds the last width 100, so XDIFF is empty again and its
    // message comes first; answering Cancel there aborts the whole OK.
    polygon(-730, 120);
    sql(QStringLiteral("UPDATE A1 SET BO29 = 1 WHERE ID = ?"));
    page.drawn.clear();
    open();
    dialog.controls().chk.at("BO29")->Value(0);
    prompts->answer(ui::vbCancel);
    dialog.cmdOK_Click();
    EXPECT_EQ(stored("A1", "BO29"), vb::Variant(std::int16_t(1)));
    EXPECT_TRUE(page.drawn.empty());
    EXPECT_TRUE(dialog.controls().window);
}

TEST_F(ForcePolygonOptions, the_scale_refuses_0_with_its_message_and_keeps_the_focus) {
    results(QStringLiteral("3"));
    polygon(-500, 500);
    KONTEXT21Window& w = open();
    ASSERT_TRUE(showActive(*w.window));
    w.txtMX->setFocus();
    w.txtMX->Text(QStringLiteral("0"));
    prompts->answer(ui::vbOK);
    QTest::keyClick(w.txtMX, Qt::Key_Tab);
    EXPECT_EQ(prompts->last().title, "Maßstäbe");
    EXPECT_TRUE(w.txtMX->hasFocus());
    // The keypad's decimal key types a point, which the check and the store take.
    w.txtMX->Text(QStringLiteral("2"));
    // The keypad's decimal key inserts a point even under the German locale.
    QTest::keyClick(w.txtMX, Qt::Key_Comma, Qt::KeypadModifier);
    QTest::keyClick(w.txtMX, Qt::Key_5);
    EXPECT_EQ(w.txtMX->Text(), "2.5");
    // Return submits the dialog; the 2.5 shown is stored as 0.25.
    QTest::keyClick(w.txtMX, Qt::Key_Return);
    EXPECT_EQ(stored("G0", "MX", 21), vb::Variant(0.25f));
}

} // namespace
