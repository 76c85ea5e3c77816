#pragma once

// The error box of the calculation: the run, the input step and the random-variable step each
// catch the run-time errors of their own statements and show
//     "VB-Fehler:" + number + line break + description
// (no blank after the colon, unlike the standard box of the other procedures), with OK and
// Cancel, the exclamation icon and no title of its own. OK goes on with the next step, Cancel
// leaves the procedure.

#include "platform/vb/Error.h"

#include <QString>
#include <exception>
#include <functional>
#include <type_traits>

namespace engine {

// The text of the calculation's error box.
QString errorBoxText(const vb::Error& error);
// Shows the box through the prompt service; returns the answer (vbOK or vbCancel).
int showErrorBox(const vb::Error& error);

// Runs the steps of one procedure under the calculation's error box. A step is any callable;
// its result, if any, is ignored. Every step after Cancel or leave() is skipped silently:
//
//     Trap trap;
//     trap.step([&] { slope = divide(dy, dx); });
//     trap.step([&] { intercept = single(y - slope * x); });
//     return !trap.left();
class Trap {
public:
    // The box a failed step shows; returns the answer (vbOK goes on, anything else leaves).
    using Box = std::function<int(const vb::Error&)>;

    // The calculation's error box.
    Trap() = default;
    // A procedure with a box of its own (OK and Cancel like the calculation's).
    explicit Trap(Box box) : box_(std::move(box)) {}

    // Runs one step; returns whether the procedure goes on.
    template <class F> bool step(F&& f) {
        if (left_) {
            return false;
        }
        try {
            f();
        } catch (...) {
            failed(std::current_exception());
        }
        return !left_;
    }

    // Leaves the procedure without a box (a check answered with Cancel, a run check).
    void leave() { left_ = true; }
    bool left() const { return left_; }
    // True when the procedure was left by Cancel at the error box.
    bool cancelled() const { return cancelled_; }
    int errorCount() const { return errorCount_; }

private:
    void failed(std::exception_ptr exception);

    Box box_;
    bool left_ = false;
    bool cancelled_ = false;
    int errorCount_ = 0;
};

} // namespace engine
