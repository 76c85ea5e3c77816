#include "platform/widgets/PlatformHooks.h"

#include "platform/ui/BusyCursor.h"
#include "platform/widgets/QtPromptService.h"

#include <QCursor>
#include <QGuiApplication>

namespace ui {

void installQtPlatformHooks() {
    static QtPromptService service;
    setPromptService(&service);
    setBusyCursorHandler([](bool busy) {
        if (busy) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        } else {
            QGuiApplication::restoreOverrideCursor();
        }
    });
}

} // namespace ui
