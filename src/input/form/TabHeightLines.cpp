#include "input/form/TabHeightLines.h"

#include "input/form/FormBuilder.h"
#include "input/form/FormGrids.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"

namespace input {

using namespace build;

void TabHeightLines::build(controls::Frame& f, FormGrids& grids) {
    grids.create(5, f, {240, 240, 6750, GridPlacement::Buttons::Right});
    // The layers with pore-water pressure: editable lists of the layer numbers.
    fraREITER4 =
        frame(f, "fraREITER4", QStringLiteral("Schichtenzuordnung"), 6000, 240, 5800, 1620);
    controls::Frame& layers = *fraREITER4;
    lblNA1 = label(layers, "lblNA1", QStringLiteral("Nr. der obersten Schicht mit GW"), 150, 390);
    lblNA1->ToolTipText(QStringLiteral("oberste Schicht mit Porenwasserdruck"));
    cboNA1 = comboBox(layers, "cboNA1", 0, {}, 4200, 330, 1200);
    lblNA2 = label(layers, "lblNA2", QStringLiteral("Schicht Nr. für Interpolation"), 150, 810);
    lblNA2->ToolTipText(QStringLiteral("Übergangsschicht zwischen HL1 und HL2"));
    cboNA2 = comboBox(layers, "cboNA2", 0, {}, 4200, 750, 1200);
    lblNA3 = label(layers, "lblNA3", QStringLiteral("Nr. der untersten Schicht mit GW"), 150, 1230);
    lblNA3->ToolTipText(QStringLiteral("unterste Schicht mit Porenwasserdruck"));
    cboNA3 = comboBox(layers, "cboNA3", 0, {}, 4200, 1170, 1200);
}

} // namespace input
