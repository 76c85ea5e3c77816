// The demo project: the sample data sets, the borehole they draw, the hand-over in the archive.
#include "fixtures/DataSetExpectations.h"
#include "platform/db/Connection.h"
#include "platform/env/Files.h"
#include "platform/env/Settings.h"
#include "samples/SampleDataSets.h"
#include "samples/Templates.h"
#include "zabdemo/DemoSuite.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace samples;
using data::readDataSet;
using data::writeDataSet;

TEST(DemoProject, holds_the_four_sample_data_sets_and_keeps_them_on_a_new_install) {
    QTemporaryDir dir;
    env::ScopedSettingsFolder settings(dir.filePath(QStringLiteral("config")));
    demo::DemoSuite suite = demo::DemoSuite::at(dir.path());
    suite.programFolder = templateFolder();
    demo::install(suite);

    const QString project = env::joinPath(suite.projectFolder(), QStringLiteral("ZAB.mdb"));
    auto connection = db::Connection::open(project);
    const auto samples = demoDataSets(cuttingBorehole().ID);
    db::Recordset list =
        connection->query(QStringLiteral("SELECT [ID],[KEN],[AKT] FROM [E1] ORDER BY [ID]"));
    ASSERT_EQ(list.RecordCount(), 4);
    for (std::size_t i = 0; i < samples.size(); ++i, list.MoveNext()) {
        SCOPED_TRACE(samples[i].E1.KEN.toStdString());
        const std::int32_t id = list.value(0).toLong();
        EXPECT_EQ(list.value(1).toString(), samples[i].E1.KEN);
        EXPECT_EQ(list.value(2).toBoolean(), i == 0); // one current data set
        DataSet stored = readDataSet(*connection, id);
        stored.E1.AKT = samples[i].E1.AKT;
        fixtures::expectSameDataSet(stored, samples[i]);
    }
    // The borehole that the cutting draws is in the project's profile database.
    auto profiles =
        db::Connection::open(env::joinPath(suite.projectFolder(), QStringLiteral("PROFILE.mdb")));
    EXPECT_EQ(profiles->scalar(QStringLiteral("SELECT [KEN] FROM [E1] WHERE [ID]=?"),
                               {vb::Variant(*samples[1].E16.front().PID)}),
              vb::Variant("B1"));
    EXPECT_EQ(profiles->scalar(QStringLiteral("SELECT COUNT(*) FROM [E2]")).toLong(), 3);

    // A data set the user added survives the next installation.
    writeDataSet(*connection, DataSetBuilder(QStringLiteral("Eigener")).build());
    connection->close();
    demo::install(suite);
    connection = db::Connection::open(project);
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT COUNT(*) FROM [E1]")).toLong(), 5);
    // The archive hands the demo project over to the program.
    auto archive =
        db::Connection::open(env::joinPath(suite.databaseFolder, QStringLiteral("ARCHIV.mdb")));
    EXPECT_EQ(archive->scalar(QStringLiteral("SELECT [PROJEKT] FROM [ADMIN]")),
              vb::Variant("BEISPIEL"));
}

} // namespace
