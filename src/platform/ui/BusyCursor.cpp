#include "platform/ui/BusyCursor.h"

#include <utility>

namespace ui {

namespace {

int depth = 0;

BusyCursorHandler& handler() {
    static BusyCursorHandler installed;
    return installed;
}

void notify(bool busy) noexcept {
    if (!handler()) {
        return;
    }
    try {
        handler()(busy);
    } catch (...) {
        // The cursor is cosmetic: a failing handler must not end the operation it marks.
    }
}

} // namespace

BusyCursor::BusyCursor() {
    if (depth++ == 0) {
        notify(true);
    }
}

BusyCursor::~BusyCursor() {
    if (--depth == 0) {
        notify(false);
    }
}

bool BusyCursor::active() {
    return depth > 0;
}

BusyCursorHandler setBusyCursorHandler(BusyCursorHandler handler) {
    return std::exchange(ui::handler(), std::move(handler));
}

} // namespace ui
