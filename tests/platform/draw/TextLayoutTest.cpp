// Texts measure and paint alike on every device: the layout uses the fonts' design metrics at
// exact point sizes, so a picture laid out for the screen lands at the same millimetres on paper.
#include "BlankImage.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/Painter.h"
#include "support/Tolerances.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Left and right end of the ink in a row band, in millimetres.
std::pair<double, double> inkExtent(const QImage& image, double ppm) {
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 160) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left / ppm, (right + 1) / ppm};
}

} // namespace

TEST(TextLayout, MeasuresIndependentlyOfSizeAndDevice) {
    draw::Font eight;
    draw::Font sixteen;
    sixteen.size = 16;
    const QString text = QStringLiteral("Gleitfläche 12,5 m");
    EXPECT_DOUBLE_EQ(draw::textWidth(text, sixteen), 2 * draw::textWidth(text, eight));
    // Liberation Sans: ascent + descent of 2288 units per 2048-unit em.
    EXPECT_NEAR(draw::cellHeight(eight), 8 * 25.4 / 72 * 2288 / 2048, tolerance::layoutMm);
    EXPECT_EQ(draw::measureText(QString(), eight).width(), 0.0);
}

TEST(TextLayout, PaintedTextEndsWhereItWasMeasuredOnScreenAndPaper) {
    draw::Font font;
    font.size = 10;
    const QString text = QStringLiteral("Wasserspiegel");
    const double width = draw::textWidth(text, font);
    std::vector<std::pair<double, double>> extents;
    for (double ppm : {3.78, 23.62}) {
        QImage image = blank(ppm, 60, 8);
        {
            QPainter p(&image);
            draw::paint(p, draw::TextRun{text, font, {5, 1}, 0.0, qRgb(0, 0, 0)}, ppm, ppm);
        }
        extents.push_back(inkExtent(image, ppm));
    }
    // Ink on whole pixels, the glyphs' side bearings and smoothed edges included: 1.5 screen
    // pixels; the ends on screen and on paper within a little more than one.
    constexpr double inkOfTheGlyphs = 0.4, sameEnd = 0.3;
    for (const auto& [left, right] : extents) {
        EXPECT_NEAR(left, 5.0, inkOfTheGlyphs);
        EXPECT_NEAR(right, 5.0 + width, inkOfTheGlyphs);
    }
    EXPECT_NEAR(extents[0].second, extents[1].second, sameEnd);
}
