#include "platform/draw/PrinterSurface.h"

#include "platform/draw/Painter.h"
#include "platform/vb/Error.h"
#include "platform/vb/Units.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace draw {

namespace {

constexpr int printerError = 482;

} // namespace

PrinterSurface::PrinterSurface(const PrinterOptions& options)
    : DrawingSurface(SurfaceKind::Printer),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setName(QStringLiteral("Printer"));
    if (!options.outputFile.isEmpty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(options.outputFile);
        printer_->setResolution(options.resolution);
    } else if (!options.printerName.isEmpty()) {
        printer_->setPrinterName(options.printerName);
    }
    printer_->setFullPage(true);
    printer_->setPageSize(QPageSize(QPageSize::A4));
    setLandscape(options.landscape);
}

PrinterSurface::~PrinterSurface() {
    if (painter_) {
        painter_->end();
    }
}

double PrinterSurface::widthTwips() const {
    return units::mmToTwips(scaleWidth());
}

double PrinterSurface::heightTwips() const {
    return units::mmToTwips(scaleHeight());
}

double PrinterSurface::scaleWidth() const {
    return printer_->pageLayout().fullRect(QPageLayout::Millimeter).width();
}

double PrinterSurface::scaleHeight() const {
    return printer_->pageLayout().fullRect(QPageLayout::Millimeter).height();
}

double PrinterSurface::pixelsPerMmX() const {
    return units::dpiToPixelsPerMm(printer_->resolution());
}

double PrinterSurface::pixelsPerMmY() const {
    return units::dpiToPixelsPerMm(printer_->resolution());
}

void PrinterSurface::setLandscape(bool landscape) {
    printer_->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void PrinterSurface::begin() {
    if (painter_) {
        return;
    }
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(printer_.get())) {
        vb::raise(printerError, QStringLiteral("Printer error"), QStringLiteral("Druckerfehler"));
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter_ = std::move(painter);
}

void PrinterSurface::NewPage() {
    begin();
    if (!printer_->newPage()) {
        vb::raise(printerError, QStringLiteral("Printer error"), QStringLiteral("Druckerfehler"));
    }
    setCurrentPosition(0.0, 0.0);
}

void PrinterSurface::EndDoc() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
    setCurrentPosition(0.0, 0.0);
}

void PrinterSurface::KillDoc() {
    if (painter_) {
        printer_->abort();
        painter_->end();
        painter_.reset();
    }
    setCurrentPosition(0.0, 0.0);
}

void PrinterSurface::add(const Primitive& primitive) {
    begin();
    paint(*painter_, primitive, pixelsPerMmX(), pixelsPerMmY());
}

} // namespace draw
