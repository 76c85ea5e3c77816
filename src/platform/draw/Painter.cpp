#include "platform/draw/Painter.h"

#include "platform/draw/Fonts.h"
#include "platform/vb/Units.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace draw {

namespace {

// The classic one-pixel patterns, in pixels of the screen they were made for.

QList<qreal> patternOf(int style) {
    switch (style) {
    case LineStyle::Dash:
        return {18, 6};
    case LineStyle::Dot:
        return {3, 3};
    case LineStyle::DashDot:
        return {9, 6, 3, 6};
    case LineStyle::DashDotDot:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

QPen qtPen(const Pen& pen, double ppm) {
    if (pen.style == LineStyle::Invisible) {
        return QPen(Qt::NoPen);
    }
    const int width = penPixels(pen.widthMm, ppm);
    QPen result(QColor::fromRgb(pen.colour), width);
    result.setJoinStyle(Qt::MiterJoin);
    const QList<qreal> pattern = patternOf(pen.style);
    if (pattern.isEmpty()) {
        result.setCapStyle(width > 1 ? Qt::RoundCap : Qt::FlatCap);
        return result;
    }
    // Qt measures dash patterns in pen widths.
    QList<qreal> dashes;
    for (qreal screenPixels : pattern) {
        dashes.append(std::max(screenPixels / units::screenPixelsPerMm * ppm / width, 0.01));
    }
    result.setCapStyle(Qt::FlatCap);
    result.setDashPattern(dashes);
    return result;
}

double insideInset(const Pen& pen, double ppm) {
    return pen.style == LineStyle::InsideSolid ? penPixels(pen.widthMm, ppm) / 2.0 : 0.0;
}

} // namespace

int penPixels(double widthMm, double pixelsPerMm) {
    if (widthMm <= 0.0) {
        return 1;
    }
    return std::max(1, static_cast<int>(std::nearbyint(widthMm * pixelsPerMm)));
}

void paint(QPainter& painter, const Primitive& primitive, double sx, double sy) {
    if (!isFinite(primitive)) {
        return;
    }
    const auto device = [sx, sy](const QPointF& p) { return QPointF(p.x() * sx, p.y() * sy); };
    std::visit(
        [&](const auto& p) {
            using T = std::decay_t<decltype(p)>;
            if constexpr (std::is_same_v<T, Line>) {
                painter.setPen(qtPen(p.pen, sx));
                painter.drawLine(device(p.from), device(p.to));
            } else if constexpr (std::is_same_v<T, Box>) {
                QRectF rect(device(p.rect.topLeft()), device(p.rect.bottomRight()));
                if (p.fill) {
                    painter.fillRect(rect, QColor::fromRgb(*p.fill));
                }
                const double inset = insideInset(p.pen, sx);
                painter.setPen(qtPen(p.pen, sx));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(rect.adjusted(inset, inset, -inset, -inset));
            } else if constexpr (std::is_same_v<T, Arc>) {
                const double inset = insideInset(p.pen, sx);
                const double r = std::max(0.0, p.radius * sx - inset);
                const double ry = std::max(0.0, p.radius * sy - inset);
                const QPointF c = device(p.centre);
                painter.setPen(qtPen(p.pen, sx));
                if (p.fullCircle) {
                    painter.setBrush(p.fill ? QBrush(QColor::fromRgb(*p.fill)) : QBrush());
                    painter.drawEllipse(c, r, ry);
                    painter.setBrush(Qt::NoBrush);
                } else {
                    double span = p.endAngle - p.startAngle;
                    if (span <= 0.0) {
                        span += 2.0 * std::numbers::pi;
                    }
                    const auto sixteenths = [](double radians) {
                        return static_cast<int>(
                            std::lround(radians * 180.0 / std::numbers::pi * 16));
                    };
                    painter.drawArc(QRectF(c.x() - r, c.y() - ry, 2 * r, 2 * ry),
                                    sixteenths(p.startAngle), sixteenths(span));
                }
            } else if constexpr (std::is_same_v<T, Dot>) {
                if (p.pen.style == LineStyle::Invisible) {
                    return;
                }
                const int width = penPixels(p.pen.widthMm, sx);
                const QPointF at = device(p.at);
                if (width <= 1) {
                    painter.setPen(QPen(QColor::fromRgb(p.pen.colour), 1));
                    painter.drawPoint(at);
                } else {
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(QColor::fromRgb(p.pen.colour));
                    painter.drawEllipse(at, width / 2.0, width / 2.0);
                    painter.setBrush(Qt::NoBrush);
                }
            } else {
                if (p.text.isEmpty() || p.font.size <= 0.0) {
                    return;
                }
                const QFont font = layoutFont(p.font);
                const double scale = units::pointsToMm(p.font.size) / kLayoutPixels;
                painter.save();
                painter.setRenderHint(QPainter::TextAntialiasing, true);
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setPen(QColor::fromRgb(p.colour));
                painter.setFont(font);
                painter.translate(device(p.topLeft));
                painter.rotate(-p.angle);
                painter.scale(scale * sx, scale * sy);
                painter.drawText(QPointF(0, ascent(p.font) / scale), displayText(p.text, p.font));
                painter.restore();
            }
        },
        primitive);
}

} // namespace draw
