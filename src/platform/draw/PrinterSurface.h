#pragma once

#include "platform/draw/DrawingSurface.h"

#include <QString>
#include <memory>

class QPainter;
class QPrinter;

namespace draw {

struct PrinterOptions {
    QString outputFile;  // a PDF file; empty: a printer
    QString printerName; // empty: the default printer
    bool landscape = false;
    int resolution = 600; // dots per inch of a PDF; a printer keeps its own
};

// The printer as a drawing surface: an A4 sheet in millimetres from the paper's top-left corner,
// portrait or landscape, on a printer or into a PDF file. The document starts with the first
// output (or begin()); NewPage() starts the next sheet, EndDoc() finishes the document and
// KillDoc() abandons it. A printer that cannot start raises error 482.
class PrinterSurface : public DrawingSurface {
public:
    explicit PrinterSurface(const PrinterOptions& options = {});
    ~PrinterSurface() override; // finishes an open document

    double widthTwips() const override;
    double heightTwips() const override;
    double scaleWidth() const override;
    double scaleHeight() const override;
    double pixelsPerMmX() const override;
    double pixelsPerMmY() const override;

    // Before the document starts; while it runs, the orientation of the sheet that the next
    // NewPage() starts (a document may hold landscape and portrait sheets).
    void setLandscape(bool landscape);

    void begin();
    bool isActive() const { return painter_ != nullptr; }
    void NewPage();
    void EndDoc();
    void KillDoc();

    QPrinter& printer() { return *printer_; }

protected:
    void add(const Primitive& primitive) override;

private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
};

} // namespace draw
