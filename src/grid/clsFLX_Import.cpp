// The grid editor: the measurement-file import.
#include "grid/EditorBoxes.h"
#include "grid/ImportFinishing.h"
#include "grid/ImportPreset.h"
#include "grid/MeasurementLines.h"
#include "grid/MeasurementReader.h"
#include "grid/clsFLX.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/ErrorBox.h"

#include <exception>

namespace grid {

bool clsFLX::IMPORTIEREN(const QString& AKVK, const QString& DATEI) {
    // A switched-off grid stands for an empty table, which takes no import.
    if (!grid_ || !grid_->Enabled()) {
        return false;
    }
    const ui::BusyCursor busy;
    controls::MSFlexGrid& g = *grid_;
    try {
        std::optional<ImportPreset> preset = readImportPreset(AKVK);
        if (!preset || preset->ZL < 1) {
            return false;
        }
        const std::vector<int> targets = targetColumns(*preset, importKeys_, g.Cols());
        preset->TZS = separatorOf(preset->TZS);
        preset->TZZ = separatorOf(preset->TZZ);
        MeasurementLines lines = MeasurementLines::open(DATEI);
        MeasurementReader reader(g, *preset, targets, types_);
        if (!reader.read(lines)) {
            return false;
        }
        finishImportedRows(g, *preset, targets, reader.firstRow(),
                           FinishingColumns{columns_.date, columns_.time, types_});
        AKTUALISIEREN();
        NUMMERIEREN();
        return true;
    } catch (...) {
        // Whatever the answer, the import ends: nothing after a failed step can go on.
        ui::showErrorBox(ui::errorOf(std::current_exception()), editorBox("Importieren"));
        return false;
    }
}

} // namespace grid
