#pragma once

// The window of a picture option dialog: a tab control above the frame with OK and Abbrechen.
// Built anew for every opening; the dialog object that opens it lives for the run.

#include <QDialog>
#include <QString>

namespace controls {
class CommandButton;
class Frame;
class SSTab;
class TextBox;
} // namespace controls

namespace dialogs {

class OptionWindow : public QDialog {
    Q_OBJECT
public:
    // Client area and the tab control in twips; the button frame stands centred below the tab
    // control. `left` and `top` place the window as fractions of the screen's width and height;
    // a negative `left` measures from the right edge in widths of the window (-1.1: the window's
    // left edge 1.1 window widths left of the screen's right edge).
    OptionWindow(const QString& caption, double width, double height, double tabLeft, double tabTop,
                 double tabWidth, double tabHeight, int tabs, int tabsPerRow, double left,
                 double top, QWidget* parent = nullptr);

    controls::SSTab* SSTab = nullptr;
    controls::Frame* fraSCHALTFLAECHEN = nullptr;
    controls::CommandButton* cmdOK = nullptr;
    controls::CommandButton* cmdABBRECHEN = nullptr;

    // The check of the text box that has the focus, as leaving it would run it; true when there
    // is none or it passes. Enter starts OK without moving the focus, so OK asks for it first.
    bool checkFocusedBox();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double left_;
    double top_;
};

} // namespace dialogs
