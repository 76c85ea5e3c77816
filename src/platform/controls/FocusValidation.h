#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace controls {

class TextBox;

// Runs a text box's Validate before a mouse press moves the focus away from it, and swallows the
// press (and its release) when the handler cancels: the control under the mouse never sees it.
// One filter on the application serves every text box; TextBox installs it.
class FocusValidation : public QObject {
    Q_OBJECT

public:
    static void install();

    // Whether focus moving to `widget` validates the control losing it (its CausesValidation,
    // true unless a control switched it off).
    static bool causesValidation(const QWidget* widget);
    static void setCausesValidation(QWidget* widget, bool on);

    // The text box that holds the focus in `window`: the application's focus widget while the
    // window is active, else the window's own focus widget, which gets the focus back when the
    // window is activated again (after a message box, or another program's window). Null when
    // that is no visible text box.
    static TextBox* focusedBox(const QWidget* window);

    // The widget that a mouse press on `target` gives the focus to, as the application does:
    // the first enabled widget from `target` up to its window that takes focus by click.
    static QWidget* focusTakerFor(QWidget* target);

    // Swallows the mouse press under way (and its release): a text box refused the focus
    // change that the press had already started.
    static void swallowPendingClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FocusValidation(QObject* parent);

    bool swallowPress_ = false;
    bool swallowRelease_ = false;
};

} // namespace controls
