#include "pages/mdiSEITE1.h"

#include "pages/PageRegistry.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Units.h"

namespace pages {

namespace {

// Millimetres of the sheet as the twips a box is set in: mm x 56.7, with 56.7 as a Single.
float twips(float mm) {
    return mm * 56.7f;
}

} // namespace

mdiSEITE1::mdiSEITE1(PageRegistry& registry) : PageFrame(PageKind::SEITE1, registry) {
    // Each box top, left, height, width in the order of the pictures, so that a place derived
    // from another box uses the size just set. Print offsets in mm.
    const auto routine = [this](void (mdiSEITE1::*member)(std::int16_t, float, float)) {
        return [this, member](std::int16_t OBJ, float XDL, float YDO, ExportDocument*) {
            (this->*member)(OBJ, XDL, YDO);
        };
    };
    const Picture& b11 =
        addPicture(11, twips(15), twips(30), twips(170), twips(130), -3, 15,
                   [this](std::int16_t OBJ, float XDL, float YDO, ExportDocument* document) {
                       BILD11(OBJ, XDL, YDO, document);
                   });
    addPicture(12, b11.Left + b11.Width - twips(75), twips(31), twips(75), twips(30), 0, 5,
               routine(&mdiSEITE1::ALLGEMEINEANGABEN));
    const Picture& b13 = addPicture(13, b11.Left + b11.Width + twips(2.5f), twips(30), twips(85),
                                    twips(42), 0, 5, routine(&mdiSEITE1::BILD13));
    addPicture(14, b13.Left, twips(30) + b13.Height + twips(1.5f), twips(78), twips(25), 2, 5,
               routine(&mdiSEITE1::ZUVERLAESSIGKEITSZAHLEN));
    addPicture(15, b13.Left, twips(30) + b11.Height - twips(60), twips(70), twips(65), 0, 5,
               routine(&mdiSEITE1::LEGENDE));
    makeCrossSection(11);
}

mdiSEITE1::~mdiSEITE1() = default;

bool mdiSEITE1::load() {
    ui::StepRunner run(ui::ErrorBoxStyle::german(QString::fromLatin1(frame().title)));
    run.step([&] { tables_ = std::make_unique<ResultPage1Tables>(); });
    if (!tables_) {
        return false;
    }
    const bool read = readResultPage1(data_, *tables_, registry().progress(), run);
    KEN_ = data_.KEN;
    KOM_ = data_.KOM;
    BONEU_ = data_.BONEU;
    BTYP_ = data_.BTYP;
    if (!read) {
        return false;
    }
    LoadingProgress& progress = registry().progress();
    run.step([&] { KOPFFUSS(0); });
    run.step([] { ui::pumpEvents(); });
    const std::pair<int, float> pictures[] = {{11, 34}, {12, 36}, {13, 38}, {14, 40}, {15, 42}};
    for (const auto& [number, value] : pictures) {
        run.step([&] {
            BILD(number, 0);
            ui::pumpEvents();
        });
        run.step([&] { progress.set(value); });
    }
    return !run.left();
}

void mdiSEITE1::startPicture(int number, const QString& title, std::int16_t OBJ, float XDL,
                             float YDO, ExportDocument* document) {
    ui::StepRunner run(ui::ErrorBoxStyle::german(title));
    run.step([&] { beginPicture(number, OBJ, XDL, YDO, document); });
}

// The pictures of the page are drawn by their own routines, which follow with the pictures;
// until then each routine prepares its picture as every picture routine does.

void mdiSEITE1::BILD11(std::int16_t OBJ, float XDL, float YDO, ExportDocument* AutoCADDatei) {
    startPicture(11, QStringLiteral("Seite 1 - Schnitt"), OBJ, XDL, YDO, AutoCADDatei);
}

void mdiSEITE1::ALLGEMEINEANGABEN(std::int16_t OBJ, float XDL, float YDO) {
    startPicture(12, QStringLiteral("Seite 1 - Allgemeine Angaben"), OBJ, XDL, YDO);
}

void mdiSEITE1::BILD13(std::int16_t OBJ, float XDL, float YDO) {
    startPicture(13, QStringLiteral("Seite 1 - Maßstabsverhältnisse"), OBJ, XDL, YDO);
}

void mdiSEITE1::ZUVERLAESSIGKEITSZAHLEN(std::int16_t OBJ, float XDL, float YDO) {
    startPicture(14, QStringLiteral("Seite 1 - Zuverlässigkeitszahlen"), OBJ, XDL, YDO);
}

void mdiSEITE1::LEGENDE(std::int16_t OBJ, float XDL, float YDO) {
    startPicture(15, QStringLiteral("Seite 1 - Legende"), OBJ, XDL, YDO);
}

} // namespace pages
