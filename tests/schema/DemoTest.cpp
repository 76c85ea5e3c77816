// The sample data sets and the demo project that holds them: would the program accept them,
// and are they slopes that an engineer would draw?
#include "Expectations.h"
#include "InputChecks.h"
#include "fixtures/SampleDataSets.h"
#include "platform/db/Connection.h"
#include "platform/env/Files.h"
#include "platform/env/Settings.h"
#include "zabdemo/DemoSuite.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace fixtures;
using schema::E2::BVERF;

struct Sample {
    const char* name;
    DataSet set;
};

std::vector<Sample> samplesByName() {
    return {{"embankment", samples::homogeneousEmbankment()},
            {"cutting", samples::layeredCutting()},
            {"prism", samples::prismaticSlip()},
            {"Monte Carlo", samples::monteCarloEmbankment()}};
}

TEST(SampleDataSets, pass_the_checks_of_the_save_and_of_the_calculation) {
    for (const Sample& s : samplesByName()) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(schematest::saveCheckMessages(s.set), QStringList());
        EXPECT_EQ(schematest::calculationCheckMessages(s.set), QStringList());
        EXPECT_EQ(schematest::trialSurfaceFaults(s.set), QStringList());
    }
    // The checks do see faults: a second layer without its boundary polygon, a prism without
    // points, a circle that misses the slope.
    DataSet missingPolygon = samples::homogeneousEmbankment();
    missingPolygon.E3.push_back(missingPolygon.E3.front());
    EXPECT_EQ(schematest::calculationCheckMessages(missingPolygon),
              QStringList{QStringLiteral("Anzahl der Schichtpolygone stimmt nicht mit Anzahl "
                                         "der Schichten überein")});
    DataSet noPrism = samples::prismaticSlip();
    noPrism.E13_1.clear();
    EXPECT_EQ(schematest::calculationCheckMessages(noPrism).size(), 2);
    DataSet missing = samples::layeredCutting();
    missing.E12.front().RK = 2;
    EXPECT_FALSE(schematest::trialSurfaceFaults(missing).isEmpty());
}

TEST(SampleDataSets, describe_the_slopes_they_are_named_after) {
    for (const Sample& s : samplesByName()) {
        SCOPED_TRACE(s.name);
        const DataSet& set = s.set;
        EXPECT_EQ(set.E2.GAW, 10.0f);
        EXPECT_EQ(set.E2.FGA, 1.0f);
        for (const auto& layer : set.E3) {
            EXPECT_GE(layer.GAOH, 18.0f);
            EXPECT_LE(layer.GAOH, layer.GAUH);
            EXPECT_LE(layer.GAUH, 21.0f);
            EXPECT_GE(layer.PH1H, 20.0f);
            EXPECT_LE(layer.PH1H, 35.0f);
            EXPECT_GE(layer.C1H, 0.0f);
            EXPECT_LE(layer.C1H, 20.0f);
        }
        // The slip surfaces of a search, not a single one.
        EXPECT_GE(schematest::trialSurfaceCount(set), 3);
    }
    const auto all = samplesByName();
    // A homogeneous embankment searched with a grid of 5 x 5 centres and 7 radii each.
    EXPECT_EQ(all[0].set.E3.size(), 1u);
    EXPECT_EQ(schematest::trialSurfaceCount(all[0].set), 175);
    // A layered cutting with a water table and a surcharge.
    EXPECT_EQ(all[1].set.E3.size(), 3u);
    EXPECT_EQ(all[1].set.E2.Z1, schema::E2::Z1::OneLineHorizontalFlow);
    EXPECT_EQ(all[1].set.E2.Z3, 1);
    // A prismatic slip surface.
    EXPECT_FALSE(schema::E2::isCircular(all[2].set.E2.BVERF));
    // A Monte Carlo analysis with scattering variables.
    EXPECT_EQ(all[3].set.E2.BTYP, schema::E2::BTYP::MonteCarlo);
    EXPECT_GE(std::count_if(all[3].set.P1.begin(), all[3].set.P1.end(),
                            [](const auto& v) { return v.T != schema::P1::T::NotScattering; }),
              4);
}

TEST(DemoProject, holds_the_four_sample_data_sets_and_keeps_them_on_a_new_install) {
    QTemporaryDir dir;
    env::ScopedSettingsFolder settings(dir.filePath(QStringLiteral("config")));
    demo::DemoSuite suite = demo::DemoSuite::at(dir.path());
    suite.programFolder = templateFolder();
    demo::install(suite);

    const QString project = env::joinPath(suite.projectFolder(), QStringLiteral("ZAB.mdb"));
    auto connection = db::Connection::open(project);
    const auto samples = samples::demoDataSets(samples::cuttingBorehole().ID);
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
        schematest::expectSameDataSet(stored, samples[i]);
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
