#pragma once

#include "platform/ui/Progress.h"

#include <QPointer>

class QProgressBar;

namespace shell {

// The start page's progress bar as the calculation's progress: each value (percent, rounded and
// kept within 0 to 100) is shown and painted at once. The calculation passes its values through
// a ThrottledProgress, so the painting costs nothing worth measuring.
class ProgressBarSink final : public ui::ProgressSink {
public:
    explicit ProgressBarSink(QProgressBar* bar);
    void setProgress(float percent) override;

private:
    QPointer<QProgressBar> bar_;
};

} // namespace shell
