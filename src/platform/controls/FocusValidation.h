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
