/*
 * Builds result page 3 from two stacked table pictures, 31 and 32, whose cells are computed once
 * while loading and kept in geometry_ and safety_. The picture routines only pass those stored
 * cells to tablePicture, so a redraw never reads the database again. load binds the tables and
 * reads the method and analysis type from E2. It uses BVERF_ to choose A2 or A3 and reads the
 * geometry columns. It then reads NRG and NRGL from A1 before the safety columns, because
 * safetyCells is given NRG_.
 */
#include "pages/mdiSEITE3.h"

#include "pages/CriticalSurfaces.h"
#include "pages/PageRegistry.h"
#include "pages/PageRows.h"
#include "platform/ui/EventPump.h"

namespace pages {

namespace {

const QString page3PicturesTitle = QStringLiteral("Seite 3 - Werte");

} // namespace

mdiSEITE3::Tables::Tables() {
    bindTables({{&E1, "E1"}, {&E2, "E2"}, {&A1, "A1"}, {&A2, "A2"}, {&A3, "A3"}});
}

mdiSEITE3::mdiSEITE3(PageRegistry& registry) : PageFrame(PageKind::SEITE3, registry) {
    // The two tables adjoin, the safety table right below the geometry table.
    addStackedTables(
        31, 32, [this](std::int16_t OBJ, float XDL, float YDO) { BILD31(OBJ, XDL, YDO); },
        [this](std::int16_t OBJ, float XDL, float YDO) { BILD32(OBJ, XDL, YDO); });
}

mdiSEITE3::~mdiSEITE3() = default;

// Returns false at each check where run.left() holds or a required load fails; otherwise it runs
// the drawing steps and returns !run.left().
bool mdiSEITE3::load() {
    ui::StepRunner run(ui::ErrorBoxStyle::german(QString::fromLatin1(frame().title)));
    // The data set's name, comment, method and analysis type never end loading.
    Tables* tables = makeTables(run, tables_, ID_);
    if (tables == nullptr) {
        return false;
    }
    Tables& t = *tables;
    PageRows E2(t.E2, {}, run);
    E2.load({"BVERF", "BTYP"}, false);
    E2.read("BVERF", BVERF_);
    E2.read("BTYP", BTYP_);
    LoadingProgress& progress = registry().progress();
    run.step([&] { progress.set(55); });
    if (run.left()) {
        return false;
    }

    // The result table of the variant, read once; every cell is its value as stored.
    const bool circles = circleVariant(BVERF_);
    PageRows surfaces(circles ? t.A2 : t.A3, {"NRG"}, run);
    // Captures surfaces by reference, so each cell builder reads whatever columns surfaces holds
    // when that builder runs; the order of the two loads therefore matters.
    const auto value = [&](const char* column, int number) {
        return surfaces.value(column, number);
    };
    if (!surfaces.load(columnNames(geometryColumns(circles)))) {
        return false;
    }
    // A table whose numbers are all negative shows one empty row, as one without rows.
    run.step(
        [&] { geometry_ = geometryCells(circles, std::max(surfaces.largestOuter(), 0), value); });
    run.step([&] { progress.set(65); });
    PageRows A1(t.A1, {}, run);
    // NRG_ must be known before the safety cells are built, since safetyCells receives it.
    if (run.left() || !A1.load({"NRG", "NRGL"})) {
        return false;
    }
    A1.read("NRG", NRG_);
    A1.read("NRGL", NRGL_);
    if (run.left() || !surfaces.load(columnNames(safetyColumns()))) {
        return false;
    }
    run.step([&] { safety_ = safetyCells(std::max(surfaces.largestOuter(), 0), NRG_, value); });

    run.step([&] { KOPFFUSS(0); });
    run.step([] { ui::pumpEvents(); });
    run.step([&] { BILD31(0, 0, 0); });
    run.step([&] { progress.set(70); });
    run.step([] { ui::pumpEvents(); });
    run.step([&] { BILD32(0, 0, 0); });
    run.step([] { ui::pumpEvents(); });
    run.step([&] { progress.set(75); });
    return !run.left();
}

// The table layout follows the BVERF_ read at load, so it matches the variant whose cells
// geometry_ holds; a copy of the cells is handed over on each draw.
void mdiSEITE3::BILD31(std::int16_t OBJ, float XDL, float YDO) {
    tablePicture(31, OBJ, XDL, YDO, page3PicturesTitle, geometryTable(circleVariant(BVERF_)),
                 [this] { return std::optional<drawing::CellArray>(geometry_); });
}

void mdiSEITE3::BILD32(std::int16_t OBJ, float XDL, float YDO) {
    tablePicture(32, OBJ, XDL, YDO, page3PicturesTitle, safetyTable(circleVariant(BVERF_)),
                 [this] { return std::optional<drawing::CellArray>(safety_); });
}

} // namespace pages
