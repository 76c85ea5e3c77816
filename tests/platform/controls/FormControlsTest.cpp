// The form controls' rules: check box values, list positions, option groups without a
// selection, Click on changes made in code, positions in twips.
#include "ControlsTestSupport.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/TextBox.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace controls;

TEST(CheckBox, maps_values_0_1_2_to_unticked_ticked_greyed_and_back) {
    CheckBox chk(QStringLiteral("chkZ1"));
    int clicks = 0;
    QObject::connect(&chk, &CheckBox::Click, [&] { ++clicks; });
    const std::pair<int, Qt::CheckState> states[] = {
        {1, Qt::Checked}, {2, Qt::PartiallyChecked}, {0, Qt::Unchecked}};
    for (const auto& [value, state] : states) {
        SCOPED_TRACE(value);
        chk.Value(value);
        EXPECT_EQ(chk.checkState(), state);
        chk.setCheckState(Qt::Unchecked);
        chk.setCheckState(state);
        EXPECT_EQ(chk.Value(), value);
    }
    EXPECT_EQ(clicks, 7); // every change, by code too; setting the same value is none
    EXPECT_EQ(errorOf([&] { chk.Value(3); }), 380);
    EXPECT_EQ(errorOf([&] { chk.Value(-1); }), 380);
    EXPECT_EQ(chk.objectName(), "chkZ1");
}

TEST(CheckBox, a_user_click_ticks_a_greyed_box_and_never_greys_one) {
    CheckBox chk;
    chk.Value(2);
    chk.click();
    EXPECT_EQ(chk.Value(), 1);
    chk.click();
    EXPECT_EQ(chk.Value(), 0);
    chk.click();
    EXPECT_EQ(chk.Value(), 1);
}

TEST(ComboBox, a_drop_down_list_shows_nothing_at_list_index_minus_1) {
    ComboBox cbo(QStringLiteral("cboBVERF"), nullptr, 2);
    int clicks = 0;
    QObject::connect(&cbo, &ComboBox::Click, [&] { ++clicks; });
    cbo.AddItem(QStringLiteral("Bishop"));
    cbo.AddItem(QStringLiteral("Janbu"));
    cbo.AddItem(QStringLiteral("Krey"), 0);
    EXPECT_EQ(cbo.ListIndex(), -1); // adding selects nothing
    EXPECT_EQ(cbo.Text(), "");
    EXPECT_EQ(cbo.ListCount(), 3);
    EXPECT_EQ(cbo.List(0), "Krey");
    EXPECT_EQ(cbo.List(3), ""); // outside the list: nothing, no error
    EXPECT_EQ(clicks, 0);

    cbo.ListIndex(2);
    EXPECT_EQ(cbo.Text(), "Janbu");
    EXPECT_EQ(clicks, 1); // Click runs for a change made in code
    cbo.ListIndex(-1);
    EXPECT_EQ(cbo.Text(), "");
    EXPECT_EQ(clicks, 2);

    EXPECT_EQ(errorOf([&] { cbo.ListIndex(3); }), 380);
    EXPECT_EQ(errorOf([&] { cbo.ListIndex(-2); }), 380);
    cbo.Text(QStringLiteral("bishop")); // an entry, letter case aside
    EXPECT_EQ(cbo.ListIndex(), 1);
    EXPECT_EQ(errorOf([&] { cbo.Text(QStringLiteral("Fellenius")); }), 383);
    EXPECT_EQ(cbo.ListIndex(), 1);
}

TEST(ComboBox, an_editable_combo_keeps_typed_text_and_loses_its_list_index) {
    ComboBox cbo(QStringLiteral("cboSCHICHT"));
    cbo.AddItem(QStringLiteral("1"));
    cbo.AddItem(QStringLiteral("2"));
    cbo.Text(QStringLiteral("7"));
    EXPECT_EQ(cbo.Text(), "7");
    EXPECT_EQ(cbo.ListIndex(), -1);
    EXPECT_EQ(cbo.ListCount(), 2);
    cbo.ListIndex(1);
    EXPECT_EQ(cbo.Text(), "2");
    EXPECT_EQ(cbo.ListIndex(), 1);
    cbo.Text(QStringLiteral("25"));
    EXPECT_EQ(cbo.ListIndex(), -1);
    cbo.AddItem(QStringLiteral("3")); // adding keeps the text
    EXPECT_EQ(cbo.Text(), "25");
}

