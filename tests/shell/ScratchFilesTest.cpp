// Scratch files that a run killed in the middle of a copy or compaction leaves behind: the next
// start (and Save) removes them, unless a running copy of another instance still holds them.
#include "SuiteFixture.h"
#include "platform/db/DatabaseFile.h"
#include "shell/ShellSession.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>

namespace {

using shell::ShellSession;

void leave(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
}

TEST(ScratchFiles, left_ones_go_at_start_up_and_save_while_a_held_one_stays_until_released) {
    Suite suite;
    const QString userFolder = QFileInfo(suite.workingCopy()).absolutePath();
    QDir().mkpath(userFolder);
    const QString compaction = userFolder + "/ZABTEMP.mdb";
    const QString copyScratch = suite.workingCopy() + ".new";
    const QString saveScratch = suite.projectDatabase() + ".new";
    const QString left[] = {compaction, compaction + "-journal", copyScratch,
                            copyScratch + "-journal"};
    for (const QString& path : left) {
        leave(path);
    }
    // Another instance is saving the same project: its scratch file is held.
    std::optional<db::ScratchHold> otherRun = db::ScratchHold::create(saveScratch);
    ASSERT_TRUE(QFile::exists(saveScratch));

    ScriptedPrompts prompts;
    ShellSession session;
    ASSERT_EQ(session.start(), ShellSession::StartResult::Running);
    ASSERT_TRUE(session.hasConnection());
    EXPECT_TRUE(prompts->recorded().empty());
    for (const QString& path : left) {
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    }
    EXPECT_TRUE(QFile::exists(saveScratch));

    // The other run was killed: its lock went with it. The next Save removes its file, and
    // its own copy leaves nothing behind either.
    otherRun.reset();
    leave(compaction);
    session.setModified(true);
    EXPECT_TRUE(session.save());
    EXPECT_FALSE(QFile::exists(saveScratch));
    EXPECT_FALSE(QFile::exists(compaction));
    EXPECT_TRUE(prompts->recorded().empty());
}

} // namespace
