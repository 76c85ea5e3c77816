#include "platform/draw/ScrollBar.h"

#include "platform/vb/Error.h"
#include "platform/vb/Units.h"

#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace draw {

ScrollBar::~ScrollBar() = default;

void ScrollBar::setMin(int value) {
    min_ = value;
    value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
    changed();
}

void ScrollBar::setMax(int value) {
    max_ = value;
    value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
    changed();
}

void ScrollBar::setValue(int value) {
    if (value < std::min(min_, max_) || value > std::max(min_, max_)) {
        vb::raise(vb::InvalidPropertyValue);
    }
    value_ = value;
    changed();
}

void ScrollBar::setLargeChange(int value) {
    largeChange_ = std::max(1, value);
    changed();
}

void ScrollBar::setSmallChange(int value) {
    smallChange_ = std::max(1, value);
    changed();
}

void ScrollBar::setVisible(bool visible) {
    visible_ = visible;
    changed();
}

void ScrollBar::place(double leftMm, double topMm, double widthMm, double heightMm) {
    placement_ = QRectF(leftMm, topMm, widthMm, heightMm);
    changed();
}

void ScrollBar::takeValue(int value) {
    value_ = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
}

PictureScrollBar::PictureScrollBar(QWidget* pictureBox, Orientation orientation)
    : bar_(new QScrollBar(orientation == Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical,
                          pictureBox)) {
    QObject::connect(bar_, &QScrollBar::valueChanged, bar_, [this](int value) {
        if (syncing_) {
            return;
        }
        takeValue(value);
        if (onChange_) {
            onChange_(value);
        }
    });
    changed();
}

PictureScrollBar::~PictureScrollBar() {
    // The picture box may have deleted the widget already when its page closed.
    delete bar_.data();
}

void PictureScrollBar::changed() {
    if (!bar_) {
        return;
    }
    syncing_ = true;
    bar_->setRange(std::min(Min(), Max()), std::max(Min(), Max()));
    bar_->setValue(Value());
    bar_->setPageStep(LargeChange());
    bar_->setSingleStep(SmallChange());
    const QRectF mm = placement();
    const double ppm = units::screenPixelsPerMm;
    bar_->setGeometry(static_cast<int>(std::lround(mm.left() * ppm)),
                      static_cast<int>(std::lround(mm.top() * ppm)),
                      static_cast<int>(std::lround(mm.width() * ppm)),
                      static_cast<int>(std::lround(mm.height() * ppm)));
    bar_->setVisible(Visible());
    syncing_ = false;
}

} // namespace draw
