/*
 * The digitising window of an input page: tab 0 calibrates a background picture on the page's
 * cross-section box, tabs 1 to 7 hold the grids of the seven geometry tables. Form_Load sets up
 * the grids, lists the pictures, reads the calculation options and loads the grids with their row
 * origins. KLICK sends a click on the box to the corner calibration (cornerStep) or to point input
 * (MAUSKOORD), which converts the point and writes cells; AKTUALISIEREN completes a grid after an
 * edit. flag0_ and flag1_ record the two corner clicks that open calibration, origins_ must follow
 * every row operation of the grids, and cmdOK_Click writes the scales and all tables in one
 * transaction and redraws the page.
 */
#include "digitise/frmDIGIT.h"

#include "data/MainWindowCommands.h"
#include "data/ProjectContext.h"
#include "data/clsDATEN.h"
#include "drawing/SqlPictureStore.h"
#include "drawing/clsGRAFIK.h"
#include "grid/EditorEvents.h"
#include "grid/clsFLX.h"
#include "input/form/FlexGridCells.h"
#include "pages/PageHost.h"
#include "pages/PageRegistry.h"
#include "pages/mdiESEITE1.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/controls/OleColor.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/draw/PictureBox.h"
#include "platform/env/Files.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Units.h"
#include "platform/widgets/DialogPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <algorithm>

namespace digitise {

namespace {

using G0 = drawing::G0Column;

// The error box of a StepRunner, in German style, with the given title.
ui::ErrorBoxStyle box(const char* title) {
    return ui::ErrorBoxStyle::german(QString::fromUtf8(title));
}

// The control is created with a parent, which owns it in Qt, and placed in twips.
template <class Control>
Control* make(const char* name, QWidget* parent, double left, double top, double width,
              double height) {
    auto* control = new Control(QString::fromLatin1(name), parent);
    control->Move(left, top, width, height);
    return control;
}

controls::Label* label(const char* name, const char* caption, QWidget* parent, double left,
                       double top, double width, double height, const char* toolTip = nullptr) {
    auto* l = make<controls::Label>(name, parent, left, top, width, height);
    l->Caption(QString::fromUtf8(caption));
    // At least as wide as its caption.
    l->resize(std::max(l->width(), l->sizeHint().width()), l->height());
    if (toolTip != nullptr) {
        l->ToolTipText(QString::fromUtf8(toolTip));
    }
    return l;
}

controls::TextBox* field(const char* name, const char* text, QWidget* parent, double left,
                         double top, const char* toolTip = nullptr) {
    // Every calibration field is 800 × 315 twips.
    auto* t = make<controls::TextBox>(name, parent, left, top, 800, 315);
    t->Text(QString::fromUtf8(text));
    if (toolTip != nullptr) {
        t->ToolTipText(QString::fromUtf8(toolTip));
    }
    return t;
}

// A number typed into a calibration field, read with the user's locale (error 13 for none).
float fieldNumber(const controls::TextBox& text) {
    return vb::CSng(vb::Variant(text.Text()));
}

// Caption t is the caption of tab t; tabs 1 to 7 follow the order of gridDefinitions.
const char* const tabCaptions[] = {"Bild",        "Schichtgeom.", "Hydr.H.linien", "Strömungsnetz",
                                   "Düb/Bew/Ank", "Lasten",       "Kreiszylinder", "Prismen"};

} // namespace

frmDIGIT::frmDIGIT(pages::mdiESEITE1& page, QWidget* owner)
    : QWidget(owner, Qt::Window), page_(&page), box_(page.crossSection()) {
    setObjectName(QStringLiteral("frmDIGIT"));
    setWindowTitle(QString::fromUtf8("Kontextmenü Grafikeingabe"));
    // Closing destroys the window, so the destructor always follows closeEvent.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(units::twipsToPixels(7050), units::twipsToPixels(4890));
    // The controls' places in twips are made for captions of 8 points.
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);
    DSID_ = page.DSID();
    host_ = &page.registry().host();
    // The picture store is shared with BILDGRAFIK_ (made in Form_Load) and writes the G0 values of
    // the picture.
    store_ = std::make_shared<drawing::SqlPictureStore>(data::projectContext().cnnX());
    makeControls();
    // Application-wide, so key presses of every widget pass through eventFilter; removed in
    // Form_Unload and in the destructor.
    qApp->installEventFilter(this);
}

frmDIGIT::~frmDIGIT() {
    // Deleted without being closed (with the main window at the end of the run, or for a page
    // that is gone): the main window and the page may be on their way out, so only the key
    // preview ends here.
    qApp->removeEventFilter(this);
}

pages::mdiESEITE1* frmDIGIT::page() const {
    return page_;
}

// ---- Controls ------------------------------------------------------------------------------

void frmDIGIT::makeControls() {
    SSTab_ = make<controls::SSTab>("SSTab", this, 30, 30, 7005, 4305);
    SSTab_->TabsPerRow(4);
    SSTab_->Tabs(8);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8);
    SSTab_->setFont(arial);
    for (int t = 0; t < 8; ++t) {
        SSTab_->TabCaption(t, QString::fromUtf8(tabCaptions[t]));
    }
    // Page 0 is the picture tab, page k + 1 the grid k.
    makePictureTab(*SSTab_->page(0));
    for (int k = 0; k < gridCount; ++k) {
        makeGridTab(k, *SSTab_->page(k + 1));
    }
    auto* buttons = make<controls::Frame>("fraSCHALTFLAECHEN", this, 3450, 4380, 3435, 465);
    cmdOK_ = make<controls::CommandButton>("cmdOK", buttons, 90, 30, 1600, 400);
    cmdOK_->Caption(QStringLiteral("OK"));
    cmdABBRECHEN_ = make<controls::CommandButton>("cmdABBRECHEN", buttons, 1800, 30, 1600, 400);
    cmdABBRECHEN_->Caption(QStringLiteral("Abbrechen"));
    // OK writes and closes; Abbrechen closes without writing.
    connect(cmdOK_, &controls::CommandButton::Click, this, [this] { cmdOK_Click(); });
    connect(cmdABBRECHEN_, &controls::CommandButton::Click, this, [this] { cmdABBRECHEN_Click(); });
}

