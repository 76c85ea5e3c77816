// A project database whose page structure is sound but whose key index of the data-set list
// names the wrong ID: the structural check passes it, and every list read through the index
// would miss the data set. Where a file is taken over whole (the working copy at start-up,
// Save's copy back), the session compares the indexes with their tables and refuses it.
#include "support/DamagedIndex.h"

#include "SuiteFixture.h"
#include "data/DataSets.h"
#include "platform/db/DatabaseFile.h"
#include "shell/ShellSession.h"
#include "support/DatabaseFiles.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>

namespace {

using shell::ShellSession;

// One data set "Damm" (ID 1) in `path`, whose key index then says ID 0.
void writeDammWithDamagedIndex(const QString& path) {
    db::Connection::open(path)->execute("INSERT INTO E1 (ID,KEN,AKT) VALUES (1,'Damm',true)");
    ASSERT_TRUE(dbfiles::setIndexKeyOneToZero(path, "sqlite_autoindex_E1_1"));
    const auto check = db::Connection::open(path);
    ASSERT_EQ(db::quickCheck(*check), QString());
    ASSERT_TRUE(data::currentDataSets(*check).empty()); // "Damm" is lost to every list
}

TEST(DamagedIndex, a_project_database_with_it_is_refused_at_start_up_and_no_working_copy_made) {
    Suite suite;
    writeDammWithDamagedIndex(suite.projectDatabase());
    const QByteArray before = dbfiles::bytes(suite.projectDatabase());
    ScriptedPrompts prompts;
    prompts->answer(ui::vbOK);
    ShellSession session;
    ASSERT_EQ(session.start(), ShellSession::StartResult::Running);
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_EQ(prompts->last().text, "Die Projektdatenbank " + suite.projectDatabase() +
                                        " ist beschädigt oder keine Projektdatenbank.");
    EXPECT_EQ(prompts->last().title, "ZAB");
    EXPECT_FALSE(session.hasConnection());
    EXPECT_FALSE(QFile::exists(suite.workingCopy()));
    EXPECT_EQ(dbfiles::bytes(suite.projectDatabase()), before);
}

TEST(DamagedIndex, a_kept_working_copy_with_it_opens_but_never_replaces_the_project_database) {
    Suite suite;
    QDir().mkpath(QFileInfo(suite.workingCopy()).absolutePath());
    ASSERT_TRUE(QFile::copy(suite.projectDatabase(), suite.workingCopy()));
    suite.markWorkingCopy();
    writeDammWithDamagedIndex(suite.workingCopy());
    const QByteArray project = dbfiles::bytes(suite.projectDatabase());
    ScriptedPrompts prompts;
    // Yes: the interrupted run's changes are kept; opening it checks only the page structure.
    prompts->answer(ui::vbYes).answer(ui::vbOK);
    ShellSession session;
    ASSERT_EQ(session.start(), ShellSession::StartResult::Running);
    ASSERT_TRUE(session.hasConnection());
    ASSERT_EQ(prompts->recorded().size(), 1u);

    EXPECT_FALSE(session.save());
    ASSERT_EQ(prompts->recorded().size(), 2u);
    EXPECT_EQ(prompts->last().text, "Die Datenbank " + suite.workingCopy() +
                                        " ist beschädigt oder keine Projektdatenbank.");
    EXPECT_EQ(dbfiles::bytes(suite.projectDatabase()), project);
    EXPECT_TRUE(session.modified());
}

} // namespace
