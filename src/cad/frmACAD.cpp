/*
 * A modal dialog asks whether an export of a page's drawing covers the whole picture or only its
 * visible part, then runs the export once and closes. The constructor lays out the controls in
 * twips, shows English texts for language code 1 and German for any other code, and registers
 * itself as the current dialog. A button click hides all three buttons, pumps events so the wait
 * text shows, and calls exportDrawing only while the page's window still exists. installCadExport
 * wires the page hooks: one opens the dialog, and one forwards progress text to the dialog that is
 * open.
 */
#include "cad/frmACAD.h"

#include "pages/Page.h"
#include "pages/PageFrame.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"
#include "platform/ui/EventPump.h"

#include <QFont>
#include <QScreen>
#include <algorithm>

namespace cad {

namespace {

// The open dialog for the progress hook. It is set at the end of construction and cleared by that
// dialog's own destructor.
frmACAD* current = nullptr;

// Layout in twips (15 twips a pixel).
constexpr int formWidth = 6000;
// This is the buttons' row. The hint label starts one button height below it and moves up into it
// once the buttons are hidden.
constexpr int buttonTop = 1500;
constexpr int buttonHeight = 375;

} // namespace

frmACAD::frmACAD(pages::Page& page, QString dataSetName, ExportContext context, QWidget* parent)
    : QDialog(parent), pageWindow_(page.window()), page_(&page),
      dataSetName_(std::move(dataSetName)), context_(std::move(context)) {
    setObjectName(QStringLiteral("frmACAD"));
    setWindowTitle(QStringLiteral("AutoCAD Export"));
    setModal(true);
    setFont(QFont(QStringLiteral("Arial"), 8));
    // 6000 by 2700 twips make a client area of 400 by 180 pixels.
    resize(formWidth / 15, 2700 / 15);

    fraREITER_ = new controls::Frame(QStringLiteral("fraREITER"), this);
    fraREITER_->Move(60, 0, formWidth - 120, 2550);
    lblACAD_ = new controls::Label(QStringLiteral("lblACAD"), fraREITER_);
    lblACAD_->setWordWrap(true);
    lblACAD_->Move(120, 200, formWidth - 360, 900);
    lblEXPORTINFO_ = new controls::Label(QStringLiteral("lblEXPORTINFO"), fraREITER_);
    lblEXPORTINFO_->setWordWrap(true);
    lblEXPORTINFO_->Move(120, buttonTop, formWidth - 360, 600);
    cmdJA_ = new controls::CommandButton(QStringLiteral("cmdJA"), fraREITER_);
    cmdNEIN_ = new controls::CommandButton(QStringLiteral("cmdNEIN"), fraREITER_);
    cmdABBRECHEN_ = new controls::CommandButton(QStringLiteral("cmdABBRECHEN"), fraREITER_);
    int left = 360;
    // Each button is 1500 twips wide with 300 between them, so their lefts are 360, 2160 and 3960.
    // The last one ends at 5460, inside the 5880-wide frame.
    for (controls::CommandButton* button : {cmdJA_, cmdNEIN_, cmdABBRECHEN_}) {
        button->Move(left, buttonTop, 1500, buttonHeight);
        left += 1800;
    }
    cmdJA_->Caption(QStringLiteral("JA"));
    cmdNEIN_->Caption(QStringLiteral("NEIN"));
    cmdABBRECHEN_->Caption(QStringLiteral("Abbrechen"));
    cmdJA_->ToolTipText(QStringLiteral("Alles wird gezeichnet!"));
    cmdNEIN_->ToolTipText(
        QStringLiteral("Nur die am Bildschirm sichtbaren Bereiche werden gezeichnet!"));
    cmdABBRECHEN_->ToolTipText(QStringLiteral("Abbrechen ohne die Grafiken zu exportieren!"));
    connect(cmdJA_, &controls::CommandButton::Click, this, &frmACAD::cmdJA_Click);
    connect(cmdNEIN_, &controls::CommandButton::Click, this, &frmACAD::cmdNEIN_Click);
    connect(cmdABBRECHEN_, &controls::CommandButton::Click, this, &frmACAD::cmdABBRECHEN_Click);

    // Load: the language; the hint one button height lower, below the buttons (it takes their
    // row again once they are hidden).
    SPRACHE_ = context_.language ? context_.language() : 3;
    lblEXPORTINFO_->Move(120, buttonTop + buttonHeight);
    if (SPRACHE_ == 1) {
        cmdJA_->Caption(QStringLiteral("YES"));
        cmdNEIN_->Caption(QStringLiteral("NO"));
        cmdABBRECHEN_->Caption(QStringLiteral("Cancel"));
        lblACAD_->Caption(QStringLiteral(
            "If parts of the picture are out of the pictureborders, scroll-bars will appear. Do "
            "you want these invisible parts to be exported as well?"));
        lblEXPORTINFO_->Caption(QStringLiteral("This applies to 2-dimensional pictures! For "
                                               "3D-Pictures just press the YES button."));
    } else {
        lblACAD_->Caption(QStringLiteral(
            "Falls Teile außerhalb des Bildbereiches sind, erscheinen Scrollbalken. Sollen auch "
            "diese nicht sichtbaren Teile exportiert werden?"));
        lblEXPORTINFO_->Caption(QStringLiteral(
            "Dies gilt für 2-dimensionale Grafiken! Im Falle einer 3D-Grafik klicken Sie "
            "einfach auf die Schaltfläche JA."));
    }
    current = this;
}

frmACAD::~frmACAD() {
    // Only its own registration is cleared, so an earlier dialog's destruction does not unhook a
    // dialog that registered later.
    if (current == this) {
        current = nullptr;
    }
}

frmACAD* frmACAD::instance() {
    return current;
}

void frmACAD::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const QScreen* screen = this->screen();
    if (isMinimized() || screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    const QSize whole = frameGeometry().size();
    // For example, a 1920 by 1080 screen and a 400 by 200 frame give left 760 and top 340, so the
    // lower edge sits at 540.
    int left = area.left() + area.width() / 2 - whole.width() / 2;
    int top = area.top() + area.height() / 2 - whole.height();
    // A dialog taller than half the screen would reach above it.
    const QRect free = screen->availableGeometry();
    // The upper bound is kept at least as high as the lower one, as std::clamp requires. A dialog
    // wider or taller than the free area is then pinned to its left or top edge.
    left = std::clamp(left, free.left(), std::max(free.left(), free.right() + 1 - whole.width()));
    top = std::clamp(top, free.top(), std::max(free.top(), free.bottom() + 1 - whole.height()));
    move(left, top);
}

void frmACAD::EXPORTINFO(const QString& INFO) {
    lblEXPORTINFO_->Caption(INFO);
}

void frmACAD::cmdJA_Click() {
    // JA exports everything and passes false; NEIN, which limits the export to the visible part,
    // passes true.
    run(false);
}

void frmACAD::cmdNEIN_Click() {
    run(true);
}

void frmACAD::cmdABBRECHEN_Click() {
    // Closes with a rejected result and exports nothing, so written() stays empty.
    reject();
}

void frmACAD::run(bool BOGR) {
    // The hint moves back to the buttons' row, which the buttons are about to leave empty.
    lblEXPORTINFO_->Move(120, buttonTop);
    lblEXPORTINFO_->Caption(QString());
    lblACAD_->Caption(SPRACHE_ == 1
                          ? QStringLiteral("Please wait a moment, this procedure takes some time!")
                          : QStringLiteral("Bitte um etwas Geduld, dieser Vorgang dauert einige "
                                           "Zeit!"));
    // One dialog, one export: the buttons are gone before anything can run events.
    cmdJA_->Visible(false);
    cmdNEIN_->Visible(false);
    cmdABBRECHEN_->Visible(false);
    // Lets the hidden buttons and the wait text paint before the export starts.
    ui::pumpEvents();
    // The page may have closed while the dialog was open.
    if (pageWindow_) {
        // When the page's window is gone, the QPointer reads null, the export is skipped and
        // written() stays empty.
        written_ = exportDrawing(*page_, BOGR, dataSetName_, context_);
    }
    // Closes with an accepted result whether or not an export ran.
    accept();
}

void installCadExport(pages::PageHooks& hooks, ExportContext context) {
    hooks.cadDrawing = cadDrawing;
    // Progress text is dropped while no dialog is open.
    hooks.EXPORTINFO = [](const QString& info) {
        if (frmACAD* dialog = frmACAD::instance()) {
            dialog->EXPORTINFO(info);
        }
    };
    hooks.frmACAD = [context = std::move(context)](pages::Page& page) {
        const auto* frame = dynamic_cast<const pages::PageFrame*>(&page);
        // The dialog lives on this stack frame for the duration of exec. A page that is not a
        // PageFrame gets an empty data set name.
        frmACAD dialog(page, frame ? frame->KEN() : QString(), context, page.window());
        dialog.exec();
    };
}

} // namespace cad