void frmDIGIT::makePictureTab(QWidget& page) {
    auto* frame = make<controls::Frame>("fraREITER", &page, 120, 60, 6600, 3400);
    frame->Index(0);
    fraGRAFIK_ = make<controls::Frame>("fraGRAFIK", frame, 150, 300, 3015, 765);
    fraGRAFIK_->Caption(QStringLiteral("Grafik"));
    label("lblDATEI", "Datei", fraGRAFIK_, 240, 330, 360, 210, "Name der Grafikdatei");
    cboGRAFIK_ = make<controls::ComboBox>("cboGRAFIK", fraGRAFIK_, 840, 270, 1785, 345);
    cboGRAFIK_->ToolTipText(QStringLiteral("Name der Grafikdatei"));
    connect(cboGRAFIK_, &controls::ComboBox::Click, this, [this] { cboGRAFIK_Click(); });
    connect(cboGRAFIK_, &controls::ComboBox::Change, this, [this] { cboGRAFIK_Change(); });

    fraVORGABEN_ = make<controls::Frame>("fraVORGABEN", frame, 3240, 300, 3285, 2205);
    fraVORGABEN_->Caption(QStringLiteral("Problemkoordinaten [m]"));
    label("lblMYMX", "Verhältnis MY / MX", fraVORGABEN_, 150, 420, 1380, 210,
          "Maßstabsverhältnis MY/MX (0= Maßstäbe unabhängig");
    txtMYMX_ = field("txtMYMX", "0", fraVORGABEN_, 2280, 360);
    chkLOGX_ = make<controls::CheckBox>("chkLOGX", fraVORGABEN_, 180, 810, 1335, 225);
    chkLOGX_->Caption(QStringLiteral("x-Achse log."));
    chkLOGX_->ToolTipText(QStringLiteral("Teilung der x-Achse ist logarithmisch"));
    // Both log boxes stay disabled; their Value goes to ESKTX and ESKTY in FORMATIEREN.
    chkLOGX_->Enabled(false);
    chkLOGY_ = make<controls::CheckBox>("chkLOGY", fraVORGABEN_, 1770, 810, 1335, 225);
    chkLOGY_->Caption(QStringLiteral("y-Achse log."));
    chkLOGY_->ToolTipText(QStringLiteral("Teilung der y-Achse ist logarithmisch"));
    chkLOGY_->Enabled(false);
    label("lblXMIN", "XMIN", fraVORGABEN_, 240, 1410, 500, 210);
    txtXMIN_ = field("txtXMIN", "0", fraVORGABEN_, 780, 1380, "Kleinster Wert auf der x-Achse");
    label("lblXMAX", "XMAX", fraVORGABEN_, 1770, 1410, 500, 210);
    txtXMAX_ = field("txtXMAX", "10", fraVORGABEN_, 2310, 1380, "Größter Wert auf der x-Achse");
    label("lblYMIN", "YMIN", fraVORGABEN_, 240, 1770, 500, 210);
    txtYMIN_ = field("txtYMIN", "0", fraVORGABEN_, 780, 1740, "Kleinster Wert auf der y-Achse");
    label("lblYMAX", "YMAX", fraVORGABEN_, 1770, 1770, 500, 210);
    txtYMAX_ = field("txtYMAX", "10", fraVORGABEN_, 2310, 1740, "Größter Wert auf der y-Achse");

    fraEINGABE_ = make<controls::Frame>("fraEINGABE", frame, 150, 1170, 3015, 1335);
    fraEINGABE_->Caption(QStringLiteral("Bildeckpunkte"));
    // The index of each button is its Option value; the layout puts 0 and 2 in the first row, 1
    // and 3 in the second and 4 below.
    optAUSWAHL_ = new controls::OptionArray(this);
    struct Option {
        int index;
        const char* caption;
        const char* toolTip;
        double left, top, width;
    };
    const Option options[] = {
        {0, "XMAX / YMIN", "Den Punkt XMAX / YMIN anklicken", 180, 390, 1365},
        {2, "XMIN / YMIN", "Den Punkt XMIN / YMIN anklicken", 1560, 390, 1305},
        {1, "XMIN / YMAX", "Den Punkt XMIN / YMAX anklicken", 180, 690, 1365},
        {3, "XMAX / YMAX", "Den Punkt XMAX / YMAX anklicken", 1560, 690, 1395},
        {4, "POLYGONE", "Eingabe der Polygonpunkte", 180, 990, 1305},
    };
    for (const Option& o : options) {
        auto* b =
            make<controls::OptionButton>("optAUSWAHL", fraEINGABE_, o.left, o.top, o.width, 225);
        b->Caption(QString::fromUtf8(o.caption));
        b->ToolTipText(QString::fromUtf8(o.toolTip));
        optAUSWAHL_->add(o.index, b);
    }
    connect(optAUSWAHL_, &controls::OptionArray::Click, this,
            [this](int index) { optAUSWAHL_Click(index); });
}