TEST(ListBox, selects_by_list_index_and_refuses_positions_beyond_the_list) {
    ListBox lst(QStringLiteral("lstX"));
    int clicks = 0;
    QObject::connect(&lst, &ListBox::Click, [&] { ++clicks; });
    lst.AddItem(QStringLiteral("a"));
    lst.AddItem(QStringLiteral("b"));
    EXPECT_EQ(lst.ListIndex(), -1);
    lst.ListIndex(1);
    EXPECT_EQ(lst.Text(), "b");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(errorOf([&] { lst.ListIndex(2); }), 380);
    lst.ListIndex(-1);
    EXPECT_EQ(lst.Text(), "");
}

TEST(OptionButton, a_group_may_have_no_button_selected) {
    Frame frame(QStringLiteral("fraZ1"));
    OptionArray optZ1;
    for (int i = 0; i < 3; ++i) {
        optZ1.add(i, new OptionButton(QStringLiteral("optZ1"), &frame));
    }
    QList<int> clicked;
    QObject::connect(&optZ1, &OptionArray::Click, [&](int index) { clicked << index; });
    EXPECT_EQ(optZ1.selectedIndex(), -1);

    optZ1(1).Value(true);
    EXPECT_EQ(optZ1.selectedIndex(), 1);
    optZ1(2).click(); // the user selects another: the first is cleared
    EXPECT_FALSE(optZ1(1).Value());
    EXPECT_EQ(optZ1.selectedIndex(), 2);
    optZ1(2).click(); // a click on the selected button keeps it
    EXPECT_TRUE(optZ1(2).Value());
    optZ1(2).Value(false);
    EXPECT_EQ(optZ1.selectedIndex(), -1);
    EXPECT_EQ(clicked, QList<int>({1, 2}));
    EXPECT_EQ(optZ1(2).Index(), 2);
    EXPECT_EQ(errorOf([&] { (void)optZ1(3); }), 340);
}

TEST(Controls, place_themselves_in_twips_and_keep_their_own_enabled_and_visible) {
    Frame frame(QStringLiteral("fraKEN"));
    auto* lbl = new Label(QStringLiteral("lblKEN"), &frame);
    auto* txt = new TextBox(QStringLiteral("txtKEN"), &frame);
    lbl->Caption(QStringLiteral("Datensatz"));
    txt->Move(1500, 300, 2835);
    EXPECT_EQ(txt->geometry().topLeft(), QPoint(100, 20));
    EXPECT_EQ(txt->width(), 189);
    EXPECT_EQ(txt->Left(), 1500);

    frame.Enabled(false);
    EXPECT_FALSE(txt->isEnabled()); // the frame disables what it holds
    EXPECT_TRUE(txt->Enabled());    // but the box's own setting stays
    frame.Enabled(true);
    EXPECT_TRUE(txt->isEnabled());
    lbl->Visible(false);
    EXPECT_FALSE(lbl->Visible());
    EXPECT_EQ(errorOf([&] { txt->SetFocus(); }), 5); // the form is not shown
}

TEST(TextBox, selects_by_sel_start_and_sel_length_within_the_text) {
    TextBox txt;
    txt.Text(QStringLiteral("12,50"));
    txt.SelStart(1);
    txt.SelLength(3);
    EXPECT_EQ(txt.SelText(), "2,5");
    EXPECT_EQ(txt.SelStart(), 1);
    txt.SelStart(99);
    EXPECT_EQ(txt.SelStart(), 5);
    EXPECT_EQ(txt.SelLength(), 0);
    txt.SelStart(0);
    txt.SelLength(99);
    EXPECT_EQ(txt.SelLength(), 5);
    EXPECT_EQ(errorOf([&] { txt.SelStart(-1); }), 380);
}

TEST(TextBox, lets_key_press_swallow_or_replace_a_character) {
    TextBox txt;
    QObject::connect(&txt, &TextBox::KeyPress, [](int& keyAscii) {
        if (keyAscii == 'x') {
            keyAscii = 0;
        } else if (keyAscii == '.') {
            keyAscii = ',';
        }
    });
    QTest::keyClicks(&txt, QStringLiteral("1x.5"));
    EXPECT_EQ(txt.Text(), "1,5");
}

} // namespace
