#pragma once

#include "pages/PageHost.h"
#include "shell/ShellSession.h"

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QDialog;
class QProgressBar;
class QMdiArea;

namespace ui {
class StepRunner;
}

namespace shell {

class CalculationLink;
class InputFormFactory;
class InputFormLink;
class PageChainLink;
class StatusPanelBar;
class frmANZEIGEN;
class mdiAUTOSTART;

// How the main window reaches the desktop: opening a document with its default application
// (false when that failed), showing an HTML help document in the help window under a title, and
// showing one of its modal dialogs (the data-set list, the export/import dialog) until it closes;
// tests answer the dialogs there.
struct MainWindowHooks {
    std::function<bool(const QString& path)> openDocument = {};
    std::function<void(const QString& path, const QString& title)> showHelp = {};
    std::function<void(QDialog& dialog)> showModal = {};
};

// The main window: the frame of every other window (its MDI area holds the start page, the input
// form and the pages), the menus and the status bar. Its lasting state and the commands that work
// without widgets live in the session; the window shows what the session settles. From its
// start-up on it is the project context and the main-window commands of the other libraries,
// and it is the pages' host: their area, the progress bar, the status-bar commands and quitting.
class frmMAIN : public QMainWindow, public pages::PageHost {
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
    // The open input form; nullptr when none is open (also once its window is gone).
    InputFormLink* inputForm() const;

    // The parts above the data layer that the commands call: the input form (File/New and
    // File/Open), the calculation (Evaluate/Recalculate) and the page chains (the evaluate
    // commands). A command whose part is not installed shows the error box "can't create
    // object" (429) and changes nothing.
    void setInputForms(std::unique_ptr<InputFormFactory> factory);
    void setCalculations(std::unique_ptr<CalculationLink> calculations);
    void setPages(std::unique_ptr<PageChainLink> pages);

    // The modal channel: the mode written before the data-set list is shown, and the answer of
    // the data-set list or the export/import dialog. It is never cleared.
    QString Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // The progress bar of the start page.
    QProgressBar* pgbBERECHNEN() const;

    // The file menu's data-set commands.
    void mnuNEU_Click();
    void mnuOEFFNEN_Click();
    void mnuAUSWAHL_Click();
    void mnuEXPIMP_Click();
    void mnuLOESCHEN_Click();

    // The evaluate menu: its opening sets the enabling of its items; the three commands.
    void mnuAUSWERTEN_Click();
    void mnuEINGABEGRAFIK_Click();
    void mnuBERECHNEN_Click();
    void mnuNEUBERECHNEN_Click();

    void mnuSPEICHERN_Click();
    void mnuKOMPRIMIEREN_Click();
    void mnuSCHLIESSEN_Click();
    void mnuBEENDEN_Click() override;
    void stbMAIN_PanelClick(int panel) override;
    // Mouse-down on the status bar at x (pixels of the bar): the pressed look.
    void stbMAIN_MouseDown(int x);

    void mnuFRAGEZEICHEN_Click();
    void mnuHILFE_Click();
    void mnuREADME_Click();
    void mnuHINWEISE_Click();
    void mnuINFO_Click();

    // ---- The pages' host ---------------------------------------------------------------------
    QMdiArea* pageArea() override { return mdiArea_; }
    QSize clientArea() const override;
    void setProgressVisible(bool visible) override;
    void setProgressValue(float percent) override;
    void setPanel14Visible(bool visible) override;
    QWidget* activeChild() const override;
    QString mnuEINGABEGRAFIK_Tag() const override;
    void setMnuEINGABEGRAFIK_Tag(const QString& tag) override;

    // The page picker while it is open.
    frmANZEIGEN* pagePicker() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void applyEnglishTexts();
    void fillInformationPanels();
    void unloadForms();
    void savePanel8();
    // Before the program closes: the question about the input form's changes not yet saved
    // into the working copy (Yes saves them as panel 8 does). False when the closing is
    // cancelled: Cancel, or a save that did not take place.
    bool keepInputBeforeClosing(int unloadMode);
    void discardPanel9();
    // The page commands of panels 10 to 15 (frmMAIN_PageCommands.cpp).
    void showPagePicker();
    void printPages(ui::StepRunner& run);
    void saveScreenshot(ui::StepRunner& run);
    void sendToDocument(ui::StepRunner& run);
    void exportCrossSection();
    void closePages();
    void unloadInputForm();
    // The readme or the notes: their HTML page in the help window; without it, the word-processor
    // document with the desktop's application.
    void openDocument(const QString& page, const QString& document, const QString& title);
    QString documentPath(const QString& suffix) const;
    // Shows the data-set list in the mode "A", "O" or "L"; the answer stands in the tag.
    void showAUSWAHL(const QString& mode);
    // Creates the input form and shows it in the MDI area; raises 429 without a factory.
    InputFormLink* showInputForm();
    void setDataSetMenusEnabled(bool enabled);
    // Without a working copy the commands that need it are disabled: the data-set commands,
    // Save, the evaluate menu and Compact. Called wherever menus are enabled again.
    void applyConnectionState();
    // The guard of those commands when they are reached anyway (a key, a script): true when
    // the working copy is open; otherwise the command does nothing.
    bool hasWorkingCopy() const { return session_.hasConnection(); }
    // The end of a page command: the bar at 100, a pause to read it, then hidden at 0.
    void finishProgress();
    // A menu item's caption as a title: plain text, without its accelerator.
    QString caption(const char* menu) const;

    ShellSession session_;
    WindowHooks windowHooks_;
    InputFormLink* inputForm_ = nullptr;
    QPointer<QWidget> inputWindow_;
    std::unique_ptr<InputFormFactory> inputForms_;
    std::unique_ptr<CalculationLink> calculations_;
    std::unique_ptr<PageChainLink> pages_;
    QString tag_;
    QMdiArea* mdiArea_ = nullptr;
    StatusPanelBar* stbMAIN_ = nullptr;
    QPointer<mdiAUTOSTART> startPage_;
    QPointer<frmANZEIGEN> picker_;
    int unloadMode_ = ShellSession::CloseBox;
};

} // namespace shell
