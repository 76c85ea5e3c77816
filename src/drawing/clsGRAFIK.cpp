// The drawing object: creation, properties, the target and the world-to-paper transformation.
#include "drawing/clsGRAFIK.h"

#include "drawing/geometry/Numbers.h"
#include "platform/draw/DrawingSurface.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Units.h"

namespace drawing {

clsGRAFIK::clsGRAFIK(std::shared_ptr<PictureStore> store) : DrawingObject(std::move(store)) {}

clsGRAFIK::~clsGRAFIK() = default;

draw::DrawingSurface& clsGRAFIK::surface() const {
    if (!surface_) {
        vb::raise(vb::ObjectNotSet);
    }
    return *surface_;
}

void clsGRAFIK::setEOBJEKT(draw::DrawingSurface* target) {
    surface_ = target;
    if (target && target->kind() != draw::SurfaceKind::Other) {
        pixelsPerUnitX_ = static_cast<float>(target->pixelsPerMmX());
        pixelsPerUnitY_ = static_cast<float>(target->pixelsPerMmY());
    }
    if (target) {
        setELX(geometry::single(units::twipsToMm(target->widthTwips())));
        setELY(geometry::single(units::twipsToMm(target->heightTwips())));
        SCHRIFTEINSTELLUNGEN();
    }
}

const draw::Font& clsGRAFIK::fontSlot(int slot) const {
    return slots_.at(static_cast<std::size_t>(slot));
}

} // namespace drawing
