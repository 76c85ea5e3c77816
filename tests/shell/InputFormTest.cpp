// The real input form through the program: File/New shows it in the main window, Ctrl+S in it
// runs panel 8, panel 9 closes it.
#include "ShellWindow.h"
#include "input/form/mdiEINGABE.h"
#include "platform/controls/TextBox.h"
#include "shell/InputForms.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

namespace {

class InputFormInTheProgram : public ShellWindow {
protected:
    void SetUp() override {
        ShellWindow::SetUp();
        window.setInputForms(std::make_unique<shell::InputForms>());
    }
};

TEST_F(InputFormInTheProgram, file_new_shows_the_form_and_panel_9_closes_it) {
    window.mnuNEU_Click();
    ASSERT_NE(window.inputForm(), nullptr);
    QPointer<input::mdiEINGABE> form =
        qobject_cast<input::mdiEINGABE*>(window.inputForm()->window());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(window.mdiArea()->activeSubWindow()->widget(), form.data());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->tab0.txtGAW->Text(), "10"); // loaded: a new data set's defaults
    EXPECT_TRUE(panelVisible(8));
    EXPECT_TRUE(panelVisible(9));
    EXPECT_FALSE(enabled("mnuDATEI"));

    window.stbMAIN_PanelClick(9);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.inputForm(), nullptr);
    EXPECT_TRUE(form.isNull());
    EXPECT_FALSE(panelVisible(8));
    EXPECT_TRUE(enabled("mnuDATEI"));
}

TEST_F(InputFormInTheProgram, ctrl_s_in_the_form_saves_through_panel_8) {
    addRow(1, "Neu", false);
    window.mnuNEU_Click();
    ASSERT_NE(window.inputForm(), nullptr);
    auto* form = qobject_cast<input::mdiEINGABE*>(window.inputForm()->window());
    ASSERT_NE(form, nullptr);
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    form->txtKEN->setFocus();
    form->txtKEN->Text(QStringLiteral("Neu"));
    // Panel 8 asks before it overwrites the data set of that name.
    prompts->answer(ui::vbYes);
    QTest::keyClick(form->txtKEN, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_EQ(prompts->last().text, "Soll der vorhandene Datensatz Neu überschrieben werden?");
    // The save of the input comes with the input storage: until then the form writes nothing
    // and fails, the old data set stays and the form stays open.
    EXPECT_EQ(window.inputForm()->window(), form);
    EXPECT_EQ(rows(), QStringList{"1 Neu -"});
}

} // namespace