void frmDIGIT::makeGridTab(int k, QWidget& page) {
    auto* frame = make<controls::Frame>("fraREITER", &page, 60, 60, 6700, 3400);
    frame->Index(k + 1);
    GridControls& g = grids_[std::size_t(k)];
    // Index k ties the grid, its editors, its header picture and its buttons to grid k.
    g.msgFLX = make<controls::MSFlexGrid>("msgFLX", frame, 60, 150, 4995, 3150);
    g.msgFLX->Index(k);
    g.txtFLX = new controls::TextBox(QStringLiteral("txtFLX"), frame);
    g.txtFLX->Index(k);
    g.cboFLX = new controls::ComboBox(QStringLiteral("cboFLX"), frame);
    g.cboFLX->Index(k);
    g.picFLX = new draw::PictureBox(frame);
    g.picFLX->setObjectName(QStringLiteral("picFLX"));
    g.picFLX->setProperty("Index", k);
    // The header picture covers the fixed cells: it takes their colour.
    g.picFLX->surface().setBackColor(
        controls::toQColor(controls::vbButtonFace, QApplication::palette()).rgb());
    // All four buttons go in one column right of the grid, 450 twips apart.
    const auto button = [&](const char* name, const char* caption, double top) {
        auto* b = make<controls::CommandButton>(name, frame, 5100, top, 1400, 400);
        b->Index(k);
        b->Caption(QString::fromUtf8(caption));
        return b;
    };
    g.cmdH = button("cmdH", "Zeile einfügen", 180);
    g.cmdW = button("cmdW", "Zeile entfernen", 630);
    g.cmdK = button("cmdK", "Kopieren", 1080);
    g.cmdE = button("cmdE", "Einfügen", 1530);
    if (k == 1) {
        // The height lines keep their rows: a line is polygon 0 or 1 of the table.
        g.cmdH->Enabled(false);
        g.cmdW->Enabled(false);
    }
}

// Creates grid k's clsFLX, hands it its four controls and gives it each column's settings from the
// definition; loadGrids fills the grid afterwards, and connectGrid needs FLX_[k] made here.
void frmDIGIT::setUpGrid(int k) {
    const GridDefinition& d = gridDefinitions()[std::size_t(k)];
    GridControls& g = grids_[std::size_t(k)];
    FLX_[std::size_t(k)] = std::make_unique<grid::clsFLX>();
    grid::clsFLX& flx = *FLX_[std::size_t(k)];
    flx.EFLX(*g.msgFLX);
    flx.ETXT(*g.txtFLX);
    flx.EPIC(*g.picFLX);
    flx.ECBO(*g.cboFLX);
    grid::Widths widths;
    grid::Texts h1, h2, tips;
    grid::Codes types, alignments;
    grid::Formats formats;
    grid::Limits minima, maxima;
    for (const GridColumn& c : d.columns) {
        widths.push_back(c.widthMm);
        h1.push_back(QString::fromUtf8(c.heading1));
        h2.push_back(QString::fromUtf8(c.heading2));
        tips.push_back(QString::fromUtf8(c.toolTip));
        types.push_back(c.type);
        formats.push_back(QString::fromLatin1(c.format));
        alignments.push_back(c.alignment);
        minima.push_back(c.minimum);
        maxima.push_back(c.maximum);
    }
    flx.ELSB(widths);
    flx.ELST1(h1);
    flx.ELST2(h2);
    flx.ELSTTT(tips);
    // Only when the definition gives types; E5 keeps the editor's defaults.
    if (d.types) {
        flx.ELSTYP(types);
    }
    flx.ELFORMAT(formats);
    flx.ELA(alignments);
    flx.ELMIN(minima);
    flx.ELMAX(maxima);
    flx.SCHRIFTEINSTELLUNGEN(QString(), 9, false, false, false, 0);
    flx.BESCHRIFTEN();
    connectGrid(k);
}

