/*
 * Builds result page 4 from two stacked table pictures, 41 and 42. load reads only the data set's
 * switches from E2 into switches_ and then draws the header and both tables. Each draw calls
 * cells1 or cells2, which read their rows anew through KeyedRows, choosing columns by switches_.
 * cells2 also finds the critical surface's slice width by reading NRG and NRGL from A1 and then B
 * from A2 or A3. When the switches ask for it, cells2 also reads the boundary forces from A6.
 */
#include "pages/mdiSEITE4.h"

#include "data/KeyedRows.h"
#include "pages/CriticalSurfaces.h"
#include "pages/PageRegistry.h"
#include "pages/PageRows.h"
#include "platform/ui/EventPump.h"

namespace pages {

namespace {

const QString page4PicturesTitle = QStringLiteral("Seite 4 - Streifengrößen");

} // namespace

mdiSEITE4::Tables::Tables() {
    bindTables({{&E1, "E1"},
                {&E2, "E2"},
                {&E9, "E9"},
                {&A1, "A1"},
                {&A2, "A2"},
                {&A3, "A3"},
                {&A4, "A4"},
                {&A6, "A6"}});
}

mdiSEITE4::mdiSEITE4(PageRegistry& registry) : PageFrame(PageKind::SEITE4, registry) {
    // The two tables adjoin, the forces in the bases right below the slices' geometry.
    addStackedTables(
        41, 42, [this](std::int16_t OBJ, float XDL, float YDO) { BILD41(OBJ, XDL, YDO); },
        [this](std::int16_t OBJ, float XDL, float YDO) { BILD42(OBJ, XDL, YDO); });
}

mdiSEITE4::~mdiSEITE4() = default;

bool mdiSEITE4::load() {
    ui::StepRunner run(ui::ErrorBoxStyle::german(QString::fromLatin1(frame().title)));
    // The name, comment, analysis type, method and direction never end loading.
    Tables* tables = makeTables(run, tables_, ID_);
    if (tables == nullptr) {
        return false;
    }
    Tables& t = *tables;
    SliceSwitches& z = switches_;
    PageRows E2(t.E2, {}, run);
    E2.load({"BTYP", "BVERF", "RR"}, false);
    E2.read("BTYP", BTYP_);
    E2.read("BVERF", z.BVERF);
    E2.read("RR", z.RR);
    // The calculation's switches must be read: the tables' columns depend on them.
    if (run.left() || !E2.load({"Z1", "Z2", "Z3", "Z4", "Z5"})) {
        return false;
    }
    E2.read("Z1", z.Z1);
    E2.read("Z2", z.Z2);
    E2.read("Z3", z.Z3);
    E2.read("Z4", z.Z4);
    E2.read("Z5", z.Z5);
    LoadingProgress& progress = registry().progress();
    run.step([&] { progress.set(77); });

    // Both tables are drawn only after switches_ is filled, because cells1 and cells2 take their
    // column sets from it.
    run.step([&] { KOPFFUSS(0); });
    run.step([] { ui::pumpEvents(); });
    run.step([&] { BILD41(0, 0, 0); });
    run.step([&] { progress.set(85); });
    run.step([] { ui::pumpEvents(); });
    run.step([&] { BILD42(0, 0, 0); });
    run.step([] { ui::pumpEvents(); });
    run.step([&] { progress.set(90); });
    return !run.left();
}

// Returns nothing before load created tables_ or when A4 cannot be loaded. Otherwise the slice
// count is A4's largest STRNR, clamped at 0: with no rows, value_or gives 0, and a largest key of
// -1 also becomes 0.
std::optional<drawing::CellArray> mdiSEITE4::cells1() {
    if (!tables_) {
        return std::nullopt;
    }
    data::KeyedRows A4(tables_->A4, {QStringLiteral("STRNR")});
    if (!A4.load(sliceColumns1(switches_), true)) {
        return std::nullopt;
    }
    return sliceCells1(
        std::max(A4.largestOuter().value_or(0), 0), switches_,
        [&](const char* column, int s) { return A4.value(QString::fromLatin1(column), s); });
}

// Runs each time picture 42 is drawn, so its result reflects the tables as they stand at that
// moment.
std::optional<drawing::CellArray> mdiSEITE4::cells2() {
    if (!tables_) {
        return std::nullopt;
    }
    Tables& t = *tables_;
    const QString B = QStringLiteral("B");
    // The slice width of the critical surface, found under both of its numbers (0 without it).
    data::KeyedRows A1(t.A1, {});
    if (!A1.load({QStringLiteral("NRG"), QStringLiteral("NRGL")}, true)) {
        return std::nullopt;
    }
    // A1 has no key columns, so its single row is read under key 0; the two numbers then select
    // the row of A2 or A3 through both of its keys.
    const int NRG = vb::CInt(A1.value(QStringLiteral("NRG"), 0));
    const std::int32_t NRGL = vb::CLng(A1.value(QStringLiteral("NRGL"), 0));
    data::KeyedRows surfaces(circleVariant(switches_.BVERF) ? t.A2 : t.A3,
                             {QStringLiteral("NRG"), QStringLiteral("NRGL")});
    if (!surfaces.load({B}, true)) {
        return std::nullopt;
    }
    const float b = vb::CSng(surfaces.value(B, NRG, NRGL));

    // Stays default-constructed unless switches_.boundaryRow() holds; A6 is then also read at key
    // 0.
    BoundaryForces boundary;
    if (switches_.boundaryRow()) {
        data::KeyedRows A6(t.A6, {});
        A6.load({QStringLiteral("EH"), QStringLiteral("EV"), QStringLiteral("DE")}, false);
        boundary = {A6.value(QStringLiteral("EH"), 0), A6.value(QStringLiteral("EV"), 0),
                    A6.value(QStringLiteral("DE"), 0)};
    }
    data::KeyedRows A4(t.A4, {QStringLiteral("STRNR")});
    if (!A4.load(sliceColumns2(switches_), true)) {
        return std::nullopt;
    }
    return sliceCells2(
        std::max(A4.largestOuter().value_or(0), 0), switches_, b, boundary,
        [&](const char* column, int s) { return A4.value(QString::fromLatin1(column), s); });
}

// tablePicture receives a callable, not cells, so the cells are built at draw time; every redraw
// reads A4 again.
void mdiSEITE4::BILD41(std::int16_t OBJ, float XDL, float YDO) {
    tablePicture(41, OBJ, XDL, YDO, page4PicturesTitle, sliceTable1(), [this] { return cells1(); });
}

void mdiSEITE4::BILD42(std::int16_t OBJ, float XDL, float YDO) {
    tablePicture(42, OBJ, XDL, YDO, page4PicturesTitle, sliceTable2(), [this] { return cells2(); });
}

} // namespace pages
