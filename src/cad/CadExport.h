#pragma once

#include "drawing/Drawing.h"
#include "pages/PageHooks.h"
#include "platform/cad/CadDocument.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace drawing {
class Drawing;
class PictureStore;
} // namespace drawing

namespace pages {
class Page;
}

namespace cad {

// The document that a page's cross-section is exported into.
class ExportDocument : public pages::ExportDocument {
public:
    CadDocument drawing;
};

// The drawing object of output target 2 for an export document: a clsAGRAFIK set up as the
// cross-section's picture routine sets it (picture 11, the clip flag, the document).
std::unique_ptr<drawing::Drawing> cadDrawing(pages::ExportDocument& document, bool BOGR,
                                             std::shared_ptr<drawing::PictureStore> settings);

// What the export needs of the program around it.
struct ExportContext {
    // The project's folder (PROJEKTSPFAD/PROJEKT).
    std::function<QString()> projectFolder;
    // The language code of the interface: 1 English, 3 German.
    std::function<std::int16_t()> language;
    // Opens a written drawing with the desktop's default application; false when none did.
    std::function<bool(const QString& path)> openFile;
};

// The program's own context: the project folder and language of the project context, the
// desktop's default application for the file.
ExportContext programContext();

// Has the page draw its cross-section into a new document (SEITEA with the clip flag), turns
// the drawing upright, sets the limits to the sheet (0, -297)-(297, 0) and writes it; a failed
// write raises its vb::FileError and leaves no file.
// `drawn` runs once the page has drawn.
void writePageDrawing(pages::Page& page, bool BOGR, const QString& path,
                      const std::function<void()>& drawn = {});

// The export of a page's cross-section into a drawing file. Asks for the file (preset: the
// folder GRAFIK of the project, made when missing, and "<data-set name>.dxf"; Cancel writes
// nothing), has the page draw its cross-section into a new document (SEITEA with the clip
// flag), turns it upright, sets the limits to the sheet (0, -297)-(297, 0), writes the file and
// opens it; when nothing opens it, a box names the file.
//
// The first failure (the folder, a file name with quotes, the write) ends the export with one
// box "AutoCAD-Export" (the numbered form of the standard box): no file and no temporary file
// are left, and the page is as it was. Returns the file written, or an empty text.
QString exportDrawing(pages::Page& page, bool BOGR, const QString& dataSetName,
                      const ExportContext& context);

// The file name that a data-set name suggests: characters that cannot stand in a file name
// ("/", "\", quotes, control characters) become "_"; an empty name is "Zeichnung".
QString suggestedFileName(const QString& dataSetName);

// Fills the page hooks of the CAD export: the drawing object of target 2, the export dialog
// of panel 14 and its progress text.
void installCadExport(pages::PageHooks& hooks, ExportContext context);

} // namespace cad
