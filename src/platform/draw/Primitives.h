#pragma once

#include "platform/draw/Font.h"

#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QString>
#include <optional>
#include <variant>

namespace draw {

// Line styles, numbered as the surfaces' draw styles.
namespace LineStyle {
enum : int {
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Invisible = 5,
    InsideSolid = 6, // solid, drawn inside the outline of boxes and circles
};
} // namespace LineStyle

// A pen resolved for one primitive. widthMm 0 is the thinnest line, one device pixel wide on
// whatever device paints it; any other width is rounded to whole device pixels (halves to even),
// at least one.
struct Pen {
    int style = LineStyle::Solid;
    double widthMm = 0.0;
    QRgb colour = qRgb(0, 0, 0);
    bool operator==(const Pen&) const = default;
};

// Primitives in millimetres on the surface, y downwards.

struct Line {
    QPointF from;
    QPointF to;
    Pen pen;
};

// A rectangle: its outline with the pen and, when fill is set, its inside in that colour.
struct Box {
    QRectF rect;
    Pen pen;
    std::optional<QRgb> fill;
};

// A circle (fullCircle) or the arc from startAngle counter-clockwise to endAngle (radians, 0 along
// +x as seen on paper); a closed circle may be filled.
struct Arc {
    QPointF centre;
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    bool fullCircle = true;
    Pen pen;
    std::optional<QRgb> fill;
};

// A single point, as wide as the pen.
struct Dot {
    QPointF at;
    Pen pen;
};

// A run of text: the top-left corner of its cell at topLeft, turned counter-clockwise by angle
// degrees about that corner; the background stays transparent.
struct TextRun {
    QString text;
    Font font;
    QPointF topLeft;
    double angle = 0.0;
    QRgb colour = qRgb(0, 0, 0);
};

using Primitive = std::variant<Line, Box, Arc, Dot, TextRun>;

// True when every coordinate and size of the primitive is a finite number. Surfaces drop any
// primitive that is not, so nothing non-finite is ever painted.
bool isFinite(const Primitive& primitive);

} // namespace draw
