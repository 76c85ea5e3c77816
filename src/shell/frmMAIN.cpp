#include "shell/frmMAIN.h"

#include "data/DataSetSave.h"
#include "data/DataSets.h"
#include "data/ProjectContext.h"
#include "platform/env/Environment.h"
#include "platform/env/Files.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/FileError.h"
#include "shell/CalculationLink.h"
#include "shell/HelpWindow.h"
#include "shell/InputFormLink.h"
#include "shell/PageChainLink.h"
#include "shell/Pictures.h"
#include "shell/ShellTexts.h"
#include "shell/StatusPanelBar.h"
#include "shell/frmINFO.h"
#include "shell/mdiAUTOSTART.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QUrl>
#include <algorithm>

namespace shell {

frmMAIN::frmMAIN(ShellSession::Hooks hooks, WindowHooks windowHooks)
    : session_([this, hooks]() mutable {
          hooks.unloadForms = [this] { unloadForms(); };
          if (!hooks.showHelpForCompaction) {
              hooks.showHelpForCompaction = [this] { mnuHILFE_Click(); };
          }
          return hooks;
      }()),
      windowHooks_(std::move(windowHooks)) {
    if (!windowHooks_.openDocument) {
        windowHooks_.openDocument = [](const QString& path) {
            return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        };
    }
    if (!windowHooks_.showHelp) {
        windowHooks_.showHelp = [this](const QString& path, const QString& title) {
            HelpWindow::showFile(path, this, title);
        };
    }
    if (!windowHooks_.showModal) {
        windowHooks_.showModal = [](QDialog& dialog) { dialog.exec(); };
    }
    setObjectName(QStringLiteral("frmMAIN"));
    setWindowTitle(windowCaption);
    setWindowIcon(QIcon(suiteIcon(QSize(32, 32))));
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(mdiArea_);
    mdiArea_->viewport()->installEventFilter(this);
    buildMenus();
    stbMAIN_ = new StatusPanelBar(this);
    statusBar()->addWidget(stbMAIN_, 1);
    statusBar()->setSizeGripEnabled(false);
    for (int i = 1; i <= StatusPanelBar::count; ++i) {
        const PanelText& text = panelTexts[static_cast<std::size_t>(i - 1)];
        stbMAIN_->Panels(i)->setText(QString::fromUtf8(text.german));
        stbMAIN_->Panels(i)->setToolTipText(QString::fromUtf8(text.germanToolTip));
    }
    connect(stbMAIN_, &StatusPanelBar::mouseDown, this, &frmMAIN::stbMAIN_MouseDown);
    connect(stbMAIN_, &StatusPanelBar::panelClicked, this, &frmMAIN::stbMAIN_PanelClick);
    // Ending the desktop session closes the window without asking.
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this] { unloadMode_ = ShellSession::System; });
    resize(1024, 768);
}

frmMAIN::~frmMAIN() {
    if (&data::projectContext() == &session_) {
        data::setProjectContext(nullptr);
    }
    if (&data::mainWindowCommands() == this) {
        data::setMainWindowCommands(nullptr);
    }
}

mdiAUTOSTART* frmMAIN::startPage() const {
    return startPage_;
}

