// The keys the form sees before its focused control: the keypad's decimal key, Ctrl+S and
// Alt+Q for the main window, Ctrl+C and Ctrl+V for the focused grid's editor.
#include "FormFixture.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/controls/SSTab.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using namespace formtest;
using input::mdiEINGABE;

class Keys : public FormTest {
protected:
    // The Coulomb grid on the soil tab, with the focus, rows 1 and 2 filled.
    controls::MSFlexGrid& focusedGrid() {
        form->SSTab->Tab(4);
        controls::MSFlexGrid& grid = *form->grid(3).msgFLX;
        grid.Rows(3);
        grid.TextMatrix(1, 1, QStringLiteral("12"));
        grid.TextMatrix(1, 2, QStringLiteral("7"));
        grid.Row(1);
        grid.Col(1);
        grid.RowSel(1);
        grid.ColSel(2);
        grid.setFocus();
        EXPECT_TRUE(grid.hasFocus());
        return grid;
    }
};

TEST_F(Keys, the_keypad_decimal_key_types_the_locales_decimal_character) {
    const struct {
        const char* decimal;
        Qt::Key key; // as the keyboard layout gives it
    } locales[] = {{",", Qt::Key_Period}, {".", Qt::Key_Comma}};
    for (const auto& l : locales) {
        SCOPED_TRACE(l.decimal);
        context.decimalSeparator = QString::fromLatin1(l.decimal);
        mdiEINGABE& f = loadNamed();
        controls::TextBox& box = *f.tab0.txtGAW;
        box.setFocus();
        box.Text(QStringLiteral("9"));
        QTest::keyClick(&box, l.key, Qt::KeypadModifier);
        QTest::keyClick(&box, Qt::Key_5);
        EXPECT_EQ(box.Text(), QStringLiteral("9") + QLatin1String(l.decimal) + QLatin1Char('5'));

        // In a grid the character opens the cell's overlay editor.
        controls::MSFlexGrid& grid = focusedGrid();
        QTest::keyClick(&grid, l.key, Qt::KeypadModifier);
        controls::TextBox& overlay = *f.grid(3).txtFLX;
        EXPECT_TRUE(overlay.isVisible());
        EXPECT_EQ(overlay.Text(), QString::fromLatin1(l.decimal));
    }
}

TEST_F(Keys, ctrl_s_saves_and_alt_q_quits_from_anywhere_in_the_form_typing_nothing) {
    mdiEINGABE& f = loadNamed();
    f.txtKOM->setFocus();
    QTest::keyClick(f.txtKOM, Qt::Key_Q);
    QTest::keyClick(f.txtKOM, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(mainWindow.calls.isEmpty());
    EXPECT_EQ(f.txtKOM->Text(), "q");
    QTest::keyClick(f.txtKOM, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(f.txtKOM, Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.txtKOM->Text(), "q");
    // On a grid, a typed letter opens the cell's editor with it: the commands open nothing.
    controls::MSFlexGrid& grid = focusedGrid();
    QTest::keyClick(&grid, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&grid, Qt::Key_Q, Qt::AltModifier);
    EXPECT_FALSE(f.grid(3).txtFLX->isVisible());
    EXPECT_EQ(grid.TextMatrix(1, 1), "12");
    EXPECT_EQ(mainWindow.calls, (QStringList{"panel 8", "quit", "panel 8", "quit"}));
}

TEST_F(Keys, copy_and_paste_reach_the_focused_grid_only) {
    mdiEINGABE& f = loadNamed();
    QClipboard& clipboard = *QGuiApplication::clipboard();

    controls::MSFlexGrid& grid = focusedGrid();
    clipboard.clear();
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.text(), "12\t7");
    clipboard.setText(QStringLiteral("5\t6"));
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid.TextMatrix(1, 1), "5");
    EXPECT_EQ(grid.TextMatrix(1, 2), "6");
    // The keys only copy and paste: no cell editor opens on them.
    EXPECT_FALSE(f.grid(3).txtFLX->isVisible());

    // Elsewhere the focused control copies and pastes by itself; no grid takes part.
    f.txtKOM->setFocus();
    f.txtKOM->Text(QStringLiteral("Hangrutschung"));
    f.txtKOM->selectAll();
    QTest::keyClick(f.txtKOM, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.text(), "Hangrutschung");
    clipboard.setText(QStringLiteral("8\t9"));
    f.txtKOM->Text(QString());
    QTest::keyClick(f.txtKOM, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.txtKOM->Text(), "8\t9");
    EXPECT_EQ(grid.TextMatrix(1, 1), "5");
}

} // namespace