void frmDIGIT::connectGrid(int k) {
    GridControls& g = grids_[std::size_t(k)];
    grid::clsFLX& flx = *FLX_[std::size_t(k)];
    // Enter in an overlay editor, noted before the editor takes the key.
    auto enter = std::make_shared<bool>(false);
    // `enter` is shared by `note` and `afterEnter`. Qt runs the slots of a signal in the order
    // they were connected, so `note` sees the key before the forwarded editor handlers and
    // `afterEnter` after them.
    const auto note = [enter](int& keyAscii) { *enter = keyAscii == 13; };
    connect(g.txtFLX, &controls::TextBox::KeyPress, this, note);
    connect(g.cboFLX, &controls::ComboBox::KeyPress, this, note);
    grid::forwardEditorEvents(flx);
    const auto afterEnter = [this, enter](int&) {
        if (*enter) {
            *enter = false;
            // The current tab is completed and formatted, not necessarily k.
            AKTUALISIEREN(SSTab_->Tab());
            FORMATIEREN(SSTab_->Tab());
        }
    };
    connect(g.txtFLX, &controls::TextBox::KeyPress, this, afterEnter);
    connect(g.cboFLX, &controls::ComboBox::KeyPress, this, afterEnter);
    // Any key and any click in the grid itself completes the current tab.
    connect(g.msgFLX, &controls::MSFlexGrid::KeyPress, this,
            [this](int&) { AKTUALISIEREN(SSTab_->Tab()); });
    connect(g.msgFLX, &controls::MSFlexGrid::Click, this, [this] { AKTUALISIEREN(SSTab_->Tab()); });

    controls::MSFlexGrid* grid = g.msgFLX;
    connect(g.cmdH, &controls::CommandButton::Click, this, [this, k, grid] {
        FLX(k).EINFUEGEN(0);
        // The state before ZEILEEINFUEGEN tells what it did: an enabled-again grid gets only new
        // rows; a grid that grew gets one new origin at the old current row (row 3 of 5 rows:
        // insertAt(3)); fitOrigins then matches the count.
        const bool wasEnabled = grid->Enabled();
        const int row = grid->Row();
        const int rows = grid->Rows();
        FLX(k).ZEILEEINFUEGEN();
        RowOrigins& origins = origins_[std::size_t(k)];
        if (!wasEnabled) {
            origins.resetNew(grid->Rows() - 1);
        } else if (grid->Rows() > rows) {
            origins.insertAt(row);
        }
        fitOrigins(k);
    });
    connect(g.cmdW, &controls::CommandButton::Click, this, [this, k, grid] {
        FLX(k).EINFUEGEN(0);
        // Same as the insert: a grid that lost a row loses the origin at the old current row, a
        // disabled grid keeps new rows only.
        const int row = grid->Row();
        const int rows = grid->Rows();
        FLX(k).ZEILEENTFERNEN();
        RowOrigins& origins = origins_[std::size_t(k)];
        if (!grid->Enabled()) {
            origins.resetNew(grid->Rows() - 1);
        } else if (grid->Rows() < rows) {
            origins.removeAt(row);
        }
        fitOrigins(k);
    });
    connect(g.cmdK, &controls::CommandButton::Click, this, [this, k] { FLX(k).BEARBEITEN(-1, 0); });
    // A paste may add rows at the end or drop the last ones, which fitOrigins follows.
    connect(g.cmdE, &controls::CommandButton::Click, this, [this, k] {
        FLX(k).EINFUEGEN(-1);
        fitOrigins(k);
    });
}

void frmDIGIT::fitOrigins(int k) {
    // Data rows are the grid's rows below its fixed rows.
    origins_[std::size_t(k)].fit(msgFLX(k).Rows() - msgFLX(k).FixedRows());
}

// ---- Loading -------------------------------------------------------------------------------

void frmDIGIT::Form_Load() {
    // Each step runs under the runner; once it reports `left`, the steps after it are not
    // attempted and the loading ends.
    ui::BusyCursor hourglass;
    ui::StepRunner run(box("Grafikeingabe"));
    run.step([&] { SSTab_->Tab(0); });
    for (int k = 0; k < gridCount && !run.left(); ++k) {
        run.step([&] { setUpGrid(k); });
    }
    run.step([&] { listPictures(); });
    // No corner clicked yet: FORMATIEREN keeps options 2 to 4 closed until both are.
    flag0_ = false;
    flag1_ = false;
    run.step([&] {
        // The conversion of mouse points through the picture's calibration: until FORMATIEREN
        // calibrates, each axis starts at 0 and spans the box's scale size.
        BILDGRAFIK_ = std::make_unique<drawing::clsGRAFIK>(store_);
        drawing::clsGRAFIK& g = *BILDGRAFIK_;
        g.setEID(DSID_);
        g.setEIDOBJEKT(BILDNR_);
        g.setEOBJEKT(box_ != nullptr ? &box_->surface() : nullptr);
        g.setELX(box_ != nullptr ? float(box_->surface().scaleWidth()) : 0.0f);
        g.setEBOXMIN(false);
        g.setEBOXMAX(false);
        g.setEAXEX(1);
        g.setELXMIN(std::vector<double>{0});
        g.setETEXTX(QStringLiteral("x [m]"));
        g.setELY(box_ != nullptr ? float(box_->surface().scaleHeight()) : 0.0f);
        g.setEBOYMIN(false);
        g.setEBOYMAX(false);
        g.setEAXEY(1);
        g.setELYMIN(std::vector<double>{0});
        g.setETEXTY(QStringLiteral("y [m]"));
    });
    if (run.left()) {
        return;
    }
    // The calculation options that open the tabs; a failed read of Z1, Z3 or Z4 ends the loading
    // after the transfer's message.
    data::clsDATEN E2;
    E2.ETABELLE(QStringLiteral("E2"));
    E2.DTVI(QStringLiteral("BVERF"), BVERF_);
    // Z1, Z3 and Z4 are read in turn into their members; the result of the BVERF read is not
    // checked.
    for (std::int16_t* value : {&Z1_, &Z3_, &Z4_}) {
        const char* name = value == &Z1_ ? "Z1" : (value == &Z3_ ? "Z3" : "Z4");
        if (!E2.DTVI(QString::fromLatin1(name), *value)) {
            return;
        }
    }
    bool complete = false;
    // loaded_ is set only when every grid was loaded and every step went through.
    run.step([&] { complete = loadGrids(); });
    if (!complete || run.left()) {
        return;
    }
    // Shows the picture tab's controls and opens the grid tabs by the options just read.
    FORMATIEREN(0);
    loaded_ = true;
}

