// The number fields of the picture option dialogs: a refused value shows its message whenever
// the focus would leave the field, by key or by mouse, and OK never stores it.
#include "DialogsFixture.h"
#include "dialogs/frmKONTEXT11.h"
#include "dialogs/frmKONTEXT21.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"

#include <QPointer>
#include <QTest>

namespace {

using namespace dialogtest;
using pages::PageKind;

const char* const notANumber = "Eingegeber Wert ist kein gültiges Zahlenformat!";
const char* const outsideScales =
    "Zahlenwert außerhalb der vorgegeben Schranken:\r\nMinimum: 1E-06, Maximum: 1000000";

class OptionFieldChecks : public DialogTest {
protected:
    OptionFieldChecks() {
        // Length scale 5 (per 10 mm) and load scale 20.
        sql(QStringLiteral("DELETE FROM G0 WHERE ID = ? AND IDOBJEKT = 11"));
        sql(QStringLiteral("INSERT INTO G0 (ID, IDOBJEKT, OX, OY, RL, RR, RO, RU, XMIN, XMAX, "
                           "YMIN, YMAX, MX, MY, MSP) VALUES (?, 11, 1, 1, 12, 8, 8, 12, 0, 100, "
                           "0, 50, 0.5, 0.5, 2)"));
    }

    // The dialog of the page, loaded, shown and active.
    dialogs::OptionWindow& shown(PageKind kind) {
        page = std::make_unique<RecordingPage>(kind);
        dialogs::OptionWindow* window = kind == PageKind::SEITE2 ? forcePolygon.open(page.get())
                                                                 : crossSection.open(page.get());
        EXPECT_TRUE(showActive(*window));
        return *window;
    }

    dialogs::frmKONTEXT11 crossSection{store};
    dialogs::frmKONTEXT21 forcePolygon{store};
    std::unique_ptr<RecordingPage> page;
};

TEST_F(OptionFieldChecks, a_refused_value_is_told_whichever_way_the_focus_leaves_and_never_stored) {
    struct Case {
        PageKind page;
        const char* box;
        int tab;
        const char* text;
        const char* other; // the control the mouse goes to
        const char* message;
        const char* title;
    };
    const Case cases[] = {
        {PageKind::SEITE1, "txtMX", 0, "0", "txtSPMP", outsideScales, "Maßstäbe"},
        {PageKind::SEITE1, "txtSPMP", 0, "abc", "txtMX", notANumber, "Maßstäbe"},
        {PageKind::SEITE1, "txtKMSV", 0, "-1", "txtKMEV", outsideScales, "Maßstäbe"},
        {PageKind::SEITE1, "txtIT", 4, "2,5", "txtDEF", "Eingegeber Wert ist keine ganze Zahl!",
         "Isoasphalien"},
        {PageKind::SEITE1, "txtDEF", 4, "1,5", "cmdABBRECHEN",
         "Zahlenwert außerhalb der vorgegeben Schranken:\r\nMinimum: 0, Maximum: 1",
         "Isoasphalien"},
        {PageKind::SEITE2, "txtMX", 0, "abc", "cmdABBRECHEN", notANumber, "Maßstäbe"},
    };
    logWrites();
    QWidget elsewhere; // another window of the desktop
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        dialogs::OptionWindow& w = shown(c.page);
        const QPointer<dialogs::OptionWindow> open(&w);
        auto* box = w.findChild<controls::TextBox*>(QString::fromLatin1(c.box));
        auto* other = w.findChild<QWidget*>(QString::fromLatin1(c.other));
        ASSERT_TRUE(box && other);
        w.SSTab->Tab(c.tab);
        box->setFocus();
        box->Text(QString::fromUtf8(c.text));
        std::size_t told = prompts->recorded().size();
        auto expectTold = [&](const char* how) {
            SCOPED_TRACE(how);
            ASSERT_TRUE(open); // not closed by OK
            ASSERT_EQ(prompts->recorded().size(), ++told);
            EXPECT_EQ(prompts->last().text, QString::fromUtf8(c.message));
            EXPECT_EQ(prompts->last().title, QString::fromUtf8(c.title));
            EXPECT_EQ(w.focusWidget(), box);
        };

        prompts->answer(ui::vbOK);
        QTest::keyClick(box, Qt::Key_Tab);
        expectTold("Tab");
        prompts->answer(ui::vbOK);
        clickInWindow(*other);
        expectTold("a click");
        // The window lost the focus (to a message box, or another program) and gets it back
        // by a click into another control.
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        prompts->answer(ui::vbOK);
        clickInWindow(*other);
        expectTold("a click back into the window");
        ASSERT_TRUE(showActive(w));

        // The value stays in the field while the focus went elsewhere unchecked: OK shows the
        // field's tab and message, puts the focus in it and writes nothing.
        box->clearFocus();
        w.SSTab->Tab(c.tab == 0 ? 1 : 0);
        prompts->answer(ui::vbOK);
        clickInWindow(*w.cmdOK);
        expectTold("OK");
        ASSERT_TRUE(open);
        EXPECT_EQ(w.SSTab->Tab(), c.tab);
        EXPECT_TRUE(box->hasFocus());
        EXPECT_TRUE(writes().isEmpty());
        EXPECT_TRUE(page->drawn.empty());
    }
}

TEST_F(OptionFieldChecks, the_click_after_a_refused_one_reaches_its_control) {
    dialogs::OptionWindow& w = shown(PageKind::SEITE2);
    auto* box = w.findChild<controls::TextBox*>(QStringLiteral("txtMX"));
    box->setFocus();
    box->Text(QStringLiteral("abc"));
    // A press on Abbrechen, refused; the message box blocks the window, which never gets the
    // release of that press.
    prompts->answer(ui::vbOK);
    QTest::mousePress(w.windowHandle(), Qt::LeftButton, {},
                      w.cmdABBRECHEN->mapTo(&w, w.cmdABBRECHEN->rect().center()));
    EXPECT_EQ(prompts->last().text, notANumber);
    EXPECT_TRUE(box->hasFocus());
    box->Text(QStringLiteral("40"));
    clickInWindow(*w.cmdOK);
    EXPECT_EQ(stored("G0", "MX", 21), vb::Variant(4.0f));
}

} // namespace
