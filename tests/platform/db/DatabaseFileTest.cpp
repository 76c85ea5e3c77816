#include "platform/db/DatabaseFile.h"

#include "DbFixture.h"
#include "support/DamagedIndex.h"
#include "support/DatabaseFiles.h"

#include <QFile>
#include <QFileInfo>

namespace {

using dbtest::DbTest;
using dbtest::errorNumber;

class DatabaseFile : public DbTest {
protected:
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // A second database with content of its own.
    QString otherDatabase(const char* name) {
        const QString other = file(name);
        db::createDatabase(other, QStringLiteral("CREATE TABLE T (x); INSERT INTO T VALUES (42);"));
        return other;
    }
};

TEST_F(DatabaseFile, a_copy_holds_what_was_committed_also_beside_a_hot_journal) {
    // The source as a killed writer left it: pages of an uncommitted transaction in the file,
    // their committed content in the journal.
    const QByteArray committed = dbfiles::content(path);
    const QString torn = file("torn.mdb");
    connection->close();
    ASSERT_TRUE(dbfiles::makeTornCopy(path, torn, dbfiles::uncommittedWrite));
    // The file alone is not the database: copied by itself, it is not what was committed.
    const QString alone = file("alone.mdb");
    ASSERT_TRUE(QFile::copy(torn, alone));
    EXPECT_NE(dbfiles::content(alone), committed);

    for (const db::CopyMethod method : {db::CopyMethod::Pages, db::CopyMethod::Compacted}) {
        SCOPED_TRACE(int(method));
        const QString copy = file(method == db::CopyMethod::Pages ? "pages.mdb" : "vacuum.mdb");
        if (!QFile::exists(db::journalPath(torn))) {
            ASSERT_TRUE(dbfiles::makeTornCopy(path, torn, dbfiles::uncommittedWrite));
        }
        db::copyDatabase(*db::Connection::open(torn), copy, method);
        EXPECT_EQ(dbfiles::content(copy), committed);
        EXPECT_EQ(dbfiles::integrity(copy), "ok");
        EXPECT_FALSE(QFile::exists(db::scratchPath(copy)));
        EXPECT_FALSE(QFile::exists(db::journalPath(copy)));
    }
}

TEST_F(DatabaseFile, a_replaced_file_never_meets_the_journal_or_log_of_the_old_one) {
    const QString fresh = otherDatabase("fresh.mdb");
    const QByteArray wanted = dbfiles::content(fresh);
    connection->close();
    const QString target = file("target.mdb");
    // The target's old file was cut off in a commit: its journal is hot. Played into the new
    // file it would mix pages of both.
    ASSERT_TRUE(dbfiles::makeTornCopy(path, target, dbfiles::uncommittedWrite));
    db::copyDatabase(*db::Connection::open(fresh), target);
    EXPECT_FALSE(QFile::exists(db::journalPath(target)));
    EXPECT_EQ(dbfiles::content(target), wanted);
    EXPECT_EQ(dbfiles::integrity(target), "ok");

    // Another program used the old file with a write-ahead log and was killed before the log
    // went back into the file.
    const QString logged = file("logged.mdb");
    ASSERT_TRUE(QFile::copy(path, logged));
    {
        auto writer = db::Connection::open(logged);
        writer->execute(QStringLiteral("PRAGMA journal_mode=WAL"));
        writer->execute(QStringLiteral("PRAGMA wal_autocheckpoint=0"));
        writer->execute(QStringLiteral("DELETE FROM E3"));
        for (const char* suffix : {"", "-wal", "-shm"}) {
            QFile::remove(target + suffix);
            ASSERT_TRUE(QFile::copy(logged + suffix, target + suffix)) << suffix;
        }
    }
    db::copyDatabase(*db::Connection::open(fresh), target);
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        EXPECT_FALSE(QFile::exists(target + suffix)) << suffix;
    }
    EXPECT_EQ(dbfiles::content(target), wanted);
    EXPECT_EQ(dbfiles::integrity(target), "ok");
}

TEST_F(DatabaseFile, a_copy_cut_off_earlier_is_cleared_and_a_failed_one_leaves_nothing) {
    const QString target = file("target.mdb");
    // Leftovers of a copy that was killed: a half-written scratch file and a journal.
    for (const QString& leftover :
         {db::scratchPath(target), db::journalPath(db::scratchPath(target))}) {
        QFile stale(leftover);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("cut off");
    }
    db::copyDatabase(*connection, target);
    EXPECT_EQ(dbfiles::content(target), dbfiles::content(path));
    EXPECT_FALSE(QFile::exists(db::scratchPath(target)));
    EXPECT_FALSE(QFile::exists(db::journalPath(db::scratchPath(target))));

    // Inside a transaction there is no committed state to copy; the target stays as it was.
    const QByteArray before = dbfiles::bytes(target);
    connection->execute(QStringLiteral("BEGIN"));
    connection->execute(QStringLiteral("DELETE FROM E3"));
    EXPECT_NE(errorNumber([&] { db::copyDatabase(*connection, target); }), 0);
    connection->execute(QStringLiteral("ROLLBACK"));
    // A target folder that does not exist.
    EXPECT_NE(errorNumber([&] { db::copyDatabase(*connection, file("nirgends/ZAB.mdb")); }), 0);
    EXPECT_EQ(dbfiles::bytes(target), before);
    EXPECT_FALSE(QFile::exists(db::scratchPath(target)));
}

