// The real input form through the program: File/New shows it in the main window, Ctrl+S in it
// runs panel 8, panel 9 closes it.
#include "ShellWindow.h"
#include "data/DataSets.h"
#include "input/form/mdiEINGABE.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/vb/Conversions.h"
#include "shell/EngineCalculation.h"
#include "shell/InputForms.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

namespace {

// Builds on ShellWindow and installs shell::InputForms before each test, so File/New in the window
// creates its form through it.
class InputFormInTheProgram : public ShellWindow {
protected:
    void SetUp() override {
        ShellWindow::SetUp();
        window.setInputForms(std::make_unique<shell::InputForms>());
    }
    // What a test leaves in the form is discarded before the program ends.
    void TearDown() override {
        // Panel 9 closes the form, so a form left open by a test is closed here before the base
        // TearDown runs.
        if (window.inputForm() != nullptr) {
            window.stbMAIN_PanelClick(9);
        }
        ShellWindow::TearDown();
    }
};

TEST_F(InputFormInTheProgram, file_new_shows_the_form_and_panel_9_closes_it) {
    window.mnuNEU_Click();
    ASSERT_NE(window.inputForm(), nullptr);
    // QPointer becomes null once the form object is deleted. That lets the end of the test prove
    // that closing destroyed the form, not just hid it.
    QPointer<input::mdiEINGABE> form =
        qobject_cast<input::mdiEINGABE*>(window.inputForm()->window());
    ASSERT_NE(form, nullptr);
    // The new form must be the widget of the active MDI subwindow.
    EXPECT_EQ(window.mdiArea()->activeSubWindow()->widget(), form.data());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->tab0.txtGAW->Text(), "10"); // loaded: a new data set's defaults
    // While a form is open, panels 8 and 9 are shown and the File menu is disabled. Closing
    // reverses this, except that panel 9 is not checked afterwards.
    EXPECT_TRUE(panelVisible(8));
    EXPECT_TRUE(panelVisible(9));
    EXPECT_FALSE(enabled("mnuDATEI"));

    window.stbMAIN_PanelClick(9);
    // Runs the deferred deletions, so the closed form is really destroyed before form.isNull() is
    // checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.inputForm(), nullptr);
    EXPECT_TRUE(form.isNull());
    EXPECT_FALSE(panelVisible(8));
    EXPECT_TRUE(enabled("mnuDATEI"));
}

TEST_F(InputFormInTheProgram, ctrl_s_in_the_form_saves_through_panel_8) {
    // A data set with ID 1 named "Neu" exists first, so saving under the same name meets a
    // conflict and must ask.
    addRow(1, "Neu", false);
    window.mnuNEU_Click();
    ASSERT_NE(window.inputForm(), nullptr);
    auto* form = qobject_cast<input::mdiEINGABE*>(window.inputForm()->window());
    ASSERT_NE(form, nullptr);
    // The main window must be active for the key click to reach the Ctrl+S shortcut.
    // qWaitForWindowActive fails the test if activation does not happen.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    form->txtKEN->setFocus();
    form->txtKEN->Text(QStringLiteral("Neu"));
    // Panel 8 asks before it overwrites the data set of that name.
    prompts->answer(ui::vbYes);
    QTest::keyClick(form->txtKEN, Qt::Key_S, Qt::ControlModifier);
    // Exactly one prompt, the overwrite question, and no other message.
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_EQ(prompts->last().text, "Soll der vorhandene Datensatz Neu überschrieben werden?");
    // The new input replaces the data set of that name, which becomes the current one, and
    // the form closes.
    EXPECT_EQ(window.inputForm(), nullptr);
    // Still a single row with ID 1: the existing data set is reused, not joined by a second one.
    EXPECT_EQ(rows(), QStringList{"1 Neu *"});
    // GAW 10 is the default the new form loaded, so finding it in E2 shows that the form's values
    // reached the database.
    EXPECT_EQ(cnn().scalar("SELECT GAW FROM E2 WHERE ID=1").toDouble(), 10.0);
}

