#pragma once

// The page layout dialog: the page colour, the colour of the page's pictures, the header and
// footer and the page numbers of a page. A page presets it from its own options and shows it;
// it stays open beside the pages (modeless), and its OK hands the four values to the page that
// is active at that moment (Page::KONTEXT). Nothing is stored.

#include "pages/PageHooks.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

namespace controls {
class CheckBox;
class CommandButton;
class Frame;
} // namespace controls

namespace pages {
class Page;
}

namespace dialogs {

// The window of one opening.
class KONTEXTWindow : public QWidget {
    Q_OBJECT
public:
    explicit KONTEXTWindow(QWidget* parent);

    controls::Frame* fraSKALEN = nullptr;
    std::array<controls::CommandButton*, 2> cmdFARBEN{};
    controls::CheckBox* chkBOKF = nullptr;
    controls::CheckBox* chkBOKFS = nullptr;
    controls::Frame* fraSCHALTFLAECHEN = nullptr;
    controls::CommandButton* cmdOK = nullptr;
    controls::CommandButton* cmdABBRECHEN = nullptr;

    // A key pressed while the window or one of its controls has the focus; the control still
    // receives it. Set by the dialog.
    std::function<void(int KeyCode, int Shift)> keyDown;
    // Moves the focus to the next control in tab order.
    void nextControl() { focusNextChild(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class frmKONTEXT {
public:
    // What the dialog asks of the main window: the page active at the moment (nullptr when no
    // page is), quitting and the help.
    struct MainWindow {
        std::function<pages::Page*()> activePage;
        std::function<void()> quit;
        std::function<void()> help;
        QWidget* owner = nullptr;
    };

    explicit frmKONTEXT(MainWindow main);
    ~frmKONTEXT();
    frmKONTEXT(const frmKONTEXT&) = delete;
    frmKONTEXT& operator=(const frmKONTEXT&) = delete;

    // The page's click: presets the dialog from the page's options and shows it. A dialog that
    // is open already keeps its check states and takes the colours of the new preset.
    void show(const pages::PageOptions& preset);

    KONTEXTWindow* window() const { return window_; }
    pages::PageOptions colours() const { return {true, true, FARBEN_[0], FARBEN_[1]}; }

    void cmdFARBEN_Click(int Index);
    void cmdOK_Click();
    void cmdABBRECHEN_Click();
    void Form_KeyDown(int KeyCode, int Shift);

private:
    void build();
    void VORBELEGEN();
    void chkBOKF_Click();
    void UEBERNEHMEN();
    void unload();

    MainWindow main_;
    QPointer<KONTEXTWindow> window_;
    // The Tags of the two boxes (the preset channel) and the colours of the two colour dialogs.
    QString tagBOKF_, tagBOKFS_;
    std::array<draw::VbColour, 2> FARBEN_{};
};

} // namespace dialogs
