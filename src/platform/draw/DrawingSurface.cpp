#include "platform/draw/DrawingSurface.h"

#include "platform/draw/Fonts.h"
#include "platform/vb/Error.h"
#include "platform/vb/Units.h"

namespace draw {

DrawingSurface::DrawingSurface(SurfaceKind kind) : kind_(kind) {
    loadFonts();
}

DrawingSurface::~DrawingSurface() = default;

int DrawingSurface::logPixelsY() const {
    return units::pixelsPerMmToDpi(pixelsPerMmY());
}

void DrawingSurface::setDrawStyle(int style) {
    if (style < LineStyle::Solid || style > LineStyle::InsideSolid) {
        vb::raise(vb::InvalidPropertyValue);
    }
    drawStyle_ = style;
}

void DrawingSurface::setDrawWidth(int pixels) {
    if (pixels < 1 || pixels > 32767) {
        vb::raise(vb::InvalidPropertyValue);
    }
    drawWidth_ = pixels;
}

void DrawingSurface::setDrawMode(int mode) {
    if (mode < 1 || mode > 16) {
        vb::raise(vb::InvalidPropertyValue);
    }
    drawMode_ = mode;
}

void DrawingSurface::setFillStyle(int style) {
    if (style < 0 || style > 7) {
        vb::raise(vb::InvalidPropertyValue);
    }
    fillStyle_ = style;
}

void DrawingSurface::setFont(const Font& font) {
    if (!(font.size > 0.0 && font.size <= 2048.0)) {
        vb::raise(vb::InvalidPropertyValue);
    }
    font_ = font;
}

void DrawingSurface::setFontName(const QString& name) {
    font_.name = name;
}

void DrawingSurface::setFontSize(double points) {
    if (!(points > 0.0 && points <= 2048.0)) {
        vb::raise(vb::InvalidPropertyValue);
    }
    font_.size = points;
}

double DrawingSurface::textWidth(const QString& text) const {
    return draw::textWidth(text, font_);
}

double DrawingSurface::textHeight() const {
    return cellHeight(font_);
}

Pen DrawingSurface::pen() const {
    // One pixel is the device's thinnest line, whatever the device that paints it.
    const double widthMm = drawWidth_ <= 1 ? 0.0 : drawWidth_ / pixelsPerMmX();
    return {drawStyle_, widthMm, foreColor_};
}

void DrawingSurface::line(double x1, double y1, double x2, double y2) {
    draw(Line{{x1, y1}, {x2, y2}, pen()});
    setCurrentPosition(x2, y2);
}

void DrawingSurface::box(double x1, double y1, double x2, double y2) {
    std::optional<QRgb> fill;
    if (fillStyle_ == FillSolid) {
        fill = fillColor_;
    }
    draw(Box{QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), pen(), fill});
    setCurrentPosition(x2, y2);
}

void DrawingSurface::filledBox(double x1, double y1, double x2, double y2, QRgb colour) {
    Pen outline = pen();
    outline.colour = colour;
    draw(Box{QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), outline, colour});
    setCurrentPosition(x2, y2);
}

void DrawingSurface::circle(double cx, double cy, double radius) {
    std::optional<QRgb> fill;
    if (fillStyle_ == FillSolid) {
        fill = fillColor_;
    }
    draw(Arc{{cx, cy}, radius, 0.0, 0.0, true, pen(), fill});
    setCurrentPosition(cx, cy);
}

void DrawingSurface::arc(double cx, double cy, double radius, double startAngle, double endAngle) {
    draw(Arc{{cx, cy}, radius, startAngle, endAngle, false, pen(), std::nullopt});
    setCurrentPosition(cx, cy);
}

void DrawingSurface::pset(double x, double y) {
    draw(Dot{{x, y}, pen()});
    setCurrentPosition(x, y);
}

void DrawingSurface::print(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    draw(TextRun{text, font_, {currentX_, currentY_}, 0.0, foreColor_});
    currentX_ += textWidth(text);
}

void DrawingSurface::printTurned(const QString& text, const Font& font, QPointF topLeft,
                                 double angle) {
    if (text.isEmpty()) {
        return;
    }
    draw(TextRun{text, font, topLeft, angle, foreColor_});
}

void DrawingSurface::draw(const Primitive& primitive) {
    if (isFinite(primitive)) {
        add(primitive);
    }
}

} // namespace draw
