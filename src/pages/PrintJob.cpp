#include "pages/PrintJob.h"

#include "drawing/PictureStore.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/vb/Units.h"

namespace pages {

namespace {

// A4 in millimetres.
constexpr double a4Short = 210.0;
constexpr double a4Long = 297.0;
// The resolution of a sheet kept without an output: that of a PDF.
constexpr double keptDotsPerInch = 600.0;

} // namespace

PrintJob::PrintJob(std::optional<draw::PrinterOptions> output)
    : pixelsPerMm_(units::dpiToPixelsPerMm(keptDotsPerInch)) {
    if (output) {
        printer_ = std::make_unique<draw::PrinterSurface>(*output);
        pixelsPerMm_ = printer_->pixelsPerMmX();
    }
}

PrintJob::~PrintJob() {
    // A document left open is abandoned: a job that did not finish prints nothing.
    if (printer_ && printer_->isActive()) {
        printer_->KillDoc();
    }
}

draw::DrawingSurface& PrintJob::beginSheet(bool landscape) {
    const double width = landscape ? a4Long : a4Short;
    const double height = landscape ? a4Short : a4Long;
    current_ = std::make_unique<draw::RecordingSurface>(draw::SurfaceKind::Printer,
                                                        units::mmToTwips(width),
                                                        units::mmToTwips(height), pixelsPerMm_);
    current_->setName(QStringLiteral("Printer"));
    currentLandscape_ = landscape;
    return *current_;
}

draw::DrawingSurface* PrintJob::sheet() {
    return current_.get();
}

void PrintJob::endSheet() {
    if (!current_) {
        return;
    }
    Sheet sheet{currentLandscape_, current_->primitives()};
    current_.reset();
    if (printer_) {
        // Each sheet in its own orientation: the first one before the document starts, every
        // later one for the page that NewPage starts.
        printer_->setLandscape(sheet.landscape);
        if (sheets_.empty()) {
            printer_->begin();
        } else {
            printer_->NewPage();
        }
        for (const draw::Primitive& primitive : sheet.primitives) {
            printer_->draw(primitive);
        }
    }
    sheets_.push_back(std::move(sheet));
}

void PrintJob::killSheet() {
    current_.reset();
}

void PrintJob::keepSettings(std::shared_ptr<drawing::PictureStore> store) {
    if (!settings_) {
        settings_ = std::make_unique<drawing::SettingsBatch>(std::move(store));
    }
}

void PrintJob::finish() {
    current_.reset();
    if (printer_ && printer_->isActive()) {
        printer_->EndDoc();
    }
    if (const std::unique_ptr<drawing::SettingsBatch> settings = std::move(settings_)) {
        settings->commit();
    }
}

} // namespace pages
