/*
 * Draws input page 2: eight table pictures, 21 to 28, each placed from the boxes before it and
 * each drawn by its own routine. Loading makes the table-access objects, reads BTYP, BVERF and ENT
 * from E2, and then draws the pictures while moving the progress bar from 55 to 85. Routines 21 to
 * 27 go through table(), which reads the cells anew on every drawing and then draws an optional
 * note on a separate drawing object. That object is kept in notes_ for the screen (OBJ 0) and made
 * afresh only for the drawing when OBJ is 1. Picture 28 builds its description from E11 values and
 * passes an empty cell array.
 */
#include "pages/mdiESEITE2.h"

#include "drawing/clsGRAFIK.h"
#include "drawing/clsTABELLE.h"
#include "pages/InputPageTables.h"
#include "pages/PageRegistry.h"
#include "pages/PageRows.h"
#include "platform/ui/StepRunner.h"

namespace pages {

namespace {

// Gives the box title of a picture, for example 23 gives "Bild 23"; table() and BILD28 both use
// it.
QString boxTitle(int picture) {
    return QStringLiteral("Bild %1").arg(picture);
}

// The rows of one table read by one statement and built into cells; nothing (after the
// table-access class's message) when the read failed.
template <class Build>
std::optional<drawing::CellArray>
readCells(ui::StepRunner& run, data::clsDATEN& table, std::initializer_list<const char*> keys,
          std::initializer_list<const char*> columns, Build build) {
    PageRows rows(table, keys, run);
    // A failed load returns nothing, and the builder never sees rows that were not read.
    if (!rows.load(columns)) {
        return std::nullopt;
    }
    return build(rows);
}

} // namespace

// Each table-access object is bound to the table of the same name, so a table added to the struct
// also needs an entry here.
mdiESEITE2::Tables::Tables() {
    const std::pair<data::clsDATEN*, const char*> tables[] = {
        {&E1, "E1"},     {&E2, "E2"},     {&E3, "E3"}, {&E5, "E5"},   {&E6, "E6"},  {&E7, "E7"},
        {&E8_1, "E8_1"}, {&E8_2, "E8_2"}, {&E9, "E9"}, {&E11, "E11"}, {&E15, "E15"}};
    for (const auto& [table, name] : tables) {
        table->ETABELLE(QString::fromLatin1(name));
    }
}

// Worked layout in mm: 21 spans 15..270 at top 30, height 42.5. The second row starts at top 72.5,
// with 22 at left 15, 23 at 65, 24 at 130 and 25 at 197.5. The third row starts at top 115, with
// 26 at left 15 (height 50), 27 at 188 and 28 at 224, both 42.5 high.
mdiESEITE2::mdiESEITE2(PageRegistry& registry) : PageFrame(PageKind::ESEITE2, registry) {
    // Each box placed from the boxes placed before it; every table 2.5 mm left of and 8 mm
    // below its place on paper.
    constexpr float XDL = -2.5f, YDO = 8.0f;
    const Picture& b21 = addPicture(21, twips(15), twips(30), twips(255), twips(42.5f), XDL, YDO,
                                    routine(&mdiESEITE2::BILD21));
    const Picture& b22 = addPicture(22, twips(15), b21.Top + b21.Height, twips(50), b21.Height, XDL,
                                    YDO, routine(&mdiESEITE2::BILD22));
    const Picture& b23 = addPicture(23, b22.Left + b22.Width, b22.Top, twips(65), b21.Height, XDL,
                                    YDO, routine(&mdiESEITE2::BILD23));
    const Picture& b24 = addPicture(24, b23.Left + b23.Width, b22.Top, twips(67.5f), b21.Height,
                                    XDL, YDO, routine(&mdiESEITE2::BILD24));
    const Picture& b25 = addPicture(25, b24.Left + b24.Width, b22.Top, twips(77.5f), b21.Height,
                                    XDL, YDO, routine(&mdiESEITE2::BILD25));
    const Picture& b26 = addPicture(26, twips(15), b22.Top + b22.Height, twips(173), twips(50), XDL,
                                    YDO, routine(&mdiESEITE2::BILD26));
    const Picture& b27 = addPicture(27, b26.Left + b26.Width, b22.Top + b22.Height, twips(36),
                                    b22.Height, XDL, YDO, routine(&mdiESEITE2::BILD27));
    addPicture(28, b27.Left + b27.Width, b26.Top, twips(43), b25.Height, XDL, YDO,
               routine(&mdiESEITE2::BILD28));
    // Only pictures 21 to 26 get scroll bars; 27 and 28 get none.
    for (int picture = 21; picture <= 26; ++picture) {
        addScrollBars(picture, false, true);
    }
}

mdiESEITE2::~mdiESEITE2() = default;

bool mdiESEITE2::load() {
    // Every step below runs through run, and run.left() tells whether a failed step ended the run.
    ui::StepRunner run(ui::ErrorBoxStyle::german(QString::fromLatin1(frame().title)));
    // The header's values, the method and softening; a value that cannot be read stays 0 or
    // empty and ends nothing.
    Tables* tables = makeTables(run, tables_, ID_);
    // Without table-access objects nothing is read or drawn, and loading fails.
    if (tables == nullptr) {
        return false;
    }
    Tables& t = *tables;
    PageRows E2(t.E2, {}, run);
    E2.load({"BTYP", "BVERF", "ENT"}, false);
    E2.read("BTYP", BTYP_);
    E2.read("BVERF", BVERF_);
    E2.read("ENT", ENT_);
    // The progress bar stands at 55 before the pictures; drawLoadedPage pairs each picture with
    // the value it advances to, 60 for 21 up to 85 for 28.
    run.step([&] { registry().progress().set(55); });
    drawLoadedPage(
        run, {{21, 60}, {22, 65}, {23, 67}, {24, 70}, {25, 75}, {26, 80}, {27, 84}, {28, 85}});
    // Loading succeeds only if no step ended the run.
    return !run.left();
}

drawing::clsGRAFIK* mdiESEITE2::noteObject(int picture) const {
    // noteDrawing's operator[] can leave an empty slot, so a found entry may still yield nullptr
    // through get().
    const auto found = notes_.find(picture);
    return found != notes_.end() ? found->second.get() : nullptr;
}

void mdiESEITE2::table(int number, std::int16_t OBJ, float XDL, float YDO,
                       const TableDescription& description, const Cells& cells, const Note& note) {
    tablePicture(number, OBJ, XDL, YDO, boxTitle(number),
                 [&](ui::StepRunner& run, drawing::clsTABELLE& table) {
                     // Records whether cells were built, so that the note is drawn only beside a
                     // table that actually has cells.
                     bool drawn = false;
                     drawTable(run, table, description, [&]() -> std::optional<drawing::CellArray> {
                         // An unloaded page draws nothing.
                         if (!tables_) {
                             return std::nullopt;
                         }
                         std::optional<drawing::CellArray> built = cells(run, *tables_);
                         drawn = built.has_value();
                         return built;
                     });
                     // No note, no cells, or a run already ended: the table stays without its
                     // text.
                     if (!note || !drawn || run.left()) {
                         return;
                     }
                     // Holds the note object of a print (OBJ 1) until this lambda ends, that is,
                     // until after note() has drawn on it.
                     std::unique_ptr<drawing::clsGRAFIK> printed;
                     drawing::clsGRAFIK* g = nullptr;
                     // Made inside a step so that a failure is reported through run and leaves g
                     // null.
                     run.step([&] { g = noteDrawing(number, OBJ, table, printed); });
                     if (g != nullptr) {
                         note(run, *g, table);
                     }
                 });
}

drawing::clsGRAFIK* mdiESEITE2::noteDrawing(int number, std::int16_t OBJ,
                                            drawing::clsTABELLE& table,
                                            std::unique_ptr<drawing::clsGRAFIK>& printed) {
    // operator[] creates an empty slot on first use; for a target other than 0 or 1 that slot is
    // returned, so nothing is drawn before the screen has made one.
    std::unique_ptr<drawing::clsGRAFIK>& kept = notes_[number];
    if (OBJ != 0 && OBJ != 1) {
        return kept.get();
    }
    // The note shares the table's object, its shift and the picture's size in mm, so its
    // coordinates are those of the table picture.
    auto object = std::make_unique<drawing::clsGRAFIK>(settings());
    object->setEIDOBJEKT(static_cast<std::int16_t>(number));
    object->setEOBJEKT(table.EOBJEKT());
    object->setEXDL(table.EXDL());
    object->setEYDO(table.EYDO());
    if (const Picture* p = picture(number)) {
        object->setELX(mm(p->Width));
        object->setELY(mm(p->Height));
    }
    // The screen (OBJ 0) replaces the kept object and frees the old one; a print goes into printed
    // and leaves the screen object as it was.
    std::unique_ptr<drawing::clsGRAFIK>& slot = OBJ == 0 ? kept : printed;
    slot = std::move(object);
    return slot.get();
}

void mdiESEITE2::BILD21(std::int16_t OBJ, float XDL, float YDO) {
    table(
        21, OBJ, XDL, YDO, input::soilTable(),
        [](ui::StepRunner& run, Tables& t) {
            return readCells(run, t.E3, {"SCHICHTNR"},
                             {"SCHICHTNR", "GAOH", "GAUH", "KSCH", "C1H", "C2H", "PH1H", "PH2H",
                              "AL", "CRH", "PHRH", "ASH", "CSH", "ASRH", "CSRH", "SIB", "SI0",
                              "BQ"},
                             input::soilCells);
        },
        // The note on softening right of the table and its scroll bar.
        [this](ui::StepRunner& run, drawing::clsGRAFIK& g, drawing::clsTABELLE&) {
            run.step([&] { g.SCHRIFTEINSTELLUNGEN(QStringLiteral("Arial"), 7); });
            const QStringList note = input::softeningNote(BVERF_, ENT_);
            // At most three note lines are drawn, at y 7.5, 10.5 and 13.5 and x 230; any further
            // lines are dropped.
            const float tops[] = {7.5f, 10.5f, 13.5f};
            for (int i = 0; i < note.size() && i < 3; ++i) {
                run.step([&] { g.TEXT(230.0f, tops[i], note[i], 2, 0, 0, 0); });
            }
        });
}

void mdiESEITE2::BILD22(std::int16_t OBJ, float XDL, float YDO) {
    table(22, OBJ, XDL, YDO, input::heightLineTable(), [](ui::StepRunner& run, Tables& t) {
        return readCells(
            run, t.E5, {"POLYNR", "PKTNR"}, {"POLYNR", "PKTNR", "X2", "Y2"},
            [](const PageRows& rows) { return input::polygonPointCells(rows, "X2", "Y2"); });
    });
}

void mdiESEITE2::BILD23(std::int16_t OBJ, float XDL, float YDO) {
    table(23, OBJ, XDL, YDO, input::triangleNetTable(),
          [](ui::StepRunner& run, Tables& t) -> std::optional<drawing::CellArray> {
              // Both tables must load; when E6 fails, E7 is not loaded at all.
              PageRows E6(t.E6, {"KPKTNR"}, run);
              PageRows E7(t.E7, {"ELNR", "PKTNR"}, run);
              if (!E6.load({"KPKTNR", "XU", "YU", "HU"}) || !E7.load({"ELNR", "PKTNR", "NREL"})) {
                  return std::nullopt;
              }
              return input::triangleNetCells(E6, E7);
          });
}

void mdiESEITE2::BILD24(std::int16_t OBJ, float XDL, float YDO) {
    table(24, OBJ, XDL, YDO, input::loadAreaTable(), [](ui::StepRunner& run, Tables& t) {
        return readCells(run, t.E8_1, {"LASTNR"}, {"LASTNR", "X3", "Y3", "X5", "Y5"},
                         input::loadAreaCells);
    });
}

void mdiESEITE2::BILD25(std::int16_t OBJ, float XDL, float YDO) {
    table(25, OBJ, XDL, YDO, input::loadTypeTable(), [](ui::StepRunner& run, Tables& t) {
        return readCells(run, t.E8_2, {"LASTNR", "TYPNR"}, {"LASTNR", "TYPNR", "P1", "P2"},
                         input::loadTypeCells);
    });
}

void mdiESEITE2::BILD26(std::int16_t OBJ, float XDL, float YDO) {
    table(
        26, OBJ, XDL, YDO, input::elementTable(),
        [](ui::StepRunner& run, Tables& t) {
            return readCells(run, t.E9, {"NR"},
                             {"NR", "X4", "Y4", "X9", "Y9", "KZS", "SHHH", "KENSPS", "SPS", "KF",
                              "PAS", "AL0", "ALG"},
                             input::elementCells);
        },
        // The factor of local mobilisation in the title line; a failed read leaves it out.
        [this](ui::StepRunner& run, drawing::clsGRAFIK& g, drawing::clsTABELLE& table) {
            run.step([&] { g.SCHRIFTEINSTELLUNGEN(QStringLiteral("Arial"), 9); });
            // tables_ is set here because the note runs only after cells were built, which needs
            // tables_.
            PageRows E2(tables_->E2, {}, run);
            if (!E2.load({"FMY"})) {
                return;
            }
            float FMY = 0.0f;
            E2.read("FMY", FMY);
            // Its right end at the table's right edge, so that a longer value stays inside the
            // picture (a text that would leave it is not drawn).
            run.step([&] {
                const float right = table.ERL() + float(table.tableWidth());
                g.TEXT(right, 1.5f, input::frictionFactorText(FMY), 2, 0, 2, 0);
            });
        });
}

void mdiESEITE2::BILD27(std::int16_t OBJ, float XDL, float YDO) {
    table(27, OBJ, XDL, YDO, input::earthquakeTable(), [](ui::StepRunner& run, Tables& t) {
        return readCells(run, t.E15, {}, {"EPSH", "EPSV", "BEPS"}, input::earthquakeCells);
    });
}

void mdiESEITE2::BILD28(std::int16_t OBJ, float XDL, float YDO) {
    // Calls tablePicture directly instead of table(), so this picture has no note.
    tablePicture(
        28, OBJ, XDL, YDO, boxTitle(28), [&](ui::StepRunner& run, drawing::clsTABELLE& table) {
            if (!tables_) {
                return;
            }
            // The rule and its value first: the box's lines depend on them.
            PageRows E11(tables_->E11, {}, run);
            if (!E11.load({"Z10", "FA", "DES"})) {
                return;
            }
            std::int16_t Z10 = 0;
            float FA = 0.0f, DES = 0.0f;
            E11.read("Z10", Z10);
            E11.read("FA", FA);
            E11.read("DES", DES);
            // Any failed read above ends the picture before the table is drawn.
            if (run.left()) {
                return;
            }
            drawTable(run, table, input::pressureLineTable(Z10, FA, DES),
                      [] { return std::optional<drawing::CellArray>(drawing::CellArray()); });
        });
}

} // namespace pages
