#include "shell/ProgressBarSink.h"

#include "platform/ui/EventPump.h"

#include <QProgressBar>
#include <algorithm>
#include <cmath>

namespace shell {

ProgressBarSink::ProgressBarSink(QProgressBar* bar) : bar_(bar) {}

void ProgressBarSink::setProgress(float percent) {
    if (bar_ == nullptr || !std::isfinite(percent)) {
        return;
    }
    bar_->setValue(std::clamp(static_cast<int>(std::lround(percent)), 0, 100));
    // The calculation runs on the user-interface thread: the bar repaints only when events run.
    ui::pumpEvents();
}

} // namespace shell
