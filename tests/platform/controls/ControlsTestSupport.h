// Helpers of the control tests: the run-time errors that code raises, and their texts.
#pragma once

#include "platform/vb/Error.h"
#include "support/Printers.h"
#include "support/RuntimeErrors.h"

#include <QString>
#include <functional>
#include <ostream>

namespace controlstest {

inline QString errorText(const std::function<void()>& action) {
    try {
        action();
    } catch (const vb::RuntimeError& error) {
        return error.error().english;
    }
    return {};
}

} // namespace controlstest
