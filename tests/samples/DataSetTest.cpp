// The data-set builder: defaults of a new data set, numbering of the rows, the means of the
// random variables, and data sets that load back with the values written.
#include "fixtures/DataSetExpectations.h"
#include "platform/db/Connection.h"
#include "samples/DataSetBuilder.h"
#include "samples/SampleDataSets.h"
#include "samples/Templates.h"

#include <QTemporaryDir>
#include <cmath>
#include <memory>

namespace {

using namespace samples;
using namespace schema;
using data::makeCurrent;
using data::readDataSet;
using data::writeDataSet;
using fixtures::expectSameDataSet;

// A fresh project database made from the template.
class DataSets : public ::testing::Test {
protected:
    DataSets() {
        const QString path = dir.filePath(QStringLiteral("ZAB.mdb"));
        copyTemplate(QStringLiteral("ZAB.mdb"), path);
        connection_ = db::Connection::open(path);
    }
    db::Connection& project() { return *connection_; }

    QTemporaryDir dir;

private:
    std::shared_ptr<db::Connection> connection_;
};

// A data set that sets something in every input table, with values that catch a writer or
// reader that truncates, rounds or mixes columns up.
DataSet everything() {
    return DataSetBuilder(QStringLiteral("O'Neills Böschung"),
                          QStringLiteral("alles; \"mit\" Zeichen"))
        .method(E2::BVERF::CircleLocalMobilisation)
        .slices(12, 77, 0.75f)
        .iteration(0.0001f, 25, 2)
        .pressureLine(E11::Z10::ConstantInclination, 12.5f)
        .groundSurface({{-12.5f, 0.125f}, {3.25f, 4.5f}, {40, 9.75f}})
        .layer(soil::coulomb(18.25f, 19.75f, 31.5f, 4.25f), {{-12.5f, -3}, {40, -2.5f}})
        .layer(soil::mohr(20.5f, 21.5f, 28.5f, 3.5f, 12, 150), {{-12.5f, -8}, {40, -8}})
        .waterNet(
            {row::E6{0, -12.5f, -1, 2.5f}, row::E6{0, 40, -1, 6.5f}, row::E6{0, 12, 5, 4.75f}},
            {{0, 1, 2}, {2, 1, 0}})
        .load({5, 5}, {9.5f, 6.25f}, E8_2::TYPNR::PermanentVertical, 12.5f, 17.25f)
        .load({20, 7}, {24, 7.5f}, E8_2::TYPNR::NonPermanentHorizontal, -3.5f, 4)
        .element(elements::dowel({1, 2}, {3, 1}, 55.5f, 12))
        .element(elements::reinforcement({2, 3}, {9, 3}, 40, 6.5f))
        .element(elements::anchor({30, 8}, {38, 1}, 250, 90))
        .earthquake(0.125f, 0.0625f, 0.01f)
        .circleCentre({10, 22.5f}, 14, 19.5f, 7)
        .circleThroughFixedPoint({11, 23}, {-2, 1.5f})
        .circleGrid({GridCorner{{4, 24}, 13, 20}, GridCorner{{14, 24}, 13, 20},
                     GridCorner{{14, 32}, 21, 28}, GridCorner{{4, 32}, 21, 28}},
                    6, 3)
        .prism({{-6, 11}, {-2, 7}, {18, 7}, {30, 21}}, -2, 0.5f, 4,
               std::pair<std::int16_t, std::int16_t>{2, 3})
        .prism({{-8, 12}, {0, 6}, {31, 22}}, 1.5f, -1, 2)
        .pointEstimate(33, Scales{.MINR = -10,
                                  .MAXR = 950.5f,
                                  .MINS = 5,
                                  .MINZ = -400,
                                  .MAXZ = 800,
                                  .MINM = 0.25f,
                                  .MAXM = 2.5f})
        .scatter(0, P1::LayerParameter::PH, P1::T::Triangular, 0.15f)
        .scatter(1, P1::LayerParameter::CS, P1::T::Normal, 0.2f, 12)
        .scatter(P1::GlobalRow::EP, P1::T::Normal, 0.5f)
        .profile(QStringLiteral("B 7/Süd"), {33.5f, 9.5f}, 42, E16::FARBE::Natural,
                 E16::BEZ::Hidden)
        .profile(QStringLiteral("fehlt"), {0, 0}, std::nullopt)
        .with([](DataSet& d) {
            d.E2.GAW = 9.81f;
            d.E2.FGA = 1.02f;
            d.E2.BR = E2::BR::Left;
            d.E2.RR = E2::RR::AlongX;
            d.E2.Z2 = 1;
            d.E2.Z7 = E2::Z7::Superposition;
            d.E2.OPT = E2::OPT::Evolution;
            d.E2.DERAD = 0.3f;
            d.E11.GAPHC = 1.25f;
            d.E11.GAZ = 1.1f;
            d.E5.push_back({0, 0, -12.5f, 2, E5::BOLH::NotDrawn});
            d.E5.push_back({0, 1, 40, 8, E5::BOLH::Drawn});
            d.P2.KZPR = P2::KZPR::LogNormal;
            d.P2.KZPS = P2::KZPS::Triangular;
        })
        .build();
}

TEST_F(DataSets, load_back_with_every_value_written) {
    struct Case {
        const char* name;
        DataSet set;
    };
    const Case cases[] = {
        {"every input table", everything()},
        {"embankment", samples::homogeneousEmbankment()},
        {"cutting", samples::layeredCutting()},
        {"prism", samples::prismaticSlip()},
        {"Monte Carlo", samples::monteCarloEmbankment()},
    };
    db::Connection& project = this->project();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int32_t id = writeDataSet(project, c.set);
        expectSameDataSet(readDataSet(project, id), c.set);
    }
    // Each data set got the next ID; a saved data set is current.
    EXPECT_EQ(project.scalar(QStringLiteral("SELECT MAX([ID]) FROM [E1]")).toLong(), 5);
    EXPECT_EQ(project.scalar(QStringLiteral("SELECT COUNT(*) FROM [E10]")).toLong(), 5);
}