TEST_F(DatabaseFile, a_compacted_copy_leaves_the_free_pages_behind) {
    connection->execute(QStringLiteral("CREATE TABLE ballast (x)"));
    for (int i = 0; i < 50; ++i) {
        connection->execute(QStringLiteral("INSERT INTO ballast VALUES (randomblob(20000))"));
    }
    connection->execute(QStringLiteral("DROP TABLE ballast"));
    const QString pages = file("pages.mdb");
    const QString compacted = file("compacted.mdb");
    db::copyDatabase(*connection, pages, db::CopyMethod::Pages);
    db::copyDatabase(*connection, compacted, db::CopyMethod::Compacted);
    EXPECT_EQ(QFileInfo(pages).size(), QFileInfo(path).size());
    EXPECT_LT(QFileInfo(compacted).size(), QFileInfo(path).size() / 10);
    EXPECT_EQ(dbfiles::content(compacted), dbfiles::content(path));
}

TEST_F(DatabaseFile, the_structural_check_finds_a_damaged_page) {
    EXPECT_EQ(db::quickCheck(*connection), QString());
    connection->execute(QStringLiteral("CREATE TABLE ballast (x)"));
    for (int i = 0; i < 20; ++i) {
        connection->execute(QStringLiteral("INSERT INTO ballast VALUES (randomblob(3000))"));
    }
    const int root =
        int(connection->scalar("SELECT rootpage FROM sqlite_schema WHERE name='ballast'").toLong());
    const int pageSize = int(connection->scalar("PRAGMA page_size").toLong());
    connection->close();
    // The table's root page: its header says it is no b-tree page.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(qint64(root - 1) * pageSize);
    f.write(QByteArray(16, '\x7f'));
    f.close();
    connection = db::Connection::open(path);
    EXPECT_NE(db::quickCheck(*connection), QString());
}

TEST_F(DatabaseFile, only_the_full_check_finds_an_index_entry_that_names_the_wrong_key) {
    const QString keyed = file("keyed.mdb");
    db::createDatabase(keyed, QStringLiteral("CREATE TABLE L (ID INT32 NOT NULL PRIMARY KEY, KEN "
                                             "TEXT); INSERT INTO L VALUES (1, 'Damm');"));
    ASSERT_TRUE(dbfiles::setIndexKeyOneToZero(keyed, "sqlite_autoindex_L_1"));
    const auto damaged = db::Connection::open(keyed);
    // The index now says ID 0: a query through it misses the row that the table holds.
    EXPECT_EQ(damaged->scalar(QStringLiteral("SELECT COUNT(*) FROM L WHERE ID > 0")).toLong(), 0);
    EXPECT_EQ(db::quickCheck(*damaged), QString());
    EXPECT_NE(db::integrityCheck(*damaged), QString());
    EXPECT_EQ(db::integrityCheck(*connection), QString());
}

TEST_F(DatabaseFile, a_scratch_file_is_left_alone_while_held_and_removed_with_its_journal_after) {
    const QString scratch = file("copy.mdb.new");
    const QString journal = db::journalPath(scratch);
    db::ScratchHold hold = db::writeDatabaseCopy(*connection, scratch, db::CopyMethod::Pages);
    QFile(journal).open(QIODevice::WriteOnly);
    // A run that finds it while the copy is on its way leaves it alone.
    EXPECT_FALSE(db::removeLeftScratch(scratch));
    EXPECT_TRUE(QFile::exists(scratch));
    EXPECT_TRUE(QFile::exists(journal));
    // The writing run ends without putting it in place (killed): the file is free.
    hold = db::ScratchHold();
    EXPECT_TRUE(db::removeLeftScratch(scratch));
    EXPECT_FALSE(QFile::exists(scratch));
    EXPECT_FALSE(QFile::exists(journal));
    // Nothing left is nothing to remove; a journal alone goes too.
    EXPECT_TRUE(db::removeLeftScratch(scratch));
    QFile(journal).open(QIODevice::WriteOnly);
    EXPECT_TRUE(db::removeLeftScratch(scratch));
    EXPECT_FALSE(QFile::exists(journal));
}

} // namespace
