#include "input/form/TabElements.h"

#include "input/GridDefaults.h"
#include "input/form/FlexGridCells.h"
#include "input/form/FormBuilder.h"
#include "input/form/FormGrids.h"
#include "input/form/GridSettings.h"
#include "input/form/TabDefaults.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/StepRunner.h"

namespace input {

using namespace build;

void TabElements::build(controls::Frame& f, FormGrids& grids) {
    // The elements' grid is as wide as the tab; its buttons stand below it.
    grids.create(8, f, {240, 240, 4500, GridPlacement::Buttons::Below});
    fraREITER6[1] = frame(f, "fraREITER6", QStringLiteral("VLM"), 240, 5400, 4200, 900, 1);
    controls::Frame& vlm = *fraREITER6[1];
    // f with the index mu, set lower in the gap after it.
    lblFMY[1] = label(vlm, "lblFMY", QStringLiteral("f   [-] ="), 240, 420, 1);
    lblFMY[0] = subscript(vlm, "lblFMY", greek("m"), 240 + textOffset(*lblFMY[1], 1), 420, 0);
    toolTip({lblFMY[0], lblFMY[1]},
            QStringLiteral("VLM: lokale Ausnutzungsgrade bei zusätzlichen Schnittkräften"));
    txtFMY = textBox(vlm, "txtFMY", rightOf(*lblFMY[1]) + 120, 360, 1000);
}

void TabElements::AKTUALISIEREN(ui::StepRunner& run, const FormGrids& grids) {
    FlexGridCells elements(*grids[flx::elements].msgFLX);
    updateConstructionElements(elements, run);
    run.step([&] { defaultIfBlank(*txtFMY, QStringLiteral("0")); });
}

} // namespace input
