// Whole runs whose result tables must stay exactly as they are: the demo data sets, the
// reference slopes and data sets that take the engine's other paths (construction elements,
// loads, earthquake, two height lines with excess pressure, the triangle net with the local
// method, prisms by both of Janbu's methods, an anisotropic layer, the rules of the interslice
// inclination, point estimates, circles through a fixed point, a centre search). Each run's
// rows of A1 ... A6, A9, A10 and P2 ... P5 are compared value for value with the dump stored
// in tests/engine/data: a change of the engine that is not meant to change a result must leave
// every value, down to the last bit, as it was.
//
// A dump lists every table in key order, one row a line: integers as stored, reals with 17
// significant digits (so a Single or a Double reads back bit for bit), Null as "Null". When a
// change is meant to change results, ZAB_WRITE_RESULT_DUMPS=1 rewrites the dumps, and the diff
// of the files shows every value that moved.
#include "EngineFixture.h"
#include "engine/clsBERECHNEN.h"
#include "fixtures/ReferenceSlopes.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

using namespace enginetest;
using data::DataSet;
using samples::DataSetBuilder;
namespace soil = samples::soil;
namespace elements = samples::elements;
using schema::E2::BVERF;
using schema::E8_2::TYPNR;
using schema::P1::LayerParameter;

const char* const resultTables[] = {"A1", "A2",  "A3", "A4", "A5", "A6",
                                    "A9", "A10", "P2", "P3", "P4", "P5"};

// The embankment of the demo with two layers (the lower one Mohr's), two height lines with
// flow parallel to the slope and excess pore-water pressure from the weight, loads of every
// type, an anchor, a dowel and a reinforcement, and an earthquake growing above the toe;
// Bishop with earth-pressure forces, a small grid of centres.
DataSet elementsLoadsAndWater() {
    schema::row::E9 dowel = elements::dowel({2, 8}, {14, 8}, 60, 30);
    dowel.KENSPS = schema::E9::KENSPS::FrictionSuperposition;
    dowel.KF = 0.5f;
    DataSet set =
        DataSetBuilder(QStringLiteral("Anker und Lasten"))
            .method(BVERF::CircleBishopEarthPressure)
            .groundSurface({{-20, 10}, {0, 10}, {16, 18}, {50, 18}})
            .layer(soil::coulomb(19, 20, 27.5f, 10), {{-20, 6}, {8, 9}, {50, 9}})
            .layer(soil::mohr(18, 21, 25, 5), {{-20, 0}, {50, 0}})
            .twoWaterTables({{-20, 9.5f}, {0, 9.5f}, {16, 14}, {50, 15}},
                            {{-20, 7}, {20, 8}, {50, 8.5f}}, true, 0, 1, 1)
            .load({18, 18}, {24, 18}, TYPNR::NonPermanentVertical, 10, 20)
            .load({26, 18}, {30, 18}, TYPNR::PermanentHorizontal, 5, 5)
            .load({-10, 10}, {-4, 10}, TYPNR::PermanentVertical, 15, 15)
            .element(elements::anchor({14, 17}, {30, 9}, 100, 20))
            .element(dowel)
            .element(elements::reinforcement({4, 12}, {20, 12}, 40, 25))
            .earthquake(0.1f, 0.05f, 0.02f)
            .circleGrid({samples::GridCorner{{0, 24}, 15, 20}, samples::GridCorner{{6, 24}, 13, 19},
                         samples::GridCorner{{6, 32}, 22, 27},
                         samples::GridCorner{{0, 32}, 24, 28}},
                        2, 3)
            .build();
    set.E2.KENIN = 0;
    set.E2.KENIN1 = 0;
    set.E2.Z2 = 1;
    set.E2.Z7 = schema::E2::Z7::Superposition;
    set.E3[0].BQ = 0.2f;
    set.E3[1].BQ = 0.3f;
    return set;
}

