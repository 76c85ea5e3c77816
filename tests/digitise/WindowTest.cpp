// The digitising window over input page 1: loading, tabs, the calibration of a background
// picture, the mouse, OK and Abbrechen, the keys.
#include "DigitiseFixture.h"
#include "data/MainWindowCommands.h"
#include "drawing/clsGRAFIK.h"
#include "grid/clsFLX.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Frame.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/draw/PictureBox.h"
#include "platform/ui/BusyCursor.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

using digitisetest::Digitising;

std::vector<bool> tabStates(digitise::frmDIGIT& w) {
    std::vector<bool> states;
    for (int t = 0; t < 8; ++t) {
        states.push_back(w.SSTab().TabEnabled(t));
    }
    return states;
}

// The column of a grid's data rows as texts.
QStringList column(controls::MSFlexGrid& grid, int col) {
    QStringList texts;
    for (int r = 1; r < grid.Rows(); ++r) {
        texts << grid.TextMatrix(r, col);
    }
    return texts;
}

TEST_F(Digitising, LoadsEveryGridOnceAndOpensTheTabsOfTheCalculationOptions) {
    data::DataSet set = digitisetest::everyGrid();
    set.E5.clear();
    ASSERT_NE(loadPage(set), nullptr);
    project.connection().execute("UPDATE E4 SET Y1=NULL WHERE POLYNR=0 AND PKTNR=1");
    digitise::frmDIGIT* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->loaded());
    EXPECT_EQ(host.digitising, "DIGIT");
    EXPECT_EQ(w->SSTab().Tab(), 0);
    EXPECT_FALSE(w->cornerFlag(0));
    EXPECT_FALSE(w->cornerFlag(1));
    EXPECT_FALSE(ui::BusyCursor::active());

    // No height lines: an empty, greyed and disabled grid with its one row.
    EXPECT_FALSE(w->msgFLX(1).Enabled());
    EXPECT_EQ(w->msgFLX(1).Rows(), 2);
    // A Null y: an empty cell, the next points in the next rows.
    EXPECT_EQ(w->msgFLX(0).TextMatrix(2, 3), "");
    EXPECT_EQ(w->msgFLX(0).TextMatrix(3, 1), "2");
    EXPECT_EQ(column(w->msgFLX(3), 4), (QStringList{"3", "3", "3", "3", "3"}));
    EXPECT_EQ(column(w->msgFLX(4), 0), (QStringList{"0", "1", "2"}));
    EXPECT_EQ(w->msgFLX(2).Rows(), 5);

    // Bishop with circles, loads and elements; no picture folder: an empty, enabled list.
    EXPECT_EQ(tabStates(*w),
              (std::vector<bool>{
                  true, true,
                  set.E2.Z1 != schema::E2::Z1::None && set.E2.Z1 != schema::E2::Z1::TriangleNet,
                  set.E2.Z1 == schema::E2::Z1::TriangleNet, true, true, true, false}));
    EXPECT_EQ(w->cboGRAFIK().ListCount(), 0);
    EXPECT_TRUE(w->cboGRAFIK().Enabled());
    EXPECT_FALSE(w->fraVORGABEN().Visible());

    // A second double click brings the window forward without reading the tables again.
    w->msgFLX(0).TextMatrix(1, 2, "99");
    EXPECT_EQ(open(), w);
    EXPECT_EQ(w->msgFLX(0).TextMatrix(1, 2), "99");
}

