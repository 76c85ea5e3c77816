// The trial surfaces of a run on data sets of the builder: the centres and grid points walked,
// the range of surfaces of each centre, the run checks, the slices' forces, the rows of A9, and
// no query of the input once it has been read.
#include "EngineFixture.h"
#include "engine/CalculationRun.h"
#include "engine/Numeric.h"
#include "engine/clsBERECHNEN.h"
#include "support/Tolerances.h"

#include <QRegularExpression>
#include <cmath>
#include <vector>

namespace {

using namespace enginetest;
using data::DataSet;
using samples::DataSetBuilder;
namespace soil = samples::soil;
namespace elements = samples::elements;
using schema::E2::BVERF;
using ::testing::Each;
using ::testing::Not;

class SurfaceRun : public EngineTest {
protected:
    // The calculation of the current data set; true when the run reached its end.
    bool calculate() {
        engine::clsBERECHNEN run(nullptr, 7);
        return run.BERECHNUNG();
    }

    // A run prepared up to its trial surface i of row 0, slices, water and the forces of one
    // sample done.
    std::unique_ptr<engine::CalculationRun> firstSurface(const DataSet& set, int i = 0) {
        return prepareSurface(set, state, i);
    }

    db::Recordset rows(const QString& sql) { return project().query(sql); }
    db::Recordset rows(const QString& sql, std::int32_t id) {
        return project().query(sql, {vb::Variant(id)});
    }
    vb::Variant value(const QString& sql) { return project().scalar(sql); }

    // The mobilised force (A9.ZSS) of the element cut by the first trial circle in a
    // deterministic run of the data set.
    double deterministicZSS(DataSet set) {
        set.E2.BTYP = schema::E2::BTYP::Deterministic;
        const std::int32_t id = store(set);
        EXPECT_TRUE(calculate());
        const vb::Variant ZSS = project().scalar(
            QStringLiteral("SELECT ZSS FROM A9 WHERE ID = ? AND NRGL = 0"), {vb::Variant(id)});
        EXPECT_FALSE(ZSS.isNull());
        return ZSS.isNull() ? 0 : ZSS.toDouble();
    }

