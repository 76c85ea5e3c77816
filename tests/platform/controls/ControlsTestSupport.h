// Helpers of the control tests: run code that should raise a run-time error and report which.
#pragma once

#include "platform/vb/Error.h"
#include "support/Printers.h"

#include <QString>
#include <functional>
#include <optional>
#include <ostream>

namespace controlstest {

// The run-time error number that `action` raised, or nothing.
inline std::optional<int> errorNumber(const std::function<void()>& action) {
    try {
        action();
    } catch (const vb::RuntimeError& error) {
        return error.number();
    }
    return std::nullopt;
}

inline QString errorText(const std::function<void()>& action) {
    try {
        action();
    } catch (const vb::RuntimeError& error) {
        return error.error().english;
    }
    return {};
}

} // namespace controlstest
