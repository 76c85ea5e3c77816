#include "BlankImage.h"
#include "platform/draw/ImageSurface.h"
#include "platform/draw/Painter.h"
#include "platform/draw/PictureBox.h"
#include "platform/draw/PrinterSurface.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/draw/ScrollBar.h"
#include "platform/vb/Error.h"
#include "support/RuntimeErrors.h"
#include "support/Tolerances.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

bool dark(QRgb pixel) {
    return qGray(pixel) < 128;
}

} // namespace

TEST(ImageSurface, IsSizedFromTwipsAt378PixelsPerMillimetre) {
    draw::ImageSurface surface(5670, 2835);
    EXPECT_EQ(surface.image().width(), 378);
    EXPECT_EQ(surface.image().height(), 189);
    EXPECT_DOUBLE_EQ(surface.scaleWidth(), 100.0);
    EXPECT_DOUBLE_EQ(surface.widthTwips(), 5670.0);
    EXPECT_EQ(surface.logPixelsY(), 96);
}

TEST(ImageSurface, KeepsItsPictureWhileHiddenUntilCleared) {
    draw::PictureBox box(nullptr, 1500, 1500); // 100 x 100 pixels
    box.surface().setDrawWidth(3);
    box.surface().line(2, 13, 24, 13);
    box.show();
    box.hide();
    box.show();
    EXPECT_TRUE(dark(box.grab().toImage().pixel(40, 49)));
    box.Cls();
    EXPECT_FALSE(dark(box.grab().toImage().pixel(40, 49)));
    EXPECT_EQ(box.surface().currentX(), 0.0);
}

TEST(PictureBox, ABackgroundPictureLiesUnscaledAtTheTopLeftUnderTheDrawingAndOutlivesCls) {
    QTemporaryDir dir;
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 255));
    const QString file = dir.filePath("scan.png");
    ASSERT_TRUE(picture.save(file));
    QFile text(dir.filePath("scan.bmp")); // a name that promises a picture, and text inside
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    text.close();

    QFile png(file);
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    QFile damaged(dir.filePath("damaged.png")); // the first bytes of a picture
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(png.read(40));
    damaged.close();

    draw::PictureBox box(nullptr, 1500, 1500); // 100 x 100 pixels
    EXPECT_FALSE(box.loadPicture(text.fileName()));
    EXPECT_FALSE(box.loadPicture(damaged.fileName()));
    EXPECT_FALSE(box.loadPicture(dir.filePath("missing.png")));
    EXPECT_TRUE(box.surface().picture().isNull());

    ASSERT_TRUE(box.loadPicture(file));
    box.surface().setDrawWidth(1);
    box.surface().line(0, 1, 26, 1); // across the picture at pixel row 3 or 4
    const QImage drawn = box.surface().image();
    EXPECT_EQ(drawn.pixel(19, 9), qRgb(0, 0, 255));
    EXPECT_EQ(drawn.pixel(20, 9), qRgb(255, 255, 255)); // unscaled: 20 pixels wide
    EXPECT_EQ(drawn.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_TRUE(dark(drawn.pixel(50, 4)) || dark(drawn.pixel(50, 3)));

    box.Cls(); // the drawing goes, the picture stays
    EXPECT_EQ(box.surface().image().pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_FALSE(dark(box.surface().image().pixel(50, 4)));
    box.removePicture();
    EXPECT_EQ(box.surface().image().pixel(5, 5), qRgb(255, 255, 255));

    box.MousePointer(2);
    EXPECT_EQ(box.cursor().shape(), Qt::CrossCursor);
    box.MousePointer(0);
    EXPECT_EQ(box.cursor().shape(), Qt::ArrowCursor);
}

TEST(Pens, WidthsRoundHalfToEvenToWholeDevicePixelsAtLeastOne) {
    struct Case {
        double mm;
        double pixelsPerMm;
        int pixels;
    };
    const Case cases[] = {
        {0.0, 3.78, 1}, {0.2, 3.78, 1}, {0.5, 3.78, 2},   {0.05, 3.78, 1},
        {1.25, 2.0, 2}, {1.75, 2.0, 4}, {0.25, 23.62, 6}, {0.0, 23.62, 1},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.mm);
        EXPECT_EQ(draw::penPixels(tc.mm, tc.pixelsPerMm), tc.pixels);
    }
}

TEST(Pens, DashesKeepTheScreenPatternInMillimetresOnEveryDevice) {
    // The first dash of the dashed style is 18 screen pixels long: 4.76 mm.
    for (double ppm : {3.78, 23.62}) {
        SCOPED_TRACE(ppm);
        QImage image = blank(ppm, 40, 4);
        {
            QPainter p(&image);
            draw::paint(p, draw::Line{{0, 2}, {40, 2}, {draw::LineStyle::Dash, 0.0, qRgb(0, 0, 0)}},
                        ppm, ppm);
        }
        const int y = static_cast<int>(2 * ppm);
        int first = 0;
        while (first < image.width() && !dark(image.pixel(first, y))) {
            ++first;
        }
        int end = first;
        while (end < image.width() && dark(image.pixel(end, y))) {
            ++end;
        }
        constexpr double wholePixels = 0.3; // about a screen pixel, 0.26 mm
        EXPECT_NEAR((end - first) / ppm, 18 / 3.78, wholePixels);
    }
}

