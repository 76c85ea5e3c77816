#include "pages/mdiSEITE1.h"

#include "drawing/OverridingPictureStore.h"
#include "drawing/clsGRAFIK.h"
#include "drawing/clsTABELLE.h"
#include "pages/Page1Pictures.h"
#include "pages/PageRegistry.h"
#include "pages/PictureSettings.h"
#include "platform/draw/PictureBox.h"
#include "platform/draw/ScrollBar.h"
#include "platform/ui/StepRunner.h"

namespace pages {

mdiSEITE1::mdiSEITE1(PageRegistry& registry) : PageFrame(PageKind::SEITE1, registry) {
    // Each box top, left, height, width in the order of the pictures, so that a place derived
    // from another box uses the size just set. Print offsets in mm.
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
    stopped_ = !read;
    KEN_ = data_.KEN;
    KOM_ = data_.KOM;
    BONEU_ = data_.BONEU;
    BTYP_ = data_.BTYP;
    if (stopped_) {
        return false;
    }
    drawLoadedPage(run, {{11, 34}, {12, 36}, {13, 38}, {14, 40}, {15, 42}});
    return !run.left();
}

drawing::Drawing* mdiSEITE1::begin(ui::StepRunner& run, int number, std::int16_t OBJ, float XDL,
                                   float YDO, std::shared_ptr<drawing::PictureStore> store) {
    if (stopped_) {
        return nullptr; // the loading stopped: the picture stays as it is
    }
    drawing::Drawing* g = nullptr;
    run.step([&] { g = beginPicture(number, OBJ, XDL, YDO, nullptr, std::move(store)); });
    if (g != nullptr) {
        run.step([&] {
            g->setEID(data_.ID);
            g->setEIDOBJEKT(static_cast<std::int16_t>(number));
        });
    }
    // Before the page has read its data there is nothing to draw.
    return run.left() || !tables_ ? nullptr : g;
}

void mdiSEITE1::BILD11(std::int16_t OBJ, float XDL, float YDO, ExportDocument* AutoCADDatei) {
    if (stopped_) {
        // A loading that stopped at one of its checks has said why; the data it left would
        // only give error boxes.
        return;
    }
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Seite 1 - Schnitt")));
    DisplayOptions options;
    if (tables_) {
        run.step([&] { options = readDisplayOptions(); });
        // The general data show or hide with every draw, whatever the target.
        run.step([&] {
            if (draw::PictureBox* box = pictureBox(12)) {
                box->setVisible(option(options.E10.BO22) != 0);
            }
        });
    }
    drawing::Drawing* g = nullptr;
    run.step([&] { g = beginPicture(11, OBJ, XDL, YDO, AutoCADDatei); });
    if (g == nullptr || run.left() || !tables_) {
        return; // nothing to draw before the page has read its data
    }
    if (OBJ == 1) {
        // Paper shows the part of the picture that is scrolled into view on the screen.
        if (auto* paper = dynamic_cast<drawing::clsGRAFIK*>(g)) {
            const Picture* p = picture(11);
            paper->setEXBALKEN(p->hsc.get());
            paper->setEYBALKEN(p->vsc.get());
        }
    }
    const std::shared_ptr<drawing::PictureStore> store = settings();
    section::CrossSection page{data_, {}, scales_, *store, tables_.get(), OBJ, BONEU()};
    run.step([&] { page.reads = section::readExtras(data_, options); });
    section::draw(page, options, *g, run);
}

void mdiSEITE1::ALLGEMEINEANGABEN(std::int16_t OBJ, float XDL, float YDO) {
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Seite 1 - Allgemeine Angaben")));
    page1::GeneralData general;
    run.step([&] {
        if (tables_ && !stopped_) {
            general = page1::readGeneralData(*tables_, data_.RR);
        }
    });
    // The texts stand in millimetres of the picture, whatever its settings row holds: the
    // drawing object reads a plain millimetre window from memory, and nothing is written.
    auto millimetres = std::make_shared<drawing::OverridingPictureStore>(settings());
    using C = drawing::G0Column;
    const SettingValue window[] = {{C::OX, 1},   {C::OY, -1},
                                   {C::XMIN, 0}, {C::XMAX, page1::generalDataWidth},
                                   {C::YMIN, 0}, {C::YMAX, page1::generalDataHeight},
                                   {C::MYMX, 0}};
    for (const auto& values :
         {std::span<const SettingValue>(window), std::span<const SettingValue>(inMillimetres)}) {
        for (const auto& [column, value] : values) {
            millimetres->setOverride(12, column, value);
        }
    }
    if (drawing::Drawing* g = begin(run, 12, OBJ, XDL, YDO, millimetres)) {
        run.step([&] { page1::drawGeneralData(*g, general); });
    }
}

void mdiSEITE1::BILD13(std::int16_t OBJ, float XDL, float YDO) {
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Seite 1 - Maßstabsverhältnisse")));
    run.step([&] {
        // Fresh results, or a row that is missing: the picture's defaults first.
        drawing::PictureStore& store = *registry().store();
        if (tables_ && !stopped_ && (BONEU() || !hasSettings(store, data_.ID, 13))) {
            const Picture* p = picture(13);
            page1::writeScaleRatioSettings(store, data_.ID, mm(p->Width), mm(p->Height));
        }
    });
    if (drawing::Drawing* g = begin(run, 13, OBJ, XDL, YDO)) {
        run.step([&] { page1::drawScaleRatios(*g, scales_); });
    }
}

void mdiSEITE1::ZUVERLAESSIGKEITSZAHLEN(std::int16_t OBJ, float XDL, float YDO) {
    ui::StepRunner run(
        ui::ErrorBoxStyle::german(QStringLiteral("Seite 1 - Zuverlässigkeitszahlen")));
    // The picture's drawing object gives the surface and the place of the table.
    drawing::Drawing* g = begin(run, 14, OBJ, XDL, YDO);
    std::unique_ptr<drawing::clsTABELLE> printed;
    drawing::clsTABELLE* table = table14_.get();
    run.step([&] {
        auto* placed = dynamic_cast<drawing::clsGRAFIK*>(g);
        if (placed == nullptr || (OBJ != 0 && OBJ != 1)) {
            return;
        }
        auto made = std::make_unique<drawing::clsTABELLE>();
        made->setEOBJEKT(placed->EOBJEKT());
        made->setEXDL(placed->EXDL());
        made->setEYDO(placed->EYDO());
        if (OBJ == 0) {
            table14_ = std::move(made);
            table = table14_.get();
        } else {
            printed = std::move(made);
            table = printed.get();
        }
    });
    if (table == nullptr) {
        return;
    }
    run.step([&] { page1::drawReliability(*table, data_); });
}

void mdiSEITE1::LEGENDE(std::int16_t OBJ, float XDL, float YDO) {
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Seite 1 - Legende")));
    run.step([&] {
        drawing::PictureStore& store = *registry().store();
        if (tables_ && !stopped_ && (BONEU() || !hasSettings(store, data_.ID, 15))) {
            page1::writeLegendSettings(store, data_.ID);
        }
    });
    if (drawing::Drawing* g = begin(run, 15, OBJ, XDL, YDO)) {
        run.step([&] { page1::drawLegend(*g); });
    }
}

} // namespace pages
