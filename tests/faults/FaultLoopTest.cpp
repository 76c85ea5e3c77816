// The short fault loops: every operation killed at a few writes and at a few random moments.
// The long loops (hundreds of kills each) are bench/bench_faults.
#include "FaultLoop.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(FaultLoop, no_cut_off_operation_leaves_a_torn_or_mixed_database) {
    for (const faults::Operation operation : faults::allOperations) {
        SCOPED_TRACE(faults::nameOf(operation).toStdString());
        const faults::Report report = faults::runLoop(operation, 4, 2, 19);
        EXPECT_GT(report.writes, 0);
        EXPECT_GT(report.kills(), 0);
        for (const QString& failure : report.failures) {
            ADD_FAILURE() << failure.toStdString();
        }
    }
}

TEST(FaultLoop, a_start_cut_off_while_it_makes_the_working_copy_leaves_no_unknown_changes) {
    // The moments a start-up could leave a working copy behind without the name of its project:
    // when the copy takes its place and when its project's name is written; without a working
    // copy before, and with one that No replaces.
    using faults::Layout;
    const struct {
        faults::Operation operation;
        const char* moment;
        QString (Layout::*file)() const;
    } cases[] = {
        {faults::Operation::StartFresh, "the copy", &Layout::workingCopy},
        {faults::Operation::StartFresh, "the name", &Layout::projectMarker},
        {faults::Operation::StartNo, "the name", &Layout::projectMarker},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(faults::nameOf(c.operation).toStdString() + ", killed at " + c.moment);
        const faults::Report report = faults::runKilledWhen(
            c.operation, [&](const Layout& layout) { return (layout.*c.file)(); });
        EXPECT_EQ(report.kills(), 1);
        for (const QString& failure : report.failures) {
            ADD_FAILURE() << failure.toStdString();
        }
    }
}

TEST(FaultLoop, a_print_killed_at_any_write_leaves_whole_settings_rows) {
    // Every write of loading input page 1 and printing its pages, on a data set without
    // settings rows: each kill leaves the rows as before or after, and the next print whole.
    const faults::Report report = faults::runLoop(faults::Operation::Print, 200, 0, 7);
    EXPECT_GT(report.writes, 0);
    EXPECT_EQ(report.killedAtWrite, std::min(report.writes, 200));
    for (const QString& failure : report.failures) {
        ADD_FAILURE() << failure.toStdString();
    }
}

} // namespace
