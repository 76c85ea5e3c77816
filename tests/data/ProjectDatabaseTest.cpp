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

} // namespace