// A slope whose water is a triangle net of hydraulic heads, a soft Mohr layer under a Coulomb
// one, the local mobilisation method with softening, three centres.
DataSet netAndLocalMethod() {
    std::vector<schema::row::E6> nodes;
    constexpr int nx = 8, ny = 5;
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            nodes.push_back({0, -24.0f + 10.0f * float(i), 4.0f * float(j),
                             12.0f + 0.3f * float(i) - 0.2f * float(j)});
        }
    }
    DataSet set = DataSetBuilder(QStringLiteral("Netz"))
                      .method(BVERF::CircleLocalMobilisation)
                      .groundSurface({{-24, 10}, {0, 10}, {16, 18}, {46, 18}})
                      .layer(soil::coulomb(19, 20, 30, 8), {{-24, 7}, {46, 9}})
                      .layer(soil::mohr(18, 21, 24, 6), {{-24, 0}, {46, 0}})
                      .waterNet(nodes, samples::gridTriangles(nx, ny))
                      .circleCentre({4, 26}, 16, 20, 2)
                      .circleCentre({2, 28}, 18, 22, 2)
                      .circleCentre({6, 30}, 20, 24, 2)
                      .build();
    set.E2.KENIN = 0;
    set.E2.KENIN1 = 0;
    set.E2.ENT = 1;
    return set;
}

// The demo's prism under a water table with flow parallel to the slope, Janbu with the
// interslice forces inclined by the mean inclination of the ground and the friction angle.
DataSet prismMeanInclination() {
    DataSet set = samples::prismaticSlip();
    set.E1.KEN = QStringLiteral("Prisma, Mittelneigung");
    DataSet water = DataSetBuilder(QStringLiteral("Wasser"))
                        .waterTable({{-20, 9}, {0, 9}, {15, 14}, {45, 15}}, true, 0, 2, 2)
                        .build();
    set.E2.Z1 = water.E2.Z1;
    set.E2.NA1 = water.E2.NA1;
    set.E2.NA2 = water.E2.NA2;
    set.E2.NA3 = water.E2.NA3;
    set.E5 = water.E5;
    set.E11.Z10 = schema::E11::Z10::MeanInclination;
    return set;
}

// The demo's prism by Janbu without interslice forces, its upper layer stronger along one
// direction than across it (two surface elements at 20 degrees), under water standing on the
// ground only.
DataSet anisotropicPrism() {
    DataSet set = samples::prismaticSlip();
    set.E1.KEN = QStringLiteral("Prisma, anisotrop");
    set.E2.BVERF = BVERF::PrismJanbu;
    set.E3[0].C2H = 5;
    set.E3[0].PH2H = 22.5f;
    set.E3[0].AL = 20;
    DataSet water =
        DataSetBuilder(QStringLiteral("Wasser")).surfaceWaterOnly({{-20, 11}, {45, 11}}).build();
    set.E2.Z1 = water.E2.Z1;
    set.E5 = water.E5;
    return set;
}

// The embankment's circles from one centre by Bishop with interslice forces at a constant
// inclination, and at the inclination of the chord of the slip surface.
DataSet interslice(schema::E11::Z10 rule) {
    DataSet set = DataSetBuilder(QStringLiteral("Neigung"))
                      .method(BVERF::CircleBishopEarthPressure)
                      .pressureLine(rule, 12.5f)
                      .groundSurface({{-20, 10}, {0, 10}, {16, 18}, {50, 18}})
                      .layer(soil::coulomb(19, 20, 27.5f, 10), {{-20, 0}, {50, 0}})
                      .waterTable({{-20, 9}, {0, 9}, {16, 12}, {50, 13}}, false, 0, 0, 0)
                      .circleCentre({2, 30}, 19, 22, 3)
                      .build();
    set.E2.KENIN = 0;
    set.E2.KENIN1 = 0;
    return set;
}

// The demo's Monte Carlo embankment with a fill stronger along its layering (two surface
// elements at 15 degrees) whose unit weight and friction angle scatter, 300 samples.
DataSet anisotropicMonteCarlo() {
    DataSet set = samples::monteCarloEmbankment();
    set.E1.KEN = QStringLiteral("Monte-Carlo, anisotrop");
    set.E3[0].C2H = 6;
    set.E3[0].AL = 15;
    set.P2.NV = 300;
    for (schema::row::P1& variable : set.P1) {
        variable.T = schema::P1::T::NotScattering;
    }
    for (const auto parameter : {LayerParameter::GAU, LayerParameter::PH}) {
        schema::row::P1& variable = set.P1[std::size_t(schema::P1::row(0, parameter) - 1)];
        variable.T = schema::P1::T::Normal;
        variable.V = 0.1f;
    }
    return set;
}

