#include "platform/ui/StepRunner.h"

namespace ui {

StepRunner::StepRunner(ErrorBoxStyle style) : style_(std::move(style)) {}

bool StepRunner::run(std::initializer_list<Step> steps) {
    for (const Step& s : steps) {
        if (!step(s)) {
            break;
        }
    }
    return !left_;
}

StepRunner& StepRunner::leaveQuietlyOn(std::initializer_list<int> numbers) {
    quiet_.insert(numbers);
    return *this;
}

void StepRunner::failed(std::exception_ptr exception) {
    vb::Error error = errorOf(exception);
    ++errorCount_;
    const bool quiet = quiet_.contains(error.number);
    lastError_ = std::move(error);
    if (quiet) {
        left_ = true;
        return;
    }
    // OK (the only button of an OK-only box) goes on; the answers that mean "stop" leave.
    const int answer = showErrorBox(*lastError_, style_);
    if (answer == vbCancel || answer == vbAbort || answer == vbNo) {
        left_ = true;
        cancelled_ = true;
    }
}

} // namespace ui
