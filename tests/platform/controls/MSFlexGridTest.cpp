// The grid control as a widget: its own Enabled flag, mouse and key events, cell geometry in
// twips, scrolling and colours.
#include "platform/controls/MSFlexGrid.h"

#include "ControlsTestSupport.h"
#include "platform/controls/KeyCodes.h"
#include "platform/vb/Units.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using controls::MSFlexGrid;

// A form with one grid of 10 rows and 4 columns (one fixed row and column), shown offscreen.
class GridOnForm : public ::testing::Test {
protected:
    GridOnForm() {
        form.resize(400, 200);
        grid = new MSFlexGrid(QStringLiteral("msgFLX"), &form);
        grid->Move(150, 300, 4500, 2250); // twips: 10 x 20 pixels at 300 x 150 pixels
        grid->Rows(10);
        grid->Cols(4);
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 4; ++c) {
                grid->TextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
            }
        }
        form.show();
        QApplication::processEvents();
        recordEvents();
    }

    void recordEvents() {
        QObject::connect(grid, &MSFlexGrid::MouseDown, [this](int button, int, float x, float y) {
            events << QStringLiteral("MouseDown %1 %2 %3").arg(button).arg(x).arg(y);
        });
        QObject::connect(grid, &MSFlexGrid::MouseUp, [this](int button, int, float, float) {
            events << QStringLiteral("MouseUp %1").arg(button);
        });
        QObject::connect(grid, &MSFlexGrid::Click, [this] { events << QStringLiteral("Click"); });
        QObject::connect(grid, &MSFlexGrid::DblClick,
                         [this] { events << QStringLiteral("DblClick"); });
        QObject::connect(grid, &MSFlexGrid::KeyDown, [this](int& keyCode, int shift) {
            events << QStringLiteral("KeyDown %1 %2").arg(keyCode).arg(shift);
        });
        QObject::connect(grid, &MSFlexGrid::KeyPress, [this](int& keyAscii) {
            events << QStringLiteral("KeyPress %1").arg(keyAscii);
        });
        QObject::connect(grid, &MSFlexGrid::Scroll, [this] { events << QStringLiteral("Scroll"); });
    }

    // The centre of cell (row, col) in the grid's cell area, in pixels.
    QPoint cellCentre(int row, int col) {
        grid->Row(row);
        grid->Col(col);
        const int x = units::twipsToPixels(grid->CellLeft() + grid->CellWidth() / 2);
        const int y = units::twipsToPixels(grid->CellTop() + grid->CellHeight() / 2);
        return QPoint(x, y) - grid->viewport()->pos();
    }

    QWidget form;
    MSFlexGrid* grid = nullptr;
    QStringList events;
};

TEST_F(GridOnForm, keeps_its_own_enabled_flag_and_takes_no_input_while_it_is_off) {
    const QPoint cell = cellCentre(3, 2);
    grid->Row(1);
    grid->Col(1);
    events.clear();

    grid->Enabled(false);
    EXPECT_FALSE(grid->Enabled());
    EXPECT_TRUE(grid->isEnabled());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(grid->Row(), 1);

    grid->Enabled(true);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 2);
    ASSERT_EQ(events.size(), 3) << events.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(events[0].startsWith(QStringLiteral("MouseDown 1 ")));
    EXPECT_EQ(events[1], "MouseUp 1");
    EXPECT_EQ(events[2], "Click");
}

TEST_F(GridOnForm, reports_mouse_positions_in_twips_on_the_scale_of_the_cell_geometry) {
    const QPoint cell = cellCentre(2, 1);
    const int cellLeft = grid->CellLeft();
    events.clear();
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cell);
    ASSERT_FALSE(events.isEmpty());
    const QStringList parts = events[0].split(' ');
    const float x = parts[2].toFloat();
    // The press lies inside the current cell as CellLeft and CellWidth describe it.
    EXPECT_GT(x, cellLeft);
    EXPECT_LT(x, cellLeft + grid->CellWidth());
    EXPECT_EQ(grid->MouseRow(), 2);
    EXPECT_EQ(grid->MouseCol(), 1);
}

