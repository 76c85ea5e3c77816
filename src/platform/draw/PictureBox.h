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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ImageSurface surface_;
};

} // namespace draw