// The Monte Carlo embankment's first circle by point estimates: four variables, one of them
// triangular and one coupled.
DataSet pointEstimates() {
    DataSet set = DataSetBuilder(QStringLiteral("Punktschätzung"))
                      .method(BVERF::CircleBishop)
                      .groundSurface({{-15, 5}, {0, 5}, {9, 11}, {30, 11}})
                      .layer(soil::coulomb(20, 21, 32.5f, 2), {{-15, 5}, {30, 5}})
                      .layer(soil::coulomb(19, 20, 25, 15), {{-15, 0}, {30, 0}})
                      .circleCentre({3, 16}, 12, 12, 0)
                      .circleCentre({1, 17}, 12.5f, 12.5f, 0)
                      .pointEstimate(10, samples::Scales{.MINR = 0,
                                                         .MAXR = 1500,
                                                         .MINS = 0,
                                                         .MINZ = -500,
                                                         .MAXZ = 1000,
                                                         .MINM = 0,
                                                         .MAXM = 1.5f})
                      .scatter(0, LayerParameter::C, schema::P1::T::Normal, 0.3f)
                      .scatter(0, LayerParameter::PH, schema::P1::T::Triangular, 0.1f)
                      .scatter(1, LayerParameter::C, schema::P1::T::Normal, 0.25f)
                      .scatter(1, LayerParameter::PH, schema::P1::T::Normal, 0.1f, 3)
                      .build();
    set.E2.KENIN = 0;
    return set;
}

// Circles through the toe of the reference slope from a row of centres left of it, above it
// and right of it.
DataSet circlesThroughTheToe() {
    DataSetBuilder builder = fixtures::reference::homogeneousSlopeSection(0, 90);
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 3; ++j) {
            builder.circleThroughFixedPoint({25.0f + 3.0f * float(i), 40.0f + 5.5f * float(j)},
                                            {30, 25});
        }
    }
    return builder.build();
}

// The demo embankment searched by Gauß-Seidel from one centre.
DataSet centreSearch() {
    DataSet set = gaussSeidelEmbankment();
    set.E1.KEN = QStringLiteral("Suche");
    return set;
}

struct StoredRun {
    const char* file; // tests/engine/data/<file>.txt
    DataSet set;
};

std::vector<StoredRun> storedRuns() {
    return {{"embankment", samples::homogeneousEmbankment()},
            {"cutting", samples::layeredCutting()},
            {"prism", samples::prismaticSlip()},
            {"monte_carlo", samples::monteCarloEmbankment()},
            {"reference_slope", fixtures::reference::homogeneousSlope()},
            {"ponded_clay_slope", fixtures::reference::pondedClaySlope()},
            {"elements_loads_water", elementsLoadsAndWater()},
            {"net_local_method", netAndLocalMethod()},
            {"prism_mean_inclination", prismMeanInclination()},
            {"point_estimates", pointEstimates()},
            {"monte_carlo_anisotropic", anisotropicMonteCarlo()},
            {"anisotropic_prism", anisotropicPrism()},
            {"constant_inclination", interslice(schema::E11::Z10::ConstantInclination)},
            {"chord_inclination", interslice(schema::E11::Z10::SecantOfSlipSurface)},
            {"circles_through_toe", circlesThroughTheToe()},
            {"centre_search", centreSearch()}};
}

QString dumpFolder() {
    return qEnvironmentVariable("ZAB_SOURCE_DIR") + QStringLiteral("/tests/engine/data");
}

