/*
 * Builds result page 5 from three table pictures. Picture 51 sits on the left, picture 52 to its
 * right at the same top, and picture 53 below 52, aligned with its left edge. load reads the
 * analysis type from E2 and then draws the header and the three tables, raising the progress from
 * 96 to 99. No cells are stored. Each draw calls poreCells, elementCells or stressCells, which
 * read their tables anew through KeyedRows. valueOf supplies the column lookup that the pages::
 * cell builders use.
 */
#include "pages/mdiSEITE5.h"

#include "data/KeyedRows.h"
#include "pages/Page5Tables.h"
#include "pages/PageRegistry.h"
#include "pages/PageRows.h"
#include "platform/ui/EventPump.h"

namespace pages {

namespace {

const QString poreTitle = QStringLiteral("Seite 5 - Porenwasserdruck");
const QString forcesTitle = QStringLiteral("Seite 5 - Mob. Schnittkräfte");

// The value of a column under one or two numbers.
auto valueOf(const data::KeyedRows& rows) {
    // Holds rows by reference, so it must not outlive the KeyedRows it was made from; every caller
    // uses it within the same function. k2 defaults to 0 for tables keyed by one number.
    return [&rows](const char* column, int k1, int k2 = 0) {
        return rows.value(QString::fromLatin1(column), k1, k2);
    };
}

} // namespace

mdiSEITE5::Tables::Tables() {
    bindTables({{&E1, "E1"}, {&E2, "E2"}, {&E9, "E9"}, {&A4, "A4"}, {&A5, "A5"}, {&A9, "A9"}});
}

mdiSEITE5::mdiSEITE5(PageRegistry& registry) : PageFrame(PageKind::SEITE5, registry) {
    // Adapts a three-argument member to the four-argument callback that addPicture takes,
    // discarding the export document.
    const auto routine = [this](void (mdiSEITE5::*member)(std::int16_t, float, float)) {
        return [this, member](std::int16_t OBJ, float XDL, float YDO, ExportDocument*) {
            (this->*member)(OBJ, XDL, YDO);
        };
    };
    // The pore pressures on the left; the elements to their right, the stresses below them,
    // ending at the height of the pore pressures.
    const Picture& b51 = addPicture(51, twips(15), twips(35), twips(100), twips(125), -2.5f, 8,
                                    routine(&mdiSEITE5::BILD51));
    const Picture& b52 = addPicture(52, b51.Left + b51.Width + twips(2.5), b51.Top, twips(151.5),
                                    twips(55), 0, 8, routine(&mdiSEITE5::BILD52));
    addPicture(53, b52.Left, b52.Top + b52.Height + twips(2.5), twips(92), twips(67.5), 0, 8,
               routine(&mdiSEITE5::BILD53));
    for (const int picture : {51, 52, 53}) {
        addScrollBars(picture, false, true);
    }
}

mdiSEITE5::~mdiSEITE5() = default;

bool mdiSEITE5::load() {
    ui::StepRunner run(ui::ErrorBoxStyle::german(QString::fromLatin1(frame().title)));
    // The name, comment and analysis type never end loading; a type that cannot be read ends
    // the chain here.
    Tables* tables = makeTables(run, tables_, ID_);
    if (tables == nullptr) {
        return false;
    }
    Tables& t = *tables;
    PageRows E2(t.E2, {}, run);
    E2.load({"BTYP"}, false);
    E2.read("BTYP", BTYP_);
    LoadingProgress& progress = registry().progress();
    run.step([&] { progress.set(96); });

    run.step([&] { KOPFFUSS(0); });
    run.step([] { ui::pumpEvents(); });
    run.step([&] { BILD51(0, 0, 0); });
    run.step([&] { progress.set(97); });
    run.step([] { ui::pumpEvents(); });
    run.step([&] { BILD52(0, 0, 0); });
    run.step([&] { progress.set(98); });
    run.step([] { ui::pumpEvents(); });
    run.step([&] { BILD53(0, 0, 0); });
    run.step([&] { progress.set(99); });
    run.step([] { ui::pumpEvents(); });
    return !run.left();
}

// Returns nothing before load created tables_ or when A5's columns cannot be loaded.
std::optional<drawing::CellArray> mdiSEITE5::poreCells() {
    if (!tables_) {
        return std::nullopt;
    }
    data::KeyedRows A5(tables_->A5, {QStringLiteral("STRNR"), QStringLiteral("PKTNR")});
    if (!A5.load(columnNames(pages::poreColumns()), true)) {
        return std::nullopt;
    }
    // A5 is keyed by section (STRNR) and point (PKTNR): the outer count is the largest section, 0
    // when there are none, and the count for a section is its largest point, -1 when it has no
    // rows.
    return pages::poreCells(
        A5.largestOuter().value_or(0),
        [&](int section) { return A5.largestInner(section).value_or(-1); }, valueOf(A5));
}

// The neither load result is checked here, so the table is drawn whether or not E9 and A9 could be
// read. E9 is loaded by NR only to count the elements. A9 is keyed by NRZS and LFDPZS, and
// count(element) gives the rows of one element.
std::optional<drawing::CellArray> mdiSEITE5::elementCells() {
    if (!tables_) {
        return std::nullopt;
    }
    Tables& t = *tables_;
    // Values that cannot be read leave their cells empty; the table is drawn all the same.
    data::KeyedRows E9(t.E9, {QStringLiteral("NR")});
    E9.load(QStringLiteral("NR"));
    data::KeyedRows A9(t.A9, {QStringLiteral("NRZS"), QStringLiteral("LFDPZS")});
    A9.load(columnNames(pages::elementColumns()), false);
    return pages::elementCells(
        E9.count(), [&](int element) { return A9.count(element); }, valueOf(A9));
}

// Z1 and Z2 must load, because they are passed to stressCells as integers through CInt; a failed
// E2 or A4 load gives nothing.
std::optional<drawing::CellArray> mdiSEITE5::stressCells() {
    if (!tables_) {
        return std::nullopt;
    }
    Tables& t = *tables_;
    data::KeyedRows E2(t.E2, {});
    if (!E2.load({QStringLiteral("Z1"), QStringLiteral("Z2")}, true)) {
        return std::nullopt;
    }
    data::KeyedRows A4(t.A4, {QStringLiteral("STRNR")});
    if (!A4.load(columnNames(pages::stressColumns()), true)) {
        return std::nullopt;
    }
    // The lambda reads A4 under the slice number alone, with k2 left at 0.
    return pages::stressCells(A4.largestOuter().value_or(0),
                              vb::CInt(E2.value(QStringLiteral("Z1"), 0)),
                              vb::CInt(E2.value(QStringLiteral("Z2"), 0)),
                              [&](const char* column, int s) { return valueOf(A4)(column, s); });
}

// All three routines give tablePicture a callable, so the cells are rebuilt from the tables on
// every draw, on the screen and on paper alike.
void mdiSEITE5::BILD51(std::int16_t OBJ, float XDL, float YDO) {
    tablePicture(51, OBJ, XDL, YDO, poreTitle, poreTable(), [this] { return poreCells(); });
}

void mdiSEITE5::BILD52(std::int16_t OBJ, float XDL, float YDO) {
    tablePicture(52, OBJ, XDL, YDO, forcesTitle, elementTable(), [this] { return elementCells(); });
}

void mdiSEITE5::BILD53(std::int16_t OBJ, float XDL, float YDO) {
    tablePicture(53, OBJ, XDL, YDO, forcesTitle, stressTable(), [this] { return stressCells(); });
}

} // namespace pages