// The pictures are the files of the GRAFIK folder in the project's folder. Without that folder the
// list stays empty and enabled; with no files in it, "keine" is shown and the list disabled.
void frmDIGIT::listPictures() {
    const data::ProjectContext& context = data::projectContext();
    GRAFIKPFAD_ = env::joinPath(env::joinPath(context.PROJEKTSPFAD(), context.PROJEKT()),
                                QStringLiteral("GRAFIK"));
    if (!env::folderExists(GRAFIKPFAD_)) {
        return;
    }
    GRAFIKPFAD_ = env::resolvePath(GRAFIKPFAD_);
    const QStringList files = env::listFiles(GRAFIKPFAD_);
    if (files.isEmpty()) {
        cboGRAFIK_->Text(QStringLiteral("keine"));
        cboGRAFIK_->Enabled(false);
        return;
    }
    cboGRAFIK_->Enabled(true);
    for (const QString& file : files) {
        cboGRAFIK_->AddItem(file);
    }
}

// For each grid in turn, DTFF fills column c of the grid from its table column, in key order; the
// first failure returns false, and the grids not reached keep read_ false, so cmdOK_Click leaves
// their tables as they are.
bool frmDIGIT::loadGrids() {
    const std::shared_ptr<db::Connection> connection = data::projectContext().cnnX();
    for (int k = 0; k < gridCount; ++k) {
        const GridDefinition& d = gridDefinitions()[std::size_t(k)];
        data::clsDATEN table;
        table.ETABELLE(QString::fromLatin1(d.table));
        const data::Keys keys =
            d.keys.size() > 1 ? data::Keys(d.keys[0], d.keys[1]) : data::Keys(d.keys[0]);
        for (std::size_t c = 0; c < d.columns.size(); ++c) {
            if (!table.DTFF(QString::fromLatin1(d.columns[c].column), msgFLX(k), QString::number(c),
                            keys)) {
                return false;
            }
        }
        // The stored rows are read in the same key order as the grid, so data row i + 1 is stored
        // row i; an empty table gives one new row.
        stored_[std::size_t(k)] = readStoredRows(*connection, DSID_, k);
        const int rows = int(stored_[std::size_t(k)].rows.size());
        if (rows > 0) {
            origins_[std::size_t(k)].reset(rows);
        } else {
            origins_[std::size_t(k)].resetNew(1);
        }
        fitOrigins(k);
        read_[std::size_t(k)] = true;
    }
    return true;
}

// ---- The picture tab ----------------------------------------------------------------------

bool frmDIGIT::pictureChosen() const {
    // ListIndex is -1 for "keine" or a name typed in part, so only a listed file counts as chosen.
    return cboGRAFIK_->ListIndex() >= 0;
}

int frmDIGIT::option() const {
    return optAUSWAHL_->selectedIndex();
}

void frmDIGIT::cboGRAFIK_Click() {
    if (!pictureChosen() || cboGRAFIK_->Text() == tried_) {
        return; // "keine", a name being typed, or the choice just handled (Click and Change)
    }
    // Noted before the load, so a picture that fails to load is not tried again until another name
    // is chosen.
    tried_ = cboGRAFIK_->Text();
    ui::StepRunner run(box("DIGIT"));
    run.step([&] {
        const QString file = env::joinPath(GRAFIKPFAD_, cboGRAFIK_->Text());
        if (box_ == nullptr) {
            return;
        }
        if (!box_->loadPicture(file)) {
            // A refused picture becomes error 481, which the runner shows; formatting is then
            // skipped.
            vb::raise(481, QStringLiteral("Invalid picture"),
                      QStringLiteral("Ungültiges Bild: ") + file);
        }
    });
    if (run.cancelled()) {
        return;
    }
    FORMATIEREN(0);
}

void frmDIGIT::cboGRAFIK_Change() {
    // A name typed in full chooses its file; a part of a name is no file to try.
    const QString typed = cboGRAFIK_->Text();
    // Compared without case; a full match selects its item and goes through cboGRAFIK_Click.
    for (int i = 0; i < cboGRAFIK_->ListCount(); ++i) {
        if (cboGRAFIK_->List(i).compare(typed, Qt::CaseInsensitive) == 0) {
            if (cboGRAFIK_->ListIndex() != i) {
                cboGRAFIK_->ListIndex(i);
            }
            cboGRAFIK_Click();
            return;
        }
    }
}

void frmDIGIT::optAUSWAHL_Click(int index) {
    // Choosing corner 0 or 1 again clears its flag, so it must be clicked again before options 2
    // to 4 reopen.
    if (index == XmaxYmin) {
        flag0_ = false;
    } else if (index == XminYmax) {
        flag1_ = false;
    }
    FORMATIEREN(0);
}

