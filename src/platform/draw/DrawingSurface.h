#pragma once

#include "platform/draw/Font.h"
#include "platform/draw/Primitives.h"

#include <QRgb>
#include <QString>

namespace draw {

enum class SurfaceKind {
    PictureBox, // a picture box of a page (retained image)
    Printer,
    Other, // anything else a drawing object may be given
};

// Fill styles of closed figures (boxes drawn as outlines, circles).
enum FillStyle : int { FillSolid = 0, FillTransparent = 1 };

// A drawing surface scaled in millimetres (origin at the top-left corner, y downwards), as the
// pictures of the program draw on it: a page's picture box or the printer.
//
// The surface keeps the state that outlives any drawing object: the pen (draw style, draw width
// in device pixels, draw mode), the foreground colour shared by lines and texts, the fill, the
// font and the current position. Its output operations resolve that state into primitives and
// hand them to the implementation; primitives that are not finite are dropped there.
//
// Setting a state value the surface cannot take (a draw style outside 0 to 6, a width below one
// pixel, a font size of 0) raises run-time error 380 as the classic controls do.
class DrawingSurface {
public:
    virtual ~DrawingSurface();
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    SurfaceKind kind() const { return kind_; }
    // The name of the control or device the surface stands for ("picBILD14", "Printer"), as
    // messages name it.
    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

    // Outer size in twips (56.7 twips per millimetre), as the page windows measure the box.
    virtual double widthTwips() const = 0;
    virtual double heightTwips() const = 0;
    // The drawable area in millimetres.
    virtual double scaleWidth() const = 0;
    virtual double scaleHeight() const = 0;
    // Device pixels per millimetre.
    virtual double pixelsPerMmX() const = 0;
    virtual double pixelsPerMmY() const = 0;
    // Device pixels per inch vertically, as the device reports it (a whole number).
    int logPixelsY() const;

    QRgb foreColor() const { return foreColor_; }
    void setForeColor(QRgb colour) { foreColor_ = colour; }
    int drawStyle() const { return drawStyle_; }
    void setDrawStyle(int style);
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels);
    // 13 is "copy pen"; the other modes are accepted and painted as copy pen.
    int drawMode() const { return drawMode_; }
    void setDrawMode(int mode);
    int fillStyle() const { return fillStyle_; }
    void setFillStyle(int style);
    QRgb fillColor() const { return fillColor_; }
    void setFillColor(QRgb colour) { fillColor_ = colour; }

    const Font& font() const { return font_; }
    void setFont(const Font& font);
    void setFontName(const QString& name);
    void setFontSize(double points);

    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentPosition(double x, double y) {
        currentX_ = x;
        currentY_ = y;
    }

    // Measuring in the current font, in millimetres. The height is the cell height.
    double textWidth(const QString& text) const;
    double textHeight() const;

    // The current pen as primitives carry it.
    Pen pen() const;

    // Output with the current state; each moves the current position as noted.
    void line(double x1, double y1, double x2, double y2); // to (x2, y2)
    // The outline of a box, filled by the fill style and colour; to (x2, y2).
    void box(double x1, double y1, double x2, double y2);
    // A box filled with the colour, its outline in the same colour; to (x2, y2).
    void filledBox(double x1, double y1, double x2, double y2, QRgb colour);
    // A circle (filled by the fill style and colour) or an arc; to the centre.
    void circle(double cx, double cy, double radius);
    void arc(double cx, double cy, double radius, double startAngle, double endAngle);
    void pset(double x, double y); // to (x, y)
    // Writes the text with its cell's top-left corner at the current position, horizontally, in
    // the current font and foreground colour; the position moves right by the text's width.
    void print(const QString& text);
    // Writes a text turned by angle degrees about the top-left corner of its cell at topLeft.
    void printTurned(const QString& text, const Font& font, QPointF topLeft, double angle);

    // Takes any primitive; one that is not finite is dropped.
    void draw(const Primitive& primitive);

protected:
    explicit DrawingSurface(SurfaceKind kind);
    virtual void add(const Primitive& primitive) = 0;

private:
    SurfaceKind kind_;
    QString name_;
    QRgb foreColor_ = qRgb(0, 0, 0);
    int drawStyle_ = LineStyle::Solid;
    int drawWidth_ = 1;
    int drawMode_ = 13;
    int fillStyle_ = FillTransparent;
    QRgb fillColor_ = qRgb(0, 0, 0);
    Font font_;
    double currentX_ = 0.0;
    double currentY_ = 0.0;
};

} // namespace draw