// A slope entered into a new form as the user enters it: the name, the method, the ground and
// the lower boundary, one Coulomb layer, a water table and one circle centre with its radius
// range.
void enterSmallSlope(input::mdiEINGABE& form) {
    // The checkbox and combo values set here are checked again after reopening in the last test.
    form.txtKEN->Text(QStringLiteral("Kleine Böschung"));
    form.tab0.cboBVERF[1]->ListIndex(0); // Bishop,
    form.tab0.chkBVERF->Value(1);        // with earth-pressure forces
    form.tab0.chkKENIN->Value(0);        // tension allowed
    // Sets the grid's rows to the data rows plus one, keeps row 0 for headings and writes the
    // cells from row 1 on. Six layer-boundary rows thus give Rows(7), which the reopening test
    // expects.
    const auto fill = [&](int k, const std::vector<QStringList>& rows) {
        controls::MSFlexGrid& grid = *form.grid(k).msgFLX;
        grid.Rows(int(rows.size()) + 1);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows[r].size(); ++c) {
                grid.TextMatrix(int(r) + 1, c, rows[r][c]);
            }
        }
    };
    // Each tab is selected before its grids are filled, in the order a user would reach them.
    form.SSTab->Tab(3);
    fill(input::flx::layerBoundaries, {{"0", "0", "-20", "10"},
                                       {"0", "1", "0", "10"},
                                       {"0", "2", "16", "18"},
                                       {"0", "3", "50", "18"},
                                       {"1", "0", "-20", "0"},
                                       {"1", "1", "50", "0"}});
    form.SSTab->Tab(4);
    fill(input::flx::unitWeights, {{"0", "C", "19", "20", "0"}});
    fill(input::flx::coulomb, {{"0", "10", "10", "28", "28", "0", "10", "28"}});
    form.SSTab->Tab(0);
    form.tab0.chkZ1->Value(1);
    (*form.tab0.optZ1)(1).Value(true); // one height line, horizontal flow
    form.SSTab->Tab(5);
    fill(input::flx::heightLines, {{"0", "0", "-20", "8"},
                                   {"0", "1", "0", "8"},
                                   {"0", "2", "16", "12"},
                                   {"0", "3", "50", "12"}});
    form.tab5.cboNA1->Text(QStringLiteral("0"));
    form.tab5.cboNA3->Text(QStringLiteral("0"));
    form.SSTab->Tab(11);
    // vb::CStr(20.5f) produces the text with the current number format. The reopening test
    // compares against the same call, so the check does not depend on the decimal separator.
    fill(input::flx::circleCentres, {{"0", "2", "30", "0", vb::CStr(20.5f), "24", "2", "N"}});
    form.SSTab->Tab(0);
}

TEST_F(InputFormInTheProgram, a_refused_save_keeps_the_form_open_and_writes_nothing) {
    window.mnuNEU_Click();
    auto* form = qobject_cast<input::mdiEINGABE*>(window.inputForm()->window());
    ASSERT_NE(form, nullptr);
    enterSmallSlope(*form);
    // An anchor whose end lies left of its start.
    form->tab0.chkZ4->Value(1);
    controls::MSFlexGrid& elements = *form->grid(input::flx::elements).msgFLX;
    elements.TextMatrix(1, 1, QStringLiteral("12"));
    elements.TextMatrix(1, 3, QStringLiteral("8"));
    // The refusal is a message box. It is answered OK, and its text must name element 0.
    prompts->answer(ui::vbOK);
    window.stbMAIN_PanelClick(8);
    EXPECT_TRUE(prompts->last().text.startsWith("Düb/Bew/Ank, Element 0:"));
    // After the refusal the same form stays open with its inputs untouched. Tables E1 and E4 stay
    // empty, so nothing was written in part.
    EXPECT_EQ(window.inputForm()->window(), form);
    EXPECT_EQ(form->txtKEN->Text(), "Kleine Böschung");
    EXPECT_EQ(elements.TextMatrix(1, 3), "8");
    EXPECT_EQ(cnn().scalar("SELECT COUNT(*) FROM E1").toLong(), 0);
    EXPECT_EQ(cnn().scalar("SELECT COUNT(*) FROM E4").toLong(), 0);
}

