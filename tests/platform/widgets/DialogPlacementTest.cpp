// Where dialogs open: designed places taken in the frame of the window they serve, centring over
// it, and never off the screen.
#include "platform/widgets/DialogPlacement.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class DialogPlacement : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
        screen = QGuiApplication::primaryScreen()->availableGeometry();
        // A main window smaller than the screen, away from its corners.
        main.setGeometry(screen.adjusted(screen.width() / 8, screen.height() / 10,
                                         -screen.width() / 6, -screen.height() / 12));
        main.show();
        dialog.resize(screen.width() / 3, screen.height() / 3);
    }
    bool insideMain() const { return main.frameGeometry().contains(dialog.frameGeometry()); }

    QRect screen;
    QWidget main;
    QDialog dialog{&main};
};

TEST_F(DialogPlacement, a_designed_place_on_the_screen_is_taken_in_the_served_window) {
    EXPECT_EQ(widgets::placementArea(dialog), main.frameGeometry());
    // The right edge less 1.1 widths, a tenth down; the lower right corner (the page picker's).
    struct Place {
        double right, down;
    };
    for (const Place p : {Place{1.1, 0.1}, Place{1.5, 0.0}}) {
        const QRect area = widgets::placementArea(dialog);
        widgets::placeDialog(dialog, area.topLeft() +
                                         QPoint(int(area.width() - p.right * dialog.width()),
                                                int(p.down * area.height())));
        EXPECT_TRUE(insideMain()) << p.right;
    }
    widgets::centreDialog(dialog);
    EXPECT_TRUE(insideMain());
    EXPECT_NEAR(dialog.frameGeometry().center().x(), main.frameGeometry().center().x(), 1);
    EXPECT_NEAR(dialog.frameGeometry().center().y(), main.frameGeometry().center().y(), 1);
}

TEST_F(DialogPlacement, a_place_off_the_screen_is_pulled_back_onto_it) {
    for (const QPoint at : {screen.bottomRight(), screen.topLeft() - QPoint(500, 500),
                            QPoint(screen.right() + 1000, screen.top())}) {
        widgets::placeDialog(dialog, at);
        EXPECT_TRUE(screen.contains(dialog.frameGeometry()))
            << at.x() << "," << at.y() << " gave " << dialog.x() << "," << dialog.y();
    }
    // Without a shown window to serve, the screen is the area.
    main.hide();
    EXPECT_EQ(widgets::placementArea(dialog), screen);
    QDialog alone;
    EXPECT_EQ(widgets::placementArea(alone), screen);
}

} // namespace
