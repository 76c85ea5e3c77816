#include "pages/mdiESEITE1.h"

#include "drawing/OverridingPictureStore.h"
#include "drawing/clsGRAFIK.h"
#include "pages/DisplayOptions.h"
#include "pages/InputCrossSection.h"
#include "pages/InputPage1Pictures.h"
#include "pages/Page1Pictures.h"
#include "pages/PageHost.h"
#include "pages/PageRegistry.h"
#include "pages/PageRows.h"
#include "pages/PictureSettings.h"
#include "platform/draw/PictureBox.h"
#include "platform/draw/ScrollBar.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Units.h"

#include <QMouseEvent>

namespace pages {

namespace {

using G0 = drawing::G0Column;

ui::ErrorBoxStyle box(const char* title) {
    return ui::ErrorBoxStyle::german(QString::fromUtf8(title));
}

const QString digitising = QStringLiteral("DIGIT");

// The candidates of the cross-section's window, the same for both axes: lower bounds from
// -1000 to 1000 m and lengths from 5 to 500 m, in steps of 5 m; five labelled tick intervals
// and no grid for every length.
struct WindowLists {
    std::vector<double> bounds, lengths, ticks, grid;
    WindowLists() {
        for (int b = -1000; b <= 1000; b += 5) {
            bounds.push_back(b);
        }
        for (int l = 5; l <= 500; l += 5) {
            lengths.push_back(l);
        }
        ticks.assign(lengths.size(), 5.0);
        grid.assign(lengths.size(), 0.0);
    }
};
const WindowLists& windowLists() {
    static const WindowLists lists;
    return lists;
}

// Sets a flag for the time of a scope.
class Busy {
public:
    explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
    ~Busy() { flag_ = false; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    bool& flag_;
};

} // namespace

mdiESEITE1::mdiESEITE1(PageRegistry& registry) : PageFrame(PageKind::ESEITE1, registry) {
    // Each box top, left, height, width in the order of the pictures, so that a place derived
    // from another box uses the size just set. Print offsets in mm: the cross-section 3 mm to
    // the left and 15 mm down, the others 5 mm down.
    const Picture& b11 =
        addPicture(11, twips(15), twips(30), twips(170), twips(130), -3, 15,
                   [this](std::int16_t OBJ, float XDL, float YDO, ExportDocument* document) {
                       BILD11(OBJ, XDL, YDO, document);
                   });
    // The settings text lies inside the upper right corner of the cross-section.
    addPicture(12, b11.Left + b11.Width - twips(76), twips(31), twips(75), twips(30), 0, 5,
               routine(&mdiESEITE1::BILD12));
    const Picture& b13 = addPicture(13, b11.Left + b11.Width + twips(2.5f), twips(30), twips(95),
                                    twips(20), 0, 5, routine(&mdiESEITE1::BILD13));
    addPicture(14, b13.Left, twips(30) + b13.Height + twips(1.5f), twips(78), twips(30), 0, 5,
               routine(&mdiESEITE1::BILD14));
    addPicture(15, twips(15) + b11.Width + twips(2.5f), twips(30) + b11.Height - twips(60),
               twips(70), twips(65), 0, 5, routine(&mdiESEITE1::BILD15));
    makeCrossSection(11);
}

mdiESEITE1::~mdiESEITE1() = default;

InputPage1Tables& mdiESEITE1::tables() {
    if (!tables_) {
        tables_ = std::make_unique<InputPage1Tables>();
    }
    return *tables_;
}

// ---- Loading ---------------------------------------------------------------------------------

bool mdiESEITE1::load() {
    ui::StepRunner run(ui::ErrorBoxStyle::german(QString::fromLatin1(frame().title)));
    run.step([&] { tables_ = std::make_unique<InputPage1Tables>(); });
    if (!tables_) {
        return false;
    }
    // The data set's number, name and comment, and whether its results are fresh; a value
    // that cannot be read stays 0 or empty.
    PageRows E1(tables_->E1, {}, run);
    if (E1.load({"ID"})) {
        E1.loadTitle();
    }
    E1.read("ID", DSID_);
    E1.read("KEN", KEN_);
    E1.read("KOM", KOM_);
    PageRows A1(tables_->A1, {}, run);
    A1.load({"BONEU"});
    A1.read("BONEU", BONEU_);
    LoadingProgress& progress = registry().progress();
    run.step([&] {
        progress.show();
        progress.set(1);
    });
    run.step([&] { DATEN(); });
    run.step([&] { progress.set(15); });
    drawLoadedPage(run, {{11, 24}, {12, 26}, {13, 27}, {14, 27}, {15, 28}});
    return !run.left();
}

void mdiESEITE1::DATEN() {
    InputPage1Reading reading{registry().progress(), BONEU_, [this] {
                                  // A data set without layer boundaries: the user may give the
                                  // cross-section its window first.
                                  if (const auto& dialog = registry().hooks().frmKONTEXT11) {
                                      dialog(*this);
                                  }
                                  // Any settings row of the data set lets it go on.
                                  return settings()->hasAnyG0(DSID_);
                              }};
    readInputPage1(data_, tables(), reading);
    BTYP_ = data_.BTYP;
}

// ---- Picture settings ------------------------------------------------------------------------

bool mdiESEITE1::needsDefaults(ui::StepRunner& run, std::int16_t picture) {
    // A picture without its settings gets its defaults before it is used, as with fresh
    // results.
    bool write = BONEU_;
    run.step([&] { write = write || !hasSettings(*settings(), DSID_, picture); });
    return write;
}

// ---- The cross-section -------------------------------------------------------------------------

void mdiESEITE1::BILD11(std::int16_t OBJ, float XDL, float YDO, ExportDocument* AutoCADDatei) {
    if (drawing11_) {
        // Asked for while it is being drawn (a scroll bar moved meanwhile): drawn afterwards.
        redraw11_ = redraw11_ || OBJ == 0;
        return;
    }
    {
        Busy busy(drawing11_);
        // Also when called by name (the digitising input): one commit for its settings.
        drawing::SettingsBatch batch(registry().store());
        drawCrossSection(OBJ, XDL, YDO, AutoCADDatei);
    }
    if (redraw11_) {
        redraw11_ = false;
        BILD11(0);
    }
}

void mdiESEITE1::drawCrossSection(std::int16_t OBJ, float XDL, float YDO,
                                  ExportDocument* AutoCADDatei) {
    ui::StepRunner run(box("Bild 11"));
    const std::shared_ptr<drawing::PictureStore> store = settings();
    const bool cad = OBJ == 2;

    // The settings of a new picture: x as the data set's axis points (never mirrored by a
    // missing direction), margins 12/3/8/12 mm, equal scales to be computed, the load
    // scale of the data. Its window is then fitted to the geometry.
    const SettingValue defaults[] = {{G0::OX, data_.BR == -1 ? -1.0 : 1.0},
                                     {G0::OY, 1},
                                     {G0::RL, 12},
                                     {G0::RR, 3},
                                     {G0::RO, 8},
                                     {G0::RU, 12},
                                     {G0::MYMX, 1},
                                     {G0::MX, 0},
                                     {G0::MY, 0},
                                     {G0::MSP, data_.MSP}};
    // A row with a window but without axis directions (the option dialog wrote it before the
    // picture was ever drawn) keeps its window and gets the directions alone.
    StoredSettings stored = StoredSettings::None;
    run.step([&] { stored = storedSettings(*store, DSID_, 11); });
    const bool fresh = BONEU_ || stored == StoredSettings::None;
    if (fresh) {
        run.step([&] { writeSettings(*store, DSID_, 11, defaults); });
    } else if (stored == StoredSettings::WithoutAxes) {
        run.step([&] { writeSettings(*store, DSID_, 11, std::span(defaults, 2)); });
    }
    if (!fresh) {
        run.step([&] {
            const G0 columns[] = {G0::MSP};
            double values[] = {data_.MSP};
            if (store->readG0(DSID_, 11, columns, values)) {
                data_.MSP = static_cast<float>(values[0]);
            }
        });
    }
    DisplayOptions options;
    run.step([&] { options = readDisplayOptions(); });
    const schema::row::E10& o = options.E10;
    if (!BONEU_) {
        data_.KMS = option(o.KMS);
    }
    run.step([&] { pictureBox(12)->setVisible(option(o.BO22) != 0); });

    drawing::Drawing* g = nullptr;
    run.step([&] { g = beginPicture(11, OBJ, XDL, YDO, AutoCADDatei); });
    if (g == nullptr) {
        return;
    }
    run.step([&] { g->setEID(DSID_); });
    if (OBJ == 1) {
        // Paper shows the part of the picture that the screen's scroll bars select.
        run.step([&] {
            drawing::clsGRAFIK* printed = picture(11)->printed.get();
            printed->setEXBALKEN(picture(11)->hsc.get());
            printed->setEYBALKEN(picture(11)->vsc.get());
        });
    }
    const WindowLists& lists = windowLists();
    run.step([&] {
        g->setEBOXMIN(fresh);
        g->setEBOXMAX(fresh);
        g->setEBOYMIN(fresh);
        g->setEBOYMAX(fresh);
        g->setESKTX(0);
        g->setESKTY(0);
        g->setELXMIN(lists.bounds);
        g->setELYMIN(lists.bounds);
        g->setELXDIFF(lists.lengths);
        g->setELYDIFF(lists.lengths);
        g->setELXIT(lists.ticks);
        g->setELYIT(lists.ticks);
        g->setELXGIT(lists.grid);
        g->setELYGIT(lists.grid);
        g->setELXZL(lists.ticks);
        g->setELYZL(lists.ticks);
        g->setETEXTX(QStringLiteral("x [m]"));
        g->setETEXTY(QStringLiteral("y [m]"));
        g->setESKZX(QStringLiteral("###0"));
        g->setESKZY(QStringLiteral("###0"));
    });
    run.step([&] { g->LINIENEINSTELLUNGEN(); });
    run.step([&] { g->SCHRIFTEINSTELLUNGEN(QStringLiteral("Arial"), cad ? 1 : 8); });
    if (fresh) {
        // The window from the extent of the geometry, y fitted to the x scale.
        run.step([&] { g->setEXYIT(1); });
        run.step([&] { g->SKALEN(-1, data_.XBEREICH, data_.YBEREICH); });
    } else {
        run.step([&] { g->setEXYIT(0); });
        run.step([&] { g->SKALEN(); });
    }
    ui::pumpEvents();
    run.step([&] {
        const G0 columns[] = {G0::MX, G0::XMAX, G0::XMIN};
        double values[] = {MX_, XMAX_, XMIN_};
        if (store->readG0(DSID_, 11, columns, values)) {
            MX_ = static_cast<float>(values[0]);
            XMAX_ = static_cast<float>(values[1]);
            XMIN_ = static_cast<float>(values[2]);
        }
    });

    // The borehole profiles lie under every other element.
    const auto& profile = registry().hooks().clsPROFIL;
    if (profile && data_.ANZPROFIL > 0 && option(o.BO45) == 1) {
        data::clsDATEN DAT;
        bool BOMDB = false;
        run.step([&] { DAT.EMDB(QStringLiteral("PROFILE"), BOMDB); });
        if (BOMDB) {
            // In a CAD drawing the profile drawer works at 0.3 m per mm, given in memory.
            std::shared_ptr<drawing::PictureStore> profileSettings = store;
            if (cad) {
                auto scaled = std::make_shared<drawing::OverridingPictureStore>(store);
                scaled->setOverride(11, G0::MX, 0.3);
                profileSettings = scaled;
            }
            for (int i = 0; i <= data_.I1MAX && !run.left(); ++i) {
                run.step([&] {
                    DAT.ETABELLE(QStringLiteral("E2"));
                    DAT.ESPID(QStringLiteral("ID"));
                    DAT.ESPIDW(data_.PID(i));
                    ProfileCall call{*g, profileSettings, DAT};
                    call.EBOACAD = cad;
                    call.EYB = data_.Y(i);
                    call.FARBEN = data_.FARBE(i);
                    call.SG = cad ? 1 : 6;
                    call.X = data_.X(i);
                    call.BOBKEN = data_.BEZ(i);
                    profile(call);
                });
                ui::pumpEvents();
            }
        }
    }

    run.step([&] { g->SCHRIFTEINSTELLUNGEN(QStringLiteral("Arial"), cad ? 1 : 9); });
    InputSectionView view;
    view.options = o;
    view.KMS = data_.KMS;
    view.MX = MX_;
    view.XMIN = XMIN_;
    view.XMAX = XMAX_;
    view.cad = cad;
    if (data_.Z1 == 5) {
        // The net's triangles as the tables hold them now.
        PageRows E7(tables().E7, {"ELNR", "PKTNR"}, run);
        PageRows E6(tables().E6, {"KPKTNR"}, run);
        if (E7.load({"NREL"}) && E6.load({"XU", "YU"}) && E7.count() > 0) {
            for (int e = 0; e <= E7.largestOuter() && !run.left(); ++e) {
                NetElement element;
                element.ELNR = e;
                for (int j = 0; j < 3; ++j) {
                    std::int16_t node = 0;
                    E7.read("NREL", node, e, j);
                    E6.read("XU", element.X[std::size_t(j)], node);
                    E6.read("YU", element.Y[std::size_t(j)], node);
                }
                view.net.push_back(element);
            }
        }
    }
    drawInputElements(run, *g, data_, view);
}

// ---- The small pictures ----------------------------------------------------------------------

void mdiESEITE1::BILD12(std::int16_t OBJ, float XDL, float YDO) {
    ui::StepRunner run(box("Bild 12"));
    // The settings text as on result page 1, without the partial slip surface of results.
    page1::GeneralData codes;
    codes.shortPointEstimate = true;
    PageRows E2(tables().E2, {}, run);
    E2.load({"BTYP", "BVERF", "KENIN", "KENIN1", "Z2", "Z7"});
    E2.read("BTYP", codes.BTYP);
    E2.read("BVERF", codes.BVERF);
    E2.read("KENIN", codes.KENIN);
    E2.read("KENIN1", codes.KENIN1);
    E2.read("Z2", codes.Z2);
    E2.read("Z7", codes.Z7);
    // The page keeps the kind of analysis and the method as this picture read them.
    data_.BTYP = codes.BTYP;
    data_.BVERF = codes.BVERF;
    BTYP_ = codes.BTYP;
    codes.RR = data_.RR;
    drawing::Drawing* g = nullptr;
    run.step([&] { g = beginPicture(12, OBJ, XDL, YDO, nullptr); });
    if (g == nullptr) {
        return;
    }
    run.step([&] { g->setEID(DSID_); });
    run.step([&] { page1::drawGeneralData(*g, codes); });
}

void mdiESEITE1::BILD13(std::int16_t OBJ, float XDL, float YDO) {
    ui::StepRunner run(box("Bild 13"));
    // From the picture's top-left corner, y down: the world coordinates of the sample lines are
    // the millimetres of the texts.
    if (needsDefaults(run, 13)) {
        run.step([&] {
            const Picture& p = *picture(13);
            page1::writeScaleRatioSettings(*settings(), DSID_, mm(p.Width), mm(p.Height));
        });
    }
    drawing::Drawing* g = nullptr;
    run.step([&] { g = beginPicture(13, OBJ, XDL, YDO, nullptr); });
    if (g == nullptr) {
        return;
    }
    run.step([&] { g->setEID(DSID_); });
    run.step([&] { page1::drawScaleRatios(*g, inputScaleRows(MX_, data_.MSP, data_.KMS)); });
}

void mdiESEITE1::BILD14(std::int16_t OBJ, float XDL, float YDO) {
    ui::StepRunner run(box("Bild 14"));
    GroundwaterText water;
    PageRows E2(tables().E2, {}, run);
    E2.load({"Z1", "NA1", "NA3", "NA2"});
    E2.read("Z1", water.Z1);
    if (water.Z1 == 0) {
        return; // no groundwater: the picture stays as it is, and nothing is printed
    }
    E2.read("NA1", water.NA1);
    E2.read("NA3", water.NA3);
    E2.read("NA2", water.NA2);
    drawing::Drawing* g = nullptr;
    run.step([&] { g = beginPicture(14, OBJ, XDL, YDO, nullptr); });
    if (g == nullptr) {
        return;
    }
    drawGroundwater(run, *g, water);
}

void mdiESEITE1::BILD15(std::int16_t OBJ, float XDL, float YDO) {
    ui::StepRunner run(box("Seite 1 - Legende"));
    // From the lower left corner, y up: the entries stand from 60 mm (5 mm below the top) down
    // to 10 mm; sample loads at 0.5 kN/m² per mm.
    if (needsDefaults(run, 15)) {
        run.step([&] { page1::writeLegendSettings(*settings(), DSID_); });
    }
    drawing::Drawing* g = nullptr;
    run.step([&] { g = beginPicture(15, OBJ, XDL, YDO, nullptr); });
    if (g == nullptr) {
        return;
    }
    run.step([&] { g->setEID(DSID_); });
    run.step([&] { page1::drawLegend(*g, page1::inputPageNode); });
}

// ---- The mouse on the cross-section ------------------------------------------------------------

bool mdiESEITE1::eventFilter(QObject* watched, QEvent* event) {
    if (watched != crossSection()) {
        return PageFrame::eventFilter(watched, event);
    }
    const auto at = [](const QMouseEvent* mouse) {
        // The box measures in millimetres.
        return std::pair<float, float>(float(mouse->position().x() / units::screenPixelsPerMm),
                                       float(mouse->position().y() / units::screenPixelsPerMm));
    };
    const DigitisingHooks& digit = registry().hooks().frmDIGIT;
    const auto digitisingOn = [&] {
        return registry().host().mnuEINGABEGRAFIK_Tag() == digitising;
    };
    switch (event->type()) {
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            return false;
        }
        handle([&] {
            if (digit.show) {
                // The window first, the flag afterwards.
                digit.show(*this);
                registry().host().setMnuEINGABEGRAFIK_Tag(digitising);
            }
        });
        return true;
    }
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            handle([&] {
                if (const auto& dialog = registry().hooks().frmKONTEXT11) {
                    dialog(*this);
                }
            });
            return true;
        }
        return false;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() == Qt::LeftButton && digitisingOn() && digit.MAUSKOORD) {
            const auto [X, Y] = at(mouse);
            handle([&] { digit.MAUSKOORD(X, Y); });
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && digitisingOn() && digit.KLICK) {
            const auto [X, Y] = at(mouse);
            handle([&] { digit.KLICK(X, Y, 0, 0); });
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace pages