TEST_F(InputFormInTheProgram, a_new_slope_is_saved_calculated_and_opened_again) {
    // Installs shell::EngineCalculations, so mnuNEUBERECHNEN_Click runs a real calculation on the
    // saved data set.
    window.setCalculations(std::make_unique<shell::EngineCalculations>());
    window.mnuNEU_Click();
    auto* form = qobject_cast<input::mdiEINGABE*>(window.inputForm()->window());
    ASSERT_NE(form, nullptr);
    enterSmallSlope(*form);
    window.stbMAIN_PanelClick(8);
    // With valid input and no data set of that name, panel 8 saves and closes without prompting.
    ASSERT_EQ(window.inputForm(), nullptr); // saved and closed
    // The new data set becomes the only current one, and its id keys every query below.
    const auto current = data::currentDataSets(cnn());
    ASSERT_EQ(current.size(), 1u);
    const std::int32_t id = current.front().id;

    prompts->answer(ui::vbOK); // while no pages are installed: "can't create object"
    // The result tables are checked as filled after this, so the error shows up only after the
    // calculation has written its results.
    window.mnuNEUBERECHNEN_Click();
    EXPECT_TRUE(prompts->last().text.startsWith("VB-Error: 429\n"))
        << prompts->last().text.toStdString();
    // Inserts the table name into the query with arg and binds the id as a parameter. It returns
    // the number of rows for this data set.
    const auto count = [&](const char* table) {
        return cnn()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID=?").arg(QLatin1String(table)),
                    {vb::Variant(id)})
            .toLong();
    };
    // The method is stored as the code 2, not as the list index 0 that the form shows.
    EXPECT_EQ(cnn().scalar("SELECT BVERF FROM E2 WHERE ID=?", {vb::Variant(id)}).toLong(), 2);
    // The circles' results (A3 holds those of prisms).
    for (const char* table : {"A1", "A2", "A4", "A5", "A6"}) {
        EXPECT_GT(count(table), 0) << table;
    }
    EXPECT_EQ(count("A3"), 0);
    // The smallest ETA this data set has in A2 must exceed 1.0.
    EXPECT_GT(cnn().scalar("SELECT MIN(ETA) FROM A2 WHERE ID=?", {vb::Variant(id)}).toDouble(),
              1.0);

    // File/Open shows the values that were entered.
    dialogs.then(choose(QStringLiteral("Kleine Böschung")));
    window.mnuOEFFNEN_Click();
    ASSERT_NE(window.inputForm(), nullptr);
    auto* opened = qobject_cast<input::mdiEINGABE*>(window.inputForm()->window());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->txtKEN->Text(), "Kleine Böschung");
    EXPECT_EQ(opened->tab0.cboBVERF[1]->ListIndex(), 0);
    EXPECT_EQ(opened->tab0.chkBVERF->Value(), 1);
    EXPECT_EQ(opened->tab0.chkKENIN->Value(), 0);
    // Reads every column of one grid row. Callers cut with mid(0, n) where the grid has more
    // columns than the test filled.
    const auto cells = [&](int k, int row) {
        QStringList texts;
        const controls::MSFlexGrid& grid = *opened->grid(k).msgFLX;
        for (int c = 0; c < grid.Cols(); ++c) {
            texts << grid.TextMatrix(row, c);
        }
        return texts;
    };
    // Seven rows: the heading row plus the six boundary points entered.
    EXPECT_EQ(opened->grid(input::flx::layerBoundaries).msgFLX->Rows(), 7);
    EXPECT_EQ(cells(input::flx::layerBoundaries, 3).mid(0, 4), (QStringList{"0", "2", "16", "18"}));
    EXPECT_EQ(cells(input::flx::unitWeights, 1).mid(0, 5),
              (QStringList{"0", "C", "19", "20", "0"}));
    EXPECT_EQ(cells(input::flx::coulomb, 1),
              (QStringList{"0", "10", "10", "28", "28", "0", "10", "28"}));
    EXPECT_EQ(cells(input::flx::circleCentres, 1).mid(0, 8),
              (QStringList{"0", "2", "30", "0", vb::CStr(20.5f), "24", "2", "N"}));
    EXPECT_EQ(opened->tab0.chkZ1->Value(), 1);
    EXPECT_EQ(opened->tab0.optZ1->selectedIndex(), 1);
    // Row 4 holds the last of the four height-line points, so the whole list came back in order.
    EXPECT_EQ(cells(input::flx::heightLines, 4).mid(0, 4), (QStringList{"0", "3", "50", "12"}));
}

} // namespace
