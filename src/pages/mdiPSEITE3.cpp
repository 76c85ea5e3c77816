/*
 * Builds probabilistic page 3 from three table pictures: 310 for the random variables, 320 for the
 * numbers of trials and 330 for the classes. Loading creates the table-access objects, reads BTYP,
 * ANKL, NV and NVU, and then draws. On screen, 310 and 330 re-read their rows at each drawing and
 * keep their headings and cells for the scroll handlers, which only redraw. On paper 310 stands at
 * a fixed place, while 320 and 330 take their places from 310's last print, so 310 must print
 * first. EEZ330_ follows the scroll position of 330, and both the print and printedRows use it to
 * pick the first class row.
 */
#include "pages/mdiPSEITE3.h"

#include "pages/Page11Tables.h"
#include "pages/PageRegistry.h"
#include "pages/PageRows.h"
#include "pages/ProbabilisticPage.h"
#include "platform/vb/Error.h"

#include <algorithm>

namespace pages {

namespace {

QString pictureTitle(int number) {
    return QStringLiteral("Bild %1").arg(number);
}

// The printed random-variable table stands here whatever the shift of the print.
constexpr float paperLeft = 12.5f;
constexpr float paperTop = 35.0f;

} // namespace

mdiPSEITE3::Tables::Tables() {
    bindTables({{&E1, "E1"}, {&E2, "E2"}, {&P2, "P2"}, {&P3, "P3"}, {&P4, "P4"}, {&P5, "P5"}});
}

mdiPSEITE3::mdiPSEITE3(PageRegistry& registry) : PageFrame(PageKind::PSEITE3, registry) {
    // 320 beside 310 and 330 below it, both ending 255 mm from the left.
    const Picture& variables = addPicture(310, twips(15), twips(30), twips(160), twips(40), 0, 0,
                                          routine(&mdiPSEITE3::BILD310));
    // With 310 at 15 mm and 160 mm wide, 320 starts at 15 + 160 + 5 = 180 mm and is 235 − 160 = 75
    // mm wide.
    addPicture(320, variables.Left + variables.Width + twips(5), variables.Top,
               twips(235) - variables.Width, variables.Height, 0, 0, routine(&mdiPSEITE3::BILD320));
    // 330 starts at 30 + 40 + 5 = 75 mm and is 120 − 40 = 80 mm high; its width of 240 mm from 15
    // mm also ends at 255 mm.
    addPicture(330, variables.Left, variables.Top + variables.Height + twips(5), twips(240),
               twips(120) - variables.Height, 0, 0, routine(&mdiPSEITE3::BILD330));
    addScrollBars(310, false, true, [this] { scroll310(); });
    addScrollBars(330, false, true, [this] { scroll330(); });
}

mdiPSEITE3::~mdiPSEITE3() = default;

bool mdiPSEITE3::load() {
    ui::StepRunner run(ui::ErrorBoxStyle::german(QString::fromLatin1(frame().title)));
    // Reset so that a print after loading starts at the first class until the screen is scrolled
    // again.
    EEZ330_ = 0;
    // A null result means the tables could not be made, and the page stays undrawn.
    Tables* tables = makeTables(run, tables_, ID_);
    if (tables == nullptr) {
        return false;
    }
    // Single values: a failed read shows its message and reads 0.
    PageRows E2(tables->E2, {}, run);
    E2.load({"BTYP"}, false);
    E2.read("BTYP", BTYP_);
    PageRows P2(tables->P2, {}, run);
    P2.load({"ANKL"}, false);
    P2.read("ANKL", ANKL_);
    PageRows P4(tables->P4, {}, run);
    P4.load({"NV", "NVU"}, false);
    P4.read("NV", NV_);
    P4.read("NVU", NVU_);
    // Any failed read above leaves the runner stopped, so nothing is drawn with partial header
    // values.
    if (run.left()) {
        return false;
    }
    drawLoadedPage(run, {{310, 70.0f}, {320, 80.0f}, {330, 95.0f}});
    return !run.left();
}

void mdiPSEITE3::headerAddition(std::int16_t OBJ, draw::DrawingSurface& target) {
    ProbabilisticPage::writeMethod(OBJ, target, BTYP_, 148.0, 142.0);
}

const drawing::clsTABELLE& mdiPSEITE3::printed310() const {
    const Picture* variables = picture(310);
    // Without an earlier print of 310 there is no paper place to build on, so this raises instead
    // of guessing one.
    if (variables == nullptr || !variables->printedTable) {
        vb::raise(vb::ObjectNotSet);
    }
    return *variables->printedTable;
}

void mdiPSEITE3::placeOnPaper(drawing::clsTABELLE& table, float right, bool below) const {
    const drawing::clsTABELLE& variables = printed310();
    table.setEYBALKEN(nullptr);
    table.setEXDL(variables.EXDL() + right);
    // For example, with 310 printed at 12.5 mm and 35 mm and 100 mm high, a table placed below it
    // starts at 12.5 mm and 141 mm, and 320 starts at 135.5 mm.
    table.setEYDO(below ? variables.EYDO() + variables.HOEHE() + 6.0f : variables.EYDO());
}

void mdiPSEITE3::BILD310(std::int16_t OBJ, float XDL, float YDO) {
    if (!tables_) {
        return; // an unloaded page draws nothing
    }
    tablePicture(
        310, OBJ, XDL, YDO, pictureTitle(310),
        [&](ui::StepRunner& run, drawing::clsTABELLE& table) {
            if (OBJ == 1) {
                // Every row on paper, at its fixed place.
                run.step([&] {
                    table.setEYBALKEN(nullptr);
                    table.setEXDL(paperLeft);
                    table.setEYDO(paperTop);
                });
            }
            PageRows P5(tables_->P5, {"I1"}, run);
            const bool read = P5.load(columnNames(page11::variableColumns(BTYP_)));
            // A failed read gives zero rows, and a count above the 16-bit range is clamped, so
            // 40000 rows become 32767.
            run.step([&] { ANZV_ = std::int16_t(read ? std::min(P5.count(), 32767) : 0); });
            const TableDescription d = page11::variableTable(BTYP_, ANZV_, OBJ == 1);
            // The headings are kept for scroll310, which redraws without building the description
            // again.
            KOPF310_ = d.headings();
            drawTable(run, table, d, [&]() -> std::optional<drawing::CellArray> {
                if (!read) {
                    return std::nullopt;
                }
                // The cells are kept in TAB310_ so that scrolling can redraw them without reading
                // P5 again.
                TAB310_ = page11::variableCells(BTYP_, ANZV_, [&](const char* column, int number) {
                    return P5.value(column, number);
                });
                return TAB310_;
            });
        });
}

void mdiPSEITE3::BILD320(std::int16_t OBJ, float XDL, float YDO) {
    if (!tables_) {
        return;
    }
    tablePicture(320, OBJ, XDL, YDO, pictureTitle(320),
                 [&](ui::StepRunner& run, drawing::clsTABELLE& table) {
                     if (OBJ == 1) {
                         // Beside the random variables printed just before.
                         run.step([&] { placeOnPaper(table, 123.0f, false); });
                     }
                     // 320 reads no table; its cells come only from BTYP_, NV_ and NVU_ as the
                     // loading read them.
                     drawTable(run, table, page11::trialTable(OBJ == 1), [&] {
                         TAB320_ = page11::trialCells(BTYP_, NV_, NVU_);
                         return std::optional<drawing::CellArray>(TAB320_);
                     });
                 });
}

void mdiPSEITE3::BILD330(std::int16_t OBJ, float XDL, float YDO) {
    if (!tables_) {
        return;
    }
    tablePicture(330, OBJ, XDL, YDO, pictureTitle(330),
                 [&](ui::StepRunner& run, drawing::clsTABELLE& table) {
                     if (OBJ == 1) {
                         // 6 mm below the random variables printed just before.
                         run.step([&] { placeOnPaper(table, 0.0f, true); });
                     }
                     PageRows P3(tables_->P3, {"I1"}, run);
                     const bool read = P3.load(columnNames(page11::classColumns()));
                     const TableDescription d = page11::classTable(ANKL_, OBJ == 1);
                     KOPF330_ = d.headings();
                     drawTable(run, table, d, [&]() -> std::optional<drawing::CellArray> {
                         // Without classes the picture stays empty.
                         if (!read || ANKL_ < 1) {
                             return std::nullopt;
                         }
                         TAB330_ = page11::classCells(ANKL_, [&](const char* column, int number) {
                             return P3.value(column, number);
                         });
                         if (OBJ != 1) {
                             return TAB330_;
                         }
                         // The rows that fit below the table's top, from the first one the
                         // screen shows.
                         const page11::PrintedRows rows =
                             page11::printedClassRows(ANKL_, EEZ330_, table.EYDO(), table.EZH());
                         // If not one row fits below the table's top, the printed picture stays
                         // empty.
                         if (rows.count < 1) {
                             return std::nullopt;
                         }
                         // DRUCK330_ keeps just the printed slice, while TAB330_ keeps every class
                         // for the screen.
                         DRUCK330_ = page11::rowsOf(TAB330_, rows);
                         return DRUCK330_;
                     });
                 });
}

std::optional<PageFrame::PrintedRows> mdiPSEITE3::printedRows(int number) const {
    if (number != 330) {
        // Only 330 prints a chosen slice; every other picture keeps the base behaviour.
        return PageFrame::printedRows(number);
    }
    const Picture* p = picture(330);
    // No print of 330 yet, or a print with no body rows, means there are no printed rows to
    // report.
    if (p == nullptr || !p->printedTable || p->printedBodyRows <= 0) {
        return std::nullopt;
    }
    // The rows the latest print chose, as it chose them: from the first class the screen shows.
    const page11::PrintedRows rows =
        page11::printedClassRows(ANKL_, EEZ330_, p->printedTable->EYDO(), p->printedTable->EZH());
    if (rows.count < 1) {
        return std::nullopt;
    }
    // The range is inclusive: a first row of 5 with 20 rows gives rows 5 to 24 out of ANKL_
    // classes.
    return PrintedRows{rows.first, rows.first + rows.count - 1, ANKL_, false};
}

void mdiPSEITE3::scroll310() {
    // Before the first drawing there are no kept cells, so there is nothing to redraw.
    if (TAB310_.rows() == 0) {
        return;
    }
    redrawTable(310, page11::variableTable(BTYP_, ANZV_, false), KOPF310_, TAB310_);
}

void mdiPSEITE3::scroll330() {
    if (TAB330_.rows() == 0) {
        return;
    }
    redrawTable(330, page11::classTable(ANKL_, false), KOPF330_, TAB330_);
    if (const drawing::clsTABELLE* table = tableObject(330)) {
        // The new first visible row is recorded so that the next print and printedRows start from
        // it.
        EEZ330_ = table->EEZ();
    }
}

} // namespace pages
