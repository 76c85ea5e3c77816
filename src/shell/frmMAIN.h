#pragma once

#include "shell/ShellSession.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QMdiArea;

namespace shell {

class StatusPanelBar;
class mdiAUTOSTART;

// The main window: the frame of every other window (its MDI area holds the start page, the input
// form and the pages), the menus and the status bar. Its lasting state and the commands that work
// without widgets live in the session; the window shows what the session settles.
class frmMAIN : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMAIN(ShellSession::Hooks hooks = {});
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

    void mnuSPEICHERN_Click();
    void mnuKOMPRIMIEREN_Click();
    void mnuSCHLIESSEN_Click();
    void mnuBEENDEN_Click();
    void stbMAIN_PanelClick(int panel);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void applyEnglishTexts();
    void fillInformationPanels();
    void unloadForms();
    void pressPanel(int panel);

    ShellSession session_;
    QMdiArea* mdiArea_ = nullptr;
    StatusPanelBar* stbMAIN_ = nullptr;
    QPointer<mdiAUTOSTART> startPage_;
    int unloadMode_ = ShellSession::CloseBox;
};

} // namespace shell