// A stored value as the dump writes it.
std::string text(sqlite3_stmt* statement, int column) {
    char buffer[40];
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return "Null";
    case SQLITE_INTEGER:
        std::snprintf(buffer, sizeof buffer, "%lld",
                      static_cast<long long>(sqlite3_column_int64(statement, column)));
        return buffer;
    case SQLITE_FLOAT:
        std::snprintf(buffer, sizeof buffer, "%.17g", sqlite3_column_double(statement, column));
        return buffer;
    default:
        return reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    }
}

class StoredResults : public EngineTest {
protected:
    // Every row of the result tables under data set `id`, table by table in key order.
    std::vector<std::string> dump(std::int32_t id) {
        std::vector<std::string> lines;
        for (const char* table : resultTables) {
            const db::TableInfo& info = project().table(QString::fromLatin1(table));
            QStringList names;
            QStringList order;
            for (std::size_t c = 0; c < info.columns.size(); ++c) {
                if (info.columns[c].name.compare(QStringLiteral("ID"), Qt::CaseInsensitive) != 0) {
                    names << QLatin1Char('[') + info.columns[c].name + QLatin1Char(']');
                    order << QString::number(names.size());
                }
            }
            lines.push_back("## " + std::string(table) + " " +
                            names.join(QLatin1Char(' ')).toStdString());
            const QByteArray sql = QStringLiteral("SELECT %1 FROM [%2] WHERE [ID]=%3 ORDER BY %4")
                                       .arg(names.join(QLatin1Char(',')), QLatin1String(table),
                                            QString::number(id), order.join(QLatin1Char(',')))
                                       .toUtf8();
            sqlite3_stmt* statement = nullptr;
            EXPECT_EQ(
                sqlite3_prepare_v2(project().handle(), sql.constData(), -1, &statement, nullptr),
                SQLITE_OK)
                << sql.constData();
            while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
                std::string line;
                for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                    line += (c > 0 ? "|" : "") + text(statement, c);
                }
                lines.push_back(line);
            }
            sqlite3_finalize(statement);
        }
        return lines;
    }
};

std::vector<std::string> readLines(const QString& path) {
    QFile file(path);
    std::vector<std::string> lines;
    if (!file.open(QIODevice::ReadOnly)) {
        return lines;
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.isEmpty()) {
            lines.push_back(line.toStdString());
        }
    }
    return lines;
}

void writeLines(const QString& path, const std::vector<std::string>& lines) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    for (const std::string& line : lines) {
        file.write(line.data(), qint64(line.size()));
        file.write("\n");
    }
}

TEST_F(StoredResults, EveryResultTableOfTheRunsStaysValueForValue) {
    const bool rewrite = !qEnvironmentVariableIsEmpty("ZAB_WRITE_RESULT_DUMPS");
    for (const StoredRun& stored : storedRuns()) {
        SCOPED_TRACE(stored.file);
        const std::int32_t id = store(stored.set);
        {
            engine::clsBERECHNEN run(nullptr, 1);
            ASSERT_TRUE(run.BERECHNUNG()) << promptTexts().join(u'\n').toStdString();
        }
        EXPECT_TRUE(prompts->recorded().empty()) << promptTexts().join(u'\n').toStdString();
        const std::vector<std::string> lines = dump(id);
        const QString path = dumpFolder() + QStringLiteral("/%1.txt").arg(stored.file);
        if (rewrite) {
            writeLines(path, lines);
            continue;
        }
        const std::vector<std::string> expected = readLines(path);
        ASSERT_FALSE(expected.empty()) << "no dump " << path.toStdString();
        // The first lines that differ, with the table they belong to.
        std::string table;
        int shown = 0;
        for (std::size_t i = 0; i < std::max(lines.size(), expected.size()) && shown < 10; ++i) {
            const std::string got = i < lines.size() ? lines[i] : "(none)";
            const std::string want = i < expected.size() ? expected[i] : "(none)";
            if (want.rfind("## ", 0) == 0) {
                table = want;
            }
            if (got != want) {
                ADD_FAILURE() << table << "\n  line " << i + 1 << "\n  stored: " << want
                              << "\n  now:    " << got;
                ++shown;
            }
        }
        EXPECT_EQ(lines.size(), expected.size());
    }
}

} // namespace