void frmDIGIT::FORMATIEREN(int TAB) {
    if (TAB != 0) {
        return;
    }
    ui::StepRunner run(box("Grafikeingabe - Formatieren"));
    const bool corners = flag0_ && flag1_;
    // Options 2, 3 (the averaging clicks) and 4 (point input) open only after both corners are
    // clicked.
    for (const int k : {2, 3, 4}) {
        (*optAUSWAHL_)(k).Enabled(corners);
    }
    const int selected = option();
    // Tabs start from their current states, so the options that setGridTabs does not set leave a
    // tab as it is.
    TabStates tabs;
    for (int t = 0; t < 8; ++t) {
        tabs[std::size_t(t)] = SSTab_->TabEnabled(t);
    }
    if (pictureChosen()) {
        fraVORGABEN_->Visible(true);
        fraEINGABE_->Visible(true);
        // The fields a corner option takes: 0 edits XMAX and YMIN, 1 XMIN and YMAX, 2 and 3 all
        // four, Polygons none.
        const bool x0 = selected == XmaxYmin, x1 = selected == XminYmax;
        const bool open = selected != Polygons;
        txtXMAX_->Enabled(open && !x1);
        txtYMIN_->Enabled(open && !x1);
        txtXMIN_->Enabled(open && !x0);
        txtYMAX_->Enabled(open && !x0);
        txtMYMX_->Enabled(open);
        if (selected == Polygons) {
            // Point input with a picture first opens every grid tab; setGridTabs below closes
            // those the options exclude.
            for (int t = 1; t < 8; ++t) {
                SSTab_->TabEnabled(t, true);
                tabs[std::size_t(t)] = true;
            }
            run.step([&] { XMIN_ = fieldNumber(*txtXMIN_); });
            run.step([&] { XMAX_ = fieldNumber(*txtXMAX_); });
            run.step([&] { YMIN_ = fieldNumber(*txtYMIN_); });
            run.step([&] { YMAX_ = fieldNumber(*txtYMAX_); });
            // A field that holds no number ends the formatting here, with the tabs left open.
            if (run.left()) {
                return;
            }
            const CalibrationOutcome outcome =
                calibrate(corners_, box_ != nullptr ? box_->surface().scaleWidth() : 0.0,
                          box_ != nullptr ? box_->surface().scaleHeight() : 0.0);
            // A refused calibration shows its message and returns before setGridTabs, so the tabs
            // stay open.
            if (!outcome.calibration) {
                ui::prompts().MsgBox(outcome.message, ui::vbOKOnly,
                                     QStringLiteral("Grafikeingabe - Skalen"));
                return;
            }
            const Calibration& c = *outcome.calibration;
            // Margins, axis directions, and MX and MY of 0 are stored for picture BILDNR_ of the
            // data set, then the typed MY/MX ratio.
            const std::pair<G0, double> values[] = {
                {G0::RL, c.RL},         {G0::RR, c.RR},         {G0::RO, c.RO}, {G0::RU, c.RU},
                {G0::OX, double(c.OX)}, {G0::OY, double(c.OY)}, {G0::MX, 0.0},  {G0::MY, 0.0}};
            for (const std::pair<G0, double>& value : values) {
                run.step([&] { store_->writeG0(DSID_, BILDNR_, value.first, value.second); });
            }
            run.step([&] { store_->writeG0(DSID_, BILDNR_, G0::MYMX, fieldNumber(*txtMYMX_)); });
            if (run.left()) {
                return;
            }
            run.step([&] {
                if (box_ != nullptr) {
                    // The box is cleared before SKALEN draws the new scales.
                    box_->Cls();
                }
            });
            run.step([&] {
                drawing::clsGRAFIK& g = *BILDGRAFIK_;
                // The world window from the typed edges: XMIN 0 and XMAX 10 give ELXMIN {0, 10}
                // and ELXDIFF {10}.
                g.setELXMIN(std::vector<double>{XMIN_, XMAX_});
                g.setELXDIFF(std::vector<double>{double(XMAX_) - XMIN_});
                g.setELXGIT(std::vector<double>{1});
                g.setELXIT(std::vector<double>{1});
                g.setESKZX(QStringLiteral("#0.0##"));
                g.setESKTX(std::int16_t(chkLOGX_->Value()));
                g.setELYMIN(std::vector<double>{YMIN_, YMAX_});
                g.setELYDIFF(std::vector<double>{double(YMAX_) - YMIN_});
                g.setELYGIT(std::vector<double>{1});
                g.setELYIT(std::vector<double>{1});
                g.setESKZY(QStringLiteral("#0.0##"));
                g.setESKTY(std::int16_t(chkLOGY_->Value()));
                g.SKALEN(0);
            });
        }
    } else {
        fraVORGABEN_->Visible(false);
        fraEINGABE_->Visible(false);
    }
    // Only tabs 1 to 7 are set; tab 0 always stays open.
    setGridTabs(tabs, pictureChosen(), selected, BVERF_, Z1_, Z3_, Z4_);
    for (int t = 1; t < 8; ++t) {
        SSTab_->TabEnabled(t, tabs[std::size_t(t)]);
    }
}

void frmDIGIT::cornerStep(int option, float X, float Y) {
    ui::StepRunner run(box("Grafikeingabe - Klick"));
    // corners_ takes every click; options 0 and 1 also store the typed edge values and set their
    // flag, while 2 and 3 only average and return without formatting.
    cornerClick(option, corners_, X, Y);
    if (option == XmaxYmin) {
        run.step([&] { store_->writeG0(DSID_, BILDNR_, G0::XMAX, fieldNumber(*txtXMAX_)); });
        run.step([&] { store_->writeG0(DSID_, BILDNR_, G0::YMIN, fieldNumber(*txtYMIN_)); });
        flag0_ = true;
    } else if (option == XminYmax) {
        run.step([&] { store_->writeG0(DSID_, BILDNR_, G0::XMIN, fieldNumber(*txtXMIN_)); });
        run.step([&] { store_->writeG0(DSID_, BILDNR_, G0::YMAX, fieldNumber(*txtYMAX_)); });
        flag1_ = true;
    } else {
        return;
    }
    if (!run.left()) {
        FORMATIEREN(0);
    }
}

// ---- The mouse -----------------------------------------------------------------------------

