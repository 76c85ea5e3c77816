/*
 * Builds the load tab: a geometry grid and a magnitude grid side by side, and a frame listing the
 * four load-type numbers. The update touches only the magnitude grid.
 */
#include "input/form/TabLoads.h"

#include "input/GridDefaults.h"
#include "input/form/FlexGridCells.h"
#include "input/form/FormBuilder.h"
#include "input/form/FormGrids.h"
#include "input/form/GridSettings.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"

namespace input {

using namespace build;

void TabLoads::build(controls::Frame& f, FormGrids& grids) {
    // Geometry on the left, magnitudes on the right, the load types below the geometry.
    lblREITER9[0] = label(f, "lblREITER9", QStringLiteral("Eckpunktkoordinaten"), 240, 120, 0);
    grids.create(9, f, {240, 390, 3750, GridPlacement::Buttons::Right});
    lblREITER9[1] = label(f, "lblREITER9", QStringLiteral("Lastgrößen"), 6450, 120, 1);
    grids.create(10, f, {6450, 390, 6600, GridPlacement::Buttons::Right});
    // The frame, 5800 wide, sits at left 240 and top 4500, below the geometry grid.
    fraREITER8 = frame(f, "fraREITER8", QStringLiteral("Kennzeichnung des Lasttyps"), 240, 4500,
                       5800, 1740, 1);
    const QString types[4] = {QStringLiteral("0:   ständige vertikale Lasten"),
                              QStringLiteral("1:   ständige horizonzale Lasten"),
                              QStringLiteral("2:   nichtständige vertikale Lasten"),
                              QStringLiteral("3:   nichtständige horizontale Lasten")};
    const char* names[4] = {"lblTYPNR1", "lblTYPNR2", "lblTYPNR3", "lblTYPNR4"};
    // The four captions step 330 apart from 360 (tops 360, 690, 1020, 1350), each under its own
    // name lblTYPNR1 to lblTYPNR4 rather than one indexed name.
    for (int i = 0; i < 4; ++i) {
        lblTYPNR[static_cast<std::size_t>(i)] =
            label(*fraREITER8, names[i], types[i], 240, 360 + 330 * i);
    }
}

void TabLoads::AKTUALISIEREN(ui::StepRunner& run, const FormGrids& grids) {
    FlexGridCells magnitudes(*grids[flx::loadMagnitudes].msgFLX);
    updateLoadMagnitudes(magnitudes, run);
}

} // namespace input
