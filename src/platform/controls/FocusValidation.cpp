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
    // the control under the mouse: the moment to validate the text box that holds the focus.
    auto* box = qobject_cast<TextBox*>(QApplication::focusWidget());
    QWidget* top = widgetOf(static_cast<QWindow*>(watched));
    if (box == nullptr || top == nullptr || top != box->window()) {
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
