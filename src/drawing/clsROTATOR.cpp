#include "drawing/clsROTATOR.h"

#include "platform/draw/DrawingSurface.h"
#include "platform/draw/Encoding.h"
#include "platform/draw/Fonts.h"
#include "platform/vb/Error.h"
#include "platform/vb/Units.h"

#include <cmath>

namespace drawing {

void clsROTATOR::Device(draw::DrawingSurface& surface) {
    device_ = &surface;
    // The surfaces are scaled in millimetres from their top-left corner.
    scaleLeft_ = 0.0f;
    scaleTop_ = 0.0f;
    pixelsPerUnitX_ = static_cast<float>(surface.pixelsPerMmX());
    pixelsPerUnitY_ = static_cast<float>(surface.pixelsPerMmY());
}

void clsROTATOR::Label(const QString& sText) {
    if (!device_) {
        vb::raise(vb::ObjectNotSet);
    }
    draw::DrawingSurface& surface = *device_;
    const draw::Font& f = surface.font();

    LOGFONT lf;
    const QString name = f.name;
    if (name.size() + 1 > static_cast<qsizetype>(lf.lfFaceName.size())) {
        vb::raise(vb::SubscriptOutOfRange);
    }
    for (qsizetype i = 0; i < name.size(); ++i) {
        lf.lfFaceName[static_cast<std::size_t>(i)] =
            draw::toWindows1252(name[i]).value_or(static_cast<unsigned char>('?'));
    }
    const int logPixelsY = surface.logPixelsY();
    const long h = static_cast<long>(std::nearbyint(logPixelsY * f.size)) / units::pointsPerInch;
    lf.lfHeight = static_cast<std::int32_t>(std::nearbyint(h * 1.175));
    lf.lfItalic = f.italic ? 1 : 0;
    lf.lfUnderline = f.underline ? 1 : 0;
    lf.lfStrikeOut = f.strikethrough ? 1 : 0;
    lf.lfWeight = f.weight;
    lf.lfEscapement = lf.lfOrientation = angle_ * 10;
    font_ = lf;

    const double px = std::nearbyint((surface.currentX() - scaleLeft_) * pixelsPerUnitX_);
    const double py = std::nearbyint((surface.currentY() - scaleTop_) * pixelsPerUnitY_);

    // The cell height in pixels becomes a point size of the turned font.
    draw::Font turned = f;
    turned.size =
        lf.lfHeight * double(units::pointsPerInch) / (logPixelsY * draw::cellHeightPerEm(f));
    if (!(turned.size > 0.0)) {
        return; // a font of no height writes nothing
    }
    surface.printTurned(draw::windows1252RoundTrip(sText), turned,
                        QPointF(px / pixelsPerUnitX_, py / pixelsPerUnitY_), angle_);
}

} // namespace drawing
