// SKALEN, drawing half on a surface: the shift captions, then the axes and the stored items that
// both drawing classes share (DrawingObject_Axes.cpp, DrawingObject_StoredItems.cpp).
#include "drawing/Palette.h"
#include "drawing/SharedRoutines.h"
#include "drawing/clsGRAFIK.h"
#include "drawing/geometry/Numbers.h"
#include "platform/draw/DrawingSurface.h"
#include "platform/draw/ScrollBar.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Format.h"

#include <algorithm>
#include <cmath>

namespace drawing {

// While a scroll bar shows, the picture does not fit: no axes, only the stored items.
bool clsGRAFIK::axesHidden() const {
    return (xBar_ && xBar_->Visible()) || (yBar_ && yBar_->Visible());
}

void clsGRAFIK::drawShiftCaptions(ui::StepRunner& run, const std::array<float, 4>& c) {
    const bool directions = (OX_ == 1 || OX_ == -1) && (OY_ == 1 || OY_ == -1);
    if (!directions || (EXMOD_ == 0.0f && EYMOD_ == 0.0f)) {
        return;
    }
    double savedSize = 0.0;
    std::array<double, 6> savedSlots{};
    run.step([&] {
        savedSize = surface().font().size;
        for (int k = 1; k <= 5; ++k) {
            savedSlots[k] = slots_[k].size;
        }
        surface().setFontSize(7);
        for (int k = 1; k <= 5; ++k) {
            slots_[k].size = 7;
        }
    });
    // At the bottom-right corner of the window rectangle, 0.5 mm inside; the x caption stands
    // one line (3.5 mm) above the y caption when both are shown.
    const float x = static_cast<float>((OX_ == 1 ? c[PXMAX] : c[PXMIN]) - 0.5);
    const float y = static_cast<float>((OY_ == 1 ? c[PYMIN] : c[PYMAX]) - 0.5);
    float spacing = 0.0f;
    if (EYMOD_ != 0.0f) {
        run.step([&] {
            TEXT(x, y, QStringLiteral("y = y' + ") + vb::Format(EYMOD_, u"#0.00"), 0, 0, 2, 2);
            spacing = 3.5f;
        });
    }
    if (EXMOD_ != 0.0f) {
        run.step([&] {
            TEXT(x, y - spacing, QStringLiteral("x = x' + ") + vb::Format(EXMOD_, u"#0.00"), 0, 0,
                 2, 2);
        });
    }
    run.step([&] {
        surface().setFontSize(savedSize);
        for (int k = 1; k <= 5; ++k) {
            slots_[k].size = savedSlots[k];
        }
    });
}

} // namespace drawing
