#pragma once

// The eleven report pages and what the page frame needs to know of each: sheet, print
// orientation, neighbours for PageUp and PageDown, the CAD command of the status bar, the
// loading chain with its progress range, and whether printing redraws the screen.

#include <array>
#include <cstdint>
#include <optional>

namespace pages {

// The pages in their sheet order: input pages (sheets 1-3), result pages (4-8), probabilistic
// pages (9-11).
enum class PageKind {
    ESEITE1,
    ESEITE2,
    ESEITE3,
    SEITE1,
    SEITE2,
    SEITE3,
    SEITE4,
    SEITE5,
    PSEITE1,
    PSEITE2,
    PSEITE3,
};
inline constexpr int pageKindCount = 11;

// When a neighbour or the next page of the chain is reached.
enum class Link {
    Always,
    WhenLoaded,       // only while that page is loaded: the input and the result pages are
                      // linked only while both groups are open
    WhenProbabilistic // only after a probabilistic analysis (E2.BTYP > 0)
};

struct Neighbour {
    std::optional<PageKind> page; // none: the key does nothing
    Link link = Link::Always;
};

struct FrameRow {
    PageKind kind;
    const char* form;  // the window's name, "mdiSEITE1"
    const char* title; // the page in box titles: "Seite 1", "PSeite 1", "ESeite 1"
    std::int16_t sheet;
    bool landscape;     // print orientation
    Neighbour next;     // PageUp
    Neighbour previous; // PageDown
    bool panel14;       // the CAD command is offered while the page is active
    Neighbour chain;    // the page that loading loads at its end
    float progressFrom; // the start page's progress bar while the page loads
    float progressTo;
    bool redrawAfterPrint;   // the screen is drawn again after the page was printed
    bool elevenSheets;       // the header always counts 11 sheets (else 11 or 8 by E2.BTYP)
    bool hourglassScrolling; // a scroll bar draws its picture again under the hourglass
    // The pictures are drawn again on the screen while the sheet is still open (before it
    // ends), and not afterwards.
    bool redrawBeforeSheetEnds = false;
};

const std::array<FrameRow, pageKindCount>& frameTable();
const FrameRow& frameRow(PageKind kind);

} // namespace pages
