/*
 * Builds the groundwater-net tab as two side-by-side grids with captions, and updates the node
 * grid from the general tab's settings.
 */
#include "input/form/TabGroundwaterNet.h"

#include "input/NetHeights.h"
#include "input/form/FlexGridCells.h"
#include "input/form/FormBuilder.h"
#include "input/form/FormGrids.h"
#include "input/form/GridSettings.h"
#include "input/form/TabGeneral.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextBox.h"

namespace input {

using namespace build;

void TabGroundwaterNet::build(controls::Frame& f, FormGrids& grids) {
    // Nodes on the left, triangles on the right.
    lblREITER5[0] = label(f, "lblREITER5", QStringLiteral("Netzpunkte"), 240, 120, 0);
    // Both grids are 6600 wide with buttons on the right. The element grid starts at 6450.
    grids.create(6, f, {240, 390, 6600, GridPlacement::Buttons::Right});
    lblREITER5[1] = label(f, "lblREITER5", QStringLiteral("Elemente"), 6450, 120, 1);
    grids.create(7, f, {6450, 390, 6600, GridPlacement::Buttons::Right});
}

void TabGroundwaterNet::AKTUALISIEREN(ui::StepRunner& run, const FormGrids& grids,
                                      int lastEditedColumn, const TabGeneral& general) {
    FlexGridCells nodes(*grids[flx::netNodes].msgFLX);
    // The unit weight and gravitation factor pass as the texts of the general tab's boxes, read at
    // the time of the update.
    recomputeNetHeights(nodes, lastEditedColumn, general.txtGAW->Text(), general.txtFGA->Text(),
                        run);
}

} // namespace input
