#include "platform/draw/ImageSurface.h"

#include "platform/draw/Painter.h"
#include "platform/vb/Units.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace draw {

namespace {

QImage blankImage(double widthTwips, double heightTwips, QRgb background) {
    const int w = std::max(1, units::twipsToPixels(widthTwips));
    const int h = std::max(1, units::twipsToPixels(heightTwips));
    QImage image(w, h, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(units::screenPixelsPerMm * 1000));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(background);
    return image;
}

} // namespace

ImageSurface::ImageSurface(double widthTwips, double heightTwips)
    : DrawingSurface(SurfaceKind::PictureBox), widthTwips_(widthTwips), heightTwips_(heightTwips),
      image_(blankImage(widthTwips, heightTwips, backColor_)) {}

ImageSurface::~ImageSurface() {
    endPainting();
}

const QImage& ImageSurface::image() {
    endPainting();
    return image_;
}

void ImageSurface::setBackColor(QRgb colour) {
    backColor_ = colour;
    Cls();
}

void ImageSurface::Cls() {
    endPainting();
    image_.fill(backColor_);
    if (!picture_.isNull()) {
        QPainter p(&image_);
        p.drawImage(0, 0, picture_);
    }
    setCurrentPosition(0.0, 0.0);
    if (changed_) {
        changed_();
    }
}

void ImageSurface::setPicture(const QImage& picture) {
    picture_ = picture;
    Cls();
}

void ImageSurface::resize(double widthTwips, double heightTwips) {
    endPainting();
    QImage resized = blankImage(widthTwips, heightTwips, backColor_);
    {
        QPainter p(&resized);
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(resized);
    widthTwips_ = widthTwips;
    heightTwips_ = heightTwips;
    if (changed_) {
        changed_();
    }
}

QPainter& ImageSurface::painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
    }
    return *painter_;
}

void ImageSurface::endPainting() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

void ImageSurface::add(const Primitive& primitive) {
    paint(painter(), primitive, units::screenPixelsPerMm, units::screenPixelsPerMm);
    if (changed_) {
        changed_();
    }
}

} // namespace draw
