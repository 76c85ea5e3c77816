#include "platform/draw/PictureBox.h"

#include "platform/vb/Units.h"

#include <QImageReader>
#include <QPainter>

namespace draw {

PictureBox::PictureBox(QWidget* parent, double widthTwips, double heightTwips)
    : QWidget(parent), surface_(widthTwips, heightTwips) {
    setFixedSize(units::twipsToPixels(widthTwips), units::twipsToPixels(heightTwips));
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.setChangedHandler([this] { update(); });
    // The surface is named after the box, as messages about it name the control.
    connect(this, &QObject::objectNameChanged, this,
            [this](const QString& name) { surface_.setName(name); });
}

void PictureBox::setTwipsGeometry(double left, double top, double width, double height) {
    surface_.resize(width, height);
    setFixedSize(units::twipsToPixels(width), units::twipsToPixels(height));
    move(units::twipsToPixels(left), units::twipsToPixels(top));
}

bool PictureBox::loadPicture(const QString& file) {
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        return false;
    }
    surface_.setPicture(picture);
    return true;
}

void PictureBox::MousePointer(int pointer) {
    mousePointer_ = pointer;
    if (pointer == 2) {
        setCursor(Qt::CrossCursor);
    } else {
        unsetCursor();
    }
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, surface_.image());
}

} // namespace draw
