/*
 * Builds the height-line tab: a grid, plus a frame of three layer lists. The update renumbers the
 * height-line polygons and gives them draw flags. It then refills the layer lists from the
 * layer-boundary grid while keeping the numbers they showed.
 */
#include "input/form/TabHeightLines.h"

#include "input/GridDefaults.h"
#include "input/PolygonNumbering.h"
#include "input/form/FlexGridCells.h"
#include "input/form/FormBuilder.h"
#include "input/form/FormGrids.h"
#include "input/form/GridSettings.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"
#include "platform/ui/StepRunner.h"

#include <array>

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
    // The lists start empty; only AKTUALISIEREN fills them.
    cboNA1 = comboBox(layers, "cboNA1", 0, {}, 4200, 330, 1200);
    lblNA2 = label(layers, "lblNA2", QStringLiteral("Schicht Nr. für Interpolation"), 150, 810);
    lblNA2->ToolTipText(QStringLiteral("Übergangsschicht zwischen HL1 und HL2"));
    cboNA2 = comboBox(layers, "cboNA2", 0, {}, 4200, 750, 1200);
    lblNA3 = label(layers, "lblNA3", QStringLiteral("Nr. der untersten Schicht mit GW"), 150, 1230);
    lblNA3->ToolTipText(QStringLiteral("unterste Schicht mit Porenwasserdruck"));
    cboNA3 = comboBox(layers, "cboNA3", 0, {}, 4200, 1170, 1200);
}

void TabHeightLines::AKTUALISIEREN(ui::StepRunner& run, const FormGrids& grids) {
    FlexGridCells lines(*grids[flx::heightLines].msgFLX);
    // Height lines are renumbered with NewPolygonX::PointAbove, whereas the layer boundaries use
    // FirstPoint.
    renumberPolygons(lines, NewPolygonX::PointAbove, run);
    defaultDrawFlags(lines, run);

    // The layer lists: their texts as numbers, offered 0 to the last layer boundary's number
    // (entries beyond stay from earlier updates).
    const std::array<controls::ComboBox*, 3> lists{cboNA1, cboNA2, cboNA3};
    std::array<QString, 3> numbers;
    for (std::size_t k = 0; k < lists.size(); ++k) {
        numbers[k] = QStringLiteral("0");
        // Each list's text is saved as layer-number text, starting from "0", before the entries
        // are rewritten.
        run.step([&] { numbers[k] = layerNumberText(lists[k]->Text()); });
    }
    run.step([&] {
        const int last = lastPolygonNumber(FlexGridCells(*grids[flx::layerBoundaries].msgFLX));
        for (controls::ComboBox* list : lists) {
            // Entries below ListCount are overwritten and the rest appended. With last = 3 and two
            // entries, 0 and 1 are replaced and 2 and 3 added.
            for (int n = 0; n <= last; ++n) {
                const QString entry = QString::number(n);
                if (n < list->ListCount()) {
                    list->List(n, entry);
                } else {
                    list->AddItem(entry);
                }
            }
        }
    });
    for (std::size_t k = 0; k < lists.size(); ++k) {
        // Putting the saved texts back restores what each list showed before its entries changed.
        run.step([&] { lists[k]->Text(numbers[k]); });
    }
}

} // namespace input
