/*
 * Presents a result page as a window holding numbered pictures. Each picture is a box with
 * optional scroll bars, a drawing routine and the objects that routine last drew on screen, on
 * paper or for export. BILD runs a picture's routine with OBJ choosing the target: 0 the screen, 1
 * the sheet, 2 the export. The routine calls beginPicture or beginTable, which create the matching
 * object and keep screen objects for the scroll bars and the coordinate read-out. Loading,
 * printing, page options and export each draw the header/footer and the pictures in turn, and
 * DRUCKEN sets printer_ only for the span of one sheet. printEveryRow repeats the print, scrolling
 * the tables on, until all their rows are on paper. The registry links the pages and supplies the
 * settings store, the neighbours and the hooks for dialogs and CAD export.
 */
#include "pages/PageFrame.h"

#include "data/ProjectContext.h"
#include "drawing/OverridingPictureStore.h"
#include "drawing/clsGRAFIK.h"
#include "drawing/clsKOPFFUSS.h"
#include "drawing/clsTABELLE.h"
#include "pages/KeyTable.h"
#include "pages/PageHost.h"
#include "pages/PageRegistry.h"
#include "pages/PageRows.h"
#include "pages/PageTexts.h"
#include "pages/PrintJob.h"
#include "platform/db/Transaction.h"
#include "platform/draw/PictureBox.h"
#include "platform/draw/ScrollBar.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Format.h"
#include "platform/vb/Units.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <optional>