TEST_F(DataSets, start_from_the_defaults_of_a_new_data_set_in_the_form) {
    db::Connection& project = this->project();
    const std::int32_t id = writeDataSet(project, DataSetBuilder(QStringLiteral("Neu")).build());
    const DataSet set = readDataSet(project, id);
    EXPECT_EQ(set.E1.KEN, QStringLiteral("Neu"));
    EXPECT_TRUE(set.E1.AKT);
    EXPECT_EQ((std::tuple(set.E1.NMI, set.E1.ANSTRMAX, set.E1.EPS, set.E1.NMAX, set.E1.NMAXSI)),
              (std::tuple<std::int16_t, std::int16_t, float, std::int16_t, std::int16_t>(
                  8, 50, 0.001f, 10, 10)));
    EXPECT_EQ(set.E2.GAW, 10.0f);
    EXPECT_EQ(set.E2.FGA, 1.0f);
    EXPECT_EQ(set.E2.BVERF, E2::BVERF::CircleLocalMobilisation); // "kreiszylindrisch", "VLM"
    EXPECT_EQ(set.E2.BTYP, E2::BTYP::Deterministic);
    EXPECT_EQ(set.E2.BR, E2::BR::Right);
    EXPECT_EQ(set.E2.RR, E2::RR::AgainstX);
    EXPECT_EQ(set.E2.Z1, E2::Z1::None);
    EXPECT_EQ((std::tuple(set.E2.KENIN, set.E2.KENIN1, set.E2.KENTK)),
              (std::tuple<std::int16_t, std::int16_t, std::int16_t>(1, 1, 1)));
    EXPECT_EQ(set.E11.BS, 1.0f);
    EXPECT_EQ(set.E11.FA, 0.333f);
    EXPECT_EQ(set.E11.GAGA, 1.0f);
    EXPECT_EQ(set.E11.GAZ, 1.0f);
    EXPECT_EQ(set.P2.NV, 100);
    EXPECT_EQ(set.P2.ANKL, 100);
    EXPECT_EQ(set.P2.MINM, 0.5f);
    EXPECT_EQ(set.P2.MAXM, 2.0f);
    ASSERT_EQ(set.P1.size(), 33u);
    for (std::size_t i = 0; i < set.P1.size(); ++i) {
        EXPECT_EQ(set.P1[i].I1, static_cast<std::int16_t>(i + 1));
        EXPECT_EQ(set.P1[i].T, P1::T::NotScattering);
    }
    // Boxes that the form leaves empty are stored as Null.
    EXPECT_TRUE(project
                    .scalar(QStringLiteral("SELECT [KOM] IS NULL AND [KEN]='Neu' FROM [E1] "
                                           "WHERE [ID]=?"),
                            {vb::Variant(id)})
                    .toBoolean());
    EXPECT_TRUE(project
                    .scalar(QStringLiteral("SELECT [MINR] IS NULL AND [MAXZ] IS NULL FROM [P2] "
                                           "WHERE [ID]=?"),
                            {vb::Variant(id)})
                    .toBoolean());
    // E10 has its row, with the template's defaults.
    EXPECT_EQ(
        project.scalar(QStringLiteral("SELECT [BO22] FROM [E10] WHERE [ID]=?"), {vb::Variant(id)}),
        vb::Variant(std::int16_t{1}));
}

