// Whole probabilistic runs on the project database: Monte Carlo and point estimates on the
// small slope, the tables P3, P4, P5 and P2.MAXS they write, a seeded run that repeats itself,
// and the choice of the trial surface that the evaluation describes.
#include "EngineFixture.h"
#include "engine/clsBERECHNEN.h"
#include "support/Tolerances.h"

#include <cmath>

namespace {

using namespace enginetest;
using data::DataSet;
using schema::E2::BTYP;
using schema::P1::T;

// The mean resistance over the mean action of the samples against the deterministic safety
// factor: the samples of a friction angle that scatters by 10 % average out within 2 %.
constexpr double meanOfTheSamples = 0.02;

// The slope with its first trial circle only, and a Monte Carlo analysis of `samples` samples
// in which the friction angle (30 degrees) scatters normally with the coefficient V. The
// cohesion is small, so that no sample pulls the exit of the circle off its base (a sample in
// tension is not valid).
DataSet frictionScatter(std::int32_t samples, std::int16_t classes = 50, float V = 0.1f) {
    DataSet set = slope();
    set.E12[0].IT = 0;
    set.E3[0].C1H = 2;
    set.E3[0].C2H = 2;
    set.E2.BTYP = BTYP::MonteCarlo;
    set.P2.NV = samples;
    set.P2.ANKL = classes;
    set.P2.MINR = 0;
    set.P2.MAXR = 1000;
    set.P2.MINS = 0;
    set.P2.MINZ = -200;
    set.P2.MAXZ = 800;
    set.P2.MINM = 0;
    set.P2.MAXM = 2;
    set.P1[2].T = T::Normal; // PH of layer 0
    set.P1[2].V = V;
    return set;
}

class ProbabilisticRun : public EngineTest {
protected:
    bool calculate(std::uint64_t seed = 7) {
        engine::clsBERECHNEN run(nullptr, seed);
        return run.BERECHNUNG();
    }
    vb::Variant value(const QString& sql, std::int32_t id) {
        return project().scalar(sql, {vb::Variant(id)});
    }
    double p4(const char* column, std::int32_t id) {
        return value(QStringLiteral("SELECT %1 FROM P4 WHERE ID = ?").arg(QLatin1String(column)),
                     id)
            .toDouble();
    }
    // Every value of a result table of the data set, row by row in key order.
    QStringList dump(const QString& table, std::int32_t id) {
        db::Recordset rows = project().query(
            QStringLiteral("SELECT * FROM %1 WHERE ID = ? ORDER BY rowid").arg(table),
            {vb::Variant(id)});
        QStringList values;
        for (rows.MoveFirst(); !rows.isEOF(); rows.MoveNext()) {
            for (int f = 0; f < rows.fieldCount(); ++f) {
                values << rows.value(f).toString();
            }
        }
        return values;
    }
    // The deterministic safety factor of the data set (every partial factor is 1).
    double deterministicEta(DataSet set) {
        set.E2.BTYP = BTYP::Deterministic;
        const std::int32_t id = store(set);
        EXPECT_TRUE(calculate());
        return value(QStringLiteral("SELECT ETA FROM A2 WHERE ID = ? AND NRG = 0"), id).toDouble();
    }
};

TEST_F(ProbabilisticRun, MonteCarloOfTheFrictionAngleAroundTheDeterministicSafetyFactor) {
    const DataSet set = frictionScatter(2000);
    const double eta = deterministicEta(set);
    ASSERT_GT(eta, 1);
    const std::int32_t id = store(set);
    ASSERT_TRUE(calculate());
    EXPECT_TRUE(prompts->recorded().empty());

    // The driving side of Bishop's circle does not depend on the friction angle: R / S is the
    // safety factor of each sample, and its mean lies near the deterministic one.
    EXPECT_EQ(p4("NV", id), 2000);
    EXPECT_EQ(p4("NVU", id), 0);
    EXPECT_EQ(p4("STS", id), 0);
    EXPECT_THAT(p4("RQ", id) / p4("SQ", id), IsCloseTo(eta, meanOfTheSamples));
    // The mean degree of mobilisation S / R is not quite the inverse of the mean R / S.
    constexpr double meanMobilisation = 0.03;
    EXPECT_THAT(1 / p4("MQ", id), IsCloseTo(eta, meanMobilisation));
    // About 10 % scatter of tan phi: the resistance scatters by some 10 % too.
    const double variation = p4("STR", id) / p4("RQ", id);
    EXPECT_GT(variation, 0.05);
    EXPECT_LT(variation, 0.15);
    EXPECT_THAT(p4("ZQ", id), IsCloseTo(p4("RQ", id) - p4("SQ", id), tolerance::singleChain));
    const double beta = p4("ZQ", id) / p4("STZ", id);
    EXPECT_NEAR(p4("PFZ", id), 0.5 * std::erfc(beta / std::sqrt(2.0)), tolerance::probability);
    EXPECT_THAT(p4("BEN", id), IsCloseTo(beta, tolerance::singleChain));
    EXPECT_FLOAT_EQ(float(value(QStringLiteral("SELECT MAXS FROM P2 WHERE ID = ?"), id).toDouble()),
                    1000);

    // One random variable: the friction angle, stored in degrees.
    db::Recordset p5 = project().query(QStringLiteral("SELECT I1, IX, XQ, VX FROM P5 WHERE ID = ?"),
                                       {vb::Variant(id)});
    ASSERT_EQ(p5.RecordCount(), 1);
    EXPECT_EQ(p5.value(0).toLong(), 1);
    EXPECT_EQ(p5.value(1).toLong(), 3);
    EXPECT_FLOAT_EQ(float(p5.value(2).toDouble()), 30);
    EXPECT_FLOAT_EQ(float(p5.value(3).toDouble()), 0.1f);

    // The classes of R hold every valid sample: their densities integrate to 1.
    EXPECT_THAT(value(QStringLiteral("SELECT SUM(HR) * 20 FROM P3 WHERE ID = ?"), id).toDouble(),
                IsCloseTo(1, tolerance::singleChain));
    // The critical surface of the run is its weakest sample.
    EXPECT_LT(value(QStringLiteral("SELECT ETA FROM A2 WHERE ID = ?"), id).toDouble(), eta);
    EXPECT_GT(value(QStringLiteral("SELECT COUNT(*) FROM A4 WHERE ID = ?"), id).toLong(), 0);
}

TEST_F(ProbabilisticRun, ASeededRunRepeatsItself) {
    const std::int32_t id = store(frictionScatter(300));
    ASSERT_TRUE(calculate(42));
    const QStringList p3 = dump(QStringLiteral("P3"), id);
    const QStringList p4 = dump(QStringLiteral("P4"), id);
    const double mean = this->p4("RQ", id);
    ASSERT_TRUE(calculate(42));
    EXPECT_EQ(dump(QStringLiteral("P3"), id), p3);
    EXPECT_EQ(dump(QStringLiteral("P4"), id), p4);
    ASSERT_TRUE(calculate(43));
    EXPECT_NE(this->p4("RQ", id), mean);
}

TEST_F(ProbabilisticRun, TheTablesHoldTheClassesAndVariablesOfTheLastRunOnly) {
    DataSet set = frictionScatter(200, 50);
    const std::int32_t id = store(set);
    ASSERT_TRUE(calculate());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM P3 WHERE ID = ?"), id).toLong(), 50);
    // A row of a variable that a later data set no longer has.
    project().execute(QStringLiteral("INSERT INTO P5 (ID, I1, IX) VALUES (?, 7, 12)"),
                      {vb::Variant(id)});

    project().execute(QStringLiteral("UPDATE P2 SET ANKL = 20 WHERE ID = ?"), {vb::Variant(id)});
    ASSERT_TRUE(calculate());
    db::Recordset p3 = project().query(QStringLiteral("SELECT I1 FROM P3 WHERE ID = ? ORDER BY I1"),
                                       {vb::Variant(id)});
    ASSERT_EQ(p3.RecordCount(), 20);
    long i = 0;
    for (p3.MoveFirst(); !p3.isEOF(); p3.MoveNext(), ++i) {
        EXPECT_EQ(p3.value(0).toLong(), i);
    }
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM P5 WHERE ID = ?"), id).toLong(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM P4 WHERE ID = ?"), id).toLong(), 1);
}