namespace pages {

namespace {

constexpr draw::VbColour white = draw::RGB(255, 255, 255);

} // namespace

// The page surface is sized to the host's client area, converted to twips.
PageFrame::PageFrame(PageKind kind, PageRegistry& registry)
    : frame_(frameRow(kind)), registry_(registry),
      surface_(units::pixelsToTwips(registry.host().clientArea().width()),
               units::pixelsToTwips(registry.host().clientArea().height())),
      pageColour_(white) {
    setObjectName(QString::fromLatin1(frame_.form));
    setWindowTitle(QString::fromLatin1(frame_.title));
    setFocusPolicy(Qt::StrongFocus);
    // Opaque painting is allowed because paintEvent fills the whole rectangle before it draws the
    // surface image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.setName(objectName());
    surface_.setBackColor(draw::toRgb(pageColour_));
    // Every change of the page surface schedules a repaint, and paintEvent then copies the surface
    // image onto the window.
    surface_.setChangedHandler([this] { update(); });
    resize(registry.host().clientArea());
}

PageFrame::~PageFrame() {
    // The registry forgets the page here and again in closeEvent.
    registry_.forget(*this);
}

// ---- Pictures --------------------------------------------------------------------------------

PageFrame::Picture&
PageFrame::addPicture(int number, float Left, float Top, float Width, float Height, float printXDL,
                      float printYDO,
                      std::function<void(std::int16_t, float, float, ExportDocument*)> routine) {
    auto picture = std::make_unique<Picture>();
    picture->number = number;
    picture->Left = Left;
    picture->Top = Top;
    picture->Width = Width;
    picture->Height = Height;
    picture->printXDL = printXDL;
    picture->printYDO = printYDO;
    picture->routine = std::move(routine);
    // The box is created with the frame as its parent; the Picture keeps only a raw pointer to it.
    picture->box = new draw::PictureBox(this, Width, Height);
    picture->box->setObjectName(QStringLiteral("picBILD%1").arg(number));
    picture->box->setTwipsGeometry(Left, Top, Width, Height);
    picture->box->surface().setBackColor(draw::toRgb(white));
    // A click on a picture is the picture's, never a click on the page.
    picture->box->setAttribute(Qt::WA_NoMousePropagation);
    pictures_.push_back(std::move(picture));
    // The reference stays valid after later additions, because pictures_ holds unique_ptrs and
    // growing the vector moves only the pointers.
    return *pictures_.back();
}

void PageFrame::addStackedTables(int upper, int lower,
                                 std::function<void(std::int16_t, float, float)> upperRoutine,
                                 std::function<void(std::int16_t, float, float)> lowerRoutine) {
    // Wraps a three-argument table routine into the routine signature of addPicture, dropping the
    // export document.
    const auto routine = [](std::function<void(std::int16_t, float, float)> draw) {
        return [draw = std::move(draw)](std::int16_t OBJ, float XDL, float YDO, ExportDocument*) {
            draw(OBJ, XDL, YDO);
        };
    };
    // Both pictures share the same left edge and size. The lower one starts where the upper one
    // ends, at the upper picture's top plus its height. Both use the print offset (0, 8).
    const Picture& top = addPicture(upper, twips(13), twips(30), twips(243), twips(65), 0, 8,
                                    routine(std::move(upperRoutine)));
    addPicture(lower, twips(13), twips(30) + top.Height, twips(243), twips(65), 0, 8,
               routine(std::move(lowerRoutine)));
    // The stacked tables get vertical bars only.
    addScrollBars(upper, false, true);
    addScrollBars(lower, false, true);
}

void PageFrame::makeCrossSection(int number) {
    Picture* picture = find(number);
    if (picture == nullptr) {
        return;
    }
    // Mouse tracking delivers MouseMove events without a pressed button, so eventFilter can update
    // the read-out tooltip as the pointer moves.
    crossSection_ = picture->box;
    crossSection_->setMouseTracking(true);
    crossSection_->installEventFilter(this);
    addScrollBars(number, true, true);
}

void PageFrame::addScrollBars(int number, bool horizontal, bool vertical) {
    // By default, moving a bar redraws the picture on the screen.
    addScrollBars(number, horizontal, vertical, [this, number] { BILD(number, 0); });
}

void PageFrame::addScrollBars(int number, bool horizontal, bool vertical,
                              std::function<void()> redrawPicture) {
    Picture* picture = find(number);
    if (picture == nullptr) {
        return;
    }
    using Orientation = draw::PictureScrollBar::Orientation;
    // The bar value is ignored. The redraw runs inside handle, so its errors appear in the page's
    // error box, and it shows the hourglass only when the frame asks for it.
    const auto redraw = [this, redrawPicture = std::move(redrawPicture)](int) {
        handle([&] {
            std::optional<ui::BusyCursor> busy;
            if (frame_.hourglassScrolling) {
                busy.emplace();
            }
            redrawPicture();
        });
    };
    if (horizontal) {
        picture->hsc =
            std::make_unique<draw::PictureScrollBar>(picture->box, Orientation::Horizontal);
        picture->hsc->setChangeHandler(redraw);
        picture->hsc->widget()->setObjectName(QStringLiteral("hscBILD%1").arg(number));
    }
    if (vertical) {
        picture->vsc =
            std::make_unique<draw::PictureScrollBar>(picture->box, Orientation::Vertical);
        picture->vsc->setChangeHandler(redraw);
        // scrolled exists only for pictures with a vertical bar. printEveryRow and scrollOn call
        // it after moving the bar from code.
        picture->scrolled = [redraw] { redraw(0); };
        picture->vsc->widget()->setObjectName(QStringLiteral("vscBILD%1").arg(number));
    }
}

void PageFrame::setRightClick(int number, std::function<void()> open) {
    Picture* picture = find(number);
    if (picture == nullptr) {
        return;
    }
    picture->rightClick = std::move(open);
    // Right presses on this box now reach eventFilter and, through it, pictureEvent.
    picture->box->installEventFilter(this);
}

// A linear search returns the first picture with this number, or nullptr when there is none.
PageFrame::Picture* PageFrame::find(int number) {
    for (const auto& picture : pictures_) {
        if (picture->number == number) {
            return picture.get();
        }
    }
    return nullptr;
}

const PageFrame::Picture* PageFrame::picture(int number) const {
    return const_cast<PageFrame*>(this)->find(number);
}

draw::PictureBox* PageFrame::pictureBox(int number) const {
    const Picture* p = picture(number);
    return p != nullptr ? p->box : nullptr;
}

drawing::clsGRAFIK* PageFrame::drawingObject(int number) const {
    const Picture* p = picture(number);
    return p != nullptr ? p->screen.get() : nullptr;
}

drawing::clsTABELLE* PageFrame::tableObject(int number) const {
    const Picture* p = picture(number);
    return p != nullptr ? p->table.get() : nullptr;
}

std::vector<int> PageFrame::pictures() const {
    std::vector<int> numbers;
    for (const auto& picture : pictures_) {
        numbers.push_back(picture->number);
    }
    return numbers;
}

void PageFrame::BILD(int number, std::int16_t OBJ, float XDL, float YDO,
                     ExportDocument* AutoCADDatei) {
    // Nothing happens for an unknown number or a picture without a routine. The batch exists
    // before the routine runs so that the settings it writes go into the batch, and a failing
    // commit is reported under the page's title.
    if (Picture* p = find(number); p != nullptr && p->routine) {
        // The settings the drawing writes go into one commit.
        drawing::SettingsBatch batch(registry_.store());
        p->routine(OBJ, XDL, YDO, AutoCADDatei);
        ui::StepRunner commit(ui::ErrorBoxStyle::german(QString::fromLatin1(frame_.title)));
        commit.step([&] { batch.commit(); });
    }
}

std::shared_ptr<drawing::PictureStore> PageFrame::settings() const {
    return exportSettings_ ? exportSettings_ : registry_.store();
}

drawing::Drawing* PageFrame::beginPicture(int number, std::int16_t OBJ, float XDL, float YDO,
                                          ExportDocument* document,
                                          std::shared_ptr<drawing::PictureStore> store) {
    // An export never clears the box and never touches the screen or print objects.
    if (OBJ == 2) {
        return beginExport(number, document);
    }
    Picture& p = start(number, OBJ);
    // For an OBJ other than 0, 1 or 2, no object is created: the routine gets the existing screen
    // object, which is null before the first screen drawing.
    if (OBJ != 0 && OBJ != 1) {
        return p.screen.get();
    }
    // A store given by the caller wins. Otherwise settings() supplies the export override while
    // SEITEA runs, or the registry's store.
    auto object = std::make_unique<drawing::clsGRAFIK>(store ? std::move(store) : settings());
    object->setEIDOBJEKT(static_cast<std::int16_t>(number));
    if (OBJ == 0) {
        object->setEOBJEKT(&p.box->surface());
        object->setEXDL(0.0f);
        object->setEYDO(0.0f);
        object->setEXBALKEN(p.hsc.get());
        object->setEYBALKEN(p.vsc.get());
        // The screen's object serves the scroll bars and the read-out until the picture is
        // drawn on the screen again; a print never takes its place.
        p.screen = std::move(object);
        return p.screen.get();
    }
    // On paper, the object is placed and sized in millimetres from the picture's twips geometry
    // and the sheet offset XDL/YDO.
    object->setEOBJEKT(&sheet());
    object->setEXDL(mm(p.Left, XDL));
    object->setEYDO(mm(p.Top, YDO));
    object->setELX(mm(p.Width));
    object->setELY(mm(p.Height));
    p.printed = std::move(object);
    return p.printed.get();
}

drawing::Drawing* PageFrame::beginExport(int number, ExportDocument* document) {
    Picture* p = find(number);
    if (p == nullptr) {
        // An unknown picture number raises SubscriptOutOfRange, which the surrounding StepRunner
        // handles.
        vb::raise(vb::SubscriptOutOfRange);
    }
    const auto& make = registry_.hooks().cadDrawing;
    // Without the CAD hook or a document, the routine receives nullptr and must draw nothing.
    if (!make || document == nullptr) {
        return nullptr;
    }
    // BOGR_ is set by SEITEA before it starts the export.
    p->exported = make(*document, BOGR_, settings());
    if (!p->exported) {
        return nullptr;
    }
    p->exported->setEIDOBJEKT(static_cast<std::int16_t>(number));
    p->exported->setEXDL(0.0f);
    p->exported->setEYDO(0.0f);
    p->exported->setELX(mm(p->Width));
    p->exported->setELY(mm(p->Height));
    return p->exported.get();
}

PageFrame::Picture& PageFrame::start(int number, std::int16_t OBJ) {
    Picture* p = find(number);
    if (p == nullptr) {
        vb::raise(vb::SubscriptOutOfRange);
    }
    if (OBJ == 0) {
        // Only a screen drawing clears the box; a print leaves the screen as it is.
        p->box->Cls();
    }
    return *p;
}

draw::DrawingSurface& PageFrame::sheet() const {
    if (printer_ == nullptr) {
        vb::raise(vb::ObjectNotSet);
    }
    return *printer_;
}

drawing::clsTABELLE* PageFrame::beginTable(int number, std::int16_t OBJ, float XDL, float YDO) {
    Picture& p = start(number, OBJ);
    if (OBJ != 0 && OBJ != 1) {
        return p.table.get();
    }
    auto table = std::make_unique<drawing::clsTABELLE>();
    // Paper gets the screen's bar too: with the bar shown it prints the rows in view.
    table->setEYBALKEN(p.vsc.get());
    if (OBJ == 0) {
        table->setEOBJEKT(&p.box->surface());
        // As with the drawing objects, a print never takes the screen's table's place.
        p.table = std::move(table);
        return p.table.get();
    }
    table->setEOBJEKT(&sheet());
    table->setEXDL(mm(p.Left, XDL));
    table->setEYDO(mm(p.Top, YDO));
    p.printedTable = std::move(table);
    return p.printedTable.get();
}

void PageFrame::tablePicture(int number, std::int16_t OBJ, float XDL, float YDO,
                             const QString& title, const TableDescription& table,
                             const CellBuilder& cells) {
    tablePicture(number, OBJ, XDL, YDO, title,
                 [&](ui::StepRunner& run, drawing::clsTABELLE& object) {
                     drawTable(run, object, table, cells);
                 });
}

void PageFrame::tablePicture(int number, std::int16_t OBJ, float XDL, float YDO,
                             const QString& title, const TableDrawing& draw) {
    // Errors are reported under the table's own title. draw runs only if beginTable returned an
    // object and the runner has not been left.
    ui::StepRunner run(ui::ErrorBoxStyle::german(title));
    BodyRowCount body;
    drawing::clsTABELLE* object = nullptr;
    run.step([&] { object = beginTable(number, OBJ, XDL, YDO); });
    if (object != nullptr && !run.left()) {
        draw(run, *object);
    }
    // The body row count is stored per target: the print count feeds printedRows, and the screen
    // count feeds scrollOn.
    if (Picture* p = find(number)) {
        (OBJ == 1 ? p->printedBodyRows : p->screenBodyRows) = body.rows();
    }
}

void PageFrame::redrawTable(int number, const TableDescription& table, drawing::CellArray& heading,
                            drawing::CellArray& body) {
    Picture* p = find(number);
    if (p == nullptr || !p->table) {
        return;
    }
    // Redraws the kept screen table from the arrays given, without running the picture's routine.
    // Nothing happens when the picture has no screen table yet.
    p->box->Cls();
    ui::StepRunner run(ui::ErrorBoxStyle::german(QString::fromLatin1(frame_.title)));
    BodyRowCount rows;
    drawKeptTable(run, *p->table, table, heading, body);
    p->screenBodyRows = rows.rows();
}

// ---- Loading -------------------------------------------------------------------------------

void PageFrame::Form_Load() {
    setWindowState(Qt::WindowMaximized);
    // An incomplete load skips the chained page and leaves BONEU_ true.
    complete_ = load();
    if (!complete_) {
        return;
    }
    const Neighbour& chain = frame_.chain;
    // The chained page is loaded after this one. A WhenProbabilistic link is followed only when
    // BTYP_ > 0.
    if (chain.page && (chain.link != Link::WhenProbabilistic || BTYP_ > 0)) {
        registry_.load(*chain.page);
    }
    // From now on the pictures keep the settings their first drawing stored.
    BONEU_ = false;
}

void PageFrame::readNames(data::clsDATEN& E1, ui::StepRunner& run, std::int32_t& ID) {
    PageRows names(E1, {}, run);
    names.load({"ID"}, false);
    names.loadTitle(false);
    names.read("ID", ID);
    names.read("KEN", KEN_);
    names.read("KOM", KOM_);
}

// ---- Header and footer ---------------------------------------------------------------------

void PageFrame::KOPFFUSS(std::int16_t OBJ) {
    ui::StepRunner run(ui::ErrorBoxStyle::german(texts::headerTitle));
    run.step([&] {
        if (OBJ == 0) {
            surface_.Cls();
        }
    });
    run.step([&] {
        // A new header object is made only for the screen or the sheet. Any other OBJ reuses the
        // previous one and raises ObjectNotSet when there is none yet.
        if (OBJ == 0 || OBJ == 1) {
            header_ = std::make_unique<drawing::clsKOPFFUSS>();
        }
        if (!header_) {
            vb::raise(vb::ObjectNotSet);
        }
    });
    // Stop when no header object exists, since the remaining steps would dereference it.
    if (!header_) {
        return;
    }
    drawing::clsKOPFFUSS& k = *header_;
    run.step([&] {
        if (OBJ == 0) {
            k.setAUSGABEOBJEKT(&surface_, surface_);
        } else if (OBJ == 1) {
            k.setAUSGABEOBJEKT(&sheet(), sheet());
        }
    });
    const data::ProjectContext& context = data::projectContext();
    const QDateTime now = QDateTime::currentDateTime();
    run.step([&] { k.setBEARBEITER(context.BEARBEITER()); });
    run.step([&] { k.setCOPYRIGHT(texts::copyright); });
    run.step([&] { k.setEBOKFS(vb::Variant(BOKFS_)); });
    run.step([&] { k.setKENNZEICHNUNG(vb::Variant(KEN_)); });
    // The date is today at midnight; the time of day is set separately by setUHRZEIT.
    run.step([&] { k.setDATUM(vb::toDate(QDateTime(now.date(), QTime(0, 0)))); });
    run.step([&] { k.setKOMMENTAR(KOM_); });
    run.step([&] { k.setRANDABSTAND(15.0f); });
    run.step([&] {
        if (OBJ == 0) {
            // On screen, the top and bottom margins are 7.5 instead of the 15 set for all sides.
            k.setRANDABSTAND(QStringLiteral("oben"), 7.5f);
            k.setRANDABSTAND(QStringLiteral("unten"), 7.5f);
        }
    });
    run.step([&] {
        k.setSEITE(frame_.sheet);
        // The continuation number appears only on paper. printEveryRow sets it to 2, 3, … for the
        // follow-on sheets and back to 0 afterwards.
        k.setFORTSETZUNG(static_cast<std::int16_t>(OBJ == 1 ? continuation_ : 0));
    });
    // The page count is 11 when the frame asks for it or BTYP_ is nonzero, and 8 otherwise.
    run.step([&] { k.setSEITENANZAHL(frame_.elevenSheets || BTYP_ != 0 ? 11 : 8); });
    run.step([&] { k.setPROGRAMMIERER(texts::trademark); });
    run.step([&] { k.setPROJEKT(context.PROJEKT()); });
    run.step([&] { k.setUEBERSCHRIFT(texts::productName); });
    run.step([&] { k.setUHRZEIT(vb::toDate(now)); });
    run.step([&] { k.KOPFFUSSZEILE(); });
    run.step([&] {
        if (OBJ == 0) {
            headerAddition(OBJ, surface_);
        } else if (printer_ != nullptr) {
            headerAddition(OBJ, *printer_);
        }
    });
}

void PageFrame::drawLoadedPage(ui::StepRunner& run,
                               std::initializer_list<std::pair<int, float>> progressAfterPicture) {
    LoadingProgress& progress = registry_.progress();
    run.step([&] { KOPFFUSS(0); });
    // Pumping events lets the header appear before the pictures load.
    run.step([] { ui::pumpEvents(); });
    // Fresh results: the pictures store their default settings and scales value by value; the
    // working copy takes them in one commit.
    std::optional<db::Transaction> defaults;
    // The defaults transaction is opened only for fresh results and only when the project has a
    // connection.
    if (BONEU_) {
        run.step([&] {
            if (const auto cnn = data::projectContext().cnnX()) {
                defaults.emplace(cnn);
            }
        });
    }
    // Whatever the results, the settings rows the pictures write while the page loads are
    // committed once, so that a loading cut off leaves none of them half written.
    std::optional<drawing::SettingsBatch> settingsRows;
    run.step([&] { settingsRows.emplace(registry_.store()); });
    // Each picture is drawn, then the progress jumps to its paired value. For example, {{1, 0.3f},
    // {2, 0.6f}} draws picture 1, sets 0.3, draws picture 2, then sets 0.6.
    for (const auto& [number, value] : progressAfterPicture) {
        run.step([&] {
            BILD(number, 0);
            ui::pumpEvents();
        });
        run.step([&] { progress.set(value); });
    }
    // Also after Cancel: what the pictures stored so far stays.
    ui::StepRunner commit(ui::ErrorBoxStyle::german(QString::fromLatin1(frame_.title)));
    // The settings batch is committed first, then the defaults transaction. Each commit happens
    // only if its step managed to create it.
    if (settingsRows) {
        commit.step([&] { settingsRows->commit(); });
    }
    if (defaults) {
        commit.step([&] { defaults->commit(); });
    }
}

// Adds nothing here.
void PageFrame::headerAddition(std::int16_t, draw::DrawingSurface&) {}

// ---- Printing, page options, export ----------------------------------------------------------

void PageFrame::DRUCKEN(PrintJob& job) {
    ui::StepRunner run(ui::ErrorBoxStyle::german(texts::printTitle(frame_)));
    // The job keeps the settings store for the whole print.
    run.step([&] { job.keepSettings(registry_.store()); });
    // The sheet's surface becomes printer_, which sheet() returns until it is reset below.
    run.step([&] { printer_ = &job.beginSheet(frame_.landscape); });
    if (BOKF_) {
        run.step([&] { KOPFFUSS(1); });
    }
    run.step([] { ui::pumpEvents(); });
    for (const auto& picture : pictures_) {
        run.step([&] { BILD(picture->number, 1, picture->printXDL, picture->printYDO); });
        run.step([] { ui::pumpEvents(); });
    }
    // On request, the screen pictures are redrawn while the sheet is still open.
    if (frame_.redrawBeforeSheetEnds) {
        for (const auto& picture : pictures_) {
            run.step([&] { BILD(picture->number, 0); });
            run.step([] { ui::pumpEvents(); });
        }
    }
    run.step([&] { job.endSheet(); });
    // printer_ is reset before the cancel check, so sheet() raises ObjectNotSet outside a print.
    printer_ = nullptr;
    if (run.left()) {
        // Cancel: nothing of the page is printed, and the screen stays as it is.
        job.killSheet();
        return;
    }
    if (!frame_.redrawAfterPrint) {
        return;
    }
    if (BOKF_) {
        KOPFFUSS(0);
    }
    ui::pumpEvents();
    for (const auto& picture : pictures_) {
        BILD(picture->number, 0);
        ui::pumpEvents();
    }
}

int PageFrame::printEveryRow(PrintJob& job) {
    // The sheet count shows whether DRUCKEN ended a sheet. If the count does not grow, nothing was
    // printed and no row scrolling happens.
    std::size_t ended = job.sheets().size();
    DRUCKEN(job);
    if (job.sheets().size() == ended) {
        return 0;
    }
    int printed = 1;
    // The bar positions are saved so that the screen can be restored after the extra sheets.
    std::vector<std::pair<Picture*, int>> bars;
    for (const auto& picture : pictures_) {
        if (picture->vsc && picture->scrolled) {
            bars.emplace_back(picture.get(), picture->vsc->Value());
        }
    }
    for (;;) {
        bool further = false;
        for (const auto& picture : pictures_) {
            const std::optional<PrintedRows> rows = printedRows(picture->number);
            // A table goes on when its last printed row is before its last body row. For example,
            // count 40 and last 24 need another sheet, provided scrollOn can move the bar. One
            // such table is enough for another sheet.
            if (rows && rows->last < rows->count - 1 && scrollOn(*picture, *rows)) {
                further = true;
            }
        }
        if (!further) {
            break;
        }
        ended = job.sheets().size();
        // The second sheet is numbered 2, the third 3, and so on. continuation_ is reset at once
        // so that screen headers show no number.
        continuation_ = printed + 1;
        DRUCKEN(job);
        continuation_ = 0;
        if (job.sheets().size() == ended) {
            break; // cancelled
        }
        ++printed;
    }
    // Only bars that moved are set back, and their pictures are redrawn through scrolled.
    for (const auto& [picture, value] : bars) {
        if (picture->vsc->Value() != value) {
            picture->vsc->setValue(value);
            picture->scrolled();
        }
    }
    return printed;
}

std::optional<PageFrame::PrintedRows> PageFrame::printedRows(int number) const {
    const Picture* p = picture(number);
    // Rows are reported only for a print table that follows the picture's visible bar and counted
    // body rows. byBar is therefore always true here.
    if (p == nullptr || !p->printedTable || !p->vsc ||
        p->printedTable->EYBALKEN() != p->vsc.get() || !p->vsc->Visible() ||
        p->printedBodyRows <= 0) {
        return std::nullopt;
    }
    // first is the table's EEZ, last its ELZ, and count the printed body rows.
    return PrintedRows{p->printedTable->EEZ(), p->printedTable->ELZ(), p->printedBodyRows, true};
}

bool PageFrame::scrollOn(Picture& p, const PrintedRows& printed) {
    const drawing::clsTABELLE* screen = p.table.get();
    if (!p.vsc || !p.scrolled || !p.vsc->Visible()) {
        return false;
    }
    // The rows that decide where paper starts: those of the print itself when it follows the
    // bar (it can show one row fewer than the screen), else those of the screen.
    int N = printed.count;
    int shown = printed.last - printed.first;
    if (!printed.byBar) {
        if (screen == nullptr || p.screenBodyRows <= 0) {
            return false;
        }
        N = p.screenBodyRows;
        shown = screen->ELZ() - screen->EEZ();
    }
    // Asks for the bar value that brings row last + 1 to the top. For example, after rows 0 to 24
    // the target is row 25.
    int value = scrollValueFor(p.vsc->Min(), p.vsc->Max(), N, shown, printed.last + 1);
    if (value <= p.vsc->Value()) {
        // The bar's steps are coarser than the rows shown: one step on, past some rows.
        value = p.vsc->Value() + 1;
    }
    // A bar already at its maximum ends the scrolling for this table.
    if (value > p.vsc->Max()) {
        return false;
    }
    p.vsc->setValue(value);
    p.scrolled();
    return true;
}

void PageFrame::KONTEXT(bool HBOKF, bool HBOKFS, draw::VbColour FARBEMDI, draw::VbColour FARBEPIC) {
    const QRgb page = draw::toRgb(FARBEMDI);
    const QRgb pictures = draw::toRgb(FARBEPIC);
    pageColour_ = FARBEMDI;
    surface_.setBackColor(page);
    for (const auto& picture : pictures_) {
        picture->box->surface().setBackColor(pictures);
    }
    BOKF_ = HBOKF;
    BOKFS_ = HBOKFS;
    // After changing the colours and header switches, the whole page is cleared and drawn again.
    surface_.Cls();
    if (BOKF_) {
        KOPFFUSS(0);
    }
    for (const auto& picture : pictures_) {
        BILD(picture->number, 0);
        ui::pumpEvents();
    }
}

void PageFrame::SEITEA(ExportDocument& DATEI, bool BOGR) {
    // Only pages with panel 14 and a cross-section export; other pages ignore the call.
    if (!frame_.panel14 || crossSection_ == nullptr) {
        return;
    }
    // The cross-section's picture number, or 0 when no picture holds that box.
    const int number = [&] {
        for (const auto& picture : pictures_) {
            if (picture->box == crossSection_) {
                return picture->number;
            }
        }
        return 0;
    }();
    // Both cross-sections' exports name the result page's routine in their box.
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Sub SEITEA, mdiSEITE1")));
    run.step([&] { BOGR_ = BOGR; });
    // The export draws at the scales 1. They are given in memory: the stored scales of the
    // cross-section never change, whatever happens during the export.
    auto scales = std::make_shared<drawing::OverridingPictureStore>(registry_.store());
    // The scales are overridden only for this picture's number. exportSettings_ makes settings()
    // return the override while the export draws, and it is reset before the screen redraw so that
    // the screen uses the stored scales again.
    scales->setOverride(static_cast<std::int16_t>(number), drawing::G0Column::MX, 1.0);
    scales->setOverride(static_cast<std::int16_t>(number), drawing::G0Column::MY, 1.0);
    exportSettings_ = scales;
    const auto info = [this](const QString& text) {
        if (const auto& hook = registry_.hooks().EXPORTINFO) {
            hook(text);
        }
    };
    run.step([&] { info(QStringLiteral("Das Bild wird exportiert.....")); });
    run.step([&] { BILD(number, 2, 0.0f, 0.0f, &DATEI); });
    exportSettings_.reset();
    run.step([&] { info(QStringLiteral("Die Bildschirmansicht wird aktualisiert.....")); });
    run.step([&] {
        BILD(number, 0);
        ui::pumpEvents();
    });
}

// ---- Keys, activation, mouse -------------------------------------------------------------------

void PageFrame::Form_KeyDown(int KeyCode, int Shift) {
    const KeyAction action = keyAction(KeyCode, Shift);
    switch (action.kind) {
    case KeyAction::NextPage:
        showNeighbour(frame_.next);
        break;
    case KeyAction::PreviousPage:
        showNeighbour(frame_.previous);
        break;
    case KeyAction::Panel:
        registry_.host().stbMAIN_PanelClick(action.panel);
        break;
    case KeyAction::Quit:
        registry_.host().mnuBEENDEN_Click();
        break;
    case KeyAction::None:
        break;
    }
}

void PageFrame::showNeighbour(const Neighbour& neighbour) {
    if (!neighbour.page) {
        return;
    }
    const PageKind kind = *neighbour.page;
    // A WhenLoaded neighbour is shown only when it is already loaded.
    if (neighbour.link == Link::WhenLoaded && registry_.loaded(kind) == nullptr) {
        return;
    }
    if (neighbour.link == Link::WhenProbabilistic && BTYP_ <= 0) {
        return;
    }
    // A neighbour that is neither loaded nor built is never shown. Otherwise this page is hidden
    // before the neighbour is loaded and shown.
    if (registry_.loaded(kind) == nullptr && !registry_.built(kind)) {
        return; // a page that is not built is never shown
    }
    registry_.hide(*this);
    if (PageFrame* page = registry_.load(kind)) {
        registry_.show(*page);
    }
}

void PageFrame::Form_Activate() {
    // Panel 14 is visible only while a page that has it is active.
    registry_.host().setPanel14Visible(frame_.panel14);
}

void PageFrame::Form_Click() {
    const auto& dialog = registry_.hooks().frmKONTEXT;
    if (!dialog) {
        return;
    }
    PageOptions preset;
    preset.BOKF = BOKF_;
    preset.BOKFS = BOKFS_;
    preset.pageColour = pageColour_;
    // The picture colour is read from the first picture; white is used when there are none.
    preset.pictureColour =
        pictures_.empty() ? white : draw::fromRgb(pictures_.front()->box->surface().backColor());
    dialog(preset);
}

QString PageFrame::readOut(QPointF pixels) const {
    const drawing::clsGRAFIK* object = nullptr;
    for (const auto& picture : pictures_) {
        // Takes the screen object of the last picture whose box is the cross-section. It is null
        // until the cross-section is drawn on screen, and then the read-out is empty.
        if (picture->box == crossSection_) {
            object = picture->screen.get();
        }
    }
    if (object == nullptr) {
        return {};
    }
    float x = 0.0f;
    float y = 0.0f;
    // The box is scaled in millimetres, the unit the inverse transformation takes.
    if (!const_cast<drawing::clsGRAFIK*>(object)->KOORDTRANSINV(
            float(pixels.x() / units::screenPixelsPerMm),
            float(pixels.y() / units::screenPixelsPerMm), x, y, 0, 0)) {
        return {};
    }
    // The result reads like "x = 1.25 [m]; y = 3.40 [m]". A failed inverse transformation returns
    // an empty string instead.
    return QStringLiteral("x = ") + vb::Format(x, u"0.00") + QStringLiteral(" [m]") +
           QStringLiteral("; y = ") + vb::Format(y, u"0.00") + QStringLiteral(" [m]");
}

// Every handler runs through a runner titled with the page, so its errors appear in an error box
// instead of leaving the event.
void PageFrame::handle(const std::function<void()>& handler) {
    ui::StepRunner run(ui::ErrorBoxStyle::german(QString::fromLatin1(frame_.title)));
    run.step(handler);
}

void PageFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(draw::toRgb(pageColour_)));
    painter.drawImage(0, 0, surface_.image());
}