void frmMAIN::buildMenus() {
    for (const MenuItemText& item : menuItemTexts) {
        const QString object = QString::fromUtf8(item.object);
        const QString caption = QString::fromUtf8(item.german);
        QAction* action = nullptr;
        QMenu* parentMenu = nullptr;
        if (*item.parent != 0) {
            QAction* parentAction = menuItem(QString::fromUtf8(item.parent));
            parentMenu = parentAction != nullptr ? parentAction->menu() : nullptr;
        }
        if (item.submenu) {
            QMenu* menu =
                parentMenu != nullptr ? parentMenu->addMenu(caption) : menuBar()->addMenu(caption);
            menu->setObjectName(object + QStringLiteral("Menu"));
            // A greyed submenu has no command behind it. Greyed as a widget it stays greyed
            // when the menu it sits in is enabled again, which would enable it otherwise.
            if (!item.enabled) {
                menu->setEnabled(false);
            }
            action = menu->menuAction();
        } else if (parentMenu != nullptr) {
            action = caption == QLatin1String("-") ? parentMenu->addSeparator()
                                                   : parentMenu->addAction(caption);
        }
        if (action == nullptr) {
            continue;
        }
        action->setObjectName(object);
        // The items of a greyed submenu are greyed with it.
        action->setEnabled(item.enabled && (parentMenu == nullptr || parentMenu->isEnabled()));
        if (item.helpId != 0) {
            action->setProperty("helpId", item.helpId);
        }
        addAction(action); // reachable by findChild and by shortcuts
    }
    const auto onTrigger = [this](const char* item, void (frmMAIN::*handler)()) {
        connect(menuItem(QString::fromUtf8(item)), &QAction::triggered, this, handler);
    };
    onTrigger("mnuNEU", &frmMAIN::mnuNEU_Click);
    onTrigger("mnuOEFFNEN", &frmMAIN::mnuOEFFNEN_Click);
    onTrigger("mnuAUSWAHL", &frmMAIN::mnuAUSWAHL_Click);
    onTrigger("mnuEXPIMP", &frmMAIN::mnuEXPIMP_Click);
    onTrigger("mnuLOESCHEN", &frmMAIN::mnuLOESCHEN_Click);
    onTrigger("mnuEINGABEGRAFIK", &frmMAIN::mnuEINGABEGRAFIK_Click);
    onTrigger("mnuBERECHNEN", &frmMAIN::mnuBERECHNEN_Click);
    onTrigger("mnuNEUBERECHNEN", &frmMAIN::mnuNEUBERECHNEN_Click);
    connect(menuItem(QStringLiteral("mnuAUSWERTEN"))->menu(), &QMenu::aboutToShow, this,
            &frmMAIN::mnuAUSWERTEN_Click);
    connect(menuItem(QStringLiteral("mnuSPEICHERN")), &QAction::triggered, this,
            &frmMAIN::mnuSPEICHERN_Click);
    connect(menuItem(QStringLiteral("mnuKOMPRIMIEREN")), &QAction::triggered, this,
            &frmMAIN::mnuKOMPRIMIEREN_Click);
    connect(menuItem(QStringLiteral("mnuSCHLIESSEN")), &QAction::triggered, this,
            &frmMAIN::mnuSCHLIESSEN_Click);
    connect(menuItem(QStringLiteral("mnuBEENDEN")), &QAction::triggered, this,
            &frmMAIN::mnuBEENDEN_Click);
    connect(menuItem(QStringLiteral("mnuFRAGEZEICHEN"))->menu(), &QMenu::aboutToShow, this,
            &frmMAIN::mnuFRAGEZEICHEN_Click);
    connect(menuItem(QStringLiteral("mnuHILFE")), &QAction::triggered, this,
            &frmMAIN::mnuHILFE_Click);
    connect(menuItem(QStringLiteral("mnuREADME")), &QAction::triggered, this,
            &frmMAIN::mnuREADME_Click);
    connect(menuItem(QStringLiteral("mnuHINWEISE")), &QAction::triggered, this,
            &frmMAIN::mnuHINWEISE_Click);
    connect(menuItem(QStringLiteral("mnuINFO")), &QAction::triggered, this,
            &frmMAIN::mnuINFO_Click);
}

QAction* frmMAIN::menuItem(const QString& object) const {
    for (QAction* action : actions()) {
        if (action->objectName() == object) {
            return action;
        }
    }
    return nullptr;
}

void frmMAIN::applyEnglishTexts() {
    setWindowTitle(windowCaption);
    for (const MenuItemText& item : menuItemTexts) {
        if (*item.english == 0) {
            continue;
        }
        if (QAction* action = menuItem(QString::fromUtf8(item.object))) {
            action->setText(QString::fromUtf8(item.english));
        }
    }
    for (int panel : {9, 10, 11, 12, 15}) {
        stbMAIN_->Panels(panel)->setText(
            QString::fromUtf8(panelTexts[static_cast<std::size_t>(panel - 1)].english));
    }
    for (int panel = 8; panel <= 15; ++panel) {
        stbMAIN_->Panels(panel)->setToolTipText(
            QString::fromUtf8(panelTexts[static_cast<std::size_t>(panel - 1)].englishToolTip));
    }
}

void frmMAIN::fillInformationPanels() {
    stbMAIN_->Panels(1)->setText(shortenedFolderText(session_.PROJEKTSPFAD()));
    stbMAIN_->Panels(1)->setToolTipText(session_.PROJEKTSPFAD());
    stbMAIN_->Panels(2)->setText(session_.PROJEKT());
    stbMAIN_->Panels(2)->setToolTipText(session_.BEARBEITER());
    stbMAIN_->Panels(4)->setText(programTitle);
    stbMAIN_->Panels(4)->setToolTipText(productName);
}

