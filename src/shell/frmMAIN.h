#pragma once

#include "shell/ShellSession.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>

class QAction;
class QProgressBar;
class QMdiArea;

namespace shell {

class InputFormLink;
class StatusPanelBar;
class mdiAUTOSTART;

// How the main window reaches the desktop: opening a document with its default application
// (false when that failed) and showing the help file.
struct MainWindowHooks {
    std::function<bool(const QString& path)> openDocument = {};
    std::function<void(const QString& path)> showHelp = {};
};

// The main window: the frame of every other window (its MDI area holds the start page, the input
// form and the pages), the menus and the status bar. Its lasting state and the commands that work
// without widgets live in the session; the window shows what the session settles.
class frmMAIN : public QMainWindow {
    Q_OBJECT
public:
    using WindowHooks = MainWindowHooks;

    explicit frmMAIN(ShellSession::Hooks hooks = {}, WindowHooks windowHooks = {});
    ~frmMAIN() override;

    // The start-up: false when a hand-over or installation check ended the program (the window
    // is then never shown). Otherwise the window is shown with the start page.
    bool MDIForm_Load();

    ShellSession& session() { return session_; }
    QMdiArea* mdiArea() const { return mdiArea_; }
    StatusPanelBar* stbMAIN() const { return stbMAIN_; }
    // A menu item or menu by its object name ("mnuSPEICHERN"); nullptr when there is none.
    QAction* menuItem(const QString& object) const;
    mdiAUTOSTART* startPage() const;

    // Refreshes panel 6 with the current data sets.
    void STATUSDATENSATZ();

    // The modes of the status bar's command panels. The input form is open: panels 8 and 9,
    // the file, evaluate and extras menus disabled. Pages are loaded: panels 10 to 15, the file
    // menu disabled. Leaving a mode hides its panels and enables the menus again.
    void enterInputMode(InputFormLink* form);
    void leaveInputMode();
    void enterPagesMode();
    void leavePagesMode();
    InputFormLink* inputForm() const { return inputForm_; }

    // The progress bar of the start page.
    QProgressBar* pgbBERECHNEN() const;

    void mnuSPEICHERN_Click();
    void mnuKOMPRIMIEREN_Click();
    void mnuSCHLIESSEN_Click();
    void mnuBEENDEN_Click();
    void stbMAIN_PanelClick(int panel);
    // Mouse-down on the status bar at x (pixels of the bar): the pressed look.
    void stbMAIN_MouseDown(int x);

    void mnuFRAGEZEICHEN_Click();
    void mnuHILFE_Click();
    void mnuREADME_Click();
    void mnuHINWEISE_Click();
    void mnuINFO_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void applyEnglishTexts();
    void fillInformationPanels();
    void unloadForms();
    void savePanel8();
    void discardPanel9();
    void unloadInputForm();
    void openDocument(const QString& suffix, const QString& title);
    QString documentPath(const QString& suffix) const;

    ShellSession session_;
    WindowHooks windowHooks_;
    InputFormLink* inputForm_ = nullptr;
    QMdiArea* mdiArea_ = nullptr;
    StatusPanelBar* stbMAIN_ = nullptr;
    QPointer<mdiAUTOSTART> startPage_;
    int unloadMode_ = ShellSession::CloseBox;
};

} // namespace shell
