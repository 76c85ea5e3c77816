#pragma once

// The error box of the calculation: the run, the input step and the random-variable step each
// catch the run-time errors of their own statements and show
//     "VB-Fehler:" + number + line break + description
// (no blank after the colon, unlike the standard box of the other procedures), with OK and
// Cancel, the exclamation icon and no title of its own. OK goes on with the next step, Cancel
// leaves the procedure.

#include "platform/ui/ErrorBox.h"
#include "platform/ui/StepRunner.h"

namespace engine {

// The box of the calculation's steps.
ui::ErrorBoxStyle calculationErrorBox();

// The step runner of a calculation procedure (ui::StepRunner under the calculation's box, or
// under a box of the procedure's own); a class of its own so that headers can name it ahead:
//
//     Trap trap;
//     trap.step([&] { slope = divide(dy, dx); });
//     trap.step([&] { intercept = single(y - slope * x); });
//     return !trap.left();
class Trap : public ui::StepRunner {
public:
    Trap() : ui::StepRunner(calculationErrorBox()) {}
    explicit Trap(ui::ErrorBoxStyle style) : ui::StepRunner(std::move(style)) {}
};

} // namespace engine
