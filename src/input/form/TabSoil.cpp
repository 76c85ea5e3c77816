/*
 * Lays out tab 4 as three blocks stacked one above the other, each a title label over a grid
 * (grids 2, 3 and 4), with a frame on the right holding the softening check box. AKTUALISIEREN
 * pairs each of the three grids with its update function and runs it only while that grid is
 * enabled.
 */
#include "input/form/TabSoil.h"

#include "input/GridDefaults.h"
#include "input/form/FlexGridCells.h"
#include "input/form/FormBuilder.h"
#include "input/form/FormGrids.h"
#include "input/form/GridSettings.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/ui/StepRunner.h"

namespace input {

using namespace build;

void TabSoil::build(controls::Frame& f, FormGrids& grids) {
    // Unit weights, Coulomb and Mohr parameters one below the other.
    constexpr double blockHeight = 2160;
    constexpr double gridHeight = 1680;
    const QString titles[3] = {QStringLiteral("Wichten"),
                               QStringLiteral("Coulombsche Scherparameter"),
                               QStringLiteral("Mohrsche Scherparameter")};
    for (int i = 0; i < 3; ++i) {
        // Block tops are 120, 2280 and 4440. Each grid starts 270 lower and is 1680 high, so the
        // first one ends at 2070, 210 above the next title.
        const double top = 120 + blockHeight * i;
        lblREITER3[static_cast<std::size_t>(i)] = label(f, "lblREITER3", titles[i], 240, top, i);
        // The titles are in the order of grids 2, 3 and 4, so title i belongs to grid 2 + i.
        grids.create(2 + i, f, {240, top + 270, gridHeight, GridPlacement::Buttons::Right});
    }
    fraENT = frame(f, "fraENT", QStringLiteral("Berücksichtigung der Entfestigung"), 6300, 390,
                   4200, 780);
    // The check box has no caption of its own; the frame's title names it, and the tooltip tells
    // what a tick means.
    chkENT = checkBox(*fraENT, "chkENT", QString(), 150, 360);
    chkENT->ToolTipText(QStringLiteral("Hakerl bedeutet Berücksichtigung"));
}

void TabSoil::AKTUALISIEREN(ui::StepRunner& run, const FormGrids& grids) {
    // A grid whose last row was removed is disabled and keeps its blank row.
    const struct {
        // The index into `grids` whose cells the paired function updates.
        int grid;
        void (*update)(GridCells&, ui::StepRunner&);
    } rules[] = {{flx::unitWeights, updateUnitWeights},
                 {flx::coulomb, updateCoulombParameters},
                 {flx::mohr, updateMohrParameters}};
    for (const auto& rule : rules) {
        controls::MSFlexGrid& grid = *grids[rule.grid].msgFLX;
        // A disabled grid is skipped entirely, so its blank row gets neither numbering nor
        // defaults and does not come back as a filled row.
        if (grid.Enabled()) {
            FlexGridCells cells(grid);
            rule.update(cells, run);
        }
    }
}

} // namespace input
