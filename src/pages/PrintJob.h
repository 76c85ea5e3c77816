#pragma once

#include "platform/draw/Primitives.h"
#include "platform/draw/PrinterSurface.h"

#include <memory>
#include <optional>
#include <vector>

namespace draw {
class DrawingSurface;
class RecordingSurface;
} // namespace draw

namespace drawing {
class PictureStore;
class SettingsBatch;
} // namespace drawing

namespace pages {

// The printer of one print command: the sheets of every page printed, in order, in one
// document on a printer or in one PDF file, each sheet A4 in its own orientation.
//
// A page prints a sheet as the printer is used classically: it sets the orientation, draws, and
// ends the document (endSheet) or kills it (killSheet). A sheet is drawn on a recording at the
// printer's resolution and goes to the output only when it is ended, so a killed sheet leaves
// nothing on paper and the sheets before it stay.
class PrintJob {
public:
    // The output: a printer or a PDF file (PrinterOptions::outputFile). Without one the sheets
    // are only kept (sheets()), for tests.
    explicit PrintJob(std::optional<draw::PrinterOptions> output = std::nullopt);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Starts a sheet: A4 in millimetres from the paper's corner, landscape or portrait. A sheet
    // still open is dropped.
    draw::DrawingSurface& beginSheet(bool landscape);
    // The sheet being drawn; nullptr between sheets.
    draw::DrawingSurface* sheet();
    // The sheet is complete: it goes to the output after the sheets before it. Raises error
    // 482 when the printer cannot take it.
    void endSheet();
    // The sheet is dropped; nothing of it is printed.
    void killSheet();
    // Ends the document; the file is written or the job goes to the printer. Raises 482 when
    // the printer fails. Nothing is written when no sheet was ended. Then the picture settings
    // the pages wrote are committed (raising when that fails).
    void finish();

    // The picture settings written while the pages print go into one commit, made when the job
    // finishes (or goes): each page asks for it with its store before it draws its sheet.
    void keepSettings(std::shared_ptr<drawing::PictureStore> store);

    struct Sheet {
        bool landscape = true;
        std::vector<draw::Primitive> primitives;
    };
    // The sheets ended so far, in order.
    const std::vector<Sheet>& sheets() const { return sheets_; }

private:
    std::unique_ptr<draw::PrinterSurface> printer_;
    double pixelsPerMm_;
    std::unique_ptr<draw::RecordingSurface> current_;
    bool currentLandscape_ = true;
    std::vector<Sheet> sheets_;
    std::unique_ptr<drawing::SettingsBatch> settings_;
};

} // namespace pages