bool frmMAIN::MDIForm_Load() {
    // Language and hand-over first: the English texts need the language code, the panels the
    // project; a check that ends the program ends it before anything is shown.
    if (session_.start() == ShellSession::StartResult::End) {
        return false;
    }
    // From here on every other part of the program reads the project context from the session.
    data::setProjectContext(&session_);
    data::setMainWindowCommands(this);
    if (session_.SPRACHE() == 1) {
        applyEnglishTexts();
    }
    fillInformationPanels();
    applyConnectionState();
    {
        // Without a working copy the panel shows that no data set is current.
        ui::StepRunner run(ui::ErrorBoxStyle::english(programTitle));
        run.step([&] { STATUSDATENSATZ(); });
    }
    show();
    auto* start = new mdiAUTOSTART;
    startPage_ = start;
    start->Form_Load(session_.SPRACHE(), mdiArea_->viewport()->size());
    // The start page fills the window's area without a frame of its own.
    QMdiSubWindow* sub = mdiArea_->addSubWindow(start, Qt::FramelessWindowHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setGeometry(mdiArea_->viewport()->rect());
    ui::pumpEvents();
    sub->show();
    return true;
}

bool frmMAIN::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mdiArea_->viewport() && event->type() == QEvent::Resize &&
        startPage_ != nullptr) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(startPage_->parentWidget())) {
            sub->setGeometry(mdiArea_->viewport()->rect());
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMAIN::STATUSDATENSATZ() {
    const ShellSession::DataSetStatus status = session_.currentDataSets();
    stbMAIN_->Panels(6)->setText(status.text);
    stbMAIN_->Panels(6)->setToolTipText(status.toolTip);
}

void frmMAIN::mnuSPEICHERN_Click() {
    if (!hasWorkingCopy()) {
        return;
    }
    session_.save();
    applyConnectionState();
}

void frmMAIN::mnuKOMPRIMIEREN_Click() {
    if (!hasWorkingCopy()) {
        return;
    }
    session_.compact();
    // A working copy that could not be opened again leaves its commands disabled.
    applyConnectionState();
}

void frmMAIN::mnuSCHLIESSEN_Click() {
    session_.setFrameReturn(true);
    unloadMode_ = ShellSession::Code;
    close();
}

void frmMAIN::mnuBEENDEN_Click() {
    session_.setFrameReturn(false);
    unloadMode_ = ShellSession::Code;
    close();
}

// ---------------------------------------------------------------------------------------------
// Status-bar commands

QProgressBar* frmMAIN::pgbBERECHNEN() const {
    return startPage_ != nullptr ? startPage_->pgbBERECHNEN() : nullptr;
}

InputFormLink* frmMAIN::inputForm() const {
    return inputWindow_ != nullptr ? inputForm_ : nullptr;
}

void frmMAIN::setInputForms(std::unique_ptr<InputFormFactory> factory) {
    inputForms_ = std::move(factory);
}

void frmMAIN::setCalculations(std::unique_ptr<CalculationLink> calculations) {
    calculations_ = std::move(calculations);
}

void frmMAIN::setPages(std::unique_ptr<PageChainLink> pages) {
    pages_ = std::move(pages);
}

void frmMAIN::enterInputMode(InputFormLink* form) {
    inputForm_ = form;
    inputWindow_ = form != nullptr ? form->window() : nullptr;
    stbMAIN_->Panels(8)->show();
    stbMAIN_->Panels(9)->show();
    for (const char* menu : {"mnuDATEI", "mnuAUSWERTEN", "mnuEXTRAS"}) {
        menuItem(QString::fromUtf8(menu))->setEnabled(false);
    }
}

void frmMAIN::leaveInputMode() {
    inputForm_ = nullptr;
    inputWindow_ = nullptr;
    stbMAIN_->Panels(8)->hide();
    stbMAIN_->Panels(9)->hide();
    for (const char* menu : {"mnuDATEI", "mnuAUSWERTEN", "mnuEXTRAS"}) {
        menuItem(QString::fromUtf8(menu))->setEnabled(true);
    }
    applyConnectionState();
}

void frmMAIN::enterPagesMode() {
    for (int panel = 10; panel <= 15; ++panel) {
        stbMAIN_->Panels(panel)->setBevel(StatusPanel::Bevel::Raised);
        stbMAIN_->Panels(panel)->show();
    }
    menuItem(QStringLiteral("mnuDATEI"))->setEnabled(false);
}

void frmMAIN::leavePagesMode() {
    for (int panel = 10; panel <= 15; ++panel) {
        stbMAIN_->Panels(panel)->hide();
    }
    menuItem(QStringLiteral("mnuDATEI"))->setEnabled(true);
    menuItem(QStringLiteral("mnuEXTRAS"))->setEnabled(true);
    applyConnectionState();
}

void frmMAIN::stbMAIN_MouseDown(int x) {
    for (int panel = 8; panel <= 15; ++panel) {
        StatusPanel* p = stbMAIN_->Panels(panel);
        if (p->isVisible() && p->x() <= x && x <= p->x() + p->width()) {
            p->setBevel(StatusPanel::Bevel::Inset);
        }
    }
    env::sleepMs(250);
}

void frmMAIN::stbMAIN_PanelClick(int panel) {
    // The page commands (panels 10 to 15) act only while the pages are shown (panel 10 is
    // visible exactly then): without pages (none loaded, no project) they do nothing.
    const bool pageCommandWithoutPages =
        panel >= 10 && panel <= 15 && stbMAIN_->Panels(10)->isHidden();
    if (!pageCommandWithoutPages) {
        ui::StepRunner run(
            ui::ErrorBoxStyle::english(stbMAIN_->Panels(std::clamp(panel, 1, 15))->Text()));
        run.leaveQuietlyOn({vb::InvalidPropertyValue, vb::CancelSelected});
        switch (panel) {
        case 8:
            run.step([&] { savePanel8(); });
            break;
        case 9:
            run.step([&] { discardPanel9(); });
            break;
        case 10:
            run.step([&] { showPagePicker(); });
            break;
        case 11:
            printPages(run);
            break;
        case 12:
            saveScreenshot(run);
            break;
        case 13:
            sendToDocument(run);
            break;
        case 14:
            run.step([&] { exportCrossSection(); });
            break;
        case 15:
            run.step([&] { closePages(); });
            break;
        default:
            break;
        }
    }
    // The common exit of every panel command.
    if (panel >= 8 && panel <= 15) {
        stbMAIN_->Panels(panel)->setBevel(StatusPanel::Bevel::Raised);
    }
}

void frmMAIN::savePanel8() {
    // Saving needs the input form and the working copy; without them the panel has nothing to
    // save.
    InputFormLink* form = inputForm();
    if (form == nullptr || !hasWorkingCopy()) {
        return;
    }
    // What is still being typed is checked first: a refused value keeps the form open on it.
    if (!form->checkBeforeSave()) {
        return;
    }
    const QString title = stbMAIN_->Panels(8)->Text();
    const QString name = form->txtKEN();
    // Deleting the old row and writing the data set is one piece of work: when the save fails,
    // the data set stays as it was.
    data::DataSetSave save(*session_.cnnX(), name, form->openedDataSet());
    if (save.existing()) {
        const QString question = session_.SPRACHE() == 1
                                     ? QStringLiteral("Do you want to overwrite the file") +
                                           QLatin1Char(' ') + name + QLatin1Char('?')
                                     : QStringLiteral("Soll der vorhandene Datensatz ") + name +
                                           QStringLiteral(" überschrieben werden?");
        if (ui::prompts().MsgBox(question, ui::vbYesNo | ui::vbQuestion, title) != ui::vbYes) {
            return;
        }
        save.replaceExisting();
    }
    bool saved = false;
    {
        ui::BusyCursor busy;
        std::int32_t id = save.id();
        saved = form->OK(id);
    }
    if (!saved) {
        return; // the form stays open; the save is rolled back, the old row is back
    }
    // The saved data set becomes the only current one.
    save.commit();
    STATUSDATENSATZ();
    session_.setModified(true);
    unloadInputForm();
    leaveInputMode();
}

void frmMAIN::discardPanel9() {
    ui::BusyCursor busy;
    unloadInputForm();
    leaveInputMode();
}

void frmMAIN::unloadInputForm() {
    QWidget* form = inputWindow_;
    inputForm_ = nullptr;
    inputWindow_ = nullptr;
    if (form == nullptr) {
        return;
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
        sub->close();
    } else {
        form->close();
    }
}

// ---------------------------------------------------------------------------------------------
// Help menu

namespace {

// The readme and the notes as pages of the help window, beside their word-processor documents.
const QString readmePage = QStringLiteral("_ReadMe.html");
const QString notesPage = QStringLiteral("_Hinweise.html");

} // namespace

QString frmMAIN::documentPath(const QString& suffix) const {
    return env::resolvePath(env::joinPath(session_.programFolder(), programTitle + suffix));
}

void frmMAIN::mnuFRAGEZEICHEN_Click() {
    menuItem(QStringLiteral("mnuHILFE"))->setEnabled(env::fileExists(documentPath(".html")));
    menuItem(QStringLiteral("mnuREADME"))
        ->setEnabled(env::fileExists(documentPath(readmePage)) ||
                     env::fileExists(documentPath(".odt")));
    menuItem(QStringLiteral("mnuHINWEISE"))
        ->setEnabled(env::fileExists(documentPath(notesPage)) ||
                     env::fileExists(documentPath("_H.odt")));
    menuItem(QStringLiteral("mnuINFO"))->setEnabled(true);
}

void frmMAIN::mnuHILFE_Click() {
    ui::BusyCursor busy;
    windowHooks_.showHelp(documentPath(QStringLiteral(".html")), QStringLiteral("?/Hilfe"));
}

void frmMAIN::openDocument(const QString& page, const QString& document, const QString& title) {
    ui::StepRunner run(ui::ErrorBoxStyle::english(title));
    ui::BusyCursor busy;
    const QString html = documentPath(page);
    if (env::fileExists(html)) {
        windowHooks_.showHelp(html, title);
        return;
    }
    run.step([&] {
        const QString path = documentPath(document);
        if (!env::fileExists(path)) {
            vb::raiseFileError(vb::FileNotFound, path,
                               vb::Phrase{QStringLiteral("The document %1 cannot be opened"),
                                          QStringLiteral("Das Dokument %1 kann nicht geöffnet "
                                                         "werden")}
                                   .arg(path));
        }
        // The document is there; a desktop without a program for it is no error.
        if (!windowHooks_.openDocument(path)) {
            const bool english = session_.SPRACHE() == 1;
            ui::prompts().MsgBox(
                (english ? QStringLiteral("No program of the desktop opens the document %1.")
                         : QStringLiteral("Kein Programm des Desktops öffnet das Dokument %1."))
                    .arg(path),
                ui::vbOKOnly | ui::vbInformation, title);
        }
    });
}

void frmMAIN::mnuREADME_Click() {
    openDocument(readmePage, QStringLiteral(".odt"), QStringLiteral("?/ReadMe"));
}

void frmMAIN::mnuHINWEISE_Click() {
    openDocument(notesPage, QStringLiteral("_H.odt"), QStringLiteral("?/Hinweise"));
}

void frmMAIN::mnuINFO_Click() {
    frmINFO info(session_.SPRACHE(), startPage_, this);
    info.exec();
}

void frmMAIN::unloadForms() {
    for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
        sub->close();
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != this && widget->isVisible()) {
            widget->close();
        }
    }
}

