// The drawing sheets on the screen and on paper: the same picture, compared coarsely.
#include "drawsheet/Sheet.h"
#include "platform/draw/ImageSurface.h"
#include "platform/draw/PrinterSurface.h"
#include "platform/vb/Units.h"
#include "support/ScriptedPrompts.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr double pixelsPerMm = units::screenPixelsPerMm;
constexpr int cellMm = 5;

// The mean darkness (0 white, 255 black) of each 5 mm cell of an A4 page image at 3.78 px/mm.
std::vector<double> imageCells(const QImage& image) {
    const int columns = 210 / cellMm;
    const int rows = 297 / cellMm;
    std::vector<double> sum(static_cast<std::size_t>(columns * rows), 0.0);
    std::vector<int> count(sum.size(), 0);
    for (int y = 0; y < image.height(); ++y) {
        const int row = static_cast<int>(y / pixelsPerMm / cellMm);
        for (int x = 0; x < image.width(); ++x) {
            const int column = static_cast<int>(x / pixelsPerMm / cellMm);
            if (row < rows && column < columns) {
                const std::size_t i = static_cast<std::size_t>(row * columns + column);
                sum[i] += 255 - qGray(image.pixel(x, y));
                ++count[i];
            }
        }
    }
    for (std::size_t i = 0; i < sum.size(); ++i) {
        sum[i] /= std::max(count[i], 1);
    }
    return sum;
}

} // namespace

TEST(ScreenAndPaper, TheDrawingSheetsLookAlikeOnBoth) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) {
        GTEST_SKIP() << "pdftoppm is not installed";
    }
    ScriptedPrompts prompts; // the sheets draw without a single box
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    {
        draw::PrinterSurface printer({pdf, {}, false, 600});
        drawsheet::drawSheet(printer);
        printer.NewPage();
        drawsheet::drawSecondSheet(printer);
        printer.EndDoc();
    }
    const std::function<void(draw::DrawingSurface&)> sheets[] = {drawsheet::drawSheet,
                                                                 drawsheet::drawSecondSheet};
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        const QString stem = dir.filePath(QStringLiteral("paper%1").arg(page));
        ASSERT_EQ(QProcess::execute(
                      pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"),
                                 QString::number(pixelsPerMm * 25.4),
                                 QStringLiteral("-thinlinemode"), QStringLiteral("solid"),
                                 QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                 QString::number(page), QStringLiteral("-singlefile"), pdf, stem}),
                  0);
        const QImage paper(stem + QStringLiteral(".png"));
        ASSERT_FALSE(paper.isNull());

        draw::ImageSurface screen(units::mmToTwips(210), units::mmToTwips(297));
        sheets[page - 1](screen);

        const std::vector<double> a = imageCells(screen.image());
        const std::vector<double> b = imageCells(paper);
        double inkA = 0, inkB = 0;
        int differing = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            inkA += a[i];
            inkB += b[i];
            // Line widths round differently at 96 and 600 dpi: cells differ by up to about 13.
            differing += std::fabs(a[i] - b[i]) > 16 ? 1 : 0;
        }
        EXPECT_GT(inkA, 2000.0); // the sheet is not blank
        // The same ink in all, give or take the widths of the lines.
        constexpr double sameInk = 0.2;
        EXPECT_NEAR(inkB / inkA, 1.0, sameInk);
        EXPECT_LT(differing, static_cast<int>(a.size() / 50)) << differing << " of " << a.size();
    }
}
