#include "drawing/geometry/TextLayout.h"

#include "platform/vb/Conversions.h"

#include <cmath>

namespace geometry {

std::optional<QString> exponentRewrite(const QString& text) {
    if (!vb::parseNumber(text)) {
        return std::nullopt;
    }
    const qsizetype e = text.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive);
    if (e < 0) {
        return std::nullopt;
    }
    const qsizetype after = text.size() - (e + 1);
    return text.left(e) + QStringLiteral("*10{h,") + QString::number(after) + QLatin1Char('}') +
           text.mid(e + 1);
}

double alignment(int code) {
    switch (code) {
    case 1:
        return 0.5;
    case 2:
        return 1.0;
    default:
        return 0.0;
    }
}

Rect narrowClipBox(Rect box, int ARX, int ARY, double W, double H, double c) {
    const double w = W * c;
    const double h = H * c;
    switch (ARX) {
    case 1:
        box.left += w / 2;
        box.right -= w / 2;
        break;
    case 2:
        box.left += w;
        break;
    default:
        box.right -= w;
        break;
    }
    switch (ARY) {
    case 0:
        box.bottom -= h;
        break;
    case 1:
        box.top += h / 2;
        box.bottom -= h / 2;
        break;
    case 2:
        box.top += h;
        break;
    default:
        break;
    }
    return box;
}

bool strictlyInside(const Rect& box, double X, double Y) {
    return box.left < X && X < box.right && box.top < Y && Y < box.bottom;
}

Point textStart(double X, double Y, int ARX, int ARY, double W, double H, double a) {
    const double fx = alignment(ARX);
    const double fy = alignment(ARY);
    return {X - fx * W * std::cos(a) - fy * H * std::sin(a),
            Y + fx * W * std::sin(a) - fy * H * std::cos(a)};
}

} // namespace geometry
