#include "platform/controls/FocusValidation.h"

#include "platform/controls/TextBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace controls {

namespace {

const char* const causesValidationProperty = "CausesValidation";
FocusValidation* instance = nullptr;

// The top-level widget whose native window is `window`.
QWidget* widgetOf(const QWindow* window) {
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget* top : tops) {
        if (top->windowHandle() == window) {
            return top;
        }
    }
    return nullptr;
}

QWidget* resolvedProxy(QWidget* widget) {
    while (widget != nullptr && widget->focusProxy() != nullptr) {
        widget = widget->focusProxy();
    }
    return widget;
}

} // namespace

FocusValidation::FocusValidation(QObject* parent) : QObject(parent) {}

void FocusValidation::install() {
    if (instance == nullptr && qApp != nullptr) {
        instance = new FocusValidation(qApp); // lives as long as the application
        qApp->installEventFilter(instance);
    }
}

bool FocusValidation::causesValidation(const QWidget* widget) {
    const QVariant value = widget->property(causesValidationProperty);
    return !value.isValid() || value.toBool();
}

void FocusValidation::setCausesValidation(QWidget* widget, bool on) {
    widget->setProperty(causesValidationProperty, on);
}

TextBox* FocusValidation::focusedBox(const QWidget* window) {
    if (window == nullptr) {
        return nullptr;
    }
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != window) {
        focus = window->focusWidget();
    }
    auto* box = qobject_cast<TextBox*>(focus);
    return box != nullptr && box->window() == window && box->isVisible() ? box : nullptr;
}

QWidget* FocusValidation::focusTakerFor(QWidget* target) {
    for (QWidget* w = target; w != nullptr; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            return resolvedProxy(w);
        }
        if (w->isWindow()) {
            break;
        }
    }
    return nullptr;
}

void FocusValidation::swallowPendingClick() {
    if (instance != nullptr) {
        instance->swallowPress_ = true;
    }
}

bool FocusValidation::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease) {
        if (swallowRelease_) {
            swallowRelease_ = false;
            return true;
        }
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) {
        return false;
    }
    // A new press: the release of an earlier swallowed press never came (the message box of the
    // refusal blocked its window, and the window system dropped it), so it must not take this
    // press's release, which may be the click on the next message box's OK.
    swallowRelease_ = false;
    if (swallowPress_) {
        // The rest of a press whose focus change a text box refused (see focusOutEvent).
        swallowPress_ = false;
        swallowRelease_ = true;
        return true;
    }
    if (!watched->isWindowType()) {
        return false;
    }
    // A press arrives at its native window first, before the application gives the focus to
    // the control under the mouse: the moment to validate the text box that holds the focus in
    // that window. The window need not be active: after a message box, or back from another
    // window, a press into another control moves the focus in the window without a focus-out.
    QWidget* top = widgetOf(static_cast<QWindow*>(watched));
    TextBox* box = focusedBox(top);
    if (box == nullptr) {
        return false;
    }
    const QPoint position = static_cast<QMouseEvent*>(event)->position().toPoint();
    QWidget* target = top->childAt(position);
    QWidget* taker = focusTakerFor(target != nullptr ? target : top);
    if (taker == nullptr || taker == box || box->isAncestorOf(taker) || !causesValidation(taker)) {
        return false;
    }
    if (box->validate()) {
        box->validatedForMove_ = true;
        return false;
    }
    swallowRelease_ = true;
    return true;
}

} // namespace controls