TEST_F(Digitising, ListsEveryFileOfThePictureFolderByName) {
    ASSERT_NE(loadPage(digitisetest::everyGrid()), nullptr);
    const QString folder = project.context().projectsFolder + "/HANG01/grafik";
    ASSERT_TRUE(QDir().mkpath(folder));
    digitise::frmDIGIT* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cboGRAFIK().Text(), "keine");
    EXPECT_FALSE(w->cboGRAFIK().Enabled());
    w->cmdABBRECHEN_Click();
    QCoreApplication::processEvents();
    ASSERT_EQ(input->window(), nullptr);

    QImage png(10, 10, QImage::Format_RGB32); // in the folder named in small letters
    png.fill(Qt::white);
    ASSERT_TRUE(png.save(folder + "/Schnitt.png"));
    QFile note(folder + "/notiz.txt");
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write("Aufnahme 2019");
    note.close();
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->cboGRAFIK().Enabled());
    ASSERT_EQ(w->cboGRAFIK().ListCount(), 2);
    EXPECT_EQ(w->cboGRAFIK().List(0), "notiz.txt");
    EXPECT_EQ(w->cboGRAFIK().List(1), "Schnitt.png");
    EXPECT_EQ(w->cboGRAFIK().ListIndex(), -1);

    // A name typed in part tries nothing; typed in full it chooses its file.
    w->cboGRAFIK().Text("Schnitt.pn");
    EXPECT_TRUE(page->crossSection()->surface().picture().isNull());
    w->cboGRAFIK().Text("schnitt.png");
    EXPECT_EQ(w->cboGRAFIK().ListIndex(), 1);
    EXPECT_FALSE(page->crossSection()->surface().picture().isNull());
    page->crossSection()->removePicture();

    // A file that is no picture: the message, nothing drawn, the window open.
    prompts->answer(ui::vbOK);
    w->cboGRAFIK().ListIndex(0);
    EXPECT_EQ(prompts->last().title, "DIGIT");
    EXPECT_TRUE(page->crossSection()->surface().picture().isNull());
    EXPECT_EQ(input->window(), w);
}

