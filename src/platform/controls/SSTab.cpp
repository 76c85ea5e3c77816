#include "platform/controls/SSTab.h"

#include "platform/controls/FocusValidation.h"
#include "platform/controls/TextBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace controls {

SSTabBar::SSTabBar(SSTab& owner) : QTabBar(&owner), owner_(owner) {}

void SSTabBar::mousePressEvent(QMouseEvent* event) {
    const int index = tabAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index >= 0 && index != currentIndex() &&
        isTabEnabled(index) && !owner_.validateFocusedBox()) {
        event->accept();
        return;
    }
    QTabBar::mousePressEvent(event);
}

void SSTabBar::wheelEvent(QWheelEvent* event) {
    if (!owner_.validateFocusedBox()) {
        event->accept();
        return;
    }
    QTabBar::wheelEvent(event);
}

void SSTabBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!owner_.validateFocusedBox()) {
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QTabBar::keyPressEvent(event);
}

SSTab::SSTab(const QString& name, QWidget* parent) : VbControl<QTabWidget>(parent) {
    setObjectName(name);
    setTabBar(new SSTabBar(*this));
    FocusValidation::install();
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        const int previous = current_;
        current_ = index;
        // The first tab added becomes current without anybody choosing it.
        if (previous >= 0 && index >= 0) {
            emit Click(previous);
        }
    });
}

void SSTab::requireTab(int tab) const {
    if (tab < 0 || tab >= count()) {
        vb::raise(vb::InvalidPropertyValue);
    }
}

void SSTab::Tab(int tab) {
    requireTab(tab);
    setCurrentIndex(tab);
}

void SSTab::Tabs(int tabs) {
    if (tabs < 1) {
        vb::raise(vb::InvalidPropertyValue);
    }
    while (count() < tabs) {
        addTab(new QWidget, QString());
    }
    while (count() > tabs) {
        QWidget* last = widget(count() - 1);
        removeTab(count() - 1);
        delete last;
    }
}

bool SSTab::TabEnabled(int tab) const {
    requireTab(tab);
    return tabBar()->isTabEnabled(tab);
}

void SSTab::TabEnabled(int tab, bool on) {
    requireTab(tab);
    // Only the tab: QTabWidget::setTabEnabled would disable the page with every control on it.
    // The bar would also move away from a current tab that it disables; the tab stays current.
    QTabBar* bar = tabBar();
    const int current = bar->currentIndex();
    const QSignalBlocker blocker(bar);
    bar->setTabEnabled(tab, on);
    if (bar->currentIndex() != current) {
        bar->setCurrentIndex(current);
    }
}

QString SSTab::TabCaption(int tab) const {
    requireTab(tab);
    return tabText(tab);
}

void SSTab::TabCaption(int tab, const QString& caption) {
    requireTab(tab);
    setTabText(tab, caption);
}

QWidget* SSTab::page(int tab) const {
    requireTab(tab);
    return widget(tab);
}

bool SSTab::CausesValidation() const {
    return FocusValidation::causesValidation(this);
}

void SSTab::CausesValidation(bool on) {
    FocusValidation::setCausesValidation(this, on);
}

bool SSTab::validateFocusedBox() {
    if (!CausesValidation()) {
        return true;
    }
    auto* box = qobject_cast<TextBox*>(QApplication::focusWidget());
    if (box == nullptr || box->window() != window() || !box->isVisible()) {
        return true;
    }
    return box->validate();
}

void SSTab::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageUp and Ctrl+PageDown switch tabs from anywhere on the
    // pages, also while a text box has the focus.
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    const int key = event->key();
    const bool switches = ctrl && (key == Qt::Key_Tab || key == Qt::Key_Backtab ||
                                   key == Qt::Key_PageUp || key == Qt::Key_PageDown);
    if (switches && !validateFocusedBox()) {
        event->accept();
        return;
    }
    QTabWidget::keyPressEvent(event);
}

} // namespace controls