TEST_F(GridOnForm, raises_events_for_a_double_click_and_for_keys) {
    const QPoint cell = cellCentre(2, 2);
    events.clear();
    // As the window system delivers a double click: press, release, double click, release. The
    // second release raises no Click, which would commit what the double click opened.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cell);
    ASSERT_EQ(events.size(), 5) << events.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(events.mid(1), QStringList({"MouseUp 1", "Click", "DblClick", "MouseUp 1"}));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(events.last(), "Click");

    grid->setFocus();
    events.clear();
    QTest::keyClick(grid, Qt::Key_5);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(events, QStringList({"KeyDown 53 0", "KeyPress 53", "KeyDown 40 0", "KeyDown 13 0",
                                   "KeyPress 13"}));
    EXPECT_EQ(grid->Row(), 3);
}

TEST_F(GridOnForm, extends_the_selection_by_dragging_and_with_shift) {
    const QPoint from = cellCentre(2, 1);
    const QPoint to = cellCentre(4, 2);
    grid->Row(1);
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), grid->viewport()->mapToGlobal(QPointF(to)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &move);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->RowSel(), 4);
    EXPECT_EQ(grid->ColSel(), 2);

    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid->ColSel(), 3);
    EXPECT_EQ(grid->Col(), 1);
}

TEST_F(GridOnForm, clip_round_trips_a_two_by_three_selection) {
    grid->Row(1);
    grid->Col(1);
    grid->RowSel(2);
    grid->ColSel(3);
    const QString copied = grid->Clip();
    EXPECT_EQ(copied, "1,1\t1,2\t1,3\r2,1\t2,2\t2,3");

    // Pasted into a selection of the same shape elsewhere, selected from its far corner.
    grid->Row(6);
    grid->Col(3);
    grid->RowSel(5);
    grid->ColSel(1);
    grid->Clip(copied);
    EXPECT_EQ(grid->Clip(), copied);
    EXPECT_EQ(grid->TextMatrix(5, 1), "1,1");
    EXPECT_EQ(grid->TextMatrix(6, 3), "2,3");
    EXPECT_EQ(grid->TextMatrix(4, 1), "4,1"); // outside the selection
    EXPECT_EQ(grid->TextMatrix(7, 3), "7,3");
}

TEST_F(GridOnForm, scrolls_a_cell_into_view_when_its_geometry_is_read) {
    events.clear();
    grid->Row(9);
    grid->Col(3);
    EXPECT_FALSE(grid->RowIsVisible(9));
    const int top = grid->CellTop();
    EXPECT_TRUE(grid->RowIsVisible(9));
    EXPECT_GT(grid->TopRow(), 1);
    EXPECT_TRUE(events.contains(QStringLiteral("Scroll")));
    // The cell's bottom is inside the grid.
    EXPECT_LE(top + grid->CellHeight(), grid->Height());

    events.clear();
    grid->TopRow(1);
    EXPECT_EQ(events, QStringList({"Scroll"}));
}

TEST_F(GridOnForm, refuses_invalid_colours_and_out_of_range_cells_without_harm) {
    EXPECT_EQ(grid->BackColor(), controls::vbWindowBackground);
    EXPECT_EQ(grid->BackColorFixed(), controls::vbButtonFace);
    grid->BackColor(grid->BackColorFixed());
    EXPECT_EQ(grid->BackColor(), controls::vbButtonFace);
    grid->BackColor(0x0000FF); // red of its own
    EXPECT_EQ(errorOf([&] { grid->BackColor(0x80000040); }), 380);
    EXPECT_EQ(errorOf([&] { grid->ForeColor(0x01000000); }), 380);
    EXPECT_EQ(grid->BackColor(), 0x0000FFu);
    EXPECT_EQ(errorOf([&] { grid->TextMatrix(10, 0, "x"); }), 381);
    EXPECT_EQ(errorOf([&] { (void)grid->TextMatrix(0, -1); }), 381);
    grid->repaint(); // draws with the colours set
}

} // namespace

namespace {

TEST(HiddenGrid, knows_the_cells_in_its_view_before_it_is_ever_shown) {
    // A grid on a form that is not shown yet (or on a tab in the background) has its size: the
    // columns beyond its width are out of view, as the header picture of the grid editor needs.
    QWidget form;
    auto* grid = new controls::MSFlexGrid(QStringLiteral("msgFLX"), &form);
    grid->Cols(6);
    grid->Move(0, 0, 3000, 1500);
    for (int c = 0; c < 6; ++c) {
        grid->ColWidth(c, 900);
    }
    EXPECT_TRUE(grid->ColIsVisible(2));
    EXPECT_FALSE(grid->ColIsVisible(5));
    grid->Move(0, 0, 6000, 1500);
    grid->ColWidth(0, 900); // any change of the grid brings its view up to the new size
    EXPECT_TRUE(grid->ColIsVisible(5));
}

} // namespace
