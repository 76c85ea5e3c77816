// The editor on a real grid with its events forwarded, driven by keys and the mouse as the user
// drives it.
#include "EditorFixture.h"
#include "grid/EditorEvents.h"

#include <QTest>

using namespace gridtest;

namespace {

// A form whose grid forwards its events to the editor and has the focus on cell (1, 1) of an
// active window, as the user finds it.
class Typing : public EditorOnForm {
protected:
    using EditorOnForm::EditorOnForm;
    void startTyping() {
        ::grid::forwardEditorEvents(flx);
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        grid->Row(1);
        grid->Col(1);
        grid->setFocus();
    }
};

// An index column and a number column formatted "#0.00"; one data row; German locale.
class Keyboard : public Typing {
protected:
    Keyboard() : Typing(2), locale(german) {
        attach();
        flx.ELSB({15, 20});
        flx.ELST1({"Nr.", "{g,1}g"});
        flx.ELSTYP({1, 0});
        flx.ELFORMAT({"#0", "#0.00"});
        flx.ELMIN({std::nullopt, 0});
        flx.ELMAX({std::nullopt, 100});
        startTyping();
    }
    // Keys go where the focus is, as they do for the user.
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    vb::ScopedNumberLocale locale;
};

TEST_F(Keyboard, typing_a_number_and_enter_writes_it_formatted_in_the_locale) {
    press(Qt::Key_1);
    ASSERT_EQ(QApplication::focusWidget(), textBox);
    press(Qt::Key_8);
    EXPECT_EQ(textBox->Text(), "18");
    press(Qt::Key_Return);
    EXPECT_EQ(grid->TextMatrix(1, 1), "18,00");
    EXPECT_FALSE(textBox->Visible());
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(grid->Rows(), 2); // Enter in the overlay commits; it appends nothing

    // A refused value keeps the overlay and the cell's text.
    prompts->answer(ui::vbOK);
    press(Qt::Key_2);
    press(Qt::Key_0);
    press(Qt::Key_0);
    press(Qt::Key_Return);
    EXPECT_EQ(prompts->last().text,
              "Zahlenwert außerhalb der vorgegeben Schranken:\nMinimum: 0, Maximum: 100");
    EXPECT_EQ(prompts->last().title, "MSFlexGrid / Spalte γ");
    EXPECT_TRUE(textBox->Visible());
    EXPECT_EQ(textBox->Text(), "200");
    EXPECT_EQ(grid->TextMatrix(1, 1), "18,00");
    press(Qt::Key_Backspace);
    press(Qt::Key_Return);
    EXPECT_EQ(grid->TextMatrix(1, 1), "20,00");
}

TEST_F(Keyboard, enter_in_the_last_cell_appends_a_row_only_when_switched_on) {
    press(Qt::Key_Return);
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->TextMatrix(2, 0), "1");

    flx.EBOH(false);
    grid->Col(1);
    press(Qt::Key_Return);
    EXPECT_EQ(grid->Rows(), 3);
}

TEST_F(Keyboard, a_click_commits_the_overlay_and_a_drag_from_the_fill_corner_fills) {
    grid->Rows(5);
    press(Qt::Key_3);
    // The centre of a cell in the grid's cell area, in pixels; x at a share of its width.
    const auto at = [&](int row, int col, double share) {
        const auto& cells = grid->model();
        const double x = *cells.colLeft(col) + share * cells.colWidth(col);
        const double y = *cells.rowTop(row) + cells.rowHeight(row) / 2.0;
        return QPoint(units::twipsToPixels(x), units::twipsToPixels(y));
    };
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at(1, 1, 0.5));
    EXPECT_FALSE(textBox->Visible());
    EXPECT_EQ(grid->TextMatrix(1, 1), "3,00");

    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at(1, 1, 0.93));
    EXPECT_TRUE(flx.fillMode());
    const QPoint to = at(3, 1, 0.5);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), grid->viewport()->mapToGlobal(QPointF(to)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &move);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(column(1), QStringList({"3,00", "3,00", "3,00", ""}));
    EXPECT_FALSE(flx.fillMode());
}

} // namespace

namespace {

// Twelve columns of 20 mm, more than the grid shows.
class Scrolling : public EditorOnForm {
protected:
    Scrolling() {
        attach();
        flx.ELSB(::grid::Widths(12, 20));
        ::grid::forwardEditorEvents(flx);
    }
};

TEST_F(Scrolling, a_scroll_commits_the_overlay_and_a_failing_heading_shows_a_box) {
    grid->Row(1);
    grid->Col(1);
    flx.BEARBEITEN('4');
    grid->LeftCol(3);
    EXPECT_FALSE(textBox->Visible());
    EXPECT_EQ(grid->TextMatrix(1, 1), "4");

    // Headings for three of the twelve columns: each missing one has its box when set; the
    // headings drawn after a scroll fail once, in a box, instead of ending the program.
    for (int i = 0; i < 9; ++i) {
        prompts->answer(ui::vbOK);
    }
    flx.ELST1({"a", "b", "c"});
    prompts->answer(ui::vbOK);
    grid->LeftCol(4);
    EXPECT_EQ(prompts->last().title, "MSFlexGrid / Beschriften");
    EXPECT_EQ(prompts->last().text, "VB-Error: 9\nSubscript out of range");
}

} // namespace

namespace {

// A pick-list column edited in the overlay combo box by keys.
class PickListKeys : public Typing {
protected:
    PickListKeys() : Typing(2) {
        attach();
        flx.ELSTYP({1, 7});
        flx.ELCBO(1, {"C", "M"});
        startTyping();
    }
};

TEST_F(PickListKeys, a_typed_letter_opens_the_combo_box_and_enter_commits_it) {
    QTest::keyClick(grid, 'M');
    ASSERT_TRUE(comboBox->Visible());
    EXPECT_EQ(comboBox->Text(), "M");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(comboBox->Visible());
    EXPECT_EQ(grid->TextMatrix(1, 1), "M");
}

} // namespace
