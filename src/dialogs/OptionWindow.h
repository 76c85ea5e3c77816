#pragma once

// The window of a picture option dialog: a tab control above the frame with OK and Abbrechen.
// Built anew for every opening; the dialog object that opens it lives for the run.

#include <QDialog>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace controls {
class ComboBox;
class CommandButton;
class Frame;
class Label;
class SSTab;
class TextBox;
} // namespace controls

namespace pages {
class Page;
}

namespace ui {
class StepRunner;
}

namespace dialogs {

// A picture's world window (G0: XMIN, XMAX, YMIN, YMAX).
struct WorldWindow {
    float XMIN = 0, XMAX = 0, YMIN = 0, YMAX = 0;
};

// The four drop-down lists of a world window: lower bounds and widths of both axes.
struct WindowLists {
    controls::ComboBox* XMIN = nullptr;
    controls::ComboBox* XDIFF = nullptr;
    controls::ComboBox* YMIN = nullptr;
    controls::ComboBox* YDIFF = nullptr;

    // Fills the lists anew, each entry as the text of its whole number.
    void fill(const std::vector<std::int64_t>& minima,
              const std::vector<std::int64_t>& widths) const;
    // Selects the window: in each list the first entry at least the stored width or bound, so
    // both are rounded up to the next entry; a list without such an entry shows nothing.
    void select(const std::vector<std::int64_t>& minima, const std::vector<std::int64_t>& widths,
                const WorldWindow& stored) const;
    // The window the lists give (the maximum is the minimum plus the width), each value a step
    // of `run`: a list that does not convert keeps the stored value after the box.
    WorldWindow chosen(ui::StepRunner& run, const WorldWindow& stored) const;
};

// The page an option dialog serves, as long as it is there.
struct ServedWindow {
    QPointer<QWidget> window;
    pages::Page* page = nullptr;

    void set(pages::Page* served);
    QWidget* owner() const;
    // The page's pictures drawn again on the screen, each a step of `run`; true when the
    // procedure goes on. A page that has gone is not drawn.
    bool redraw(ui::StepRunner& run, std::initializer_list<int> pictures) const;
};

// A label in bold, sized to its caption.
controls::Label* bold(controls::Label* label);

// The four margin fields of a picture, txtRL, txtRR, txtRO, txtRU, from `top` 360 twips apart,
// each with its caption ("links", ...) and "mm", both with the tool tip "Rand links", ...
struct MarginFields {
    controls::TextBox *RL, *RR, *RO, *RU;
};
MarginFields marginFields(QWidget& parent, double top, double fieldLeft);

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
    // Closes the window (OK, Abbrechen): a modal run ends, and the window goes.
    void unload();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double left_;
    double top_;
};

} // namespace dialogs
