/*
 * Builds the layer tab's boundary grid and borehole-profile grid. On update it renumbers the
 * boundary polygons and sets their draw flags.
 */
#include "input/form/TabLayers.h"

#include "input/GridDefaults.h"
#include "input/PolygonNumbering.h"
#include "input/form/FlexGridCells.h"
#include "input/form/FormBuilder.h"
#include "input/form/FormGrids.h"
#include "input/form/GridSettings.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"

namespace input {

using namespace build;

void TabLayers::build(controls::Frame& f, FormGrids& grids) {
    // The layer boundaries on the left, the borehole profiles on the right.
    grids.create(1, f, {240, 240, 6750, GridPlacement::Buttons::Right});
    lblPROFILE = label(f, "lblPROFILE", QStringLiteral("Bodenprofile"), 6150, 240);
    // The profile grid, 3000 wide, starts at 6150 under its caption and has its buttons below.
    grids.create(14, f, {6150, 540, 3000, GridPlacement::Buttons::Below});
}

void TabLayers::AKTUALISIEREN(ui::StepRunner& run, const FormGrids& grids) {
    FlexGridCells boundaries(*grids[flx::layerBoundaries].msgFLX);
    // Boundaries are renumbered with NewPolygonX::FirstPoint before their draw flags are set.
    renumberPolygons(boundaries, NewPolygonX::FirstPoint, run);
    defaultDrawFlags(boundaries, run);
}

} // namespace input