TEST_F(ProbabilisticRun, FailingSamplesGiveTheDesignPoint) {
    // A friction angle that scatters by 30 %: the weakest samples fail.
    DataSet set = frictionScatter(2000, 50, 0.3f);
    const std::int32_t id = store(set);
    ASSERT_TRUE(calculate());
    const double PF = p4("PF", id);
    EXPECT_GT(PF, 0.001);
    EXPECT_LT(PF, 0.5);
    // The nearest failing sample lies below the mean friction angle: the direction cosine of
    // the only variable is 1, its distance beta* = (1 - phi / mean) / V.
    db::Recordset p5 = project().query(
        QStringLiteral("SELECT XQ, PXX, ALXX, ZUXX FROM P5 WHERE ID = ?"), {vb::Variant(id)});
    ASSERT_FALSE(p5.isEOF());
    const double mean = p5.value(0).toDouble();
    const double design = p5.value(1).toDouble();
    EXPECT_LT(design, mean);
    EXPECT_FLOAT_EQ(float(p5.value(2).toDouble()), 1);
    const double betaStar = (1 - design / mean) / 0.3;
    EXPECT_NEAR(p4("PFX", id), 0.5 * std::erfc(betaStar / std::sqrt(2.0)), tolerance::probability);
    EXPECT_GT(p5.value(3).toDouble(), 0);
    EXPECT_LT(p5.value(3).toDouble(), 0.5);
    // Limit-state points exist: BEP is a distance.
    EXPECT_LT(p4("BEP", id), 1000);
    EXPECT_GT(p4("PFP", id), 0);
    EXPECT_GT(
        value(QStringLiteral("SELECT COUNT(*) FROM P3 WHERE ID = ? AND GFR >= 0"), id).toLong(), 0);
}

