/*
 * Holds the frame data of the eleven report pages as a constexpr table with one row per PageKind
 * in enum order. Callers get the whole table or one row.
 */
#include "pages/FrameTable.h"

namespace pages {

namespace {

using K = PageKind;
// An empty neighbour: its key does nothing, and as a chain entry it ends the loading.
constexpr Neighbour none{};
constexpr Neighbour to(PageKind page, Link link = Link::Always) {
    return {page, link};
}

// Rows must stay in PageKind order because frameRow indexes by the enum value. The input chain
// ends at ESEITE3 and the probabilistic chain ends at PSEITE3. SEITE5 chains on only after a
// probabilistic analysis. Each group's progress ranges climb within 0 to 100 of its start page's
// bar.
constexpr std::array<FrameRow, pageKindCount> table{{
    // kind, form, title, sheet, landscape, PageUp, PageDown, panel 14, chain, progress,
    // redraw after print, 11 sheets, hourglass while a scroll bar draws[, redraw before the
    // sheet ends]
    {K::ESEITE1, "mdiESEITE1", "ESeite 1", 1, true, to(K::ESEITE2), none, true, to(K::ESEITE2), 1,
     28, true, false, false},
    {K::ESEITE2, "mdiESEITE2", "ESeite 2", 2, true, to(K::ESEITE3), to(K::ESEITE1), false,
     to(K::ESEITE3), 55, 85, true, false, false},
    {K::ESEITE3, "mdiESEITE3", "ESeite 3", 3, true, to(K::SEITE1, Link::WhenLoaded), to(K::ESEITE2),
     false, none, 85, 100, true, false, false},
    {K::SEITE1, "mdiSEITE1", "Seite 1", 4, true, to(K::SEITE2), to(K::ESEITE3, Link::WhenLoaded),
     true, to(K::SEITE2), 1, 42, true, false, true},
    {K::SEITE2, "mdiSEITE2", "Seite 2", 5, false, to(K::SEITE3), to(K::SEITE1), false,
     to(K::SEITE3), 45, 53, true, false, true},
    {K::SEITE3, "mdiSEITE3", "Seite 3", 6, true, to(K::SEITE4), to(K::SEITE2), false, to(K::SEITE4),
     55, 75, true, false, true},
    {K::SEITE4, "mdiSEITE4", "Seite 4", 7, true, to(K::SEITE5), to(K::SEITE3), false, to(K::SEITE5),
     77, 90, true, false, false},
    {K::SEITE5, "mdiSEITE5", "Seite 5", 8, true, to(K::PSEITE1, Link::WhenProbabilistic),
     to(K::SEITE4), false, to(K::PSEITE1, Link::WhenProbabilistic), 96, 99, true, false, false},
    {K::PSEITE1, "mdiPSEITE1", "PSeite 1", 9, true, to(K::PSEITE2), to(K::SEITE5), false,
     to(K::PSEITE2), 10, 30, false, true, false},
    {K::PSEITE2, "mdiPSEITE2", "PSeite 2", 10, true, to(K::PSEITE3), to(K::PSEITE1), false,
     to(K::PSEITE3), 40, 60, false, true, false},
    {K::PSEITE3, "mdiPSEITE3", "PSeite 3", 11, false, none, to(K::PSEITE2), false, none, 70, 95,
     false, true, false, true},
}};

} // namespace

const std::array<FrameRow, pageKindCount>& frameTable() {
    return table;
}

const FrameRow& frameRow(PageKind kind) {
    // Casts the kind to the index, so the row at index k must have kind k. No bounds check is
    // made.
    return table[static_cast<std::size_t>(kind)];
}

} // namespace pages
