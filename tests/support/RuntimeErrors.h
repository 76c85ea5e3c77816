// The run-time error that code under test raises, for the many places that signal a fault the
// way the classic run-time does (a number, caught by the caller).
#pragma once

#include "platform/vb/Error.h"

#include <functional>

// The number of the run-time error that `action` raises, or 0 when it raises none.
inline int errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const vb::RuntimeError& error) {
        return error.number();
    }
    return 0;
}
