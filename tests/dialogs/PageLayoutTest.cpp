// The page layout dialog: its presets, the header box's rule, the colours, OK on the page
// active at that moment, and its keys.
#include "DialogsFixture.h"
#include "dialogs/frmKONTEXT.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/CommandButton.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

using namespace dialogtest;
using dialogs::frmKONTEXT;

// Tests the page layout dialog through a fixture whose main-window hooks return the page held in
// `active` and count quit and help calls. The dialog is built once per test and shown again as
// needed. `first.applied` and `second.applied` record what OK handed to each page, and the
// counters record what keys triggered. Tests change `active` or read the counters after driving
// the dialog's buttons, check boxes, colour prompts and keys.
class PageLayout : public ::testing::Test {
protected:
    PageLayout() {
        frmKONTEXT::MainWindow main;
        // The lambda reads `active` each time it is called, so a test that reassigns `active`
        // later changes which page OK applies to.
        main.activePage = [this] { return active; };
        main.quit = [this] { ++quits; };
        main.help = [this] { ++helps; };
        dialog = std::make_unique<frmKONTEXT>(std::move(main));
    }
    // Only the two check states vary; the colours stay fixed so assertions can compare against
    // RGB(200, 200, 255).
    static pages::PageOptions preset(bool BOKF, bool BOKFS) {
        return {BOKF, BOKFS, draw::RGB(200, 200, 255), draw::RGB(255, 255, 255)};
    }

    ScriptedPrompts prompts;
    RecordingPage first{pages::PageKind::SEITE1};
    RecordingPage second{pages::PageKind::SEITE3};
    pages::Page* active = &first;
    int quits = 0;
    int helps = 0;
    std::unique_ptr<frmKONTEXT> dialog;
};

TEST_F(PageLayout, presets_give_the_check_states_and_ok_hands_them_on) {
    struct Case {
        bool BOKF, BOKFS;
        int header, numbers;
        bool numbersEnabled;
    };
    // Rows give the preset, the expected header and number box values, and whether the number box
    // is enabled. The last row shows that a set BOKFS stays ticked but disabled while BOKF is off,
    // and OK still hands it on as true.
    const Case cases[] = {{true, true, 1, 1, true},
                          {true, false, 1, 0, true},
                          {false, false, 0, 0, false},
                          {false, true, 0, 1, false}};
    for (const Case& c : cases) {
        // The trace label is header * 10 + numbers, so the second row shows as 10.
        SCOPED_TRACE(c.header * 10 + c.numbers);
        // The same page serves every row, and each row expects exactly one application.
        first.applied.clear();
        dialog->show(preset(c.BOKF, c.BOKFS));
        dialogs::KONTEXTWindow& w = *dialog->window();
        EXPECT_EQ(w.windowTitle(), "Kontextmenü ");
        EXPECT_EQ(w.chkBOKF->Value(), c.header);
        EXPECT_EQ(w.chkBOKFS->Value(), c.numbers);
        EXPECT_EQ(w.chkBOKFS->isEnabled(), c.numbersEnabled);
        dialog->cmdOK_Click();
        ASSERT_EQ(first.applied.size(), 1u);
        EXPECT_EQ(first.applied[0].BOKF, c.BOKF);
        EXPECT_EQ(first.applied[0].BOKFS, c.BOKFS);
        EXPECT_EQ(first.applied[0].pageColour, draw::RGB(200, 200, 255));
        // OK closes the window, so the next row's show has to create a new one.
        EXPECT_EQ(dialog->window(), nullptr);
    }
}

TEST_F(PageLayout, the_header_box_takes_the_page_numbers_along) {
    dialog->show(preset(false, false));
    dialogs::KONTEXTWindow& w = *dialog->window();
    w.chkBOKF->Value(1);
    EXPECT_EQ(w.chkBOKFS->Value(), 1);
    EXPECT_TRUE(w.chkBOKFS->isEnabled());
    w.chkBOKF->Value(0);
    EXPECT_EQ(w.chkBOKFS->Value(), 0);
    EXPECT_FALSE(w.chkBOKFS->isEnabled());
}

TEST_F(PageLayout, colours_come_from_the_colour_dialog_and_a_cancelled_one_keeps_the_preset) {
    dialog->show(preset(true, true));
    prompts->cancelDialog();
    // Index 0 is the page colour and index 1 the picture colour. The cancelled prompt leaves the
    // preset's page colour, and the answered one replaces the white picture colour.
    dialog->cmdFARBEN_Click(0);
    prompts->answerColor(qRgb(10, 20, 30));
    dialog->cmdFARBEN_Click(1);
    // The cancelled prompt is recorded too, so both clicks reached the colour dialog.
    EXPECT_EQ(prompts->recorded().size(), 2u);
    dialog->cmdOK_Click();
    ASSERT_EQ(first.applied.size(), 1u);
    EXPECT_EQ(first.applied[0].pageColour, draw::RGB(200, 200, 255));
    EXPECT_EQ(first.applied[0].pictureColour, draw::RGB(10, 20, 30));
}

