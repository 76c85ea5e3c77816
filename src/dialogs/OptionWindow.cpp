#include "dialogs/OptionWindow.h"

#include "platform/controls/CommandButton.h"
#include "platform/controls/Frame.h"
#include "platform/controls/KeyCodes.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/vb/Units.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

namespace dialogs {

namespace {

constexpr int keypadDecimal = 110;
constexpr double buttonsWidth = 3645;
constexpr double buttonsHeight = 495;

} // namespace

OptionWindow::OptionWindow(const QString& caption, double width, double height, double tabLeft,
                           double tabTop, double tabWidth, double tabHeight, int tabs,
                           int tabsPerRow, double left, double top, QWidget* parent)
    : QDialog(parent), left_(left), top_(top) {
    setWindowTitle(caption);
    setFixedSize(units::twipsToPixels(width), units::twipsToPixels(height));

    SSTab = new controls::SSTab(QStringLiteral("SSTab"), this);
    SSTab->TabsPerRow(tabsPerRow);
    SSTab->Tabs(tabs);
    SSTab->Move(tabLeft, tabTop, tabWidth, tabHeight);

    fraSCHALTFLAECHEN = new controls::Frame(QStringLiteral("fraSCHALTFLAECHEN"), this);
    fraSCHALTFLAECHEN->setFlat(true);
    fraSCHALTFLAECHEN->setStyleSheet(QStringLiteral("QGroupBox { border: none; }"));
    fraSCHALTFLAECHEN->Move((width - buttonsWidth) / 2, tabTop + tabHeight + 30, buttonsWidth,
                            buttonsHeight);
    cmdOK = new controls::CommandButton(QStringLiteral("cmdOK"), fraSCHALTFLAECHEN);
    cmdOK->Caption(QStringLiteral("OK"));
    cmdOK->Move(90, 30, 1600, 400);
    cmdOK->setDefault(true);
    cmdABBRECHEN = new controls::CommandButton(QStringLiteral("cmdABBRECHEN"), fraSCHALTFLAECHEN);
    cmdABBRECHEN->Caption(QStringLiteral("Abbrechen"));
    cmdABBRECHEN->Move(1920, 30, 1600, 400);
    cmdABBRECHEN->setAutoDefault(false);

    // The window sees the keys of its controls first.
    qApp->installEventFilter(this);
}

bool OptionWindow::checkFocusedBox() {
    auto* box = qobject_cast<controls::TextBox*>(focusWidget());
    return box == nullptr || box->validate();
}

void OptionWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (isMinimized()) {
        return;
    }
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    const int x =
        left_ < 0 ? int(area.width() + left_ * frameGeometry().width()) : int(left_ * area.width());
    move(area.left() + x, area.top() + int(top_ * area.height()));
}

bool OptionWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* target = qobject_cast<QWidget*>(watched);
    // Once per key: on its way to the focused control of this window.
    if (target == nullptr || target != QApplication::focusWidget() || !isAncestorOf(target)) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (controls::keyCodeOf(*key) != keypadDecimal) {
        return false;
    }
    // The keypad's decimal key types a point, whatever the locale's keypad gives.
    QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, key->modifiers() & ~Qt::KeypadModifier,
                    QStringLiteral("."), key->isAutoRepeat());
    QCoreApplication::sendEvent(target, &point);
    return true;
}

} // namespace dialogs
