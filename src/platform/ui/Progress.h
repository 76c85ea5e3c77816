#pragma once

#include <QElapsedTimer>
#include <cstdint>
#include <functional>

namespace ui {

// Receives the progress of a long operation in percent (0 to 100).
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void setProgress(float percent) = 0;
};

// Progress that nobody watches (headless runs, tests).
class NullProgress final : public ProgressSink {
public:
    void setProgress(float) override {}
};

// Passes progress on at most about ten times a second, so that a calculation may report every
// row without the display costing more than the work. The first value, 0 and 100 (and
// anything beyond) always pass, so the display starts and ends right.
class ThrottledProgress final : public ProgressSink {
public:
    // Milliseconds since some fixed start; the default is a steady clock.
    using Clock = std::function<std::int64_t()>;

    explicit ThrottledProgress(ProgressSink& target, int intervalMs = 100, Clock clock = {});
    void setProgress(float percent) override;

private:
    ProgressSink& target_;
    int intervalMs_;
    Clock clock_;
    QElapsedTimer timer_;
    bool forwarded_ = false;
    std::int64_t lastMs_ = 0;
};

} // namespace ui