TEST_F(PageLayout, ok_applies_to_the_page_active_then_and_without_a_page_only_closes) {
    dialog->show(preset(true, true));
    dialog->window()->chkBOKF->Value(0);
    // Another page's click while the dialog is open: its colours, the check states kept.
    dialog->show({true, true, draw::RGB(1, 2, 3), draw::RGB(4, 5, 6)});
    // The second show takes the new colours but keeps the unticked header box.
    EXPECT_EQ(dialog->window()->chkBOKF->Value(), 0);
    // The page is swapped after show and before OK, so the result goes to the page active at OK.
    active = &second;
    dialog->cmdOK_Click();
    EXPECT_TRUE(first.applied.empty());
    ASSERT_EQ(second.applied.size(), 1u);
    EXPECT_FALSE(second.applied[0].BOKF);
    EXPECT_EQ(second.applied[0].pageColour, draw::RGB(1, 2, 3));

    // The close box hands nothing on.
    dialog->show(preset(true, true));
    // Closing the window directly, rather than through OK, must leave the count at one.
    dialog->window()->close();
    EXPECT_EQ(second.applied.size(), 1u);

    dialog->show(preset(true, true));
    // With no active page, OK still closes the window and applies nothing.
    active = nullptr;
    dialog->cmdOK_Click();
    EXPECT_EQ(dialog->window(), nullptr);
}

TEST_F(PageLayout, opens_20_and_35_mm_into_the_main_window_it_serves) {
    // A main window smaller than the screen, away from its top left corner.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget main;
    // The main window is inset by a fifth of the screen width and a sixth of its height.
    main.setGeometry(screen.adjusted(screen.width() / 5, screen.height() / 6, 0, 0));
    main.show();
    frmKONTEXT::MainWindow window;
    window.activePage = [this] { return active; };
    window.owner = &main;
    frmKONTEXT served(std::move(window));
    served.show(preset(true, true));
    ASSERT_NE(served.window(), nullptr);
    const QRect placed = served.window()->frameGeometry();
    EXPECT_TRUE(main.frameGeometry().contains(placed)) << placed.x() << "," << placed.y();
    // At 56.7 twips per mm and 15 twips per pixel, 20 mm is 75.6 px and 35 mm is 132.3 px, each
    // within one pixel.
    EXPECT_NEAR(placed.x() - main.frameGeometry().x(), 20 * 56.7 / 15, 1);
    EXPECT_NEAR(placed.y() - main.frameGeometry().y(), 35 * 56.7 / 15, 1);
    served.cmdABBRECHEN_Click();
}

TEST_F(PageLayout, keys_with_and_without_modifiers) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool closes;
        bool applies;
        int quits, helps;
    };
    // Esc closes without applying whatever the modifier. F1 calls help with or without Ctrl,
    // Ctrl+P does nothing, Ctrl+Q quits, and Ctrl+S applies and closes.
    const Case cases[] = {
        {"Esc", Qt::Key_Escape, Qt::NoModifier, true, false, 0, 0},
        {"Shift+Esc", Qt::Key_Escape, Qt::ShiftModifier, true, false, 0, 0},
        {"Alt+Esc", Qt::Key_Escape, Qt::AltModifier, true, false, 0, 0},
        {"F1", Qt::Key_F1, Qt::NoModifier, false, false, 0, 1},
        {"Ctrl+F1", Qt::Key_F1, Qt::ControlModifier, false, false, 0, 1},
        {"Ctrl+P", Qt::Key_P, Qt::ControlModifier, false, false, 0, 0},
        {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, false, false, 1, 0},
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quits = helps = 0;
        first.applied.clear();
        dialog->show(preset(true, true));
        dialogs::KONTEXTWindow* w = dialog->window();
        // Key clicks only reach OK if the window is shown and active.
        ASSERT_TRUE(showActive(*w));
        w->cmdOK->setFocus();
        QTest::keyClick(w->cmdOK, c.key, c.modifiers);
        EXPECT_EQ(dialog->window() == nullptr, c.closes);
        EXPECT_EQ(first.applied.size(), c.applies ? 1u : 0u);
        EXPECT_EQ(quits, c.quits);
        EXPECT_EQ(helps, c.helps);
        // A window left open is cancelled so the next row starts from a fresh show.
        if (dialog->window() != nullptr) {
            dialog->cmdABBRECHEN_Click();
        }
    }
    // Enter moves on to the next control.
    first.applied.clear();
    dialog->show(preset(true, true));
    dialogs::KONTEXTWindow* w = dialog->window();
    ASSERT_TRUE(showActive(*w));
    w->cmdOK->setFocus();
    // Return on OK moves the focus instead of applying.
    QTest::keyClick(w->cmdOK, Qt::Key_Return);
    EXPECT_TRUE(w->cmdABBRECHEN->hasFocus());
    EXPECT_TRUE(first.applied.empty());
}

} // namespace
