// A white page image of the given size in millimetres at `pixelsPerMm`, for the tests that paint
// on it and look at the pixels.
#pragma once

#include <QImage>

inline QImage blank(double pixelsPerMm, double widthMm, double heightMm) {
    QImage image(static_cast<int>(widthMm * pixelsPerMm), static_cast<int>(heightMm * pixelsPerMm),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(pixelsPerMm * 1000));
    image.setDotsPerMeterY(static_cast<int>(pixelsPerMm * 1000));
    image.fill(Qt::white);
    return image;
}
