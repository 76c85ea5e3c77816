#include "data/ProjectDatabase.h"

#include "data/DataSet.h"
#include "platform/db/Connection.h"
#include "samples/SampleDataSets.h"
#include "samples/Templates.h"
#include "support/DamagedDatabases.h"
#include "support/DatabaseFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

class ProjectDatabase : public ::testing::Test {
protected:
    ProjectDatabase() {
        sound = dir.filePath(QStringLiteral("sound.mdb"));
        samples::copyTemplate(QStringLiteral("ZAB.mdb"), sound);
        data::writeDataSet(*db::Connection::open(sound), samples::homogeneousEmbankment());
    }
    QTemporaryDir dir;
    QString sound;
};

TEST_F(ProjectDatabase, a_sound_project_database_opens) {
    EXPECT_NO_THROW(data::openProjectDatabase(sound));
}

TEST_F(ProjectDatabase, every_damaged_file_is_refused_by_its_name_and_left_as_it_was) {
    QDir().mkpath(dir.filePath(QStringLiteral("damaged")));
    const auto files = damaged::makeFiles(sound, dir.filePath(QStringLiteral("damaged")),
                                          qEnvironmentVariable("ZAB_PROGRAM_DIR"));
    ASSERT_EQ(files.size(), 51u);
    std::map<QString, int> kinds;
    for (const damaged::File& file : files) {
        SCOPED_TRACE((file.kind + ": " + file.name).toStdString());
        ++kinds[file.kind];
        const QByteArray before = dbfiles::bytes(file.path);
        try {
            data::openProjectDatabase(file.path);
            ADD_FAILURE() << "accepted";
        } catch (const data::DamagedDatabase& refused) {
            EXPECT_EQ(refused.path(), file.path);
            EXPECT_EQ(refused.number(), data::damagedDatabaseNumber);
            EXPECT_FALSE(refused.problem().isEmpty());
        } catch (const std::exception& other) {
            ADD_FAILURE() << "refused with another error: " << other.what();
        }
        EXPECT_EQ(dbfiles::bytes(file.path), before);
        EXPECT_FALSE(QFile::exists(file.path + "-journal"));
    }
    EXPECT_EQ(kinds.size(), 7u);
}

TEST_F(ProjectDatabase, the_other_project_of_an_export_may_have_other_columns_but_every_table) {
    const QString older = dir.filePath(QStringLiteral("older.mdb"));
    const QString lacking = dir.filePath(QStringLiteral("lacking.mdb"));
    QFile::copy(sound, older);
    QFile::copy(sound, lacking);
    db::Connection::open(older)->execute(QStringLiteral("ALTER TABLE E2 DROP COLUMN BTYP"));
    db::Connection::open(lacking)->execute(QStringLiteral("DROP TABLE G3"));
    using data::LayoutRule;
    EXPECT_NO_THROW(data::openProjectDatabase(older, LayoutRule::EveryTable));
    EXPECT_THROW(data::openProjectDatabase(older), data::DamagedDatabase);
    EXPECT_THROW(data::openProjectDatabase(lacking, LayoutRule::EveryTable), data::DamagedDatabase);
}

// The problem names what the file lacks, wherever it lies in the template's layout (its first
// and last table by name, the input in between); a view stands in for no table, since nothing
// can be written into it; more tables and columns than the template's are no problem.
TEST_F(ProjectDatabase, names_the_table_or_column_of_the_template_that_a_file_lacks) {
    const struct {
        const char* change;
        const char* problem;
    } cases[] = {
        {"ALTER TABLE A1 DROP COLUMN BO51", "column A1.BO51 is missing"},
        {"ALTER TABLE E2 DROP COLUMN DERAD", "column E2.DERAD is missing"},
        {"ALTER TABLE P5 DROP COLUMN ZUXX", "column P5.ZUXX is missing"},
        {"DROP TABLE P5", "table P5 is missing"},
        {"ALTER TABLE G3 RENAME TO G3_OLD; CREATE VIEW G3 AS SELECT * FROM G3_OLD",
         "table G3 is missing"},
        {"ALTER TABLE E2 ADD COLUMN EXTRA INT16; CREATE TABLE EXTRA (ID INT32)", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        const QString path = dir.filePath(QStringLiteral("changed.mdb"));
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(sound, path));
        const auto connection = db::Connection::open(path);
        for (const QString& statement : QString::fromUtf8(c.change).split(u';')) {
            connection->execute(statement.trimmed());
        }
        EXPECT_EQ(data::projectDatabaseProblem(*connection), QString::fromUtf8(c.problem));
    }
}

} // namespace
