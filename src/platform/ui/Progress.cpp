#include "platform/ui/Progress.h"

#include <utility>

namespace ui {

ThrottledProgress::ThrottledProgress(ProgressSink& target, int intervalMs, Clock clock)
    : target_(target), intervalMs_(intervalMs), clock_(std::move(clock)) {
    timer_.start();
}

void ThrottledProgress::setProgress(float percent) {
    const std::int64_t nowMs = clock_ ? clock_() : timer_.elapsed();
    const bool boundary = percent <= 0.0f || percent >= 100.0f;
    if (forwarded_ && !boundary && nowMs - lastMs_ < intervalMs_) {
        return;
    }
    forwarded_ = true;
    lastMs_ = nowMs;
    target_.setProgress(percent);
}

} // namespace ui