TEST_F(Digitising, ACancelWhileTheElementsAreReadLeavesTheLaterGridsEmptyAndUnwritten) {
    ASSERT_NE(loadPage(digitisetest::everyGrid()), nullptr);
    project.connection().execute("ALTER TABLE E9 RENAME COLUMN Y9 TO Y9_");
    const QStringList loads = rows("SELECT * FROM E8_1 ORDER BY LASTNR");
    prompts->answer(ui::vbCancel);
    digitise::frmDIGIT* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(prompts->last().title, "Datenfehler");
    EXPECT_FALSE(w->loaded());
    EXPECT_FALSE(ui::BusyCursor::active());
    EXPECT_EQ(w->msgFLX(0).TextMatrix(1, 1), "0");
    EXPECT_EQ(column(w->msgFLX(3), 3), (QStringList{"12", "13", "14", "15", "16"}));
    EXPECT_EQ(column(w->msgFLX(3), 4), (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(column(w->msgFLX(4), 1), QStringList{""});
    EXPECT_TRUE(w->fraVORGABEN().Visible()); // FORMATIEREN did not run

    // OK leaves the tables that were never read as they are.
    project.connection().execute("ALTER TABLE E9 RENAME COLUMN Y9_ TO Y9");
    w->cmdOK_Click();
    EXPECT_EQ(rows("SELECT * FROM E8_1 ORDER BY LASTNR"), loads);
}

class BackgroundPicture : public Digitising {
protected:
    // A scanned drawing of 200 x 150 mm at the box's resolution with three black marks: the
    // corners XMAX / YMIN at (150, 120) mm and XMIN / YMAX at (20, 20) mm, and a point at
    // (85, 70) mm.
    void SetUp() override {
        ASSERT_NE(loadPage(digitisetest::everyGrid()), nullptr);
        box = page->crossSection();
        box->setTwipsGeometry(box->x() * 15.0, box->y() * 15.0, 200 * 56.7, 150 * 56.7);
        const QString folder = pictureFolder();
        QImage scan(756, 567, QImage::Format_RGB32);
        scan.fill(Qt::white);
        QPainter p(&scan);
        for (const QPointF mm : {QPointF(150, 120), QPointF(20, 20), QPointF(85, 70)}) {
            p.fillRect(QRectF(mm * units::screenPixelsPerMm - QPointF(2, 2), QSizeF(4, 4)),
                       Qt::black);
        }
        p.end();
        ASSERT_TRUE(scan.save(folder + "/scan.png"));
        w = open();
        ASSERT_NE(w, nullptr);
    }
    void choose(int option) { w->optAUSWAHL()(option).Value(true); }
    std::vector<double> g0(const char* columns) {
        std::vector<double> values;
        db::Recordset rs =
            project.connection().query(QString("SELECT %1 FROM G0 WHERE IDOBJEKT=11").arg(columns));
        for (int i = 0; i < rs.fieldCount(); ++i) {
            values.push_back(rs.value(i).toDouble());
        }
        return values;
    }
    // Corner clicks at exact positions (the page hands the window mm of its box).
    void calibrate(QPointF xMaxYMin, QPointF xMinYMax) {
        choose(0);
        w->txtXMAX().Text("65");
        w->txtYMIN().Text("0");
        w->KLICK(float(xMaxYMin.x()), float(xMaxYMin.y()));
        choose(1);
        w->txtXMIN().Text("0");
        w->txtYMAX().Text("50");
        w->KLICK(float(xMinYMax.x()), float(xMinYMax.y()));
        choose(4);
    }

    draw::PictureBox* box = nullptr;
    digitise::frmDIGIT* w = nullptr;
};

TEST_F(BackgroundPicture, APictureClosesTheGridTabsUntilBothCornersAndPointInput) {
    const std::vector<bool> byOptions = tabStates(*w);
    w->cboGRAFIK().ListIndex(0); // scan.png
    EXPECT_FALSE(box->surface().picture().isNull());
    EXPECT_TRUE(w->fraVORGABEN().Visible());
    const std::vector<bool> closed{true, false, false, false, false, false, false, false};
    EXPECT_EQ(tabStates(*w), closed);
    const auto options = [&] {
        std::vector<bool> on;
        for (int k = 0; k < 5; ++k) {
            on.push_back(w->optAUSWAHL()(k).isEnabled());
        }
        return on;
    };
    EXPECT_EQ(options(), (std::vector<bool>{true, true, false, false, false}));
    choose(0);
    EXPECT_FALSE(w->txtXMIN().isEnabled());
    EXPECT_TRUE(w->txtXMAX().isEnabled());
    click(150, 120);
    EXPECT_EQ(options(), (std::vector<bool>{true, true, false, false, false}));
    choose(1);
    click(20, 20);
    EXPECT_EQ(options(), (std::vector<bool>{true, true, true, true, true}));
    EXPECT_EQ(tabStates(*w), closed);
    choose(4);
    EXPECT_EQ(tabStates(*w), byOptions);
    EXPECT_FALSE(w->txtMYMX().isEnabled());

    // Corner 1 again: closed until it is clicked again.
    choose(1);
    EXPECT_EQ(options(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(tabStates(*w), closed);

    // Both corners on one x: the message, G0 untouched, the grid tabs open.
    click(150, 20);
    const std::vector<double> before = g0("OX, OY, RL, RR, RO, RU, MX, MY");
    prompts->answer(ui::vbOK);
    choose(4);
    EXPECT_EQ(prompts->last().text, "XMIN und XMAX liegen auf einer parallelen zur x-Achse!");
    EXPECT_EQ(prompts->last().title, "Grafikeingabe - Skalen");
    EXPECT_EQ(g0("OX, OY, RL, RR, RO, RU, MX, MY"), before);
    EXPECT_EQ(tabStates(*w), (std::vector<bool>(8, true)));
}

TEST_F(BackgroundPicture, ClicksOnTheScannedDrawingGetTheDrawingsOwnCoordinates) {
    w->cboGRAFIK().ListIndex(0);
    calibrate({150, 120}, {20, 20});
    EXPECT_EQ(g0("OX, OY, RL, RR, RO, RU"), (std::vector<double>{1, 1, 20, 50, 20, 30}));
    EXPECT_EQ(g0("XMIN, XMAX, YMIN, YMAX"), (std::vector<double>{0, 65, 0, 50}));
    EXPECT_DOUBLE_EQ(g0("MX")[0], 0.5); // derived by the drawing, 65 m over 130 mm
    EXPECT_DOUBLE_EQ(g0("MY")[0], 0.5);
    // The picture stays under the axes.
    EXPECT_EQ(box->surface().image().pixel(at(85, 70)), qRgb(0, 0, 0));

    struct Mark {
        QPointF mm;
        double x, y;
    };
    const Mark marks[] = {{{150, 120}, 65, 0}, {{20, 20}, 0, 50}, {{85, 70}, 32.5, 25}};
    for (const Mark& m : marks) {
        float X = 0, Y = 0;
        ASSERT_TRUE(w->BILDGRAFIK()->KOORDTRANSINV(float(m.mm.x()), float(m.mm.y()), X, Y));
        EXPECT_NEAR(X, m.x, 1e-4);
        EXPECT_NEAR(Y, m.y, 1e-4);
    }
    // By the mouse on the page, into row 1 of the layer boundaries: within a pixel.
    w->SSTab().Tab(1);
    w->msgFLX(0).Row(1);
    const double pixel = 0.5 / units::screenPixelsPerMm; // m of one pixel at 0.5 m/mm
    for (const Mark& m : marks) {
        click(m.mm.x(), m.mm.y());
        EXPECT_NEAR(vb::CDbl(vb::Variant(w->msgFLX(0).TextMatrix(1, 2))), m.x, pixel);
        EXPECT_NEAR(vb::CDbl(vb::Variant(w->msgFLX(0).TextMatrix(1, 3))), m.y, pixel);
    }

    // The x axis the other way round.
    calibrate({30, 120}, {160, 20});
    EXPECT_EQ(g0("OX, RL, RR"), (std::vector<double>{-1, 30, 40}));

    // Averaging corners: the mean of the position held and the click.
    choose(1);
    click(20, 20);
    w->KLICK(20, 20);
    choose(0);
    w->KLICK(150, 120);
    choose(2);
    w->KLICK(24, 118);
    EXPECT_FLOAT_EQ(w->corners().xMin, 22);
    EXPECT_FLOAT_EQ(w->corners().yMin, 119);
    w->KLICK(24, 118);
    EXPECT_FLOAT_EQ(w->corners().xMin, 23);
    EXPECT_FLOAT_EQ(w->corners().yMin, 118.5);
}

TEST_F(Digitising, TheMouseWritesTheCurrentRowAndMarksTheRelease) {
    digitise::frmDIGIT* w = open(digitisetest::everyGrid());
    ASSERT_NE(w, nullptr);
    drawing::clsGRAFIK* section = page->clsBILD11();
    ASSERT_NE(section, nullptr);
    const auto paper = [&](float x, float y) {
        float XP = 0, YP = 0;
        EXPECT_TRUE(section->KOORDTRANS(x, y, XP, YP));
        return QPointF(XP, YP);
    };
    w->SSTab().Tab(1);
    w->msgFLX(0).Row(3);
    const QPointF p = paper(12.3456f, 7.0004f);
    w->KLICK(float(p.x()), float(p.y()));
    EXPECT_EQ(w->msgFLX(0).TextMatrix(3, 2), "12,346");
    EXPECT_EQ(w->msgFLX(0).TextMatrix(3, 3), "7");

    // A drag writes at every move; one cross, at the release.
    draw::PictureBox* box = page->crossSection();
    const QImage before = box->surface().image().copy();
    const auto send = [&](QEvent::Type type, QPoint where, Qt::MouseButton button,
                          Qt::MouseButtons held) {
        QMouseEvent event(type, where, box->mapToGlobal(QPointF(where)), button, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(box, &event);
    };
    const QPoint first = at(30, 30), second = at(60, 30);
    send(QEvent::MouseButtonPress, first, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, first, Qt::NoButton, Qt::LeftButton);
    const QString afterFirst = w->msgFLX(0).TextMatrix(3, 2);
    EXPECT_EQ(box->cursor().shape(), Qt::CrossCursor);
    send(QEvent::MouseMove, second, Qt::NoButton, Qt::LeftButton);
    EXPECT_NE(w->msgFLX(0).TextMatrix(3, 2), afterFirst);
    send(QEvent::MouseButtonRelease, second, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);
    const QImage after = box->surface().image();
    QRect changed;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) != before.pixel(x, y)) {
                changed |= QRect(x, y, 1, 1);
            }
        }
    }
    EXPECT_TRUE(QRect(second - QPoint(7, 7), QSize(15, 15)).contains(changed)) << changed.x();
    EXPECT_FALSE(changed.isEmpty());

    // Elements with the key column current: a cross only.
    w->SSTab().Tab(4);
    w->msgFLX(3).Row(2);
    w->msgFLX(3).Col(0);
    const QStringList elements = column(w->msgFLX(3), 1);
    w->KLICK(40, 40);
    EXPECT_EQ(column(w->msgFLX(3), 1), elements);

    // Circle centres: a radius about the row's centre, or the x without a centre.
    w->SSTab().Tab(6);
    controls::MSFlexGrid& circles = w->msgFLX(5);
    circles.Row(1);
    circles.TextMatrix(1, 1, "10");
    circles.TextMatrix(1, 2, "5");
    circles.Col(3);
    const QPointF q = paper(13, 9);
    w->KLICK(float(q.x()), float(q.y()));
    EXPECT_EQ(circles.TextMatrix(1, 3), "5");
    circles.TextMatrix(1, 1, "");
    w->KLICK(float(q.x()), float(q.y()));
    EXPECT_EQ(circles.TextMatrix(1, 3), "13");
}

TEST_F(Digitising, APointIntoAnEmptyGridEnablesIt) {
    data::DataSet set = digitisetest::everyGrid();
    set.E9.clear();
    digitise::frmDIGIT* w = open(set);
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(w->msgFLX(3).Enabled());
    w->SSTab().Tab(4);
    w->msgFLX(3).Row(1);
    w->msgFLX(3).Col(1);
    w->KLICK(50, 50);
    EXPECT_TRUE(w->msgFLX(3).Enabled());
    EXPECT_NE(w->msgFLX(3).TextMatrix(1, 1), "");
    w->cmdOK_Click();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM E9").front(), "1");
    // A new element gets the input form's defaults for what the window does not show.
    EXPECT_EQ(rows("SELECT KZS, KENSPS, SHHH FROM E9").front(), "1|0|0");
}

TEST_F(Digitising, DuringCalibrationADragWritesNothing) {
    ASSERT_NE(loadPage(digitisetest::everyGrid()), nullptr);
    savePicture("a.png", Qt::white);
    digitise::frmDIGIT* w = open();
    ASSERT_NE(w, nullptr);
    w->cboGRAFIK().ListIndex(0);
    w->optAUSWAHL()(0).Value(true);
    w->SSTab().Tab(1);
    const QStringList xs = column(w->msgFLX(0), 2);
    w->MAUSKOORD(30, 30);
    EXPECT_EQ(page->crossSection()->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(column(w->msgFLX(0), 2), xs);
}

TEST_F(Digitising, OkWritesTheGridsResetsTheScalesAndHasThePageReadThemAgain) {
    digitise::frmDIGIT* w = open(digitisetest::everyGrid());
    ASSERT_NE(w, nullptr);
    project.connection().execute("UPDATE G0 SET MX=0.25, MY=0.25 WHERE IDOBJEKT=11");
    const QStringList e6 = rows("SELECT * FROM E6 ORDER BY KPKTNR");
    // Element 2 of 5 and load 2 of 3 removed, a layer point moved.
    removeRow(*w, 4, 2);
    removeRow(*w, 5, 2);
    w->msgFLX(0).TextMatrix(1, 2, "-3,5");
    w->cmdOK_Click();
    QCoreApplication::processEvents();

    EXPECT_EQ(input->window(), nullptr);
    EXPECT_EQ(host.digitising, "");
    // The scales were reset, and the page's redraw computed them anew.
    EXPECT_NE(rows("SELECT MX, MY FROM G0 WHERE IDOBJEKT=11"), QStringList{"0,25|0,25"});
    EXPECT_NE(rows("SELECT MX, MY FROM G0 WHERE IDOBJEKT=11"), QStringList{"0|0"});
    // The old elements 1, 3, 4, 5 with their own kinds and forces.
    EXPECT_EQ(rows("SELECT NR, X4, KZS, SHHH FROM E9 ORDER BY NR"),
              (QStringList{"0|10|1|100", "1|12|3|300", "2|13|1|400", "3|14|3|500"}));
    // Load 2 goes with its magnitudes; load 3 is load 2 now, with its own.
    EXPECT_EQ(rows("SELECT LASTNR, X3 FROM E8_1 ORDER BY LASTNR"), (QStringList{"0|20", "1|30"}));
    EXPECT_EQ(rows("SELECT LASTNR, TYPNR, P1, P2 FROM E8_2 ORDER BY LASTNR, TYPNR"),
              (QStringList{"0|0|10|10", "0|2|1|2", "1|0|30|30", "1|2|3|6"}));
    EXPECT_EQ(rows("SELECT * FROM E6 ORDER BY KPKTNR"), e6);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM E7"), QStringList{"6"});
    // The page read the geometry again.
    EXPECT_FLOAT_EQ(page->data().X1(0, 0), -3.5f);
}

TEST_F(Digitising, AbbrechenWritesNothingAndTakesThePictureAway) {
    ASSERT_NE(loadPage(digitisetest::everyGrid()), nullptr);
    savePicture("a.png", Qt::red);
    const QStringList e4 = rows("SELECT * FROM E4 ORDER BY POLYNR, PKTNR");
    digitise::frmDIGIT* w = open();
    ASSERT_NE(w, nullptr);
    w->cboGRAFIK().ListIndex(0);
    EXPECT_FALSE(page->crossSection()->surface().picture().isNull());
    w->SSTab().Tab(1);
    w->msgFLX(0).Row(1);
    w->KLICK(30, 30);
    w->cmdABBRECHEN().click();
    QCoreApplication::processEvents();
    EXPECT_EQ(input->window(), nullptr);
    EXPECT_EQ(host.digitising, "");
    EXPECT_TRUE(page->crossSection()->surface().picture().isNull());
    EXPECT_NE(page->crossSection()->surface().image().pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(rows("SELECT * FROM E4 ORDER BY POLYNR, PKTNR"), e4);
}

TEST_F(Digitising, EnterInTheOverlayEditorCompletesTheGrid) {
    digitise::frmDIGIT* w = open(samples::layeredCutting());
    ASSERT_NE(w, nullptr);
    w->SSTab().Tab(1);
    controls::MSFlexGrid& grid = w->msgFLX(0);
    grid.Row(3);
    grid.Col(0);
    w->FLX(0).BEARBEITEN(0, 0);
    controls::TextBox* overlay = nullptr;
    for (auto* box : w->findChildren<controls::TextBox*>("txtFLX")) {
        if (box->Index() == 0) {
            overlay = box;
        }
    }
    ASSERT_NE(overlay, nullptr);
    overlay->Text("7");
    QTest::keyClick(overlay, Qt::Key_Return);
    // Polygon 7 under polygon 0 is polygon 1, point 0.
    EXPECT_EQ(grid.TextMatrix(3, 0), "1");
    EXPECT_EQ(grid.TextMatrix(3, 1), "0");
}

TEST_F(Digitising, ThePagesClosedFirstLeaveTheWindowHarmlessAndANewPageGetsItsOwn) {
    digitise::frmDIGIT* w = open(digitisetest::everyGrid());
    ASSERT_NE(w, nullptr);
    registry.unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(w->page(), nullptr);
    w->SSTab().Tab(1);
    w->KLICK(30, 30); // no page to convert through: nothing written, nothing fails
    w->cmdABBRECHEN_Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(host.digitising, "");

    chain.clear();
    pagestest::standInsExcept(registry, chain, {pages::PageKind::ESEITE1});
    page = static_cast<pages::mdiESEITE1*>(registry.load(pages::PageKind::ESEITE1));
    ASSERT_NE(page, nullptr);
    registry.show(*page);
    digitise::frmDIGIT* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->page(), page);
}

TEST_F(Digitising, PageKeysStepRoundTheTabsAndTheKeypadTypesTheDecimalCharacter) {
    digitise::frmDIGIT* w = open(digitisetest::everyGrid());
    ASSERT_NE(w, nullptr);
    w->SSTab().Tab(7);
    QTest::keyClick(w, Qt::Key_PageUp);
    EXPECT_EQ(w->SSTab().Tab(), 0);
    QTest::keyClick(w, Qt::Key_PageDown);
    EXPECT_EQ(w->SSTab().Tab(), 7);
    QTest::keyClick(w, Qt::Key_PageDown);
    EXPECT_EQ(w->SSTab().Tab(), 6);

    w->SSTab().Tab(0);
    w->cboGRAFIK().Enabled(true);
    QApplication::setActiveWindow(w);
    w->txtXMIN().setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &w->txtXMIN());
    w->txtXMIN().Text("12");
    w->txtXMIN().setCursorPosition(2);
    QTest::keyClick(&w->txtXMIN(), Qt::Key_Period, Qt::KeypadModifier);
    EXPECT_EQ(w->txtXMIN().Text(), "12,");

    // Ctrl+S and Alt+Q are the main window's (panel 8 saves the input form's data set, which
    // does nothing while the input form is not open).
    data::ScopedMainWindowCommands commands(host);
    QTest::keyClick(&w->txtXMIN(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&w->txtXMIN(), Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(host.panels, std::vector<int>{8});
    EXPECT_EQ(host.quits, 1);
    EXPECT_EQ(w->txtXMIN().Text(), "12,"); // the commands type nothing
}

TEST_F(Digitising, ATypedNonNumberIsRefusedWithNothingWritten) {
    digitise::frmDIGIT* w = open(digitisetest::everyGrid());
    ASSERT_NE(w, nullptr);
    const QStringList e4 = rows("SELECT * FROM E4 ORDER BY POLYNR, PKTNR");
    const QStringList g0 = rows("SELECT * FROM G0 WHERE IDOBJEKT=11");
    // A cell its column cannot hold: the box "OK", nothing written, the window open.
    w->msgFLX(0).TextMatrix(2, 2, "abc");
    prompts->answer(ui::vbOK);
    w->cmdOK_Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts->last().title, "OK");
    EXPECT_EQ(input->window(), w);
    EXPECT_EQ(rows("SELECT * FROM E4 ORDER BY POLYNR, PKTNR"), e4);
    EXPECT_EQ(rows("SELECT * FROM G0 WHERE IDOBJEKT=11"), g0);

    // A corner whose field holds no number: the click's box; XMAX is not written, YMIN is.
    const QStringList xmax = rows("SELECT XMAX FROM G0 WHERE IDOBJEKT=11");
    w->optAUSWAHL()(0).Value(true);
    w->txtXMAX().Text("zehn");
    w->txtYMIN().Text("2");
    prompts->answer(ui::vbOK);
    w->KLICK(150, 120);
    EXPECT_EQ(prompts->last().title, "Grafikeingabe - Klick");
    EXPECT_EQ(rows("SELECT XMAX FROM G0 WHERE IDOBJEKT=11"), xmax);
    EXPECT_EQ(rows("SELECT YMIN FROM G0 WHERE IDOBJEKT=11"), QStringList{"2"});
}

} // namespace

namespace {

TEST_F(Digitising, APointAddedByMouseIsStoredAndDrawnByThePage) {
    digitise::frmDIGIT* w = open(samples::layeredCutting());
    ASSERT_NE(w, nullptr);
    const int before = page->data().X1LAST(0);
    const int rowsBefore = rows("SELECT COUNT(*) FROM E4").front().toInt();
    // A new point between the first two of the ground surface.
    w->SSTab().Tab(1);
    controls::MSFlexGrid& grid = w->msgFLX(0);
    grid.Row(2);
    w->cmdH(0).click();
    ASSERT_EQ(grid.TextMatrix(2, 2), "");
    float XP = 0, YP = 0;
    const float x = 0.5f * (page->data().X1(0, 0) + page->data().X1(0, 1));
    const float y = page->data().Y1(0, 0) + 1.0f;
    ASSERT_TRUE(page->clsBILD11()->KOORDTRANS(x, y, XP, YP));
    click(XP, YP);
    EXPECT_NE(grid.TextMatrix(2, 2), "");
    w->cmdOK().click();
    QCoreApplication::processEvents();
    EXPECT_EQ(input->window(), nullptr);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM E4").front().toInt(), rowsBefore + 1);
    EXPECT_EQ(rows("SELECT POLYNR, PKTNR FROM E4 ORDER BY POLYNR, PKTNR").at(1), "0|1");
    EXPECT_EQ(page->data().X1LAST(0), before + 1);
    EXPECT_NEAR(page->data().X1(0, 1), x, 0.3);
    EXPECT_NEAR(page->data().Y1(0, 1), y, 0.3);
}

// Input page 1 of the cutting with a calibrated background picture, its axes, the crosses of a
// few clicks and the window beside it, saved as pictures into $ZAB_DIGITISE_PICTURES.
TEST_F(Digitising, PictureOfAPageWithACalibratedBackground) {
    ASSERT_NE(loadPage(samples::layeredCutting()), nullptr);
    const QString folder = pictureFolder();
    // A scanned section on yellowish paper: 50 m by 25 m between the corner marks at (20, 110)
    // and (150, 15) mm, ground and a layer line drawn by hand.
    draw::PictureBox* box = page->crossSection();
    const QSize size = box->surface().image().size();
    QImage scan(size, QImage::Format_RGB32);
    scan.fill(qRgb(250, 244, 222));
    QPainter p(&scan);
    const auto px = [](double mmX, double mmY) {
        return QPointF(mmX * units::screenPixelsPerMm, mmY * units::screenPixelsPerMm);
    };
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.drawPolyline(QPolygonF{px(20, 70), px(60, 70), px(100, 35), px(150, 35)});
    p.setPen(QPen(QColor(140, 110, 80), 1, Qt::DashLine));
    p.drawPolyline(QPolygonF{px(20, 85), px(150, 70)});
    p.setPen(QPen(Qt::black, 2));
    for (const QPointF c : {px(20, 110), px(150, 15)}) {
        p.drawLine(c - QPointF(8, 0), c + QPointF(8, 0));
        p.drawLine(c - QPointF(0, 8), c + QPointF(0, 8));
    }
    p.end();
    ASSERT_TRUE(scan.save(folder + "/Querschnitt.png"));

    digitise::frmDIGIT* w = open();
    ASSERT_NE(w, nullptr);
    w->cboGRAFIK().ListIndex(0);
    w->optAUSWAHL()(0).Value(true);
    w->txtXMAX().Text("50");
    w->txtYMIN().Text("0");
    click(150, 110);
    w->optAUSWAHL()(1).Value(true);
    w->txtXMIN().Text("0");
    w->txtYMAX().Text("25");
    click(20, 15);
    w->optAUSWAHL()(4).Value(true);
    w->SSTab().Tab(1);
    w->msgFLX(0).Row(1);
    click(60, 70);
    w->msgFLX(0).Row(2);
    click(100, 35);
    // (60 - 20) / 130 * 50 m, within a pixel
    EXPECT_NEAR(vb::CDbl(vb::Variant(w->msgFLX(0).TextMatrix(1, 2))), 15.385, 0.2);
    EXPECT_FALSE(box->surface().picture().isNull());

    const QString out = qEnvironmentVariable("ZAB_DIGITISE_PICTURES");
    if (!out.isEmpty()) {
        QDir().mkpath(out);
        QCoreApplication::processEvents();
        host.window.grab().save(out + "/page.png");
        w->grab().save(out + "/window.png");
        w->SSTab().Tab(0);
        w->grab().save(out + "/window_picture_tab.png");
        QCoreApplication::processEvents();
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            screen->grabWindow(0).save(out + "/screen.png");
        }
    }
}

} // namespace