void frmDIGIT::MAUSKOORD(float X, float Y) {
    ui::StepRunner run(box("Grafikeingabe - Mauskoordinaten"));
    run.step([&] {
        if (box_ != nullptr) {
            // The pointer is set back to 0 at the end of KLICK.
            box_->MousePointer(2);
        }
    });
    // Through the page's drawing object as the cross-section was last drawn, or through the
    // calibration of the background picture.
    // While a picture is being calibrated the clicks belong to its corners.
    if (pictureChosen() && option() != Polygons) {
        return;
    }
    drawing::clsGRAFIK* conversion =
        pictureChosen() ? BILDGRAFIK_.get() : (page_ != nullptr ? page_->clsBILD11() : nullptr);
    if (conversion == nullptr) {
        return;
    }
    float XW = 0.0f, YW = 0.0f;
    bool converted = false;
    // Box millimetres to world coordinates; a point that cannot be converted writes nothing.
    run.step([&] { converted = conversion->KOORDTRANSINV(X, Y, XW, YW, 0, 0); });
    if (!converted) {
        return;
    }
    const int tab = SSTab_->Tab();
    // The picture tab has no grid to write into.
    if (tab < 1 || tab > gridCount) {
        return;
    }
    const int k = tab - 1;
    controls::MSFlexGrid& grid = msgFLX(k);
    run.step([&] {
        if (!grid.Enabled()) {
            // A point into an empty grid enables it, with its one row.
            FLX(k).ZEILEEINFUEGEN();
            origins_[std::size_t(k)].resetNew(grid.Rows() - grid.FixedRows());
        }
    });
    run.step([&] {
        const int row = grid.Row();
        // With the current row in the fixed rows nothing is written.
        if (row < grid.FixedRows()) {
            return;
        }
        input::FlexGridCells cells(grid);
        // The cells pointCells gives for the current column go into the current row.
        for (const CellText& cell : pointCells(tab, grid.Col(), XW, YW, cells, row)) {
            grid.TextMatrix(row, cell.col, cell.text);
        }
    });
}

void frmDIGIT::KLICK(float X, float Y, std::int16_t, std::int16_t) {
    ui::StepRunner run(box("Grafikeingabe - Klick"));
    const int selected = option();
    // Corner options 0 to 3 are corner clicks; Polygons with a picture is point input.
    if (selected >= XmaxYmin && selected <= XmaxYmax) {
        run.step([&] { cornerStep(selected, X, Y); });
    } else if (selected == Polygons && pictureChosen()) {
        run.step([&] { MAUSKOORD(X, Y); });
    }
    // Without a picture every click is also a point, whatever option is selected.
    if (!pictureChosen()) {
        run.step([&] { MAUSKOORD(X, Y); });
    }
    run.step([&] {
        if (box_ == nullptr) {
            return;
        }
        // A black cross of 3 mm marks the click; the box's pen is left as it was.
        draw::ImageSurface& s = box_->surface();
        const QRgb colour = s.foreColor();
        const int width = s.drawWidth();
        const int style = s.drawStyle();
        s.setForeColor(qRgb(0, 0, 0));
        s.setDrawWidth(1);
        s.setDrawStyle(0);
        s.line(X - 1.5, Y, X + 1.5, Y);
        s.line(X, Y - 1.5, X, Y + 1.5);
        s.setForeColor(colour);
        s.setDrawWidth(width);
        s.setDrawStyle(style);
    });
    if (box_ != nullptr) {
        // Set back after MAUSKOORD set it.
        box_->MousePointer(0);
    }
}

// ---- Grids ---------------------------------------------------------------------------------

void frmDIGIT::AKTUALISIEREN(int TAB) {
    // Tab 0 and tabs past 7 have no grid.
    if (TAB < 1 || TAB > gridCount) {
        return;
    }
    ui::StepRunner run(box("Grafikeingabe - Aktualisieren"));
    input::FlexGridCells cells(msgFLX(TAB - 1));
    digitise::AKTUALISIEREN(TAB, cells, run);
    // The completion may change the number of rows, which the origins then follow.
    fitOrigins(TAB - 1);
}

// ---- OK, Abbrechen, closing ----------------------------------------------------------------

void frmDIGIT::cmdOK_Click() {
    ui::BusyCursor hourglass;
    ui::StepRunner run(box("OK"));
    const std::shared_ptr<db::Connection> connection = data::projectContext().cnnX();
    // A row added to a polygon grid and given its point by mouse alone has no polygon and point
    // number yet: the grid is numbered before it is written, never stored with empty keys.
    for (const int tab : {1, 2, 7}) {
        controls::MSFlexGrid& grid = msgFLX(tab - 1);
        bool unnumbered = false;
        // A disabled grid is not checked; columns 0 and 1 are the polygon and point numbers of
        // tabs 1, 2 and 7.
        for (int r = grid.FixedRows(); grid.Enabled() && r < grid.Rows(); ++r) {
            unnumbered = unnumbered || vb::Trim(grid.TextMatrix(r, 0)).isEmpty() ||
                         vb::Trim(grid.TextMatrix(r, 1)).isEmpty();
        }
        if (unnumbered) {
            AKTUALISIEREN(tab);
        }
    }
    bool written = false;
    run.step([&] {
        if (connection == nullptr) {
            // Error 91 without a connection; the runner shows it and nothing is written.
            vb::raise(91);
        }
        // The scales of the cross-section, computed anew at its next drawing, and the seven
        // tables: together or not at all.
        db::Transaction transaction(*connection);
        store_->writeG0(DSID_, BILDNR_, G0::MX, 0);
        store_->writeG0(DSID_, BILDNR_, G0::MY, 0);
        std::array<GridRows, gridCount> grids;
        std::array<input::FlexGridCells*, gridCount> cells{};
        // `keep` owns each grid's cell view until writeGrids is done; GridRows hold plain pointers
        // to them.
        std::vector<std::unique_ptr<input::FlexGridCells>> keep;
        for (int k = 0; k < gridCount; ++k) {
            keep.push_back(std::make_unique<input::FlexGridCells>(msgFLX(k)));
            cells[std::size_t(k)] = keep.back().get();
            GridRows& g = grids[std::size_t(k)];
            g.cells = cells[std::size_t(k)];
            g.enabled = msgFLX(k).Enabled();
            g.origins = &origins_[std::size_t(k)];
            // A grid not read leaves its table and its dependents untouched.
            g.stored = read_[std::size_t(k)] ? &stored_[std::size_t(k)] : nullptr;
        }
        writeGrids(*connection, DSID_, grids);
        transaction.commit();
        written = true;
    });
    if (!written) {
        return; // nothing written; the window stays open
    }
    run.step([&] {
        if (page_ != nullptr) {
            // The page reads its data again before the window closes.
            page_->DATEN();
        }
    });
    close();
}

