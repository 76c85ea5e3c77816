#pragma once

#include "platform/draw/DrawingSurface.h"
#include "platform/vb/Units.h"

#include <vector>

class QPainter;

namespace draw {

// A surface that records the primitives it is given, for tests and for pictures that are laid
// out once and painted elsewhere. It behaves as a picture box, a printer or another target, with
// the size and resolution it is made with.
class RecordingSurface : public DrawingSurface {
public:
    explicit RecordingSurface(SurfaceKind kind = SurfaceKind::PictureBox, double widthTwips = 11340,
                              double heightTwips = 11340,
                              double pixelsPerMm = units::screenPixelsPerMm);

    double widthTwips() const override { return widthTwips_; }
    double heightTwips() const override { return heightTwips_; }
    double scaleWidth() const override { return units::twipsToMm(widthTwips_); }
    double scaleHeight() const override { return units::twipsToMm(heightTwips_); }
    double pixelsPerMmX() const override { return pixelsPerMm_; }
    double pixelsPerMmY() const override { return pixelsPerMm_; }

    const std::vector<Primitive>& primitives() const { return primitives_; }
    // The recorded primitives of one kind, in order.
    template <class T> std::vector<T> all() const {
        std::vector<T> result;
        for (const Primitive& p : primitives_) {
            if (const T* item = std::get_if<T>(&p)) {
                result.push_back(*item);
            }
        }
        return result;
    }
    void clear() { primitives_.clear(); }

    // Paints the recording on a device with that many pixels per millimetre.
    void replay(QPainter& painter, double pixelsPerMm) const;

protected:
    void add(const Primitive& primitive) override { primitives_.push_back(primitive); }

private:
    double widthTwips_;
    double heightTwips_;
    double pixelsPerMm_;
    std::vector<Primitive> primitives_;
};

} // namespace draw
