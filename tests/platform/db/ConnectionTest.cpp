/*
 * Tests db::Connection against SQLite files set up by the DbFixture, which supplies `dir`, `path`
 * and an open `connection` whose table E1 holds three rows. The tests cover opening and reopening,
 * how failures are reported, parameter binding, reading the start of a text, case-insensitive
 * comparison, nested transactions, table metadata, declared type names and creating a database.
 * Failures reach the caller as db::Error, which carries an error number, the SQLite result code,
 * the SQL text, the file path and a user message in English and German. File system failures
 * during a copy come as vb::FileError instead.
 */
#include "DbFixture.h"
#include "platform/db/DatabaseFile.h"
#include "platform/db/Transaction.h"
#include "support/Printers.h"
#include "support/WriteProtection.h"

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <sqlite3.h>

namespace {

using dbtest::errorNumber;
using DbConnection = dbtest::DbTest;

TEST_F(DbConnection, opening_a_missing_file_fails_and_creates_nothing) {
    const QString missing = dir.filePath(QStringLiteral("FEHLT.mdb"));
    // A missing file is reported as ProviderError rather than being created empty, and an empty
    // path fails the same way.
    EXPECT_EQ(errorNumber([&] { db::Connection::open(missing); }), db::ProviderError);
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(errorNumber([&] { db::Connection::open(QString()); }), db::ProviderError);
}

TEST_F(DbConnection, a_file_that_is_no_database_fails_at_open) {
    const QString text = dir.filePath(QStringLiteral("TEXT.mdb"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' have the size of a database page but no SQLite header, so the open fails
    // with SQLITE_NOTADB and not with a generic error.
    file.write(QByteArray(4096, 'x'));
    file.close();
    try {
        db::Connection::open(text);
        FAIL() << "opened a text file";
    } catch (const db::Error& error) {
        EXPECT_EQ(error.number(), db::ProviderError);
        EXPECT_EQ(error.sqliteCode(), SQLITE_NOTADB);
    }
}

TEST_F(DbConnection, a_database_in_wal_mode_is_switched_back_to_the_rollback_journal) {
    // The fixture's connection is closed first so that the raw handle can switch the file to WAL
    // mode without a second writer.
    connection->close();
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &raw), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(raw, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);

    connection->reopen(path);
    // After reopen the journal mode reads back as "delete", and the -wal side file must not remain
    // beside the database.
    EXPECT_EQ(connection->scalar(QStringLiteral("PRAGMA journal_mode")), vb::Variant("delete"));
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-wal")));
}

TEST_F(DbConnection, a_failed_statement_carries_number_code_message_and_text) {
    struct Case {
        const char* name;
        const char* sql;
        int number;
        int sqliteCode;
    };
    // Faults in the statement itself map to CommandTextError, while a constraint violation maps to
    // ProviderError and reports the extended code SQLITE_CONSTRAINT_PRIMARYKEY, not plain
    // SQLITE_CONSTRAINT. A text holding two statements is refused as a command error.
    const Case cases[] = {
        {"syntax error", "SELEC [KEN] FROM [E1]", db::CommandTextError, SQLITE_ERROR},
        {"no such table", "SELECT [KEN] FROM [E9]", db::CommandTextError, SQLITE_ERROR},
        {"no such column", "UPDATE [E1] SET [XYZ]=1", db::CommandTextError, SQLITE_ERROR},
        {"two statements", "DELETE FROM E1; DELETE FROM E3", db::CommandTextError, SQLITE_ERROR},
        {"constraint", "INSERT INTO E3 (ID, SCHICHTNR) VALUES (1, 1)", db::ProviderError,
         SQLITE_CONSTRAINT_PRIMARYKEY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString sql = QString::fromUtf8(c.sql);
        try {
            connection->execute(sql);
            ADD_FAILURE() << "no error";
        } catch (const db::Error& error) {
            EXPECT_EQ(error.number(), c.number);
            EXPECT_EQ(error.sqliteCode(), c.sqliteCode);
            EXPECT_EQ(error.sql(), sql);
            EXPECT_FALSE(error.sqliteMessage().isEmpty());
            // The statement is the developer's; the user reads which file and why.
            EXPECT_EQ(error.path(), QFileInfo(path).absoluteFilePath());
            // The SQL stays in error.sql() for the developer, and neither language of the user
            // message may contain it.
            EXPECT_FALSE(error.error().english.contains(sql));
            EXPECT_FALSE(error.error().german.contains(sql));
        }
    }
    // E1 still has its three rows, so the two-statement case ran neither DELETE, not even the
    // first.
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT count(*) FROM E1")), vb::Variant(3));
}

TEST_F(DbConnection, a_failure_tells_the_user_what_failed_on_which_file_and_why) {
    const QString full = QFileInfo(path).absoluteFilePath();
    const QString text = dir.filePath(QStringLiteral("TEXT.mdb"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    const QString missing = dir.filePath(QStringLiteral("FEHLT.mdb"));
    struct Case {
        const char* name;
        std::function<void()> action;
        QString english;
        QString german;
    };
    // Open failures name the path exactly as it was passed, for example dir.path(), while failures
    // on an open connection name its absolute path `full`. Each case checks both the English and
    // the German text character by character.
    const Case cases[] = {
        {"a missing file", [&] { db::Connection::open(missing); },
         "The database " + missing + " cannot be opened: the file does not exist.",
         "Die Datenbank " + missing + " kann nicht geöffnet werden: die Datei existiert nicht."},
        {"a folder", [&] { db::Connection::open(dir.path()); },
         "The database " + dir.path() + " cannot be opened: a folder has that name.",
         "Die Datenbank " + dir.path() +
             " kann nicht geöffnet werden: ein Ordner trägt diesen "
             "Namen."},
        {"no database", [&] { db::Connection::open(text); },
         "The database " + text + " cannot be opened: the file is not a database.",
         "Die Datenbank " + text + " kann nicht geöffnet werden: die Datei ist keine Datenbank."},
        {"a missing table", [&] { connection->query(QStringLiteral("SELECT * FROM [ADMIN]")); },
         "The database " + full + " cannot be read: the table ADMIN is missing.",
         "Die Datenbank " + full + " kann nicht gelesen werden: die Tabelle ADMIN fehlt."},
        {"a missing column",
         [&] { connection->execute(QStringLiteral("UPDATE [E1] SET [PROG]='ZAB'")); },
         "The database " + full + " cannot be written: the column PROG is missing.",
         "In die Datenbank " + full + " kann nicht geschrieben werden: die Spalte PROG fehlt."},
        {"a key twice",
         [&] {
             connection->execute(QStringLiteral("INSERT INTO E3 (ID, SCHICHTNR) VALUES (1, 1)"));
         },
         "The database " + full +
             " cannot be written: a row with this key exists already (E3.ID, E3.SCHICHTNR).",
         "In die Datenbank " + full +
             " kann nicht geschrieben werden: eine Zeile mit diesem Schlüssel existiert bereits "
             "(E3.ID, E3.SCHICHTNR)."},
        {"a closed connection",
         [&] {
             // A second connection to the same file is closed before use, so the query fails with
             // "connection is closed" while the fixture's connection stays open.
             auto closed = db::Connection::open(path);
             closed->close();
             closed->query(QStringLiteral("SELECT * FROM E1"));
         },
         "The database " + full + " cannot be read: the connection to the database is closed.",
         "Die Datenbank " + full +
             " kann nicht gelesen werden: die Verbindung zur Datenbank ist geschlossen."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.action();
            ADD_FAILURE() << "no error";
        } catch (const db::Error& error) {
            EXPECT_EQ(error.error().english, c.english);
            EXPECT_EQ(error.error().german, c.german);
        }
    }
}

TEST_F(DbConnection, a_write_protected_file_is_named_with_the_systems_reason) {
    const QString full = QFileInfo(path).absoluteFilePath();
    connection->close();
    {
        // The write protection lasts only for this block, so the later block and the fixture's
        // teardown see the file as writable again.
        WriteProtection readOnly(path);
        auto reader = db::Connection::open(path);
        // A write-protected file still opens and can be read; only the DELETE must fail, with the
        // reason that the file is write-protected.
        EXPECT_EQ(reader->scalar(QStringLiteral("SELECT count(*) FROM E1")), vb::Variant(3));
        try {
            reader->execute(QStringLiteral("DELETE FROM E1"));
            ADD_FAILURE() << "wrote into a write-protected file";
        } catch (const db::Error& error) {
            EXPECT_EQ(error.error().german, "In die Datenbank " + full +
                                                " kann nicht geschrieben werden: die Datei ist "
                                                "schreibgeschützt.");
        }
    }
    {
        // A copy into a write-protected folder is refused by the system: its number and reason.
        WriteProtection readOnly(dir.path());
        auto source = db::Connection::open(path);
        const QString target = dir.filePath(QStringLiteral("KOPIE.mdb"));
        try {
            // copyDatabase reports a denied copy as vb::FileError with PermissionDenied and the
            // target path, not as db::Error, and its message names both source and target.
            db::copyDatabase(*source, target);
            ADD_FAILURE() << "copied into a write-protected folder";
        } catch (const vb::FileError& error) {
            EXPECT_EQ(error.number(), vb::PermissionDenied);
            EXPECT_EQ(error.path(), target);
            EXPECT_EQ(error.error().english, "The database " + full + " cannot be copied to " +
                                                 target + ": permission denied.");
            EXPECT_EQ(error.error().german, "Die Datenbank " + full + " kann nicht nach " + target +
                                                " kopiert werden: Zugriff verweigert.");
        }
        // The refused copy must leave no partial file behind.
        EXPECT_FALSE(QFileInfo::exists(target));
    }
}

TEST_F(DbConnection, parameters_bind_by_kind_and_a_wrong_count_is_refused) {
    struct Case {
        const char* name;
        vb::Variant value;
        const char* storage;
        vb::Variant read; // as an expression column reads it back
    };
    // Each value goes through typeof(?) to check its SQLite storage class, then through SELECT ?
    // to check what is read back. Empty and Null both bind as null, and Boolean true binds as the
    // integer 1. The Single 0.1f comes back as double(0.1f), not as 0.1. The Date 45000.5 binds as
    // text, its half day giving the time 12:00:00.
    const Case cases[] = {
        {"Empty", vb::Variant(), "null", vb::Variant::null()},
        {"Null", vb::Variant::null(), "null", vb::Variant::null()},
        {"Boolean", vb::Variant(true), "integer", vb::Variant(1)},
        {"Integer", vb::Variant(std::int16_t(-7)), "integer", vb::Variant(-7)},
        {"Long", vb::Variant(70000), "integer", vb::Variant(70000)},
        {"Single exact", vb::Variant(0.1f), "real", vb::Variant(double(0.1f))},
        {"Double", vb::Variant(0.1), "real", vb::Variant(0.1)},
        {"Date", vb::Variant(vb::Date{45000.5}), "text", vb::Variant("2023-03-15 12:00:00")},
        {"apostrophe", vb::Variant("O'Brien"), "text", vb::Variant("O'Brien")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(connection->scalar(QStringLiteral("SELECT typeof(?)"), {c.value}),
                  vb::Variant(c.storage));
        EXPECT_EQ(connection->scalar(QStringLiteral("SELECT ?"), {c.value}), c.read);
    }
    // Two placeholders with no values are refused as a command error rather than bound as nulls.
    EXPECT_EQ(errorNumber([&] { connection->scalar(QStringLiteral("SELECT ?, ?"), {}); }),
              db::CommandTextError);
}

TEST_F(DbConnection, a_name_with_an_apostrophe_goes_in_as_a_bound_parameter) {
    EXPECT_EQ(connection->execute(QStringLiteral("UPDATE [E1] SET [KEN]=? WHERE [ID]=?"),
                                  {vb::Variant("O'Brien"), vb::Variant(2)}),
              1);
    // The stored "O'Brien" is found by the lower-case "o'brien", so the bound text both keeps its
    // apostrophe and compares without regard to case.
    const auto rs = connection->query(QStringLiteral("SELECT [ID] FROM [E1] WHERE [KEN]=?"),
                                      {vb::Variant("o'brien")});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.value(0), vb::Variant(2));
    // A query that finds no row gives a null Variant from scalar.
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT [KEN] FROM [E1] WHERE [ID]=9")),
              vb::Variant::null());
}

TEST_F(DbConnection, the_start_of_a_text_is_read_without_the_rest_and_other_values_whole) {
    // 𝛾 takes a pair of surrogates: a cut never keeps half of it.
    const QString gamma = QString::fromUtf8("\xF0\x9D\x9B\xBE");
    // 200000 repetitions of the nine-character word make 1,800,000 characters, of which start(2,
    // 1000) must return only the first 1000.
    const QString longText = QStringLiteral("Böschung ").repeated(200000);
    connection->execute(QStringLiteral("UPDATE [E1] SET [KEN]=? WHERE [ID]=2"),
                        {vb::Variant(longText)});
    connection->execute(QStringLiteral("UPDATE [E1] SET [KEN]=? WHERE [ID]=3"),
                        {vb::Variant(QStringLiteral("ab") + gamma + QStringLiteral("cd"))});
    connection->execute(QStringLiteral("INSERT INTO [E1] (ID, KEN) VALUES (4, NULL), (5, 12)"));
    const auto start = [&](int id, qsizetype characters) {
        return connection->textStart(QStringLiteral("E1"), QStringLiteral("KEN"),
                                     QStringLiteral("ID"), vb::Variant(id), characters);
    };
    EXPECT_EQ(start(1, 100), vb::Variant("Damm"));
    EXPECT_EQ(start(1, 2), vb::Variant("Da"));
    // Zero characters give an empty string, not null.
    EXPECT_EQ(start(1, 0), vb::Variant(""));
    EXPECT_EQ(start(2, 1000), vb::Variant(longText.left(1000)));
    EXPECT_EQ(start(3, 3), vb::Variant("ab"));
    // "ab" plus the surrogate pair counts four UTF-16 units: a limit of 3 stops before the pair
    // and a limit of 4 takes it whole.
    EXPECT_EQ(start(3, 4), vb::Variant(QStringLiteral("ab") + gamma));
    // A NULL cell stays null, and the integer 12 in row 5 is returned whole, exactly as scalar
    // reads it.
    EXPECT_EQ(start(4, 10), vb::Variant::null());
    EXPECT_EQ(start(5, 10),
              connection->scalar(QStringLiteral("SELECT [KEN] FROM [E1] WHERE [ID]=5")));
    // A missing row gives Empty, which differs from the null of a NULL cell.
    EXPECT_TRUE(start(9, 10).isEmpty());
    // An unknown column fails as a command error, like a wrong statement.
    EXPECT_EQ(errorNumber([&] {
                  connection->textStart(QStringLiteral("E1"), QStringLiteral("FEHLT"),
                                        QStringLiteral("ID"), vb::Variant(1), 10);
              }),
              db::CommandTextError);
}

TEST_F(DbConnection, text_columns_compare_and_sort_without_regard_to_case_umlauts_included) {
    connection->execute(QStringLiteral("DELETE FROM E1"));
    for (const char* name :
         {"müller", "Zander", "MÜLLER", "äpfel", "Müller", "Apfel", "zeta", "Mur", "Muller"}) {
        connection->execute(QStringLiteral("INSERT INTO E1 (KEN) VALUES (?)"), {vb::Variant(name)});
    }
    // Three of the nine names equal 'müller': müller, MÜLLER and Müller. Muller does not count, so
    // case is ignored but an umlaut still differs from its base letter. In the same way, 'ÄPFEL'
    // matches only äpfel and not Apfel.
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT count(*) FROM E1 WHERE KEN='müller'")),
              vb::Variant(3));
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT count(*) FROM E1 WHERE KEN='ÄPFEL'")),
              vb::Variant(1));
    auto rs = connection->query(QStringLiteral("SELECT [KEN] FROM [E1] ORDER BY [KEN]"));
    QStringList order;
    for (; !rs.isEOF(); rs.MoveNext()) {
        // Case folding makes the expected list independent of which spelling of a tie the ORDER BY
        // returns first.
        order << rs.value(0).toString().toCaseFolded();
    }
    // Alphabetical: an umlaut sorts with its base letter, after the plain letter on a tie.
    EXPECT_EQ(order, (QStringList{"apfel", "äpfel", "muller", "müller", "müller", "müller", "mur",
                                  "zander", "zeta"}));
}

TEST_F(DbConnection, transaction_rolls_back_unless_committed_and_nests_with_savepoints) {
    const QString count = QStringLiteral("SELECT count(*) FROM E1");
    const QString insert = QStringLiteral("INSERT INTO E1 (ID) VALUES (?)");
    {
        // Leaving the block without commit rolls the insert of ID 10 back, and inTransaction is
        // false again afterwards.
        db::Transaction t(connection);
        EXPECT_TRUE(connection->inTransaction());
        connection->execute(insert, {vb::Variant(10)});
    }
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(connection->scalar(count), vb::Variant(3));
    {
        db::Transaction outer(connection);
        connection->execute(insert, {vb::Variant(11)});
        {
            // Inner transactions nest as savepoints: 12 is undone with its inner block, while 13
            // survives because the inner block commits and the outer commit follows.
            db::Transaction inner(*connection);
            connection->execute(insert, {vb::Variant(12)});
        } // inner rolled back
        {
            db::Transaction inner(*connection);
            connection->execute(insert, {vb::Variant(13)});
            inner.commit();
        }
        EXPECT_TRUE(connection->inTransaction());
        outer.commit();
    }
    EXPECT_FALSE(connection->inTransaction());
    const auto rs = connection->query(QStringLiteral("SELECT ID FROM E1 WHERE ID > 3"));
    // Only 11 and 13 lie above 3, since E1 had no such IDs before.
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT group_concat(ID) FROM E1 WHERE ID > 3")),
              vb::Variant("11,13"));
}

TEST_F(DbConnection, reopen_moves_every_holder_and_a_failed_reopen_keeps_the_old_file) {
    const QString copy = dir.filePath(QStringLiteral("TEMP.mdb"));
    // VACUUM INTO saves the three rows to TEMP.mdb before the DELETE, so the copy and the original
    // then differ (3 rows against 0).
    connection->execute(QStringLiteral("VACUUM INTO ?"), {vb::Variant(copy)});
    connection->execute(QStringLiteral("DELETE FROM E1"));
    // `holder` shares the same Connection object, so reopen must move it along instead of giving
    // it a new one.
    const std::shared_ptr<db::Connection> holder = connection;
    const QString count = QStringLiteral("SELECT count(*) FROM E1");
    ASSERT_EQ(holder->scalar(count), vb::Variant(0));

    connection->reopen(copy);
    EXPECT_EQ(holder->path(), copy);
    EXPECT_EQ(holder->scalar(count), vb::Variant(3));

    // Reopening to a missing file fails while the connection stays on the copy with its three
    // rows.
    EXPECT_NE(errorNumber([&] { connection->reopen(dir.filePath(QStringLiteral("X.mdb"))); }), 0);
    EXPECT_TRUE(holder->isOpen());
    EXPECT_EQ(holder->scalar(count), vb::Variant(3));

    connection->close();
    // After close every holder fails with ProviderError until reopen, here back to the emptied
    // original with 0 rows.
    EXPECT_EQ(errorNumber([&] { holder->scalar(count); }), db::ProviderError);
    connection->reopen(path);
    EXPECT_EQ(holder->scalar(count), vb::Variant(0));
}

TEST_F(DbConnection, table_info_lists_columns_and_is_refreshed_by_ddl) {
    // The table is found under the lower-case name "e3". ID and column 1 carry primary-key
    // positions 1 and 2, making a two-column key. The default value is kept as its text "19.5",
    // and a column without a default has none.
    const db::TableInfo& e3 = connection->table(QStringLiteral("e3"));
    ASSERT_EQ(e3.columns.size(), 8u);
    EXPECT_EQ(e3.columns[0].name, QStringLiteral("ID"));
    EXPECT_TRUE(e3.columns[0].notNull);
    EXPECT_EQ(e3.columns[0].primaryKey, 1);
    EXPECT_EQ(e3.columns[1].primaryKey, 2);
    EXPECT_EQ(e3.columns[2].type, db::ColumnType::Single);
    EXPECT_EQ(e3.columns[2].defaultValue, QStringLiteral("19.5"));
    EXPECT_FALSE(e3.columns[3].defaultValue.has_value());
    // columnIndex also ignores case, finding the column at index 6 by "txt".
    EXPECT_EQ(e3.columnIndex(u"txt"), 6);

    connection->execute(QStringLiteral("ALTER TABLE E3 ADD COLUMN NEU INT16 DEFAULT 4"));
    // The ALTER TABLE refreshes the cached info from 8 to 9 columns.
    EXPECT_EQ(connection->table(QStringLiteral("E3")).columns.size(), 9u);
    EXPECT_EQ(errorNumber([&] { connection->table(QStringLiteral("E9")); }), db::CommandTextError);
}

TEST(DbTypes, declared_type_names_map_to_column_types) {
    struct Case {
        const char* declared;
        db::ColumnType type;
    };
    // Names match without regard to case, but only the listed names are known: the common INTEGER
    // and an empty name give Unknown.
    const Case cases[] = {
        {"INT16", db::ColumnType::Integer},   {"int32", db::ColumnType::Long},
        {"Float32", db::ColumnType::Single},  {"FLOAT64", db::ColumnType::Double},
        {"boolean", db::ColumnType::Boolean}, {"TEXT", db::ColumnType::Text},
        {"LONGTEXT", db::ColumnType::Memo},   {"DATETIME", db::ColumnType::Date},
        {"INTEGER", db::ColumnType::Unknown}, {"", db::ColumnType::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.declared);
        EXPECT_EQ(db::columnTypeFromDeclared(c.declared), c.type);
    }
    // A null pointer also gives Unknown, not a failure.
    EXPECT_EQ(db::columnTypeFromDeclared(static_cast<const char*>(nullptr)),
              db::ColumnType::Unknown);
}

TEST(DbCreate, create_refuses_an_existing_file_and_leaves_nothing_after_a_failed_script) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("NEU.mdb"));
    // The second CREATE of table A fails, and the failed script must leave no file at the path.
    EXPECT_EQ(errorNumber([&] {
                  db::createDatabase(path, QStringLiteral("CREATE TABLE A (X INT16); CREATE "
                                                          "TABLE A (Y INT16);"));
              }),
              db::ProviderError);
    EXPECT_FALSE(QFileInfo::exists(path));
    db::createDatabase(path, QStringLiteral("CREATE TABLE A (X INT16);"));
    // An existing file is refused with FileAlreadyExists before any script runs, even an empty
    // one.
    EXPECT_EQ(errorNumber([&] { db::createDatabase(path, QString()); }), vb::FileAlreadyExists);
    EXPECT_EQ(db::Connection::open(path)->scalar(QStringLiteral("SELECT count(*) FROM A")),
              vb::Variant(0));
}

} // namespace
