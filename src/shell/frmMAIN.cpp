#include "shell/frmMAIN.h"

#include "data/ProjectContext.h"
#include "platform/env/Environment.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/StepRunner.h"
#include "shell/ShellTexts.h"
#include "shell/StatusPanelBar.h"
#include "shell/mdiAUTOSTART.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>

namespace shell {

frmMAIN::frmMAIN(ShellSession::Hooks hooks)
    : session_([this, hooks]() mutable {
          hooks.unloadForms = [this] { unloadForms(); };
          return hooks;
      }()) {
    setObjectName(QStringLiteral("frmMAIN"));
    setWindowTitle(windowCaption);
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
    connect(stbMAIN_, &StatusPanelBar::panelPressed, this, &frmMAIN::pressPanel);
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
            action = menu->menuAction();
        } else if (parentMenu != nullptr) {
            action = caption == QLatin1String("-") ? parentMenu->addSeparator()
                                                   : parentMenu->addAction(caption);
        }
        if (action == nullptr) {
            continue;
        }
        action->setObjectName(object);
        action->setEnabled(item.enabled);
        if (item.helpId != 0) {
            action->setProperty("helpId", item.helpId);
        }
        addAction(action); // reachable by findChild and by shortcuts
    }
    connect(menuItem(QStringLiteral("mnuSPEICHERN")), &QAction::triggered, this,
            &frmMAIN::mnuSPEICHERN_Click);
    connect(menuItem(QStringLiteral("mnuKOMPRIMIEREN")), &QAction::triggered, this,
            &frmMAIN::mnuKOMPRIMIEREN_Click);
    connect(menuItem(QStringLiteral("mnuSCHLIESSEN")), &QAction::triggered, this,
            &frmMAIN::mnuSCHLIESSEN_Click);
    connect(menuItem(QStringLiteral("mnuBEENDEN")), &QAction::triggered, this,
            &frmMAIN::mnuBEENDEN_Click);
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
    if (session_.SPRACHE() == 1) {
        applyEnglishTexts();
    }
    fillInformationPanels();
    if (session_.cnnX() && session_.cnnX()->isOpen()) {
        ui::StepRunner run(ui::ErrorBoxStyle::english(programTitle));
        run.step([&] { STATUSDATENSATZ(); });
    }
    show();
    auto* start = new mdiAUTOSTART;
    startPage_ = start;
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
    session_.save();
}

void frmMAIN::mnuKOMPRIMIEREN_Click() {
    session_.compact();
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

void frmMAIN::pressPanel(int panel) {
    if (panel >= 8) {
        stbMAIN_->Panels(panel)->setBevel(StatusPanel::Bevel::Inset);
    }
    env::sleepMs(250);
}

void frmMAIN::stbMAIN_PanelClick(int panel) {
    // The commands of the panels come with the input form and the pages; every click leaves
    // through the common exit.
    if (panel >= 8 && panel <= 15) {
        stbMAIN_->Panels(panel)->setBevel(StatusPanel::Bevel::Raised);
    }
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

void frmMAIN::closeEvent(QCloseEvent* event) {
    const int mode = unloadMode_;
    unloadMode_ = ShellSession::CloseBox;
    if (session_.queryUnload(mode)) {
        event->ignore();
        return;
    }
    session_.unload();
    event->accept();
    QCoreApplication::quit();
}

} // namespace shell
