#include "pages/mdiSEITE2.h"

#include "drawing/MemoryPictureStore.h"
#include "drawing/clsGRAFIK.h"
#include "pages/DisplayOptions.h"
#include "pages/ForceSketch.h"
#include "pages/PageRegistry.h"
#include "pages/PageRows.h"
#include "platform/draw/Colour.h"
#include "platform/draw/PictureBox.h"
#include "platform/draw/ScrollBar.h"
#include "platform/ui/EventPump.h"
#include "platform/vb/Units.h"

#include <array>

namespace pages {

namespace {

using G0 = drawing::G0Column;

// The force polygon on paper: its own size, not the box's.
constexpr float printedWidth = 115.0f;
constexpr float printedHeight = 230.0f;
// The sketch on paper: left edge, distance below the top of the force polygon, size (mm).
constexpr float sketchLeft = 125.0f;
constexpr float sketchBelowPolygon = 30.0f;
constexpr float sketchPrintedWidth = 49.0f;
constexpr float sketchPrintedHeight = 90.0f;
// The sketch's grey on the screen.
constexpr QRgb sketchGrey = qRgb(191, 191, 191);

// The forces of a slice in A4 and in the page's slices, in the order they are read; the base
// inclination and the pore pressure follow apart.
using Slices = engine::Table<float> ForcePolygonData::*;
const std::pair<const char*, Slices> sliceForces[] = {
    {"BH", &ForcePolygonData::BH},       {"BV", &ForcePolygonData::BV},
    {"EH", &ForcePolygonData::EH},       {"EV", &ForcePolygonData::EV},
    {"G", &ForcePolygonData::G},         {"NS", &ForcePolygonData::NS},
    {"PH", &ForcePolygonData::PH},       {"PHA", &ForcePolygonData::PHA},
    {"PV", &ForcePolygonData::PV},       {"PVA", &ForcePolygonData::PVA},
    {"SNZSS", &ForcePolygonData::SNZSS}, {"STZSS", &ForcePolygonData::STZSS},
    {"T", &ForcePolygonData::T},         {"US", &ForcePolygonData::US},
    {"WH", &ForcePolygonData::WH},       {"WV", &ForcePolygonData::WV}};

} // namespace

mdiSEITE2::Tables::Tables() {
    bindTables({{&E1, "E1"},
                {&E2, "E2"},
                {&A1, "A1"},
                {&A2, "A2"},
                {&A3, "A3"},
                {&A4, "A4"},
                {&A6, "A6"},
                {&G0, "G0"}});
}

mdiSEITE2::mdiSEITE2(PageRegistry& registry) : PageFrame(PageKind::SEITE2, registry) {
    const auto routine = [this](void (mdiSEITE2::*member)(std::int16_t, float, float)) {
        return [this, member](std::int16_t OBJ, float XDL, float YDO, ExportDocument*) {
            (this->*member)(OBJ, XDL, YDO);
        };
    };
    // The force polygon, its scale to the right of it, and the sketch below the scale; printed
    // in this order, the sketch last.
    const Picture& b21 = addPicture(21, twips(15), twips(35), twips(155), twips(125), 0, 5,
                                    routine(&mdiSEITE2::BILD21));
    addPicture(24, b21.Left + b21.Width + twips(1), twips(35), twips(58), twips(12), -45, 5,
               routine(&mdiSEITE2::BILD24));
    Picture& sketchBox = addPicture(22, b21.Left + b21.Width + twips(1), twips(35 + 13), 3555, 5940,
                                    0, 0, routine(&mdiSEITE2::sketch));
    sketchBox.box->setObjectName(QStringLiteral("imgBILD22B"));
    addScrollBars(21, true, true);
    setRightClick(21, [this] {
        if (const auto& dialog = this->registry().hooks().frmKONTEXT21) {
            dialog(*this);
        }
    });
}

mdiSEITE2::~mdiSEITE2() = default;

bool mdiSEITE2::load() {
    ui::StepRunner run(ui::ErrorBoxStyle::german(QString::fromLatin1(frame().title)));
    // The sketch stands on the page from the start, whatever the loading finds.
    sketch(0, 0, 0);
    LoadingProgress& progress = registry().progress();
    run.step([&] { progress.set(45); });

    // The name, the comment and the freshness of the results never end loading.
    Tables* tables = makeTables(run, tables_, ID_);
    if (tables == nullptr) {
        return false;
    }
    Tables& t = *tables;
    PageRows A1(t.A1, {}, run);
    A1.load({"BONEU"});
    A1.read("BONEU", BONEU_);
    if (run.left() || !A1.load({"NRG", "NRGL"})) {
        return false;
    }
    A1.read("NRG", NRG_);
    A1.read("NRGL", NRGL_);
    PageRows E2(t.E2, {}, run);
    if (run.left() || !E2.load({"BVERF"})) {
        return false;
    }
    E2.read("BVERF", data_.BVERF);
    E2.load({"BTYP"});
    E2.read("BTYP", BTYP_);

    // The slice width of the critical surface, under both of its numbers.
    const bool circles = data_.BVERF == 1 || data_.BVERF == 2 || data_.BVERF == 5;
    PageRows surfaces(circles ? t.A2 : t.A3, {"NRG", "NRGL"}, run);
    if (run.left() || !surfaces.load({"B"})) {
        return false;
    }
    surfaces.read("B", data_.B, NRG_, NRGL_);
    // The critical surface named by A1 must be one the table holds: a width of 0 would draw
    // the pore-water forces on the bases as nothing.
    run.step([&] {
        if (surfaces.count(NRG_, NRGL_) == 0) {
            vb::raise(vb::SubscriptOutOfRange);
        }
    });
    run.step([&] { progress.set(46); });
    if (run.left()) {
        return false;
    }

    PageRows A4(t.A4, {"STRNR"}, run);
    QStringList columns{QStringLiteral("TH"), QStringLiteral("DEU"), QStringLiteral("U")};
    for (const auto& [column, slices] : sliceForces) {
        columns << QString::fromLatin1(column);
    }
    A4.load(columns, false);
    const int n = std::max(A4.largestOuter(), 0);
    data_.resize(n);
    if (data_.localMobilisation()) {
        PageRows A6(t.A6, {}, run);
        A6.load({"EV", "EH"}, false);
        A6.read("EV", data_.EV(-1));
        A6.read("EH", data_.EH(-1));
    }
    ForcePolygonData& d = data_;
    for (int i = 0; i <= n && !run.left(); ++i) {
        for (const auto& [column, slices] : sliceForces) {
            A4.read(column, (d.*slices)(i), i);
        }
        A4.readAngle("TH", d.TH(i), i);
        // The pore pressure at the base: u and its excess together.
        float DEU = 0.0f;
        A4.read("DEU", DEU, i);
        A4.read("U", d.U(i), i);
        run.step([&] { d.U(i) = vb::CSng(double(d.U(i)) + DEU); });
        run.step([&] { progress.advance(n, 5.0); });
    }
    run.step([&] { KOPFFUSS(0); });
    run.step([] { ui::pumpEvents(); });
    run.step([&] {
        BILD21(0, 0, 0);
        ui::pumpEvents();
    });
    run.step([&] { progress.set(51); });
    run.step([&] { BILD24(0, 0, 0); });
    run.step([&] { progress.set(53); });
    return !run.left();
}

bool mdiSEITE2::writeDefaults(std::int16_t picture, ui::StepRunner& run) {
    const std::shared_ptr<drawing::PictureStore> store = registry().store();
    // A picture without its settings row would be drawn from zeros (mirrored, without scales):
    // it gets the defaults it gets after a calculation.
    const bool write =
        BONEU_ || !run.value([&] { return store->hasG0(ID_, picture); }).value_or(true);
    if (!write) {
        return false;
    }
    for (const auto& [column, value] :
         picture == 21 ? forcePolygonDefaults() : forceScaleDefaults()) {
        run.step([&] { store->writeG0(ID_, picture, column, value); });
    }
    return true;
}

void mdiSEITE2::BILD21(std::int16_t OBJ, float XDL, float YDO) {
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Seite 2 - Krafteck")));
    const bool fresh = writeDefaults(21, run);
    DisplayOptions options;
    run.step([&] { options = readDisplayOptions(); });
    drawing::clsGRAFIK* g = nullptr;
    run.step([&] { g = dynamic_cast<drawing::clsGRAFIK*>(beginPicture(21, OBJ, XDL, YDO)); });
    if (g == nullptr || run.left()) {
        return;
    }
    run.step([&] {
        g->setEID(ID_);
        g->setEIDOBJEKT(21);
        if (OBJ == 1) {
            // Paper gives the polygon a page of its own height, at the screen's scales.
            g->setELX(printedWidth);
            g->setELY(printedHeight);
        }
        const Picture* p = picture(21);
        g->setEXBALKEN(p->hsc.get());
        g->setEYBALKEN(p->vsc.get());
    });
    const auto decade = [&](std::int16_t E) {
        // The decade as stored already is not written again.
        if (options.A1.EXPMAX != E) {
            tables_->A1.DVTI(QStringLiteral("EXPMAX"), E);
        }
    };
    drawForcePolygon(run, *g, *registry().store(), data_, options.A1, fresh, decade, scale21_);
}

void mdiSEITE2::BILD24(std::int16_t OBJ, float XDL, float YDO) {
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Seite 2 - Legende")));
    writeDefaults(24, run);
    drawing::Drawing* g = nullptr;
    run.step([&] { g = beginPicture(24, OBJ, XDL, YDO); });
    if (g == nullptr || run.left()) {
        return;
    }
    run.step([&] {
        g->setEID(ID_);
        g->setEIDOBJEKT(24);
    });
    drawForceScale(run, *g, scale21_);
}

void mdiSEITE2::sketch(std::int16_t OBJ, float XDL, float YDO) {
    ui::StepRunner run(ui::ErrorBoxStyle::german(QString::fromLatin1(frame().title)));
    const Picture* p = picture(22);
    if (OBJ == 0) {
        p->box->surface().setBackColor(sketchGrey);
    }
    // The sketch's settings are its own and stay in memory: a window of the sketch's units,
    // stretched onto the box or the printed place.
    const float width = OBJ == 1 ? sketchPrintedWidth : float(units::twipsToMm(p->Width));
    const float height = OBJ == 1 ? sketchPrintedHeight : float(units::twipsToMm(p->Height));
    auto settings = std::make_shared<drawing::MemoryPictureStore>();
    settings->setCurrentDataSet(ID_);
    for (const auto& [column, value] : forceScaleDefaults()) {
        settings->set(ID_, 22, column, value);
    }
    settings->set(ID_, 22, G0::MYMX, 0);
    settings->set(ID_, 22, G0::XMAX, sketchWidth);
    settings->set(ID_, 22, G0::YMAX, sketchHeight);
    settings->set(ID_, 22, G0::MX, sketchWidth / width);
    settings->set(ID_, 22, G0::MY, sketchHeight / height);
    drawing::Drawing* g = nullptr;
    run.step([&] { g = beginPicture(22, OBJ, XDL, YDO, nullptr, settings); });
    if (g == nullptr || run.left()) {
        return;
    }
    if (OBJ == 1) {
        const Picture* polygon = picture(21);
        run.step([&] {
            g->setEXDL(sketchLeft + XDL);
            g->setEYDO(float(units::twipsToMm(polygon->Top)) + sketchBelowPolygon + YDO);
            g->setELX(width);
            g->setELY(height);
        });
    }
    run.step([&] { drawForceSketch(*g, OBJ == 1 ? 5 : 7); });
}

} // namespace pages
