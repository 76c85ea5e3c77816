#include "platform/ui/BusyCursor.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/Progress.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace ui;

namespace {

class BusyCursorTest : public ::testing::Test {
protected:
    BusyCursorTest()
        : previous_(setBusyCursorHandler([this](bool busy) { calls.push_back(busy); })) {}
    ~BusyCursorTest() override { setBusyCursorHandler(previous_); }

    std::vector<bool> calls;

private:
    BusyCursorHandler previous_;
};

} // namespace

TEST_F(BusyCursorTest, NestedGuardsSwitchTheHourglassOnceOnAndOnceOff) {
    {
        BusyCursor outer;
        {
            BusyCursor inner;
            EXPECT_TRUE(BusyCursor::active());
        }
        EXPECT_TRUE(BusyCursor::active());
        EXPECT_EQ(calls, std::vector<bool>{true});
    }
    EXPECT_FALSE(BusyCursor::active());
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

TEST_F(BusyCursorTest, AnExceptionLeavingTheScopeSwitchesItOff) {
    try {
        BusyCursor outer;
        BusyCursor inner;
        throw std::runtime_error("Abbruch");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(BusyCursor::active());
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

TEST(EventPump, RunsPendingEventsUnlessSwitchedOff) {
    bool ran = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { ran = true; }, Qt::QueuedConnection);
    {
        ScopedNoEventPump off;
        pumpEvents();
        EXPECT_FALSE(ran);
    }
    pumpEvents();
    EXPECT_TRUE(ran);
}

namespace {

struct RecordingProgress : ProgressSink {
    std::vector<float> values;
    void setProgress(float percent) override { values.push_back(percent); }
};

} // namespace

TEST(ThrottledProgress, PassesTheFirstValueBoundsAndAtMostOneValuePerInterval) {
    RecordingProgress target;
    std::int64_t nowMs = 0;
    ThrottledProgress throttled(target, 100, [&] { return nowMs; });

    struct Call {
        std::int64_t atMs;
        float percent;
    };
    const Call calls[] = {
        {0, 5.0f},     // first value: passes
        {10, 6.0f},    // too soon
        {50, 0.0f},    // 0 always passes
        {99, 7.0f},    // too soon after the 0
        {150, 8.0f},   // an interval after the last passed value
        {160, 100.0f}, // 100 always passes
        {161, 100.0f},
    };
    for (const Call& call : calls) {
        nowMs = call.atMs;
        throttled.setProgress(call.percent);
    }
    EXPECT_EQ(target.values, (std::vector<float>{5.0f, 0.0f, 8.0f, 100.0f, 100.0f}));
}
