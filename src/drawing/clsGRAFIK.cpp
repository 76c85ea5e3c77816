// The drawing object: creation, properties, the target and the world-to-paper transformation.
#include "drawing/clsGRAFIK.h"

#include "drawing/geometry/Numbers.h"
#include "platform/draw/DrawingSurface.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Units.h"

namespace drawing {

clsGRAFIK::clsGRAFIK(std::shared_ptr<PictureStore> store) : store_(std::move(store)) {
    EID_ = store_->currentDataSet();
}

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

void clsGRAFIK::setELX(float mm) {
    ELX_ = mm;
    ELXMIN_ = std::vector<double>{0.0, mm};
    ELXDIFF_ = std::vector<double>{mm};
    ELXIT_ = std::vector<double>{1.0};
    ELXGIT_ = std::vector<double>{0.0};
    ELXZL_ = ELXGIT_;
}

void clsGRAFIK::setELY(float mm) {
    ELY_ = mm;
    ELYMIN_ = std::vector<double>{0.0, mm};
    ELYDIFF_ = std::vector<double>{mm};
    ELYIT_ = std::vector<double>{1.0};
    ELYGIT_ = std::vector<double>{0.0};
    ELYZL_ = ELYGIT_;
}

void clsGRAFIK::setELXGIT(std::vector<double> list) {
    ELXGIT_ = std::move(list);
    ELXZL_ = ELXGIT_;
}

void clsGRAFIK::setELYGIT(std::vector<double> list) {
    ELYGIT_ = std::move(list);
    ELYZL_ = ELYGIT_;
}

void clsGRAFIK::setEXYIT(float coupling) {
    EXYIT_ = vb::CInt(static_cast<double>(coupling));
}

const draw::Font& clsGRAFIK::fontSlot(int slot) const {
    return slots_.at(static_cast<std::size_t>(slot));
}

geometry::CandidateLists clsGRAFIK::xLists() const {
    const auto list = [](const List& l) { return l ? *l : std::vector<double>{}; };
    return {list(ELXMIN_), list(ELXDIFF_), list(ELXIT_), list(ELXGIT_), list(ELXZL_)};
}

geometry::CandidateLists clsGRAFIK::yLists() const {
    const auto list = [](const List& l) { return l ? *l : std::vector<double>{}; };
    return {list(ELYMIN_), list(ELYDIFF_), list(ELYIT_), list(ELYGIT_), list(ELYZL_)};
}

geometry::Transform clsGRAFIK::transform() const {
    geometry::Transform t;
    t.OX = OX_;
    t.OY = OY_;
    t.RL = RL_;
    t.RO = RO_;
    t.XMIN = XMIN_;
    t.XMAX = XMAX_;
    t.YMIN = YMIN_;
    t.YMAX = YMAX_;
    t.MX = MX_;
    t.MY = MY_;
    t.EXDL = EXDL_;
    t.EYDO = EYDO_;
    t.sx = sx_;
    t.sy = sy_;
    t.EXMOD = EXMOD_;
    t.EYMOD = EYMOD_;
    return t;
}

geometry::Rect clsGRAFIK::pictureRect() const {
    return {EXDL_, EYDO_, static_cast<double>(EXDL_) + ELX_, static_cast<double>(EYDO_) + ELY_};
}

geometry::Rect clsGRAFIK::marginFrame() const {
    return {static_cast<double>(EXDL_) + RL_, static_cast<double>(EYDO_) + RO_,
            static_cast<double>(EXDL_) + ELX_ - RR_, static_cast<double>(EYDO_) + ELY_ - RU_};
}

bool clsGRAFIK::KOORDTRANS(float X, float Y, float& XP, float& YP) {
    if (figureSkipped_) {
        return false;
    }
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Koordinatentransformation")));
    const geometry::Transform t = transform();
    const auto x = run.value([&] { return geometry::paperX(t, X); });
    const auto y = run.value([&] { return geometry::paperY(t, Y); });
    if (x) {
        XP = *x;
    }
    if (y) {
        YP = *y;
    }
    return x && y;
}

bool clsGRAFIK::KOORDTRANSINV(float XP, float YP, float& X, float& Y, std::int16_t SKTX,
                              std::int16_t SKTY) {
    ui::StepRunner run(
        ui::ErrorBoxStyle::german(QStringLiteral("Inverse Koordinatentransformation")));
    const geometry::Transform t = transform();
    const auto x = run.value([&] { return geometry::worldX(t, XP, SKTX); });
    const auto y = run.value([&] { return geometry::worldY(t, YP, SKTY); });
    if (x) {
        X = *x;
    }
    if (y) {
        Y = *y;
    }
    return x && y;
}

} // namespace drawing
