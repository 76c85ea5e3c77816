// SKALEN, first half: picture settings, window, automatic bounds, scales and scroll bars.
#include "drawing/clsGRAFIK.h"
#include "drawing/geometry/Numbers.h"
#include "drawing/geometry/Scales.h"
#include "platform/draw/DrawingSurface.h"
#include "platform/draw/ScrollBar.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"

namespace drawing {

using geometry::single;

void clsGRAFIK::SKALEN(std::int16_t NR, std::optional<std::span<const float>> X,
                       std::optional<std::span<const float>> Y) {
    ui::StepRunner run(
        ui::ErrorBoxStyle::german(QStringLiteral("Skalen"), ui::PrefixForm::NoBlank));
    // Working copies; a missing series is the one value 0. The caller's data stay unchanged.
    std::vector<float> xs = X ? std::vector<float>(X->begin(), X->end()) : std::vector<float>{0};
    std::vector<float> ys = Y ? std::vector<float>(Y->begin(), Y->end()) : std::vector<float>{0};

    if (!readWindow(run)) {
        return;
    }
    xTicks_ = {};
    yTicks_ = {};
    figureSkipped_ = false;
    run.step([&] {
        // Data that are not finite stay so here; the axis choice refuses them once.
        for (float& x : xs) {
            x = static_cast<float>(static_cast<double>(x) - EXMOD_);
        }
        for (float& y : ys) {
            y = static_cast<float>(static_cast<double>(y) - EYMOD_);
        }
        XMIN_ = single(static_cast<double>(XMIN_) - EXMOD_);
        XMAX_ = single(static_cast<double>(XMAX_) - EXMOD_);
        YMIN_ = single(static_cast<double>(YMIN_) - EYMOD_);
        YMAX_ = single(static_cast<double>(YMAX_) - EYMOD_);
    });
    chooseWindow(run, NR, xs, ys);
    writeBounds(run);
    if (run.left() || NR == 1 || NR == 2) {
        return; // ranges only: the window is kept, scales and offsets stay as they were
    }

    run.step([&] { logarithmicWindow(); });
    if (!readScales(run)) {
        return;
    }
    computeScales(run);
    if (run.left()) {
        return;
    }
    // A picture without usable scales is not drawn at all (its one error box has been shown).
    figureSkipped_ = !transform().valid();
    if (figureSkipped_) {
        return;
    }
    run.step([&] { setUpScrollBar(true); });
    run.step([&] { setUpScrollBar(false); });
    drawAxes(run);
}

void clsGRAFIK::setUpScrollBar(bool horizontal) {
    draw::ScrollBar* bar = horizontal ? xBar_ : yBar_;
    if (!bar) {
        return; // the offset keeps its value
    }
    draw::DrawingSurface& target = surface();
    if (target.kind() == draw::SurfaceKind::Other) {
        return;
    }
    const geometry::ScrollSetup s = horizontal
                                        ? geometry::scrollSetup(ELX_, RL_, RR_, XMIN_, XMAX_, MX_)
                                        : geometry::scrollSetup(ELY_, RO_, RU_, YMIN_, YMAX_, MY_);
    if (target.kind() == draw::SurfaceKind::PictureBox) {
        if (s.fits) {
            bar->setValue(0);
            bar->setVisible(false);
        } else {
            const double w = target.scaleWidth();
            const double h = target.scaleHeight();
            if (horizontal) {
                bar->place(0.0, h - 5.0, w - 5.0, 5.0);
            } else {
                bar->place(w - 5.0, 0.0, 5.0, h - 5.0);
            }
            bar->setMin(0);
            bar->setMax(10000);
            bar->setLargeChange(s.largeChange);
            bar->setSmallChange(s.smallChange);
            bar->setVisible(true);
        }
    }
    // On the printer the bar of the screen is read, not changed: paper shows the part that is
    // scrolled into view.
    if (horizontal) {
        sx_ = geometry::scrollOffset(bar->Value(), s.available, s.needed, RL_, RR_);
    } else {
        sy_ = geometry::scrollOffset(bar->Value(), s.available, s.needed, RO_, RU_);
    }
}

} // namespace drawing