TEST_F(DataSets, number_their_rows_as_the_input_form_does) {
    const DataSet set = everything();
    // Layer i lies between polygons i and i + 1; the ground surface is polygon 0.
    ASSERT_EQ(set.E3.size(), 2u);
    EXPECT_EQ(set.E3[1].SCHICHTNR, 1);
    std::vector<std::pair<int, int>> polygonPoints;
    for (const auto& p : set.E4) {
        polygonPoints.emplace_back(p.POLYNR, p.PKTNR);
    }
    EXPECT_EQ(polygonPoints, (std::vector<std::pair<int, int>>{
                                 {0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
    // Four intensity rows per load, three corner rows per triangle: odometer numbering.
    ASSERT_EQ(set.E8_2.size(), 8u);
    EXPECT_EQ(set.E8_2[5].LASTNR, 1);
    EXPECT_EQ(set.E8_2[5].TYPNR, E8_2::TYPNR::PermanentHorizontal);
    EXPECT_EQ(set.E8_2[7].P1, -3.5f); // load 1, type 3
    EXPECT_EQ(set.E8_2[6].P1, 0.0f);
    ASSERT_EQ(set.E7.size(), 6u);
    EXPECT_EQ((std::tuple(set.E7[4].ELNR, set.E7[4].PKTNR, set.E7[4].NREL)),
              (std::tuple<std::int16_t, std::int16_t, std::int16_t>(1, 1, 1)));
    EXPECT_EQ(set.E6[2].KPKTNR, 2);
    // Centres: two single ones, then the four corners of the quadrilateral.
    ASSERT_EQ(set.E12.size(), 6u);
    EXPECT_EQ(set.E12[5].MPKTNR, 5);
    EXPECT_EQ(set.E12[5].Z8, E12::Z8::Corner4);
    EXPECT_EQ(set.E12[1].PKTK, E12::PKTK::ThroughFixedPoint);
    EXPECT_FLOAT_EQ(set.E12[1].RK, std::hypot(13.0f, 21.5f));
    EXPECT_EQ(set.E2.HN, 6);
    EXPECT_EQ(set.E13_1.back().GFNR, 1);
    EXPECT_EQ(set.E13_1.back().PKTNR, 2);
    EXPECT_EQ(set.E13_2[0].PKTK, E13_2::PKTK::RangeFixed);
    EXPECT_EQ(set.E13_2[1].PKTK, E13_2::PKTK::AllPointsMove);
    EXPECT_EQ(set.E16[1].I1, 1);
    EXPECT_FALSE(set.E16[1].PID.has_value());
    // The element types carry the form's defaults.
    EXPECT_EQ(set.E9[0].AL0, 25.0f);
    EXPECT_FALSE(set.E9[0].PAS.has_value());
    EXPECT_EQ(set.E9[1].PAS, E9::PAS::Tangential);
    EXPECT_EQ(set.E9[1].ALG, 75.0f);
    EXPECT_EQ(set.E9[2].AL0, 5.0f);
    EXPECT_EQ(set.E9[2].NR, 2);
    // Presets.
    EXPECT_EQ(set.E11.DES, 12.5f);
    EXPECT_EQ(set.E11.FA, 0.333f);
    EXPECT_EQ((std::tuple(set.E1.EPS, set.E1.NMAX, set.E1.NMAXSI)),
              (std::tuple<float, std::int16_t, std::int16_t>(0.0001f, 25, 2)));
    EXPECT_EQ(set.E11.BS, 0.75f);
    // Loads, elements, earthquake and the net switch their options on.
    EXPECT_EQ((std::tuple(set.E2.Z3, set.E2.Z4, set.E2.Z5)),
              (std::tuple<std::int16_t, std::int16_t, std::int16_t>(1, 1, 1)));
    EXPECT_EQ(set.E2.Z1, E2::Z1::TriangleNet);
    EXPECT_EQ(set.E2.BTYP, E2::BTYP::PointEstimate);
}

TEST_F(DataSets, copy_the_means_of_the_random_variables_from_the_other_tables) {
    const DataSet set = everything();
    auto mean = [&](int I1) { return set.P1[static_cast<std::size_t>(I1 - 1)].YH; };
    // Layer 0 follows Coulomb: unit weight, c, φ and their residual values; no Mohr means.
    EXPECT_EQ(mean(1), 19.75f);
    EXPECT_EQ(mean(2), 4.25f);
    EXPECT_EQ(mean(3), 31.5f);
    EXPECT_EQ(mean(5), 31.5f);
    EXPECT_FALSE(mean(6).has_value());
    // Layer 1 follows Mohr.
    EXPECT_FALSE(mean(11).has_value());
    EXPECT_EQ(mean(15), 28.5f);
    EXPECT_EQ(mean(16), 3.5f);
    // There is no third layer.
    for (int i = 19; i <= 27; ++i) {
        EXPECT_FALSE(mean(i).has_value()) << i;
    }
    // Load 0's end intensities of the four types, element 0's force, the earthquake.
    EXPECT_EQ(mean(28), 17.25f);
    EXPECT_EQ(mean(29), 0.0f);
    EXPECT_EQ(mean(32), 55.5f);
    EXPECT_EQ(mean(33), 0.125f);
    // Without loads, elements and earthquake those means are empty.
    const DataSet plain = samples::homogeneousEmbankment();
    for (int i = 28; i <= 33; ++i) {
        EXPECT_FALSE(plain.P1[static_cast<std::size_t>(i - 1)].YH.has_value()) << i;
    }
}

TEST_F(DataSets, are_rewritten_under_their_ID_without_rows_of_the_earlier_one) {
    db::Connection& project = this->project();
    writeDataSet(project, samples::layeredCutting(), 5);
    writeDataSet(project, samples::prismaticSlip(), 6);
    project.execute(QStringLiteral("INSERT INTO [A4] ([ID],[STRNR],[X]) VALUES (5, 0, 1.5)"));
    project.execute(QStringLiteral("INSERT INTO [A1] ([ID]) VALUES (5)"));

    writeDataSet(project, samples::homogeneousEmbankment(), 5);
    expectSameDataSet(readDataSet(project, 5), samples::homogeneousEmbankment());
    expectSameDataSet(readDataSet(project, 6), samples::prismaticSlip());
    // The earlier data set's results went with it.
    for (const char* table : {"A1", "A4"}) {
        EXPECT_EQ(project
                      .scalar(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE [ID]=5")
                                  .arg(QLatin1String(table)))
                      .toLong(),
                  0)
            << table;
    }
    makeCurrent(project, 6);
    EXPECT_EQ(project.scalar(QStringLiteral("SELECT [ID] FROM [E1] WHERE [AKT]=true")),
              vb::Variant(std::int32_t{6}));
    EXPECT_EQ(project.scalar(QStringLiteral("SELECT COUNT(*) FROM [E1] WHERE [AKT]=true")),
              vb::Variant(std::int32_t{1}));
}

} // namespace
