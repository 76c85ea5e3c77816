#pragma once

namespace ui {

// Lets pending events run (repaints, timers, posted events) without handling user input, so
// that a window repaints and a progress bar moves during a long operation. Does nothing
// without an application object or while a ScopedNoEventPump is alive.
void pumpEvents();
bool eventPumpEnabled();

// Switches pumpEvents() off for the lifetime of the guard (tests that must not run events
// behind the code under test). Guards nest.
class ScopedNoEventPump {
public:
    ScopedNoEventPump();
    ~ScopedNoEventPump();
    ScopedNoEventPump(const ScopedNoEventPump&) = delete;
    ScopedNoEventPump& operator=(const ScopedNoEventPump&) = delete;
};

} // namespace ui