void frmDIGIT::cmdABBRECHEN_Click() {
    close();
}

void frmDIGIT::closeEvent(QCloseEvent* event) {
    // Form_Unload runs only once, guarded by unloaded_, however often the window is closed.
    Form_Unload();
    event->accept();
}

void frmDIGIT::Form_Unload() {
    if (unloaded_) {
        return;
    }
    unloaded_ = true;
    qApp->removeEventFilter(this);
    // The digitising mode ends also when the page went first.
    host_->setMnuEINGABEGRAFIK_Tag(QString());
    if (page_ == nullptr) {
        return;
    }
    if (box_ != nullptr) {
        // The picture leaves the box and the page draws its cross-section again.
        box_->removePicture();
        box_->MousePointer(0);
    }
    page_->BILD11();
}

void frmDIGIT::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Near the right edge of the screen: of the main window's frame, where the program runs
    // maximised; on the screen.
    const QRect area = widgets::placementArea(*this);
    // The left edge sits at area.width − 1.1 · width: a window 470 px wide in an area 1920 px wide
    // starts at 1403, 47 px from the right; the top is 0.1 of its height down.
    widgets::placeDialog(*this,
                         QPoint(area.left() + int(area.width() - 1.1 * frameGeometry().width()),
                                area.top() + int(0.1 * frameGeometry().height())));
}

// ---- Keys ----------------------------------------------------------------------------------

bool frmDIGIT::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses of widgets are previewed; anything else goes on as usual.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return QWidget::eventFilter(watched, event);
    }
    auto* widget = static_cast<QWidget*>(watched);
    QWidget* focus = QApplication::focusWidget();
    const bool focusHere = focus != nullptr && focus->window() == this;
    // Each key once: at the control that has the focus, or at the window when no control of it
    // has the focus.
    if (widget->window() != this || (focusHere ? widget != focus : widget != this)) {
        return QWidget::eventFilter(watched, event);
    }
    return keyPreview(*static_cast<QKeyEvent*>(event));
}

bool frmDIGIT::keyPreview(QKeyEvent& key) {
    const int tabs = SSTab_->Tabs();
    const bool keypadDecimal = (key.modifiers() & Qt::KeypadModifier) &&
                               (key.key() == Qt::Key_Comma || key.key() == Qt::Key_Period);
    if (key.key() == Qt::Key_PageUp) {
        // PageUp goes to the next tab, PageDown to the previous, wrapping: with 8 tabs, tab 7 goes
        // to 0 and tab 0 to 7. The key still reaches the focused control.
        SSTab_->Tab((SSTab_->Tab() + 1) % tabs);
    } else if (key.key() == Qt::Key_PageDown) {
        SSTab_->Tab((SSTab_->Tab() + tabs - 1) % tabs);
    } else if (keypadDecimal) {
        // The key types the locale's decimal character wherever it is typed.
        const QString decimal = data::projectContext().DEZIMALPUNKT();
        QWidget* target = QApplication::focusWidget();
        // With no focused widget or no decimal character the key goes on as it is.
        if (target == nullptr || decimal.isEmpty()) {
            return false;
        }
        QKeyEvent typed(QEvent::KeyPress,
                        decimal == QStringLiteral(",") ? Qt::Key_Comma : Qt::Key_Period,
                        Qt::NoModifier, decimal);
        // The typed key replaces the keypad key, which is consumed.
        QApplication::sendEvent(target, &typed);
        return true;
    }
    const bool alt = key.modifiers() & Qt::AltModifier;
    const bool ctrl = key.modifiers() & Qt::ControlModifier;
    // Alt+Q ends the program through the main window and is consumed.
    if (alt && key.key() == Qt::Key_Q) {
        data::mainWindowCommands().mnuBEENDEN_Click();
        return true;
    }
    int focused = -1;
    // The grid that has the focus, if any; Ctrl+C and Ctrl+V act only on it, and the key still
    // goes on to it.
    for (int k = 0; k < gridCount; ++k) {
        if (QApplication::focusWidget() == &msgFLX(k)) {
            focused = k;
        }
    }
    if (ctrl && key.key() == Qt::Key_C && focused >= 0) {
        FLX(focused).BEARBEITEN(-1, 0);
    }
    if (ctrl && key.key() == Qt::Key_V && focused >= 0) {
        FLX(focused).EINFUEGEN(-1);
        // A paste may change the number of rows.
        fitOrigins(focused);
    }
    if (ctrl && key.key() == Qt::Key_S) {
        // The main window saves the input form's data set; without an open input form the
        // panel does nothing.
        data::mainWindowCommands().stbMAIN_PanelClick(8);
    }
    return false;
}

} // namespace digitise
