#pragma once

// What the libraries above the pages contribute to them: the option dialogs, the CAD drawing
// object and the CAD export dialog, the graphic digitising input and the borehole profiles. The
// program fills these hooks when it starts; a hook left empty does nothing, so the pages work (and
// are tested) without those libraries.

#include "platform/draw/Colour.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace data {
class clsDATEN;
}

namespace drawing {
class Drawing;
class PictureStore;
} // namespace drawing

namespace pages {

class Page;
class mdiESEITE1;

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

// The graphic digitising input over the cross-section of input page 1. show opens its window
// (modeless, over the main window) for the page, which keeps the page and its picture box; the
// page then sets the host's digitising flag ("DIGIT"). While the flag is set the page hands the
// window the mouse on the cross-section, in mm of the picture box: MAUSKOORD for every move with
// the left button held, KLICK for every release of the left button. The window converts through
// the page's drawing object of the screen (mdiESEITE1::clsBILD11).
struct DigitisingHooks {
    std::function<void(mdiESEITE1& page)> show;
    std::function<void(float X, float Y)> MAUSKOORD;
    std::function<void(float X, float Y, std::int16_t SKTX, std::int16_t SKTY)> KLICK;
};

// One borehole profile of the input cross-section, as the profile drawer is to draw it: through
// the cross-section's drawing object, with the picture settings of picture 11 that the drawer
// reads from `settings` (in a CAD drawing they give the drawer MX = 0.3 in memory), the layers
// from the soil-profile database through DAT (table E2, key ID = the profile's PID), and the
// arguments the cross-section gives every profile.
struct ProfileCall {
    drawing::Drawing& EclsBILD;
    std::shared_ptr<drawing::PictureStore> settings;
    data::clsDATEN& DAT;
    bool EBOACAD = false;
    // The drawer's properties.
    float EH = 0.0f;    // reference height of level texts
    bool EOPTH = false; // axis label
    bool ETAV = true;   // layer texts as depths below the head
    float EYB = 0.0f;   // world y of the borehole head (E16.Y)
    float EROK = 0.0f;  // top of the casing
    // PROFIL's arguments.
    std::int16_t SYMBOLE = 0; // soil symbols after ÖNORM
    std::int16_t FARBEN = 0;  // E16.FARBE: 0 none, 1 by RAL code, 2 by soil group
    std::int16_t BUV = 0, BEMV = 0, BFV = 0;
    std::int16_t BZSV = 1; // soil-state symbols
    bool ARV = false;
    std::int16_t SG = 6;     // font size (1 in a CAD drawing)
    float X = 0.0f;          // world x of the borehole (E16.X)
    std::int16_t BOKOT = 1;  // no level marks
    std::int16_t BOBKEN = 0; // E16.BEZ: 0 the designation shown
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
    // The graphic digitising input (double click on the cross-section of input page 1).
    DigitisingHooks frmDIGIT;
    // The borehole profile drawer, once for each profile drawn into the input cross-section.
    std::function<void(const ProfileCall& profile)> clsPROFIL;
};

} // namespace pages
