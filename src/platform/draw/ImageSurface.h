#pragma once

#include "platform/draw/DrawingSurface.h"
#include "platform/vb/Units.h"

#include <QImage>
#include <functional>
#include <memory>

class QPainter;

namespace draw {

// The surface of a picture box: a retained image that keeps what was drawn until it is cleared,
// also while its window is hidden or covered. Its pixels are screen pixels (units::), 3.78 to the
// millimetre.
class ImageSurface : public DrawingSurface {
public:
    ImageSurface(double widthTwips, double heightTwips);
    ~ImageSurface() override;

    double widthTwips() const override { return widthTwips_; }
    double heightTwips() const override { return heightTwips_; }
    double scaleWidth() const override { return image_.width() / units::screenPixelsPerMm; }
    double scaleHeight() const override { return image_.height() / units::screenPixelsPerMm; }
    double pixelsPerMmX() const override { return units::screenPixelsPerMm; }
    double pixelsPerMmY() const override { return units::screenPixelsPerMm; }

    // The picture as drawn so far.
    const QImage& image();

    QRgb backColor() const { return backColor_; }
    // Sets the background and clears the picture to it.
    void setBackColor(QRgb colour);
    // Clears the picture to the background colour and the background picture; the current
    // position goes back to (0, 0).
    void Cls();

    // The background picture (a picture box's Picture): drawn unscaled at the top-left corner
    // under everything drawn afterwards, and again by every Cls. Setting it clears the box;
    // removing it (a null image) clears the box to its background colour alone.
    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);
    void removePicture() { setPicture(QImage()); }
    // New outer size; what was drawn stays at its place, new area gets the background colour.
    void resize(double widthTwips, double heightTwips);

    // Called after every change of the image (a picture box repaints itself from it).
    void setChangedHandler(std::function<void()> handler) { changed_ = std::move(handler); }

protected:
    void add(const Primitive& primitive) override;

private:
    QPainter& painter();
    void endPainting();

    double widthTwips_;
    double heightTwips_;
    QRgb backColor_ = qRgb(255, 255, 255);
    QImage image_;
    QImage picture_;
    std::unique_ptr<QPainter> painter_; // kept open between primitives, ended when read
    std::function<void()> changed_;
};

} // namespace draw
