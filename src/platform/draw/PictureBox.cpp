#include "platform/draw/PictureBox.h"

#include <QPainter>
#include <cmath>

namespace draw {

namespace {

int pixels(double twips) {
    return static_cast<int>(std::lround(twips / ImageSurface::kTwipsPerPixel));
}

} // namespace

PictureBox::PictureBox(QWidget* parent, double widthTwips, double heightTwips)
    : QWidget(parent), surface_(widthTwips, heightTwips) {
    setFixedSize(pixels(widthTwips), pixels(heightTwips));
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.setChangedHandler([this] { update(); });
    // The surface is named after the box, as messages about it name the control.
    connect(this, &QObject::objectNameChanged, this,
            [this](const QString& name) { surface_.setName(name); });
}

void PictureBox::setTwipsGeometry(double left, double top, double width, double height) {
    surface_.resize(width, height);
    setFixedSize(pixels(width), pixels(height));
    move(pixels(left), pixels(top));
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, surface_.image());
}

} // namespace draw
