// The tab control: current tab and Click, tabs disabled without their pages, and the Validate
// of the focused text box before the user switches tabs; the command button.
#include "platform/controls/SSTab.h"

#include "ControlsTestSupport.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/controls/TextBox.h"
#include "support/WindowClicks.h"

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace controls;

TEST(SSTab, click_carries_the_previous_tab_for_every_change_also_in_code) {
    SSTab tab(QStringLiteral("SSTab"));
    tab.Tabs(4);
    EXPECT_EQ(tab.Tabs(), 4);
    EXPECT_EQ(tab.Tab(), 0);
    std::vector<int> previous;
    QObject::connect(&tab, &SSTab::Click, [&](int p) { previous.push_back(p); });
    tab.Tab(2);
    tab.Tab(2); // no change, no Click
    tab.Tab(1);
    EXPECT_EQ(previous, (std::vector<int>{0, 2}));
    EXPECT_EQ(tab.Tab(), 1);
    EXPECT_EQ(errorOf([&] { tab.Tab(4); }), 380);
    EXPECT_EQ(errorOf([&] { tab.Tab(-1); }), 380);
    EXPECT_EQ(errorOf([&] { tab.TabEnabled(7, false); }), 380);
    EXPECT_EQ(errorOf([&] { tab.Tabs(0); }), 380);
}

TEST(SSTab, a_disabled_tab_keeps_its_page_and_grid_enabled_and_stays_current) {
    SSTab tab;
    tab.Tabs(3);
    auto* grid = new MSFlexGrid(QStringLiteral("msgFLX"), tab.page(2));
    int clicks = 0;
    QObject::connect(&tab, &SSTab::Click, [&] { ++clicks; });
    tab.TabEnabled(2, false);
    EXPECT_FALSE(tab.TabEnabled(2));
    EXPECT_TRUE(tab.page(2)->isEnabled());
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_TRUE(grid->Enabled());

    // Code may still show a disabled tab, and disabling the current tab does not move away.
    tab.Tab(2);
    tab.TabEnabled(0, false);
    tab.Tab(0);
    tab.TabEnabled(0, false);
    EXPECT_EQ(tab.Tab(), 0);
    EXPECT_EQ(clicks, 2);
    tab.TabEnabled(0, true);
    EXPECT_TRUE(tab.TabEnabled(0));
}

TEST(SSTab, lays_its_tabs_out_in_rows_that_fill_the_bar) {
    SSTab tab;
    tab.resize(700, 300);
    tab.Tabs(13);
    tab.TabsPerRow(7);
    for (int k = 0; k < 13; ++k) {
        tab.TabCaption(k, k == 3 ? QStringLiteral("a much longer caption") : QStringLiteral("Tab"));
    }
    const SSTabBar& bar = *tab.tabBar();
    EXPECT_EQ(bar.rows(), 2);
    EXPECT_EQ(bar.tabRect(0).top(), 0);
    EXPECT_EQ(bar.tabRect(7).top(), bar.tabRect(0).bottom() + 1);
    EXPECT_EQ(bar.tabRect(6).right(), bar.width() - 1);
    EXPECT_EQ(bar.tabRect(12).right(), bar.width() - 1);
    EXPECT_GT(bar.tabRect(3).width(), 2 * bar.tabRect(2).width());
    EXPECT_EQ(bar.tabAt(bar.tabRect(9).center()), 9);
    EXPECT_EQ(errorOf([&] { tab.TabsPerRow(0); }), 380);
}

// A shown, active window: a tab control with a text box on tab 0 (holding the focus, refusing
// its value while `refuse` is set) and a command button beside it.
class TabsOnForm : public ::testing::Test {
protected:
    void SetUp() override {
        form.resize(400, 300);
        tab = new SSTab(QStringLiteral("SSTab"), &form);
        tab->setGeometry(10, 10, 300, 200);
        tab->Tabs(3);
        for (int k = 0; k < 3; ++k) {
            tab->TabCaption(k, QStringLiteral("Tab %1").arg(k));
        }
        txtNMAX = new TextBox(QStringLiteral("txtNMAX"), tab->page(0));
        txtNMAX->setGeometry(10, 10, 100, 24);
        cmdOK = new CommandButton(QStringLiteral("cmdOK"), &form);
        cmdOK->Caption(QStringLiteral("OK"));
        cmdOK->setGeometry(320, 10, 60, 24);
        QObject::connect(cmdOK, &CommandButton::Click, [this] { ++okClicks; });
        QObject::connect(txtNMAX, &TextBox::Validate, [this](bool& cancel) {
            ++validations;
            cancel = refuse;
        });
        ASSERT_TRUE(showActive(form));
        txtNMAX->setFocus();
        ASSERT_TRUE(txtNMAX->hasFocus());
    }

    void clickTab(int k) { clickInWindow(*tab->tabBar(), tab->tabBar()->tabRect(k).center()); }

    QWidget form;
    SSTab* tab = nullptr;
    TextBox* txtNMAX = nullptr;
    CommandButton* cmdOK = nullptr;
    bool refuse = true;
    int validations = 0;
    int okClicks = 0;
};

TEST_F(TabsOnForm, a_refused_value_keeps_its_tab_against_the_mouse_and_the_keyboard) {
    clickTab(1);
    EXPECT_EQ(tab->Tab(), 0);
    QTest::keyClick(txtNMAX, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tab->Tab(), 0);
    QTest::mouseClick(cmdOK, Qt::LeftButton); // straight to the button
    EXPECT_EQ(okClicks, 0);
    EXPECT_TRUE(txtNMAX->hasFocus());
    EXPECT_EQ(validations, 3);

    refuse = false;
    clickTab(2);
    EXPECT_EQ(tab->Tab(), 2);
    EXPECT_EQ(validations, 4); // once; the box that goes with its tab does not validate again
}

TEST_F(TabsOnForm, a_disabled_tab_cannot_be_chosen_and_asks_no_validation) {
    tab->TabEnabled(1, false);
    clickTab(1);
    EXPECT_EQ(tab->Tab(), 0);
    EXPECT_EQ(validations, 0);
}

TEST_F(TabsOnForm, without_causes_validation_the_tab_switches_unasked) {
    tab->CausesValidation(false);
    clickTab(1);
    EXPECT_EQ(tab->Tab(), 1);
    EXPECT_EQ(validations, 0);
}

} // namespace