TEST_F(ProbabilisticRun, TheEvaluationDescribesTheMostCriticalTrialSurface) {
    // A second centre whose circle is safer: its samples come second, but the evaluation
    // describes the first, and its classes count its own samples only.
    DataSet set = frictionScatter(500);
    set.E12.push_back(set.E12[0]);
    set.E12[1].MPKTNR = 1;
    set.E12[1].XM = 10;
    set.E12[1].YM = 30;
    set.E12[1].RK = 17;
    DataSet first = set;
    first.E12.resize(1);
    const double eta = deterministicEta(first);
    DataSet second = set;
    second.E12.erase(second.E12.begin());
    second.E12[0].MPKTNR = 0;
    ASSERT_GT(deterministicEta(second), eta * 1.05);

    const std::int32_t id = store(set);
    ASSERT_TRUE(calculate());
    EXPECT_THAT(p4("RQ", id) / p4("SQ", id), IsCloseTo(eta, meanOfTheSamples));
    EXPECT_EQ(p4("NV", id), 500);
    EXPECT_THAT(value(QStringLiteral("SELECT SUM(HR) * 20 FROM P3 WHERE ID = ?"), id).toDouble(),
                IsCloseTo(1, tolerance::singleChain));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM A2 WHERE ID = ?"), id).toLong(), 2);
}

TEST_F(ProbabilisticRun, PointEstimatesCombineBothSidesOfEveryVariable) {
    DataSet set = frictionScatter(0);
    set.E2.BTYP = BTYP::PointEstimate;
    set.P1[1].T = T::Normal; // C of layer 0
    set.P1[1].V = 0.2f;
    const double eta = deterministicEta(set);
    const std::int32_t id = store(set);
    ASSERT_TRUE(calculate());
    EXPECT_EQ(p4("NV", id), 4);
    EXPECT_THAT(p4("RQ", id) / p4("SQ", id), IsCloseTo(eta, meanOfTheSamples));
    EXPECT_GT(p4("STR", id), 0);
    db::Recordset p5 = project().query(
        QStringLiteral("SELECT IX, ZUXX FROM P5 WHERE ID = ? ORDER BY I1"), {vb::Variant(id)});
    ASSERT_EQ(p5.RecordCount(), 2);
    EXPECT_EQ(p5.value(0).toLong(), 2);
    EXPECT_EQ(p5.value(1).toDouble(), 0); // no probability is drawn
}

} // namespace
