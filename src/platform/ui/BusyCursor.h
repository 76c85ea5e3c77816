#pragma once

#include <functional>

namespace ui {

// The hourglass during a long operation. Guards nest: the handler sees busy = true when the
// outermost guard starts and busy = false when it ends, on every path out of the scope,
// exceptions included. The widgets library installs the handler that sets the override
// cursor; without a handler the guard only counts.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    // True while any guard is alive.
    static bool active();
};

using BusyCursorHandler = std::function<void(bool busy)>;

// Installs the handler; returns the previous one.
BusyCursorHandler setBusyCursorHandler(BusyCursorHandler handler);

} // namespace ui
