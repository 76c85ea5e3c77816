#include "shell/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace shell {

namespace {

QPixmap blank(QSize size) {
    QPixmap pixmap(size.expandedTo(QSize(1, 1)));
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QPixmap suiteIcon(QSize size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(pixmap.rect()).adjusted(1, 1, -1, -1);
    p.setBrush(QColor(0x2f, 0x5d, 0x8a));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(r, r.width() * 0.15, r.height() * 0.15);
    // A slope with its slip circle.
    QPainterPath slope;
    slope.moveTo(r.left(), r.bottom());
    slope.lineTo(r.left(), r.top() + r.height() * 0.35);
    slope.lineTo(r.left() + r.width() * 0.35, r.top() + r.height() * 0.35);
    slope.lineTo(r.left() + r.width() * 0.7, r.top() + r.height() * 0.75);
    slope.lineTo(r.right(), r.top() + r.height() * 0.75);
    slope.lineTo(r.right(), r.bottom());
    slope.closeSubpath();
    p.setBrush(QColor(0xc8, 0xa0, 0x5a));
    p.drawPath(slope);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, qMax(1.0, r.width() / 16.0)));
    p.drawArc(QRectF(r.left() + r.width() * 0.1, r.top() - r.height() * 0.35, r.width() * 0.85,
                     r.height() * 1.05),
              200 * 16, 110 * 16);
    return pixmap;
}

QPixmap makerLogo(QSize size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(pixmap.rect()).adjusted(2, 2, -2, -2);
    p.setPen(QPen(QColor(0x2f, 0x5d, 0x8a), qMax(1.0, r.width() / 20.0)));
    p.setBrush(QColor(0xe8, 0xef, 0xf6));
    p.drawEllipse(r);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(qMax(1, static_cast<int>(r.height() * 0.55)));
    p.setFont(font);
    p.setPen(QColor(0x2f, 0x5d, 0x8a));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("T"));
    return pixmap;
}

QPixmap slopeFailurePicture(QSize size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = pixmap.rect();
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(0xa8, 0xc8, 0xe8));
    sky.setColorAt(1, QColor(0xe8, 0xf0, 0xf8));
    p.fillRect(r, sky);
    const auto at = [&](double x, double y) {
        return QPointF(r.left() + x * r.width(), r.top() + y * r.height());
    };
    // The embankment as it stood, and the body that slid off along a circular surface.
    QPainterPath ground;
    ground.moveTo(at(0, 1));
    ground.lineTo(at(0, 0.35));
    ground.lineTo(at(0.3, 0.35));
    ground.cubicTo(at(0.38, 0.36), at(0.42, 0.5), at(0.45, 0.62));
    ground.lineTo(at(1, 0.8));
    ground.lineTo(at(1, 1));
    ground.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8c, 0x6d, 0x46));
    p.drawPath(ground);
    QPainterPath slid;
    slid.moveTo(at(0.45, 0.62));
    slid.cubicTo(at(0.55, 0.6), at(0.7, 0.7), at(0.82, 0.8));
    slid.lineTo(at(0.55, 0.8));
    slid.closeSubpath();
    p.setBrush(QColor(0xa8, 0x86, 0x5a));
    p.drawPath(slid);
    // The road on the crest, broken off at the scarp.
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), qMax(2.0, r.height() / 30.0)));
    p.drawLine(at(0, 0.34), at(0.3, 0.34));
    p.setPen(QPen(Qt::white, qMax(1.0, r.height() / 120.0), Qt::DashLine));
    p.drawLine(at(0.02, 0.34), at(0.28, 0.34));
    // The slip surface.
    p.setPen(QPen(QColor(0xb0, 0x20, 0x20), qMax(1.0, r.height() / 100.0), Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(at(0.05, -0.55), at(0.95, 0.83)), 215 * 16, 95 * 16);
    return pixmap;
}

} // namespace shell
