#include "platform/widgets/DialogPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace widgets {

namespace {

const QWidget* servedWindow(const QWidget& dialog) {
    const QWidget* parent = dialog.parentWidget();
    return parent != nullptr ? parent->window() : nullptr;
}

QRect freeArea(const QWidget& dialog, QPoint at) {
    const QScreen* screen = QGuiApplication::screenAt(at);
    if (screen == nullptr) {
        screen = dialog.screen();
    }
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

} // namespace

QRect placementArea(const QWidget& dialog) {
    const QWidget* served = servedWindow(dialog);
    if (served != nullptr && served != &dialog && served->isVisible()) {
        return served->frameGeometry();
    }
    return freeArea(dialog, dialog.frameGeometry().center());
}

QPoint keptOnScreen(const QWidget& dialog, QPoint topLeft) {
    const QRect area = freeArea(dialog, topLeft);
    if (area.isEmpty()) {
        return topLeft;
    }
    const QSize size = dialog.frameGeometry().size();
    const int x = std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - size.height()));
    return {x, y};
}

void placeDialog(QWidget& dialog, QPoint topLeft) {
    dialog.move(keptOnScreen(dialog, topLeft));
}

void centreDialog(QWidget& dialog) {
    const QRect area = placementArea(dialog);
    const QSize size = dialog.frameGeometry().size();
    placeDialog(dialog, area.center() - QPoint(size.width() / 2, size.height() / 2));
}

} // namespace widgets
