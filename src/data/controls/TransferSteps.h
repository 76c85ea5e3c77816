#pragma once

#include "data/Keys.h"
#include "platform/vb/Error.h"

#include <QString>
#include <functional>

namespace data {

// The steps of a transfer that traps its own errors: a failing step shows the transfer's message
// with OK and Cancel, the exclamation icon and the title "Datenfehler". OK goes on with the next
// step; Cancel skips every later step. The message text is built from the error.
class GuardedSteps {
public:
    using MessageText = std::function<QString(const vb::Error&)>;

    explicit GuardedSteps(MessageText text) : text_(std::move(text)) {}

    // Runs the step unless the user cancelled; true when it ran without an error.
    bool run(const std::function<void()>& step);
    bool cancelled() const { return cancelled_; }
    int errorCount() const { return errorCount_; }

private:
    MessageText text_;
    bool cancelled_ = false;
    int errorCount_ = 0;
};

// The keys of the grid transfers and DTFMM: the first three as given, the fourth by its name
// only, so that it orders the rows but never restricts them (there is no fourth key value).
Keys orderingFourthKey(const Keys& keys);

} // namespace data
