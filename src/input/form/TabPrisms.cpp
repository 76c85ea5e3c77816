/*
 * Lays out tab 12 as two stacked label-and-grid pairs, the surface points in grid 12 above and
 * their variation in grid 13 below, and updates both. AKTUALISIEREN wraps each grid's flex control
 * in FlexGridCells and runs the points' polygon renumbering before the variation update, each
 * through the caller's StepRunner.
 */
#include "input/form/TabPrisms.h"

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

void TabPrisms::build(controls::Frame& f, FormGrids& grids) {
    // The points of the surfaces above, their variation below.
    lblREITER12[0] = label(f, "lblREITER12", QStringLiteral("Koordinaten"), 240, 120, 0);
    // The grid starts 270 below its label's top (120 to 390) and, at 3000 high, ends at 3390, so
    // the next label at 3630 leaves a gap of 240.
    grids.create(12, f, {240, 390, 3000, GridPlacement::Buttons::Right});
    lblREITER12[1] = label(f, "lblREITER12", QStringLiteral("Variationsangaben"), 240, 3630, 1);
    grids.create(13, f, {240, 3900, 3150, GridPlacement::Buttons::Right});
}

void TabPrisms::AKTUALISIEREN(ui::StepRunner& run, const FormGrids& grids) {
    FlexGridCells points(*grids[flx::prismPoints].msgFLX);
    renumberPolygons(points, NewPolygonX::PointAbove, run);
    FlexGridCells variation(*grids[flx::prismVariation].msgFLX);
    updatePrismVariation(variation, run);
}

} // namespace input
