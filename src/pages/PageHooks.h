#pragma once

// What the libraries above the pages contribute to them: the option dialogs, the CAD drawing
// object and the CAD export dialog. The program fills these hooks when it starts; a hook left
// empty does nothing, so the pages work (and are tested) without those libraries.

#include "platform/draw/Colour.h"

#include <QString>
#include <functional>
#include <memory>

namespace drawing {
class Drawing;
class PictureStore;
} // namespace drawing

namespace pages {

class Page;

// The document a cross-section is exported into. The CAD library derives its document from it;
// the pages only pass it on to the hook that makes the drawing object for it.
class ExportDocument {
public:
    virtual ~ExportDocument();
};

// The page options as the page-options dialog starts with them: header and footer, page
// numbers, the page colour and the colour of the first picture.
struct PageOptions {
    bool BOKF = true;
    bool BOKFS = true;
    draw::VbColour pageColour = 0;
    draw::VbColour pictureColour = 0;
};

struct PageHooks {
    // The option dialog of the cross-section, for the page it was opened on (modal); its OK
    // writes the options and redraws that page's pictures 11 and 13.
    std::function<void(Page& page)> frmKONTEXT11;
    // The option dialog of the force polygon, for the page it was opened on.
    std::function<void(Page& page)> frmKONTEXT21;
    // The page-options dialog (modeless), preset from the page clicked; its OK applies the
    // options to the page active then (Page::KONTEXT).
    std::function<void(const PageOptions& preset)> frmKONTEXT;
    // The drawing object of output target 2: a CAD drawing bound to the document, with the
    // border flag (clip at the picture's bounds) and the picture settings to read.
    std::function<std::unique_ptr<drawing::Drawing>(
        ExportDocument& document, bool BOGR, std::shared_ptr<drawing::PictureStore> settings)>
        cadDrawing;
    // The progress text of the CAD export dialog.
    std::function<void(const QString& info)> EXPORTINFO;
    // The CAD export dialog for the page (status-bar panel 14, Ctrl+A).
    std::function<void(Page& page)> frmACAD;
};

} // namespace pages