bool frmMAIN::keepInputBeforeClosing(int unloadMode) {
    // Like the project's question, this one is asked only when the user or the program closes
    // the window (not when the desktop session ends), and only with a working copy to save into.
    InputFormLink* form = inputForm();
    if ((unloadMode != ShellSession::CloseBox && unloadMode != ShellSession::Code) ||
        form == nullptr || !hasWorkingCopy() || !form->hasUnsavedChanges()) {
        return true;
    }
    const int language = session_.SPRACHE();
    data::DataSetEntry dataSet;
    dataSet.name = form->txtKEN();
    const QString name = data::listedName(dataSet, language);
    const QString question =
        language == 1
            ? QStringLiteral("Do you want to save changes to file ") + name + QStringLiteral("?")
            : QStringLiteral("Sollen die Änderungen im Datensatz ") + name +
                  QStringLiteral(" gespeichert werden?");
    switch (ui::prompts().MsgBox(question, ui::vbYesNoCancel | ui::vbQuestion,
                                 session_.menuCaption("mnuBEENDEN"))) {
    case ui::vbYes:
        // Saved as panel 8 saves, with every check and the overwrite question; a save that
        // did not take place leaves the form open on what stopped it.
        stbMAIN_PanelClick(8);
        return inputForm() == nullptr;
    case ui::vbNo:
        // The input goes with the form when the program ends.
        return true;
    default:
        return false;
    }
}

void frmMAIN::closeEvent(QCloseEvent* event) {
    const int mode = unloadMode_;
    unloadMode_ = ShellSession::CloseBox;
    if (!keepInputBeforeClosing(mode) || session_.queryUnload(mode)) {
        event->ignore();
        return;
    }
    session_.unload();
    event->accept();
    QCoreApplication::quit();
}

} // namespace shell
