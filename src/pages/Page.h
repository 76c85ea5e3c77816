#pragma once

#include "pages/FrameTable.h"
#include "platform/draw/Colour.h"

#include <cstdint>
#include <vector>

class QWidget;

namespace pages {

class ExportDocument;
class PrintJob;

// A report page as everything outside it reaches it: the main window's commands, the option
// dialogs, the CAD export and the other pages. There is no call by name: every page implements
// this interface (through PageFrame).
class Page {
public:
    virtual ~Page();

    // The page's row of the frame table: its name, sheet, orientation, neighbours, ...
    virtual const FrameRow& frame() const = 0;
    // The page's window.
    virtual QWidget* window() = 0;

    // The picture routines, by picture number (11 for picBILD11): output target OBJ 0 the
    // picture box, 1 the printer sheet being printed, 2 the CAD document; XDL, YDO shift the
    // picture on paper (mm). Each shows its own error box.
    virtual std::vector<int> pictures() const = 0;
    virtual void BILD(int picture, std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f,
                      ExportDocument* AutoCADDatei = nullptr) = 0;

    // Prints the page as one sheet of the job, then draws the screen again where the page does
    // so. A failure shows the page's box; Cancel there drops the sheet.
    virtual void DRUCKEN(PrintJob& job) = 0;
    // Applies the page options: header and footer, page numbers, page and picture colours
    // (0x00BBGGRR), and draws the page again.
    virtual void KONTEXT(bool HBOKF, bool HBOKFS, draw::VbColour FARBEMDI,
                         draw::VbColour FARBEPIC) = 0;
    // The CAD export of the cross-section; only where frame().panel14 (input page 1, result
    // page 1). BOGR: export only what lies inside the visible picture.
    virtual void SEITEA(ExportDocument& DATEI, bool BOGR) = 0;
    // A key pressed while the page is active (classic key code and shift bits).
    virtual void Form_KeyDown(int KeyCode, int Shift) = 0;
};

} // namespace pages
