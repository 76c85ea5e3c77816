#include "input/form/TabRandomVariables.h"

#include "input/RandomVariableMeans.h"
#include "input/form/FlexGridCells.h"
#include "input/form/FormGrids.h"
#include "input/form/GridSettings.h"
#include "input/form/TabEarthquake.h"
#include "input/form/TabGeneral.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Frame.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/controls/OleColor.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/StepRunner.h"

namespace input {

void TabRandomVariables::build(controls::Frame& f, FormGrids& grids) {
    // The 33 variables; no row buttons, the list is fixed.
    grids.create(0, f, {240, 240, 6600, GridPlacement::Buttons::Right});
}

void TabRandomVariables::AKTUALISIEREN(ui::StepRunner& run, const FormGrids& grids,
                                       const TabGeneral& general, const TabEarthquake& earthquake) {
    controls::MSFlexGrid& variables = *grids[flx::randomVariables].msgFLX;
    // A read that found no stored variables disables the grid as an empty column, and a save
    // would then write none: the 33 rows are always there to be edited and stored.
    run.step([&] {
        if (!variables.Enabled()) {
            variables.BackColor(controls::vbWindowBackground);
            variables.Enabled(true);
        }
    });
    FlexGridCells cells(variables);
    const FlexGridCells unitWeights(*grids[flx::unitWeights].msgFLX);
    const FlexGridCells coulomb(*grids[flx::coulomb].msgFLX);
    const FlexGridCells mohr(*grids[flx::mohr].msgFLX);
    const FlexGridCells elements(*grids[flx::elements].msgFLX);
    const FlexGridCells loadMagnitudes(*grids[flx::loadMagnitudes].msgFLX);
    const RandomVariableSources sources{unitWeights,
                                        coulomb,
                                        mohr,
                                        loadMagnitudes,
                                        elements,
                                        earthquake.txtEPSH->Text(),
                                        general.chkZ3->Value() == 1,
                                        general.chkZ4->Value() == 1,
                                        general.chkZ5->Value() == 1};
    updateRandomVariables(cells, sources, run);
}

} // namespace input
