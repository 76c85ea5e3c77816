#include "platform/ui/EventPump.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace ui {

namespace {
int disabled = 0;
} // namespace

void pumpEvents() {
    if (disabled == 0 && QCoreApplication::instance()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

bool eventPumpEnabled() {
    return disabled == 0;
}

ScopedNoEventPump::ScopedNoEventPump() {
    ++disabled;
}

ScopedNoEventPump::~ScopedNoEventPump() {
    --disabled;
}

} // namespace ui
