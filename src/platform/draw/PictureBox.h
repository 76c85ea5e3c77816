#pragma once

#include "platform/draw/ImageSurface.h"

#include <QWidget>

namespace draw {

// A picture box of a page: a widget that shows its retained image surface. It is placed and
// sized in the page's twips (15 twips per pixel); drawing goes to surface() and stays when the
// box is hidden or covered.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent = nullptr, double widthTwips = 1500,
                        double heightTwips = 1500);

    // Position on the page and size, in twips.
    void setTwipsGeometry(double left, double top, double width, double height);

    ImageSurface& surface() { return surface_; }
    void Cls() { surface_.Cls(); }

    // The box's background picture read from an image file (kept by Cls, see ImageSurface).
    // False, with the box unchanged, when the file cannot be read as a picture.
    bool loadPicture(const QString& file);
    void removePicture() { surface_.removePicture(); }

    // The mouse pointer over the box: 2 the crosshair, anything else the default arrow.
    int MousePointer() const { return mousePointer_; }
    void MousePointer(int pointer);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ImageSurface surface_;
    int mousePointer_ = 0;
};

} // namespace draw