void PageFrame::keyPressEvent(QKeyEvent* event) {
    const VbKey key = vbKey(*event);
    // Keys that vbKey cannot map (KeyCode 0) get Qt's default handling.
    if (key.KeyCode == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    handle([&] { Form_KeyDown(key.KeyCode, key.Shift); });
}

void PageFrame::mousePressEvent(QMouseEvent* event) {
    // The base handler runs first, then the page options.
    QWidget::mousePressEvent(event);
    handle([&] { Form_Click(); });
}

void PageFrame::closeEvent(QCloseEvent* event) {
    registry_.forget(*this);
    QWidget::closeEvent(event);
}

bool PageFrame::pictureEvent(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress ||
        static_cast<QMouseEvent*>(event)->button() != Qt::RightButton) {
        return false;
    }
    for (const auto& picture : pictures_) {
        if (picture->box == watched && picture->rightClick) {
            handle(picture->rightClick);
            return true;
        }
    }
    return false;
}

bool PageFrame::eventFilter(QObject* watched, QEvent* event) {
    // For boxes other than the cross-section, only a right press with a right-click handler is
    // consumed.
    if (watched != crossSection_) {
        return pictureEvent(watched, event) || QWidget::eventFilter(watched, event);
    }
    // Every press on the cross-section is consumed. A right press opens the frmKONTEXT11 hook when
    // it is set.
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        handle([&] {
            if (mouse->button() == Qt::RightButton) {
                if (const auto& dialog = registry_.hooks().frmKONTEXT11) {
                    dialog(*this);
                }
                return;
            }
            // The cross-hair is the only state of the read-out: it toggles with the default
            // pointer; a pointer of any other shape is left alone.
            const Qt::CursorShape shape = crossSection_->cursor().shape();
            if (shape == Qt::CrossCursor) {
                crossSection_->setCursor(Qt::ArrowCursor);
            } else if (shape == Qt::ArrowCursor) {
                crossSection_->setCursor(Qt::CrossCursor);
            }
        });
        return true;
    }
    if (event->type() == QEvent::MouseMove) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        handle([&] {
            // The tooltip shows coordinates only while the cross-hair is set and is empty
            // otherwise. The move event still goes on to the base filter.
            crossSection_->setToolTip(crossSection_->cursor().shape() == Qt::CrossCursor
                                          ? readOut(mouse->position())
                                          : QString());
        });
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pages
