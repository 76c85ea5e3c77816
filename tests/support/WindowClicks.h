// A click as the window system delivers it: to the native window, before the application moves
// the focus, so that a text box's Validate can refuse the focus change (see platform/controls).
#pragma once

#include <QApplication>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <optional>

// Clicks `target` at `at` (its own coordinates; its centre when not given).
inline void clickInWindow(QWidget& target, std::optional<QPoint> at = {}) {
    QWidget* window = target.window();
    const QPoint point = target.mapTo(window, at.value_or(target.rect().center()));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
}

// Shows a top-level window as the active one, as the user sees it; true once it is active.
inline bool showActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}
