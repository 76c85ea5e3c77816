// The page commands of the status bar (panels 10 to 15) and the main window as the pages' host.
#include "pages/PageFrame.h"
#include "pages/PageRegistry.h"
#include "pages/PrintJob.h"
#include "platform/env/Files.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/FileError.h"
#include "shell/PageDocument.h"
#include "shell/PageList.h"
#include "shell/ProgressBarSink.h"
#include "shell/StatusPanelBar.h"
#include "shell/frmANZEIGEN.h"
#include "shell/frmMAIN.h"
#include "shell/mdiAUTOSTART.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <algorithm>

namespace shell {

// ---- The pages' host ---------------------------------------------------------------------------

QSize frmMAIN::clientArea() const {
    return mdiArea_->viewport()->size();
}

void frmMAIN::setProgressVisible(bool visible) {
    if (QProgressBar* bar = pgbBERECHNEN()) {
        bar->setVisible(visible);
    }
}

void frmMAIN::setProgressValue(float percent) {
    ProgressBarSink(pgbBERECHNEN()).setProgress(percent);
}

void frmMAIN::setPanel14Visible(bool visible) {
    stbMAIN_->Panels(14)->setVisible(visible);
}

QWidget* frmMAIN::activeChild() const {
    QMdiSubWindow* active = mdiArea_->activeSubWindow();
    return active != nullptr ? active->widget() : nullptr;
}

// The flag lives in the menu item's Tag, as a property of its action; the main window itself
// never reads it.
QString frmMAIN::mnuEINGABEGRAFIK_Tag() const {
    const QAction* item = menuItem(QStringLiteral("mnuEINGABEGRAFIK"));
    return item != nullptr ? item->property("Tag").toString() : QString();
}

void frmMAIN::setMnuEINGABEGRAFIK_Tag(const QString& tag) {
    if (QAction* item = menuItem(QStringLiteral("mnuEINGABEGRAFIK"))) {
        item->setProperty("Tag", tag);
    }
}

namespace {

// The active child window as a page; nullptr when it is none.
pages::PageFrame* activePage(const frmMAIN& window) {
    return dynamic_cast<pages::PageFrame*>(window.activeChild());
}

// A file a command has written, opened with the desktop's application; where the desktop has
// none for it (or fails to start it), one message says where the file lies. Never an error: the
// file is there.
void showWrittenFile(const MainWindowHooks& hooks, const QString& path, const vb::Phrase& saved,
                     bool english, const QString& title) {
    if (hooks.openDocument && hooks.openDocument(path)) {
        return;
    }
    const vb::Phrase text = saved.arg(path);
    ui::prompts().MsgBox(english ? text.english : text.german, ui::vbOKOnly | ui::vbInformation,
                         title);
}

} // namespace

// ---- Panel 10: the page picker ---------------------------------------------------------------

frmANZEIGEN* frmMAIN::pagePicker() const {
    return picker_;
}

void frmMAIN::showPagePicker() {
    // A picker that unloaded is hidden until it goes away: it is no longer open.
    if (picker_ == nullptr || picker_->isHidden()) {
        picker_ = new frmANZEIGEN(mdiArea_, this);
    }
    picker_->show();
    picker_->raise();
    picker_->activateWindow();
}

// ---- Panel 11: print -------------------------------------------------------------------------

void frmMAIN::printPages(ui::StepRunner& run) {
    PageEntries list;
    int active = 0;
    run.step([&] {
        list = pageList(mdiArea_);
        active = pageNumber(list, activeChild());
    });
    if (list.empty()) {
        return;
    }
    const int n = int(list.size());
    ui::PrintRequest request;
    request.flags = ui::cdlPDPageNums;
    request.minPage = 1;
    request.maxPage = n;
    // The preset range is the active page; off a page, the first one.
    request.fromPage = request.toPage = active >= 1 ? active : 1;
    std::optional<ui::PrintChoice> choice;
    run.step([&] { choice = ui::prompts().ShowPrinter(request); });
    if (!choice) {
        return; // Cancel in the dialog: nothing is printed, nothing is said
    }
    ui::BusyCursor busy;
    const int first = choice->allPages ? 1 : std::clamp(choice->fromPage, 1, n);
    const int last = choice->allPages ? n : std::clamp(choice->toPage, 1, n);
    std::optional<pages::PrintJob> job;
    run.step([&] {
        draw::PrinterOptions output;
        output.outputFile = choice->outputFile;
        output.printerName = choice->printerName;
        job.emplace(output);
    });
    if (!job) {
        return;
    }
    // Every page of the range prints its sheet into the one document, in the list's order.
    for (int p = first; p <= last; ++p) {
        run.step([&] {
            if (pages::PageFrame* page = list[std::size_t(p - 1)]) {
                page->DRUCKEN(*job);
            }
        });
    }
    run.step([&] { job->finish(); });
}

// ---- Panel 12: screenshot ----------------------------------------------------------------------

void frmMAIN::saveScreenshot(ui::StepRunner& run) {
    QString folder;
    run.step([&] {
        folder = env::joinPath(env::joinPath(session_.PROJEKTSPFAD(), stbMAIN_->Panels(2)->Text()),
                               QStringLiteral("JPG"));
        if (!env::folderExists(folder)) {
            env::createFolder(folder);
        }
    });
    const QString proposed = stbMAIN_->Panels(6)->Text() + QStringLiteral("-1");
    QString answer;
    run.step([&] {
        answer = ui::prompts().InputBox(
            QStringLiteral("Bitte bestätigen oder ändern Sie den Dateinamen. Vorgabe: ") + folder +
                QLatin1Char('/') + proposed + QStringLiteral(".bmp"),
            QStringLiteral("KOPIE"), proposed);
    });
    if (answer.isEmpty() || run.left()) {
        return;
    }
    // A name is a file in the screenshot folder, never a path into another folder.
    if (answer.contains(QLatin1Char('/'))) {
        ui::prompts().MsgBox(
            QStringLiteral("Der Dateiname darf keinen Schrägstrich (/) enthalten."),
            ui::vbOKOnly | ui::vbExclamation, QStringLiteral("KOPIE"));
        return;
    }
    ui::BusyCursor busy;
    QImage screen;
    run.step([&] {
        screen = grab().toImage();
        QGuiApplication::clipboard()->setImage(screen);
        ui::pumpEvents();
    });
    const QString path = folder + QLatin1Char('/') + answer + QStringLiteral(".bmp");
    bool saved = false;
    run.step([&] {
        if (screen.isNull() || !screen.save(path, "BMP")) {
            vb::raiseFileError(vb::PathFileAccessError, path,
                               vb::Phrase{QStringLiteral("The file %1 cannot be written"),
                                          QStringLiteral("Die Datei %1 kann nicht geschrieben "
                                                         "werden")}
                                   .arg(path));
        }
        saved = true;
    });
    run.step([] { ui::pumpEvents(); });
    if (saved && !run.left()) {
        showWrittenFile(windowHooks_, path,
                        {QStringLiteral("The screenshot has been saved as %1."),
                         QStringLiteral("Die Bildschirmkopie wurde als %1 gespeichert.")},
                        session_.SPRACHE() == 1, stbMAIN_->Panels(12)->Text());
    }
}

// ---- Panel 13: the page's pictures in a document ---------------------------------------------

void frmMAIN::sendToDocument(ui::StepRunner& run) {
    // Without a page there is nothing to put into a document.
    if (activePage(*this) == nullptr) {
        return;
    }
    ui::BusyCursor busy;
    QString path;
    run.step([&] {
        const QString folder = env::joinPath(session_.PROJEKTSPFAD(), stbMAIN_->Panels(2)->Text());
        path = writePageDocument(activePage(*this), folder);
    });
    if (!path.isEmpty()) {
        showWrittenFile(windowHooks_, path,
                        {QStringLiteral("The document has been saved as %1."),
                         QStringLiteral("Das Dokument wurde als %1 gespeichert.")},
                        session_.SPRACHE() == 1, stbMAIN_->Panels(13)->Text());
    }
}

// ---- Panel 14: CAD export ----------------------------------------------------------------------

void frmMAIN::exportCrossSection() {
    pages::PageFrame* page = activePage(*this);
    if (page == nullptr || !page->frame().panel14) {
        return;
    }
    if (const auto& dialog = page->registry().hooks().frmACAD) {
        dialog(*page);
    }
}

// ---- Panel 15: close the pages -----------------------------------------------------------------

void frmMAIN::closePages() {
    ui::BusyCursor busy;
    // Every child window but the start page; the page picker is no child window and stays.
    for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
        if (startPage_ == nullptr || sub->widget() != startPage_) {
            sub->close();
        }
    }
    leavePagesMode();
}

} // namespace shell
