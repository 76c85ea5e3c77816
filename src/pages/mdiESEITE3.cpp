/*
 * Draws input page 3: five pictures, 31 to 35, covering the layer course, partial safety factors,
 * scattering variables, their legend and unit weights. They are placed left to right with 2.5 mm
 * gaps, and 35 and 34 are stacked at the top and bottom of the right column. Loading makes the
 * table-access objects and reads BTYP from E2; BILD33 later uses BTYP to decide whether P1 is
 * read. The pictures are then drawn with progress values 88 to 100. Each routine rereads its table
 * on every drawing and builds no cells when the page has no tables.
 */
#include "pages/mdiESEITE3.h"

#include "drawing/clsTABELLE.h"
#include "pages/InputPageTables.h"
#include "pages/PageRegistry.h"
#include "pages/PageRows.h"
#include "platform/ui/StepRunner.h"

namespace pages {

// Each table-access object is bound to the table of the same name.
mdiESEITE3::Tables::Tables() {
    const std::pair<data::clsDATEN*, const char*> tables[] = {
        {&E1, "E1"}, {&E2, "E2"}, {&E4, "E4"}, {&E11, "E11"}, {&P1, "P1"}};
    for (const auto& [table, name] : tables) {
        table->ETABELLE(QString::fromLatin1(name));
    }
}

mdiESEITE3::mdiESEITE3(PageRegistry& registry) : PageFrame(PageKind::ESEITE3, registry) {
    // Each box placed from the box before it; every table 2.5 mm left of and 8 mm below its
    // place on paper.
    constexpr float XDL = -2.5f, YDO = 8.0f;
    // Worked layout in mm: 31 spans 15..75 at top 31, height 130. 32 starts at 77.5 and 33 at 120,
    // and the right column starts at 205. There, 35 occupies top 31 to 56, and 34 sits at top 141
    // so that it ends at 161 with 33.
    const Picture& b31 = addPicture(31, twips(15), twips(35 - 4), twips(60), twips(130), XDL, YDO,
                                    routine(&mdiESEITE3::BILD31));
    const Picture& b32 = addPicture(32, b31.Left + b31.Width + twips(2.5f), b31.Top, twips(40),
                                    b31.Height, XDL, YDO, routine(&mdiESEITE3::BILD32));
    const Picture& b33 = addPicture(33, b32.Left + b32.Width + twips(2.5f), b31.Top, twips(82.5f),
                                    b31.Height, XDL, YDO, routine(&mdiESEITE3::BILD33));
    addPicture(34, b33.Left + b33.Width + twips(2.5f), b33.Top + b33.Height - twips(20), twips(47),
               twips(20), XDL, YDO, routine(&mdiESEITE3::BILD34));
    addPicture(35, b33.Left + b33.Width + twips(2.5f), b31.Top, twips(75), twips(25), XDL, YDO,
               routine(&mdiESEITE3::BILD35));
    // Only the layer-course table scrolls.
    addScrollBars(31, false, true);
}

mdiESEITE3::~mdiESEITE3() = default;

bool mdiESEITE3::load() {
    ui::StepRunner run(ui::ErrorBoxStyle::german(QString::fromLatin1(frame().title)));
    // The header's values; a value that cannot be read stays 0 or empty and ends nothing.
    Tables* tables = makeTables(run, tables_, ID_);
    // Without table-access objects nothing is read or drawn, and loading fails.
    if (tables == nullptr) {
        return false;
    }
    Tables& t = *tables;
    PageRows E2(t.E2, {}, run);
    E2.load({"BTYP"}, false);
    E2.read("BTYP", BTYP_);
    // The progress bar stands at 85 before the pictures and reaches 100 after picture 35.
    run.step([&] { registry().progress().set(85); });
    drawLoadedPage(run, {{31, 88}, {32, 92}, {33, 94}, {34, 99}, {35, 100}});
    // Loading succeeds only if no step ended the run.
    return !run.left();
}

void mdiESEITE3::BILD31(std::int16_t OBJ, float XDL, float YDO) {
    const QString title = QStringLiteral("Seite 3 - Schichtenverlauf");
    tablePicture(31, OBJ, XDL, YDO, title, [&](ui::StepRunner& run, drawing::clsTABELLE& table) {
        drawTable(run, table, input::layerCourseTable(),
                  [&]() -> std::optional<drawing::CellArray> {
                      if (!tables_) {
                          return std::nullopt;
                      }
                      PageRows E4(tables_->E4, {"POLYNR", "PKTNR"}, run);
                      if (!E4.load({"POLYNR", "PKTNR", "X1", "Y1"})) {
                          return std::nullopt;
                      }
                      return input::polygonPointCells(E4, "X1", "Y1");
                  });
    });
}

void mdiESEITE3::BILD32(std::int16_t OBJ, float XDL, float YDO) {
    tablePicture(32, OBJ, XDL, YDO, QStringLiteral("Seite 3 - Teilsicherheitsbeiwerte"),
                 [&](ui::StepRunner& run, drawing::clsTABELLE& table) {
                     // blockTops_ keeps what drawStackedTables returns for the latest drawing of
                     // this picture.
                     blockTops_ = drawStackedTables(
                         run, table, input::safetyFactorBlocks(),
                         [&]() -> std::optional<std::vector<drawing::CellArray>> {
                             if (!tables_) {
                                 return std::nullopt;
                             }
                             // Block by block: a value that cannot be read ends the
                             // picture after the blocks read before it.
                             PageRows E11(tables_->E11, {}, run);
                             const std::size_t blocks = input::safetyFactorBlocks().size();
                             std::size_t read = 0;
                             // read counts the blocks whose columns loaded; for example, a failure
                             // on the third block's columns leaves read at 2, and only blocks 0
                             // and 1 get cells.
                             while (read < blocks && E11.load(input::safetyFactorColumns(read))) {
                                 ++read;
                             }
                             // Cells are returned even when read is 0, so the picture is still
                             // drawn.
                             return input::safetyFactorCells(E11, read);
                         },
                         input::safetyBlockSpacing);
                 });
}

void mdiESEITE3::BILD33(std::int16_t OBJ, float XDL, float YDO) {
    const QString title = QStringLiteral("Seite 3 - Streuende Variable");
    tablePicture(33, OBJ, XDL, YDO, title, [&](ui::StepRunner& run, drawing::clsTABELLE& table) {
        drawTable(run, table, input::variableTable(), [&]() -> std::optional<drawing::CellArray> {
            if (!tables_) {
                return std::nullopt;
            }
            PageRows P1(tables_->P1, {"I1"}, run);
            // A deterministic analysis does not read P1.
            if (BTYP_ != 0 && !P1.load({"I1", "YH", "T", "V", "KOP"})) {
                return std::nullopt;
            }
            return input::variableCells(P1, BTYP_);
        });
    });
}

void mdiESEITE3::BILD34(std::int16_t OBJ, float XDL, float YDO) {
    // Uses the tablePicture form that takes the description and the cell builder directly; the
    // legend reads no table but still draws nothing on a page without tables.
    tablePicture(34, OBJ, XDL, YDO, QStringLiteral("Seite 3 - Legende zu Streuenden Variablen"),
                 input::variableLegendTable(), [this]() -> std::optional<drawing::CellArray> {
                     if (!tables_) {
                         return std::nullopt;
                     }
                     return input::variableLegendCells();
                 });
}

void mdiESEITE3::BILD35(std::int16_t OBJ, float XDL, float YDO) {
    tablePicture(35, OBJ, XDL, YDO, QStringLiteral("Seite 3 - Kennwerte"),
                 [&](ui::StepRunner& run, drawing::clsTABELLE& table) {
                     drawTable(run, table, input::unitWeightTable(),
                               [&]() -> std::optional<drawing::CellArray> {
                                   if (!tables_) {
                                       return std::nullopt;
                                   }
                                   // A value that cannot be read is drawn as an empty cell.
                                   PageRows E2(tables_->E2, {}, run);
                                   E2.load({"FGA", "GAW"}, false);
                                   return input::unitWeightCells(E2);
                               });
                 });
}

} // namespace pages
