// The lock a running program holds on a file of its own: one holder at a time, gone with its
// holder, and a file that an orderly holder removes before it lets go.
#include "platform/db/DatabaseFile.h"
#include "platform/vb/Error.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

TEST(FileLock, one_holder_at_a_time_and_free_once_the_holder_is_gone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZAB.mdb.lock"));
    std::optional<db::FileLock> first = db::FileLock::take(path);
    ASSERT_TRUE(first->held());
    EXPECT_TRUE(QFile::exists(path));
    // Another run finds it held, and waits for nothing.
    EXPECT_FALSE(db::FileLock::take(path).held());

    // The holder is killed: the lock goes with it, the file stays and is taken again.
    first.reset();
    EXPECT_TRUE(QFile::exists(path));
    db::FileLock second = db::FileLock::take(path);
    EXPECT_TRUE(second.held());

    // A holder that ends in order removes the file while it still holds it.
    second.removeAndRelease(path);
    EXPECT_FALSE(second.held());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(db::FileLock::take(path).held());

    // A folder that is not there: the system's error.
    try {
        db::FileLock::take(dir.filePath(QStringLiteral("BENUTZER/ZAB.mdb.lock")));
        ADD_FAILURE() << "no error";
    } catch (const vb::RuntimeError& error) {
        EXPECT_EQ(error.number(), vb::PathNotFound);
    }
}

} // namespace