    engine::RunState state;
};

TEST_F(SurfaceRun, EachCentreRecordsItsFirstAndLastTrialCircle) {
    // Radii 14, 16, 18, 20 about (8, 26): the first leaves the slope at x = 4.76 and the crest
    // at 19.49, the last the ground in front of the toe at -4 and the crest at 26.33.
    store(slope());
    EXPECT_TRUE(calculate());
    db::Recordset a2 = rows(QStringLiteral(
        "SELECT NRG, XARK, YARK, XERK, YERK, XARG, YARG, XERG, YERG FROM A2 ORDER BY NRG"));
    ASSERT_EQ(a2.RecordCount(), 1);
    EXPECT_EQ(a2.value(0).toLong(), 0);
    // The face y = 10 + x / 2 meets the first circle where 1.25 x^2 - 32 x + 124 = 0.
    const double XA = (32 - std::sqrt(32.0 * 32 - 5 * 124)) / 2.5;
    EXPECT_NEAR(a2.value(1).toDouble(), XA, tolerance::metres);
    EXPECT_NEAR(a2.value(2).toDouble(), 10 + XA / 2, tolerance::metres);
    EXPECT_NEAR(a2.value(3).toDouble(), 8 + std::sqrt(132.0), tolerance::metres);
    EXPECT_FLOAT_EQ(float(a2.value(4).toDouble()), 18);
    EXPECT_NEAR(a2.value(5).toDouble(), -4, tolerance::metres);
    EXPECT_FLOAT_EQ(float(a2.value(6).toDouble()), 10);
    EXPECT_NEAR(a2.value(7).toDouble(), 8 + std::sqrt(336.0), tolerance::metres);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM A3")).toLong(), 0);

    // One trial circle: only its first four columns.
    DataSet one = slope();
    one.E12[0].IT = 0;
    store(one);
    EXPECT_TRUE(calculate());
    EXPECT_TRUE(value(QStringLiteral("SELECT XARG FROM A2 WHERE ID = 2 AND NRG = 0")).isNull());
    EXPECT_FALSE(value(QStringLiteral("SELECT XARK FROM A2 WHERE ID = 2 AND NRG = 0")).isNull());
}

TEST_F(SurfaceRun, PrismsRecordTheirRangeInA3) {
    store(tensionAllowed(samples::prismaticSlip()));
    EXPECT_TRUE(calculate());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM A2")).toLong(), 0);
    db::Recordset a3 = rows(QStringLiteral("SELECT XARK, XERK, XARG, XERG FROM A3 WHERE NRG = 0"));
    ASSERT_EQ(a3.RecordCount(), 1);
    // The last trial prism is shifted 2 m towards -x at its start, its end stays.
    EXPECT_LT(a3.value(2).toDouble(), a3.value(0).toDouble());
    EXPECT_FLOAT_EQ(float(a3.value(3).toDouble()), float(a3.value(1).toDouble()));
}

TEST_F(SurfaceRun, TheGridOfAQuadrilateralIsWalkedCentreByCentre) {
    DataSet set = tensionAllowed(samples::homogeneousEmbankment());
    set.E2.HN = 2;
    set.E12.push_back(set.E12[0]); // a single centre after the quadrilateral
    set.E12.back().MPKTNR = 4;
    set.E12.back().Z8 = schema::E12::Z8::SingleCentre;
    store(set);
    EXPECT_TRUE(calculate());
    // Nine grid points, then the single centre: NRG 0 to 9.
    db::Recordset a2 = rows(QStringLiteral("SELECT NRG, XARK FROM A2 ORDER BY NRG"));
    ASSERT_EQ(a2.RecordCount(), 10);
    std::vector<double> starts;
    for (a2.MoveFirst(); !a2.isEOF(); a2.MoveNext()) {
        starts.push_back(a2.value(1).toDouble());
    }
    // Grid points (0, 0) and (0, 1) lie 5 m apart along the edge from corner 1 to corner 2,
    // so their first circles start at different points; the single centre is corner 1 again.
    EXPECT_NE(starts[0], starts[1]);
    EXPECT_DOUBLE_EQ(starts[9], starts[0]);
}

TEST_F(SurfaceRun, RunChecksEndTheRunWithTheirMessage) {
    struct Case {
        const char* name;
        DataSet set;
        QString text;
    };
    DataSet tooFew = slope(); // the first circle's body is 14.7 m long
    tooFew.E1.NMI = 10;
    tooFew.E11.BS = 2;
    DataSet missing = slope();
    missing.E12[0].YM = 60; // every circle stays above the ground
    const Case cases[] = {
        {"too few slices", tooFew,
         QStringLiteral("Die vorgegebene Mindestanzahl der Streifen wird unterschritten bei "
                        "Mittelpunkt-/Polygonnummer 0")},
        {"no intersection", missing,
         QStringLiteral("Kein Schnittpunkt mit der Gleitfläche bei Mittelpunkt-/Polygonnummer 0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store(c.set);
        prompts->clear();
        prompts->answer(ui::vbOK);
        EXPECT_FALSE(calculate());
        ASSERT_EQ(prompts->recorded().size(), 1u);
        EXPECT_EQ(prompts->recorded()[0].text, c.text);
        EXPECT_EQ(prompts->recorded()[0].buttons, ui::vbOKOnly);
        EXPECT_EQ(prompts->recorded()[0].title, ui::applicationTitle);
    }
    // The range of the first circle was written before its slices ended the run, and stays;
    // a circle without intersections has no range.
    EXPECT_FALSE(value(QStringLiteral("SELECT XARK FROM A2 WHERE ID = 1")).isNull());
    EXPECT_TRUE(value(QStringLiteral("SELECT XARK FROM A2 WHERE ID = 2")).isNull());
}

TEST_F(SurfaceRun, AVerticalPrismSegmentEndsTheRunNamingThePrism) {
    // Points 0 and 1 one above the other: the segment has no line. Before the prism is formed,
    // never as a division by zero (which after OK left the segment without a start point).
    DataSet set = samples::prismaticSlip();
    set.E13_1[1].XPG = set.E13_1[0].XPG;
    store(set);
    prompts->answer(ui::vbOK);
    EXPECT_FALSE(calculate());
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_EQ(prompts->recorded()[0].text,
              QStringLiteral("Prismatische Gleitfläche 0: x-Koordinate von Punkt 1 nicht größer "
                             "als die von Punkt 0"));
    EXPECT_EQ(prompts->recorded()[0].buttons, ui::vbOKOnly);
    EXPECT_TRUE(value(QStringLiteral("SELECT XARK FROM A3 WHERE ID = 1")).isNull());
}

TEST_F(SurfaceRun, DrySlicesCarryTheirWeight) {
    const auto run = firstSurface(slope());
    const engine::SliceGeometry& g = run->geometry();
    const engine::SliceForces& f = run->forces();
    ASSERT_EQ(g.n, 15);
    EXPECT_FLOAT_EQ(run->slipLine().R, 14);
    const float R = 14;
    for (int i = 0; i < g.n; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.layer(i), 0);
        EXPECT_THAT(f.G(i), IsCloseTo((g.Yc(i, 0) - g.yS(i)) * g.b * 19, tolerance::singleChain));
        EXPECT_FLOAT_EQ(f.V0(i), f.G(i));
        EXPECT_EQ(f.H0(i), 0);
        EXPECT_THAT(f.M(i), IsCloseTo(f.G(i) * R * g.sinAlpha(i), tolerance::single));
        EXPECT_NEAR(f.phi(i), 30 * engine::degreesToRadians, tolerance::angleRad);
        EXPECT_FLOAT_EQ(f.c(i), 10);
    }
}

TEST_F(SurfaceRun, TheRuleZ7WorksOnTheSamplesCopy) {
    // A water table 2 m under the ground and a large B: the excess pressure wins at every base.
    DataSet set = DataSetBuilder(QStringLiteral("Porendruck"))
                      .method(BVERF::CircleBishop)
                      .groundSurface({{-20, 10}, {0, 10}, {16, 18}, {50, 18}})
                      .layer(soil::coulomb(19, 20, 30, 10), {{-20, 0}, {50, 0}})
                      .waterTable({{-20, 8}, {0, 8}, {16, 16}, {50, 16}}, false, 0, 0, 0)
                      .circleCentre({8, 26}, 14, 20, 3)
                      .build();
    set.E2.Z2 = 1;
    set.E3[0].BQ = 1;
    const auto run = firstSurface(set);
    const engine::SliceWater& w = run->water();
    bool someBelowWater = false;
    for (int i = 0; i < run->geometry().n; ++i) {
        SCOPED_TRACE(i);
        if (w.uBase(i) > 0) {
            someBelowWater = true;
            EXPECT_EQ(w.u(i), 0); // the larger of u and du
            EXPECT_GT(w.du(i), w.uBase(i));
        }
    }
    ASSERT_TRUE(someBelowWater);
    // The next sample starts from the pressures of the surface again.
    const std::vector<float> uBase = w.uBase.values();
    const std::vector<float> du = w.du.values();
    run->sliceForces(state);
    EXPECT_EQ(w.uBase.values(), uBase);
    EXPECT_EQ(w.du.values(), du);
}

// The slope with a dowel at y = 14 that every trial circle cuts.
DataSet withDowel() {
    DataSet set = slope();
    set.E2.Z4 = 1;
    set.E9.push_back(elements::dowel({0.5f, 14}, {40, 14}, 50, 20));
    return set;
}

TEST_F(SurfaceRun, EveryCutOfAnElementIsARowOfA9NumberedThroughTheRun) {
    store(withDowel());
    EXPECT_TRUE(calculate());
    db::Recordset a9 = rows(QStringLiteral(
        "SELECT NRZS, LFDPZS, NRGL, STRNR, XZS, YZS, ZSBH, ZS FROM A9 ORDER BY LFDPZS"));
    ASSERT_EQ(a9.RecordCount(), 4); // one per trial circle
    const double radii[] = {14, 16, 18, 20};
    int k = 0;
    for (a9.MoveFirst(); !a9.isEOF(); a9.MoveNext(), ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(a9.value(0).toLong(), 0);
        EXPECT_EQ(a9.value(1).toLong(), k);
        EXPECT_EQ(a9.value(2).toLong(), k); // the surface number
        // The later crossing of y = 14, right of the centre, on the chord of its slice.
        const double x = a9.value(4).toDouble();
        constexpr double onTheChord = 0.05; // centimetres off the circle
        EXPECT_NEAR(x, 8 + std::sqrt(radii[k] * radii[k] - 144), onTheChord);
        EXPECT_NEAR(a9.value(5).toDouble(), 14, tolerance::metres);
        EXPECT_THAT(a9.value(6).toDouble(), IsCloseTo((40 - x) * 20, tolerance::single)); // L * SPS
        EXPECT_FLOAT_EQ(float(a9.value(7).toDouble()), 50); // the resistance is smaller
        EXPECT_TRUE(a9.value(3).toLong() > 0);
    }
}

TEST_F(SurfaceRun, EverySampleOfAProbabilisticSurfaceAddsItsCut) {
    DataSet set = withDowel();
    set.E2.BTYP = schema::E2::BTYP::MonteCarlo;
    set.P2.NV = 3;
    set.P2.ANKL = 10;
    set.P2.MAXR = 100;
    const std::int32_t id = store(set);
    EXPECT_TRUE(calculate());
    db::Recordset a9 =
        rows(QStringLiteral("SELECT LFDPZS, NRGL, ZSS FROM A9 WHERE ID = ? ORDER BY LFDPZS"), id);
    ASSERT_EQ(a9.RecordCount(), 3);
    std::vector<double> ZSS;
    for (int k = 0; k < 3; ++k, a9.MoveNext()) {
        SCOPED_TRACE(k);
        EXPECT_EQ(a9.value(0).toLong(), k);
        EXPECT_EQ(a9.value(1).toLong(), 0); // the first trial circle only
        ASSERT_FALSE(a9.value(2).isNull());
        ZSS.push_back(a9.value(2).toDouble());
    }
    // Nothing scatters: every sample mobilises the force of the deterministic run, and every
    // row carries it.
    const double deterministic = deterministicZSS(set);
    ASSERT_GT(deterministic, 0);
    EXPECT_THAT(ZSS, Each(IsCloseTo(deterministic, tolerance::single)));
}

TEST_F(SurfaceRun, TheCutsOfAProbabilisticSurfaceCarryTheForceOfItsLastSample) {
    // Point estimates of the unit weight: the heavier side first, the lighter one last. Both
    // rows of the circle carry the force that the last sample mobilises, the force of a
    // deterministic run with the lighter soil; neither the first sample's nor the critical
    // one's (with little cohesion the heavier soil is the weaker). The small cohesion also keeps
    // both samples free of tension, which would make them invalid.
    constexpr float V = 0.1f;
    const auto weighing = [](double factor) {
        DataSet side = withDowel();
        side.E3[0].C1H = 2;
        side.E3[0].C2H = 2;
        side.E3[0].GAOH = float(side.E3[0].GAOH * factor);
        side.E3[0].GAUH = float(side.E3[0].GAUH * factor);
        return side;
    };
    DataSet set = weighing(1);
    set.E2.BTYP = schema::E2::BTYP::PointEstimate;
    set.P2.ANKL = 10;
    set.P2.MAXR = 100;
    auto& weight = set.P1.at(std::size_t(schema::P1::row(0, schema::P1::LayerParameter::GAU) - 1));
    weight.T = schema::P1::T::Normal;
    weight.V = V;
    const double lighter = deterministicZSS(weighing(1 - double(V)));
    const double heavier = deterministicZSS(weighing(1 + double(V)));
    ASSERT_THAT(heavier, Not(IsCloseTo(lighter, tolerance::singleChain))); // the sides differ

    const std::int32_t id = store(set);
    ASSERT_TRUE(calculate());
    db::Recordset a9 =
        rows(QStringLiteral("SELECT LFDPZS, NRGL, ZSS FROM A9 WHERE ID = ? ORDER BY LFDPZS"), id);
    ASSERT_EQ(a9.RecordCount(), 2); // one cut per sample
    for (int k = 0; k < 2; ++k, a9.MoveNext()) {
        SCOPED_TRACE(k);
        EXPECT_EQ(a9.value(0).toLong(), k);
        EXPECT_EQ(a9.value(1).toLong(), 0);
        ASSERT_FALSE(a9.value(2).isNull());
        EXPECT_THAT(a9.value(2).toDouble(), IsCloseTo(lighter, tolerance::singleChain));
    }
}

// Counts the statements on the input tables while it lives.
class InputQueries {
public:
    explicit InputQueries(db::Connection& connection) : handle_(connection.handle()) {
        sqlite3_trace_v2(handle_, SQLITE_TRACE_STMT, &InputQueries::trace, this);
    }
    ~InputQueries() { sqlite3_trace_v2(handle_, 0, nullptr, nullptr); }
    int count = 0;

private:
    static int trace(unsigned, void* self, void* statement, void*) {
        static const QRegularExpression input(QStringLiteral(R"(FROM\s+\[?(E\d|E\d+_\d|P[12])\b)"),
                                              QRegularExpression::CaseInsensitiveOption);
        const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
        if (input.match(sql).hasMatch()) {
            ++static_cast<InputQueries*>(self)->count;
        }
        return 0;
    }
    sqlite3* handle_;
};

TEST_F(SurfaceRun, TheInputIsReadOnceBeforeTheSurfaces) {
    DataSet set = tensionAllowed(samples::homogeneousEmbankment());
    set.E2.Z4 = 1;
    set.E9.push_back(elements::anchor({14, 17}, {30, 9}, 100, 20));
    store(set);
    int reading = 0;
    {
        InputQueries queries(project());
        engine::CalculationRun run(7);
        ASSERT_TRUE(run.EINLESEN());
        ASSERT_TRUE(run.ZUFALLSVARIABLEN());
        reading = queries.count;
    }
    ASSERT_GT(reading, 0);
    InputQueries queries(project());
    EXPECT_TRUE(calculate()); // 25 centres of 5 circles each
    EXPECT_EQ(queries.count, reading);
    EXPECT_GT(value(QStringLiteral("SELECT COUNT(*) FROM A9")).toLong(), 0);
}

} // namespace