TEST(Pens, InvisibleLinesDrawNothingAndInsideOutlinesStayInside) {
    draw::RecordingSurface recording;
    recording.setDrawStyle(draw::LineStyle::Invisible);
    recording.line(1, 1, 20, 20);
    recording.setDrawStyle(draw::LineStyle::InsideSolid);
    recording.setDrawWidth(8);
    recording.box(5, 5, 15, 15);
    QImage image = blank(3.78, 20, 20);
    {
        QPainter p(&image);
        recording.replay(p, 3.78);
    }
    EXPECT_FALSE(dark(image.pixel(8, 8)));   // on the invisible diagonal, outside the box
    EXPECT_FALSE(dark(image.pixel(17, 30))); // just outside the box's left edge (18.9 px)
    EXPECT_TRUE(dark(image.pixel(20, 30)));  // its outline lies inside
}

TEST(DrawingSurface, DropsWhatIsNotFiniteAndRefusesImpossibleStates) {
    draw::RecordingSurface recording;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    recording.line(0, 0, nan, 5);
    recording.circle(std::numeric_limits<double>::infinity(), 0, 3);
    recording.line(0, 0, 1, 1);
    EXPECT_EQ(recording.primitives().size(), 1u);

    EXPECT_EQ(errorOf([&] { recording.setDrawStyle(7); }), vb::InvalidPropertyValue);
    EXPECT_EQ(errorOf([&] { recording.setDrawWidth(0); }), vb::InvalidPropertyValue);
    EXPECT_EQ(errorOf([&] { recording.setFontSize(0); }), vb::InvalidPropertyValue);
    draw::ScrollBar bar;
    bar.setMax(10000);
    EXPECT_EQ(errorOf([&] { bar.setValue(10001); }), vb::InvalidPropertyValue);
}

TEST(DrawingSurface, OutputMovesTheCurrentPositionAndResolvesThePen) {
    draw::RecordingSurface recording(draw::SurfaceKind::Printer, 11340, 11340, 23.62);
    recording.setForeColor(qRgb(0, 0, 128));
    recording.setDrawWidth(6);
    recording.line(1, 2, 3, 4);
    EXPECT_EQ(recording.currentX(), 3.0);
    EXPECT_EQ(recording.currentY(), 4.0);
    const auto line = recording.all<draw::Line>().at(0);
    EXPECT_NEAR(line.pen.widthMm, 6 / 23.62, tolerance::doubleRounding);
    EXPECT_EQ(line.pen.colour, qRgb(0, 0, 128));

    recording.setCurrentPosition(10, 20);
    recording.print(QStringLiteral("Text"));
    EXPECT_GT(recording.currentX(), 10.0);
    EXPECT_EQ(recording.currentY(), 20.0);
    EXPECT_EQ(recording.all<draw::TextRun>().at(0).topLeft, QPointF(10, 20));
}

TEST(PrinterSurface, IsAnA4SheetInMillimetresAndWritesAPdf) {
    // The page as the printer reports it, which Qt may round in its own units.
    constexpr double reportedMm = 0.01, reportedTwips = 1;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("blatt.pdf"));
    {
        draw::PrinterSurface printer({path, {}, false, 600});
        EXPECT_NEAR(printer.scaleWidth(), 210.0, reportedMm);
        EXPECT_NEAR(printer.scaleHeight(), 297.0, reportedMm);
        EXPECT_NEAR(printer.widthTwips(), 210 * 56.7, reportedTwips);
        EXPECT_NEAR(printer.pixelsPerMmX(), 600 / 25.4, tolerance::doubleRounding);
        EXPECT_EQ(printer.logPixelsY(), 600);
        printer.line(10, 10, 100, 100);
        printer.EndDoc();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(4) == "%PDF");

    draw::PrinterSurface landscape({dir.filePath(QStringLiteral("quer.pdf")), {}, true, 600});
    EXPECT_NEAR(landscape.scaleWidth(), 297.0, reportedMm);
}

TEST(PictureScrollBar, SitsOnItsPictureBoxInMillimetresAndReportsOnlyTheUsersMoves) {
    draw::PictureBox box(nullptr, 200 * 56.7, 100 * 56.7);
    draw::PictureScrollBar bar(&box, draw::PictureScrollBar::Orientation::Horizontal);
    int reported = -1;
    bar.setChangeHandler([&](int value) { reported = value; });
    bar.place(0, 95, 195, 5);
    bar.setMax(10000);
    bar.setLargeChange(6067);
    bar.setValue(500);
    EXPECT_EQ(bar.widget()->geometry(), QRect(0, 359, 737, 19)); // 3.78 pixels per mm
    EXPECT_EQ(bar.widget()->pageStep(), 6067);
    EXPECT_EQ(bar.widget()->value(), 500);
    EXPECT_EQ(reported, -1);

    bar.widget()->setValue(10000); // as when the user drags it
    EXPECT_EQ(reported, 10000);
    EXPECT_EQ(bar.Value(), 10000);
    bar.setVisible(false);
    EXPECT_TRUE(bar.widget()->isHidden());
}

TEST(DrawingSurface, IsNamedAfterItsControlOrThePrinter) {
    draw::PictureBox box;
    box.setObjectName(QStringLiteral("picBILD14"));
    EXPECT_EQ(box.surface().name(), "picBILD14");
    draw::PrinterSurface printer;
    EXPECT_EQ(printer.name(), "Printer");
}
