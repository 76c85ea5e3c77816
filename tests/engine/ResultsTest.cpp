// Whole calculations on builder data sets, in the process and through the headless runner: the
// result tables A1, A2, A3, A4, A5, A6, A9 and A10, the progress values, the checks that end a
// run at a centre without a valid surface, runs that end early, recalculation, and the
// published reference slope and ponded clay slope.
#include "EngineFixture.h"
#include "ZabcalcProcess.h"
#include "engine/CalculationRun.h"
#include "engine/Evaluation.h"
#include "engine/RunLoop.h"
#include "engine/Slices.h"
#include "engine/TrialSurfaces.h"
#include "engine/clsBERECHNEN.h"
#include "fixtures/ReferenceSlopes.h"
#include "platform/ui/Progress.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/NumberLocale.h"
#include "support/RecordedProgress.h"
#include "support/Tolerances.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using namespace enginetest;
using data::DataSet;
using samples::DataSetBuilder;
namespace soil = samples::soil;
namespace elements = samples::elements;
using schema::E2::BVERF;

// The columns of A4 that stay empty when they are 0.
const QStringList optionalColumns{"PVA", "PHA", "SNZSS", "STZSS", "SNZS", "STZS", "MYB", "MYZS"};

// The slope of slope() laid out the other way round: it rises to the left, so every trial
// circle drives against the direction the engine takes as downhill and gives a negative eta.
DataSet mirroredSlope() {
    return tensionAllowed(DataSetBuilder(QStringLiteral("Gespiegelt"))
                              .method(BVERF::CircleBishop)
                              .groundSurface({{-50, 18}, {-16, 18}, {0, 10}, {20, 10}})
                              .layer(soil::coulomb(19, 20, 30, 10), {{-50, 0}, {20, 0}})
                              .circleCentre({-8, 26}, 14, 20, 3)
                              .build());
}

class Results : public EngineTest {
protected:
    bool calculate() {
        engine::clsBERECHNEN run(nullptr, 7);
        return run.BERECHNUNG();
    }
    // The run through the headless runner on the database file, which the test reopens after.
    ZabcalcOutcome calculateWithRunner(std::int32_t id) {
        context.workingCopy->close();
        ZabcalcOutcome o = zabcalc({path, QString::number(id)});
        context.workingCopy = db::Connection::open(path);
        return o;
    }
    db::Recordset rows(const QString& sql, std::int32_t id) {
        return project().query(sql, {vb::Variant(id)});
    }
    vb::Variant value(const QString& sql, std::int32_t id) {
        return project().scalar(sql, {vb::Variant(id)});
    }
    long count(const QString& table, std::int32_t id) {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = ?").arg(table), id)
            .toLong();
    }
};

TEST_F(Results, TheRunnerWritesTheResultTablesOfEveryKindOfDataSet) {
    DataSet anchored = tensionAllowed(samples::homogeneousEmbankment());
    anchored.E1.KEN = QStringLiteral("Damm mit Anker");
    anchored.E2.Z4 = 1;
    anchored.E9.push_back(elements::anchor({14, 17}, {30, 9}, 100, 20));
    const struct {
        const char* name;
        DataSet set;
        long centres;  // rows of A2 or A3
        long grid;     // rows of A10
        bool sections; // rows of A5
        bool anchor;   // the critical surface carries the anchor's force
    } cases[] = {
        {"embankment: a quadrilateral of centres, Bishop",
         tensionAllowed(samples::homogeneousEmbankment()), 25, 25, false, false},
        {"cutting: water table, Bishop with earth pressure",
         tensionAllowed(samples::layeredCutting()), 4, 0, true, false},
        {"prism: Janbu with earth pressure", tensionAllowed(samples::prismaticSlip()), 1, 0, false,
         false},
        {"embankment with an anchor", anchored, 25, 25, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int32_t id = store(c.set);
        const ZabcalcOutcome o = calculateWithRunner(id);
        ASSERT_EQ(o.exitCode, 0) << o.err.toStdString();
        EXPECT_EQ(o.value(QStringLiteral("result")), QStringLiteral("true"));
        EXPECT_TRUE(o.err.isEmpty()) << o.err.toStdString();

        // A1 names the centre and surface of the smallest safety factor of A2 or A3.
        const bool circles = schema::E2::isCircular(c.set.E2.BVERF);
        const QString centres = circles ? QStringLiteral("A2") : QStringLiteral("A3");
        EXPECT_EQ(count(centres, id), c.centres);
        EXPECT_EQ(count(circles ? QStringLiteral("A3") : QStringLiteral("A2"), id), 0);
        db::Recordset best = rows(QStringLiteral("SELECT NRG, NRGL, ETA, NST, STF, ST, M, Z FROM "
                                                 "%1 WHERE ID = ? ORDER BY ETA, NRG LIMIT 1")
                                      .arg(centres),
                                  id);
        ASSERT_FALSE(best.isEOF());
        db::Recordset a1 = rows(QStringLiteral("SELECT NRG, NRGL FROM A1 WHERE ID = ?"), id);
        EXPECT_EQ(a1.value(0).toLong(), best.value(0).toLong());
        EXPECT_EQ(a1.value(1).toLong(), best.value(1).toLong());
        const double eta = best.value(2).toDouble();
        EXPECT_GT(eta, 0.8);
        EXPECT_LT(eta, 3);
        // The runner prints seven significant digits.
        EXPECT_THAT(o.value(QStringLiteral("eta")).toDouble(),
                    IsCloseTo(eta, tolerance::significant(7)));
        EXPECT_THAT(
            best.value(6).toDouble(),
            IsCloseTo(best.value(5).toDouble() / best.value(4).toDouble(), tolerance::single));
        EXPECT_THAT(
            best.value(7).toDouble(),
            IsCloseTo(best.value(4).toDouble() - best.value(5).toDouble(), tolerance::single));
        EXPECT_THAT(best.value(4).toDouble() / best.value(5).toDouble(),
                    IsCloseTo(eta, tolerance::singleChain));

        // Every row of A2 or A3 is complete, but for the end of the largest circle of a centre
        // with one circle (the circle through the fixed point of the cutting).
        const QStringList largest{"XARG", "YARG", "XERG", "YERG"};
        db::Recordset all = rows(QStringLiteral("SELECT * FROM %1 WHERE ID = ?").arg(centres), id);
        for (all.MoveFirst(); !all.isEOF(); all.MoveNext()) {
            for (int f = 0; f < all.fieldCount(); ++f) {
                if (!largest.contains(all.fieldName(f))) {
                    EXPECT_FALSE(all.value(f).isNull()) << all.fieldName(f).toStdString();
                }
            }
        }

        // A4: one row per slice of the critical surface, its 41 columns filled except those of
        // construction elements that are 0.
        const long n = best.value(3).toLong();
        db::Recordset a4 = rows(QStringLiteral("SELECT * FROM A4 WHERE ID = ? ORDER BY STRNR"), id);
        ASSERT_EQ(a4.RecordCount(), n);
        ASSERT_EQ(a4.fieldCount(), 2 + 41);
        bool anchorForce = false;
        long s = 0;
        for (a4.MoveFirst(); !a4.isEOF(); a4.MoveNext(), ++s) {
            SCOPED_TRACE(s);
            EXPECT_EQ(a4.value(QStringLiteral("STRNR")).toLong(), s);
            for (int f = 2; f < a4.fieldCount(); ++f) {
                const QString column = a4.fieldName(f);
                if (optionalColumns.contains(column)) {
                    if (!a4.value(f).isNull()) {
                        EXPECT_NE(a4.value(f).toDouble(), 0) << column.toStdString();
                        anchorForce = anchorForce || column == QStringLiteral("PHA");
                    }
                } else {
                    EXPECT_FALSE(a4.value(f).isNull()) << column.toStdString();
                }
            }
        }
        EXPECT_EQ(anchorForce, c.anchor);
        EXPECT_EQ(count(QStringLiteral("A6"), id), 1);
        EXPECT_EQ(count(QStringLiteral("A10"), id), c.grid);
        EXPECT_EQ(count(QStringLiteral("A5"), id) > 0, c.sections);
        if (c.sections) {
            // Sections 0 ... n - 2, each from the ground down, none with a point at height 0.
            EXPECT_EQ(value(QStringLiteral("SELECT MAX(STRNR) FROM A5 WHERE ID = ?"), id).toLong(),
                      n - 2);
            EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM A5 WHERE ID = ? AND Y = 0"), id)
                          .toLong(),
                      0);
            EXPECT_GT(value(QStringLiteral("SELECT MAX(U) FROM A5 WHERE ID = ?"), id).toDouble(),
                      0);
        }
        if (c.anchor) {
            // An anchor's mobilised force is its force.
            EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM A9 WHERE ID = ? AND (ZSS IS NULL "
                                           "OR ZSS <> ZS)"),
                            id)
                          .toLong(),
                      0);
            EXPECT_GT(count(QStringLiteral("A9"), id), 0);
        }
    }
}

TEST_F(Results, ElementsOtherThanAnchorsAreMobilisedByTheSafetyFactor) {
    // A dowel that every circle cuts: with FMY 0 its mobilised force is ZS / eta of the slice,
    // which for Bishop is the eta of the last pass, within EPS of the surface's.
    DataSet set = slope();
    set.E2.Z4 = 1;
    set.E9.push_back(elements::dowel({0.5f, 14}, {40, 14}, 50, 20));
    const std::int32_t id = store(set);
    ASSERT_TRUE(calculate());
    db::Recordset a9 = rows(QStringLiteral("SELECT A9.ZS, A9.ZSS, A9.NRGL FROM A9 WHERE ID = ? "
                                           "ORDER BY LFDPZS"),
                            id);
    ASSERT_EQ(a9.RecordCount(), 4);
    // The first surface's eta: the A2 row keeps only the centre's smallest, so the row with the
    // critical surface number serves.
    const double eta =
        value(QStringLiteral("SELECT ETA FROM A2 WHERE ID = ? AND NRG = 0"), id).toDouble();
    const long critical =
        value(QStringLiteral("SELECT NRGL FROM A2 WHERE ID = ? AND NRG = 0"), id).toLong();
    // The eta of the last pass and the surface's lie within the run's EPS, 0.001, of each other.
    constexpr double lastPass = 1e-3;
    bool found = false;
    for (a9.MoveFirst(); !a9.isEOF(); a9.MoveNext()) {
        EXPECT_GT(a9.value(1).toDouble(), 0);
        EXPECT_LT(a9.value(1).toDouble(), a9.value(0).toDouble()); // eta > 1
        if (a9.value(2).toLong() == critical) {
            found = true;
            EXPECT_NEAR(a9.value(1).toDouble() * eta / a9.value(0).toDouble(), 1, lastPass);
        }
    }
    EXPECT_TRUE(found);
    // The dowel acts at the base of its slice of the critical surface: TD, and its share
    // mobilised with 1 / eta.
    db::Recordset a4 = rows(QStringLiteral("SELECT STZS, STZSS, MY FROM A4 WHERE ID = ? AND STZS "
                                           "IS NOT NULL"),
                            id);
    ASSERT_EQ(a4.RecordCount(), 1);
    EXPECT_NEAR(a4.value(1).toDouble() / a4.value(0).toDouble() / a4.value(2).toDouble(), 1,
                lastPass);
    EXPECT_THAT(a4.value(2).toDouble(), IsCloseTo(1 / eta, tolerance::single));
}

TEST_F(Results, TheGridOfCentresIsWrittenPointByPoint) {
    DataSet set = tensionAllowed(samples::homogeneousEmbankment());
    set.E2.HN = 2;
    const std::int32_t id = store(set);
    ASSERT_TRUE(calculate());
    // In the order written: (0,0), (0,1), (0,2), (1,0), ... (2,2), the centres NRG 0 ... 8.
    db::Recordset a10 = rows(QStringLiteral("SELECT J, K, X, Y, F FROM A10 WHERE ID = ? "
                                            "ORDER BY rowid"),
                             id);
    ASSERT_EQ(a10.RecordCount(), 9);
    int NRG = 0;
    for (a10.MoveFirst(); !a10.isEOF(); a10.MoveNext(), ++NRG) {
        SCOPED_TRACE(NRG);
        EXPECT_EQ(a10.value(0).toLong(), NRG / 3);
        EXPECT_EQ(a10.value(1).toLong(), NRG % 3);
        db::Recordset a2 =
            project().query(QStringLiteral("SELECT XM, YM, ETA FROM A2 WHERE ID = ? AND NRG = ?"),
                            {vb::Variant(id), vb::Variant(std::int16_t(NRG))});
        ASSERT_FALSE(a2.isEOF());
        EXPECT_EQ(a10.value(2).toDouble(), a2.value(0).toDouble());
        EXPECT_EQ(a10.value(3).toDouble(), a2.value(1).toDouble());
        EXPECT_EQ(a10.value(4).toDouble(), a2.value(2).toDouble());
    }
    // Corner 1 is (-4, 22), corner 2 (8, 22), corner 4 (-4, 38).
    a10.MoveFirst();
    EXPECT_EQ(a10.value(2).toDouble(), -4);
    a10.MoveNext();
    EXPECT_EQ(a10.value(2).toDouble(), 2);
    EXPECT_EQ(a10.value(3).toDouble(), 22);
}

TEST_F(Results, ProgressRunsThroughEverySurfaceTo100) {
    // 25 centres of 7 circles; K = 3 + 25 - 4 = 24 trial records: after every circle of centre
    // NRG the value Int((NRG + 1) / 26 * 90).
    store(tensionAllowed(samples::homogeneousEmbankment()));
    engine::CalculationRun run(7);
    RecordedProgress progress;
    ASSERT_TRUE(engine::runCalculation(run, progress));
    std::vector<float> expected{0};
    for (int NRG = 0; NRG < 25; ++NRG) {
        for (int circle = 0; circle < 7; ++circle) {
            expected.push_back(float(std::floor((NRG + 1) / 26.0 * 90)));
        }
    }
    expected.push_back(95);
    expected.push_back(100);
    EXPECT_EQ(progress.values, expected);
}

TEST_F(Results, TiesKeepTheEarlierSurface) {
    // The same centre twice: its twin never replaces it, for the centre or for the run.
    DataSet set = slope();
    set.E12.push_back(set.E12[0]);
    set.E12[1].MPKTNR = 1;
    const std::int32_t id = store(set);
    ASSERT_TRUE(calculate());
    EXPECT_EQ(value(QStringLiteral("SELECT NRG FROM A1 WHERE ID = ?"), id).toLong(), 0);
    const long first = value(QStringLiteral("SELECT NRGL FROM A1 WHERE ID = ?"), id).toLong();
    EXPECT_LT(first, 4);
    EXPECT_EQ(value(QStringLiteral("SELECT NRGL FROM A2 WHERE ID = ? AND NRG = 1"), id).toLong(),
              first + 4);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT ETA) FROM A2 WHERE ID = ?"), id).toLong(),
              1);
}

TEST_F(Results, ACentreWithoutAValidSurfaceEndsTheRun) {
    vb::ScopedNumberLocale german(vb::NumberLocale{QLatin1Char(','), QStringLiteral("de")});
    DataSet noCircle = slope();
    noCircle.E12[0].IT = -1;
    DataSet quadrilateral = mirroredSlope();
    quadrilateral.E2.HN = 1;
    for (int corner = 1; corner <= 4; ++corner) {
        quadrilateral.E12.push_back(quadrilateral.E12[0]);
        quadrilateral.E12.back().MPKTNR = std::int16_t(corner - 1);
        quadrilateral.E12.back().Z8 = schema::E12::Z8(corner);
    }
    quadrilateral.E12.erase(quadrilateral.E12.begin());
    DataSet emptyQuadrilateral = quadrilateral;
    emptyQuadrilateral.E12[3].IT = -1;
    const struct {
        const char* name;
        DataSet set;
        QString text;
        long gridRows;
        double eta; // of the centre's row, 0 for a row without surface
    } cases[] = {
        {"a centre without trial circles", noCircle, engine::centreText(0, 8, 26, 0), 0, 0},
        {"a centre whose circles all drive the wrong way", mirroredSlope(),
         QStringLiteral("Bei Mittelpunkt/Prisma Nr.0: keine gültige Gleitfläche oder negatives "
                        "Eta. \nXM = -8 m; YM = 26 m; R = 20 m\nBerechnung wird abgebrochen!"),
         0, 1000},
        {"a grid point whose circles all drive the wrong way", quadrilateral,
         QStringLiteral("Bei Mittelpunkt/Prisma Nr.0: keine gültige Gleitfläche. \nXM = -8 m; "
                        "YM = 26 m; R = 20 m\nBerechnung wird abgebrochen!"),
         1, 1000},
        {"a grid point without trial circles", emptyQuadrilateral,
         QStringLiteral("Innerhalb des Vierecks gibt es Mittelpunkte ohne gültige Gleitfläche. "
                        "Berechnung wird abgebrochen!\nXM = -8, YM = 26, R = 0"),
         0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int32_t id = store(c.set);
        prompts->clear();
        prompts->answer(ui::vbOK);
        EXPECT_FALSE(calculate());
        ASSERT_EQ(prompts->recorded().size(), 1u);
        EXPECT_EQ(prompts->recorded()[0].text, c.text);
        EXPECT_EQ(prompts->recorded()[0].buttons, ui::vbOKOnly);
        // The centre's row stays; nothing of a critical surface is written.
        EXPECT_EQ(count(QStringLiteral("A2"), id), 1);
        EXPECT_EQ(count(QStringLiteral("A10"), id), c.gridRows);
        EXPECT_EQ(
            value(QStringLiteral("SELECT COALESCE(ETA, 0) FROM A2 WHERE ID = ?"), id).toDouble(),
            c.eta);
        EXPECT_EQ(count(QStringLiteral("A4"), id), 0);
        EXPECT_EQ(count(QStringLiteral("A6"), id), 0);
    }
}

TEST_F(Results, ARunEndedEarlyKeepsTheRowsWrittenSoFar) {
    // The second centre's circles stay above the ground: its first circle ends the run.
    DataSet set = slope();
    set.E12.push_back(set.E12[0]);
    set.E12[1].MPKTNR = 1;
    set.E12[1].YM = 60;
    const std::int32_t id = store(set);
    project().execute(QStringLiteral("INSERT INTO A1 (ID, BONEU) VALUES (?, true)"),
                      {vb::Variant(id)});
    prompts->answer(ui::vbOK);
    EXPECT_FALSE(calculate());
    EXPECT_TRUE(
        promptTexts().join(QLatin1Char('\n')).contains(QStringLiteral("Kein Schnittpunkt")));
    EXPECT_EQ(count(QStringLiteral("A2"), id), 1);
    EXPECT_GT(value(QStringLiteral("SELECT ETA FROM A2 WHERE ID = ? AND NRG = 0"), id).toDouble(),
              1);
    EXPECT_TRUE(value(QStringLiteral("SELECT NRG FROM A1 WHERE ID = ?"), id).isNull());
    EXPECT_EQ(count(QStringLiteral("A4"), id), 0);
    EXPECT_EQ(count(QStringLiteral("A6"), id), 0);

    // The calculation service around the run rolls them back with its preparation: the runner
    // leaves the data set as it was before.
    project().execute(QStringLiteral("DELETE FROM A2"));
    project().execute(QStringLiteral("DELETE FROM A1"));
    const ZabcalcOutcome o = calculateWithRunner(id);
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_EQ(o.value(QStringLiteral("result")), QStringLiteral("false"));
    EXPECT_TRUE(o.err.contains(QStringLiteral("Kein Schnittpunkt")));
    EXPECT_EQ(count(QStringLiteral("A1"), id), 0);
    EXPECT_EQ(count(QStringLiteral("A2"), id), 0);
}

TEST_F(Results, AValueThatCannotBeStoredShowsTheTableMessageAndTheRunGoesOn) {
    // A6 without its column EV: the row cannot go in at once, so its values are written one by
    // one; EV fails with the message of a single-value write, DE and EH are stored.
    const std::int32_t id = store(slope());
    project().execute(QStringLiteral("DROP TABLE A6"));
    project().execute(QStringLiteral("CREATE TABLE A6 (ID INT32 NOT NULL PRIMARY KEY, "
                                     "DE FLOAT32, EH FLOAT32)"));
    prompts->answer(ui::vbOK);
    EXPECT_TRUE(calculate()); // the run goes on after OK
    ASSERT_EQ(prompts->recorded().size(), 1u);
    const auto& message = prompts->recorded().front();
    EXPECT_TRUE(message.text.startsWith(QStringLiteral("Wert ")));
    EXPECT_TRUE(message.text.endsWith(
        QStringLiteral(" kann nicht in die Spalte EV der Tabelle A6 gespeichert werden!")));
    EXPECT_EQ(message.title, QStringLiteral("Datenfehler"));
    EXPECT_EQ(message.style, ui::vbOKOnly | ui::vbExclamation);
    EXPECT_EQ(count(QStringLiteral("A6"), id), 1);
    EXPECT_FALSE(value(QStringLiteral("SELECT EH FROM A6 WHERE ID = ?"), id).isNull());
    // The other rows of the critical surface are stored.
    EXPECT_GT(count(QStringLiteral("A4"), id), 0);
}

TEST_F(Results, ARecalculationLeavesNoRowOfTheEarlierRun) {
    DataSet set = tensionAllowed(samples::homogeneousEmbankment());
    set.E11.BS = 0.5f;
    const std::int32_t id = store(set);
    ASSERT_EQ(calculateWithRunner(id).exitCode, 0);
    const long before = count(QStringLiteral("A4"), id);
    ASSERT_EQ(count(QStringLiteral("A10"), id), 25);

    // Wider slices and a smaller grid: fewer slices, centres and grid points.
    project().execute(QStringLiteral("UPDATE E11 SET BS = 1.5 WHERE ID = ?"), {vb::Variant(id)});
    project().execute(QStringLiteral("UPDATE E2 SET HN = 2 WHERE ID = ?"), {vb::Variant(id)});
    ASSERT_EQ(calculateWithRunner(id).exitCode, 0);
    const long after = count(QStringLiteral("A4"), id);
    EXPECT_LT(after, before);
    EXPECT_EQ(value(QStringLiteral("SELECT MAX(STRNR) FROM A4 WHERE ID = ?"), id).toLong(),
              after - 1);
    const long NRG = value(QStringLiteral("SELECT NRG FROM A1 WHERE ID = ?"), id).toLong();
    EXPECT_EQ(
        value(QStringLiteral("SELECT NST FROM A2 WHERE ID = ? AND NRG = %1").arg(NRG), id).toLong(),
        after);
    EXPECT_EQ(count(QStringLiteral("A2"), id), 9);
    EXPECT_EQ(count(QStringLiteral("A10"), id), 9);
}

// The reference slope with its level ground from x = 0 to 90, so that circles through the toe
// from centres far left of it stay inside the section.
samples::DataSetBuilder widenedReferenceSlope() {
    return fixtures::reference::homogeneousSlopeSection(0, 90);
}

TEST_F(Results, CirclesThroughTheToeOfTheReferenceSlope) {
    // The bodies and factors worked out independently: the exact intersections of circle and
    // ground, the body divided as the run divides it (n = (XE - XA) / 0.4 rounded up, at most
    // 50, weight and base inclination at the centre of each slice), simplified Bishop iterated
    // in double precision. In brackets the same bodies in 4,000 slices.
    const struct {
        float XM, YM;
        double XA, XE, eta;
    } cases[] = {
        // Left of the toe: the circle passes under the toe and begins on the level ground.
        {25.6f, 40.4f, 21.2, 35.28, 8.2381}, // (8.2185)
        {27, 45, 24, 41.2, 1.6480},          // (1.6484)
        // Nearly the whole body lies left of the centre and hardly drives: 2795 (3143), held.
        {24, 38, 18, 30.8, 999.999},
        // Above and right of the toe: the toe is the start point.
        {30, 45, 30, 46, 1.0502},      // (1.0504)
        {30, 53, 30, 51.4476, 0.9854}, // (0.9856)
        {34, 45, 30, 51.7764, 1.0344}, // (1.0344)
        {38, 50, 30, 59.5407, 1.3071}, // (1.3072)
    };
    // The independent values are worked out in double and written to four decimals; the run
    // forms the same ends and slices in Singles.
    constexpr double independentEnd = 1e-3;    // m
    constexpr double independentFactor = 1e-3; // relative
    samples::DataSetBuilder builder = widenedReferenceSlope();
    for (const auto& c : cases) {
        builder.circleThroughFixedPoint({c.XM, c.YM}, {30, 25});
    }
    const std::int32_t id = store(builder.build());
    ASSERT_TRUE(calculate()) << promptTexts().join(QLatin1Char('\n')).toStdString();
    db::Recordset a2 =
        rows(QStringLiteral("SELECT XA, XE, ETA FROM A2 WHERE ID = ? ORDER BY NRG"), id);
    ASSERT_EQ(a2.RecordCount(), long(std::size(cases)));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "centre (" << c.XM << ", " << c.YM << ")");
        EXPECT_NEAR(a2.value(0).toDouble(), c.XA, independentEnd);
        EXPECT_NEAR(a2.value(1).toDouble(), c.XE, independentEnd);
        EXPECT_THAT(a2.value(2).toDouble(), IsCloseTo(c.eta, independentFactor));
        a2.MoveNext();
    }
}

TEST_F(Results, AGridOfCirclesThroughTheToeRunsToItsEnd) {
    // 17 x 17 centres 1 m apart over x 24 ... 40, y 38 ... 54, every circle through the toe.
    // From a centre left of the toe the circle meets the level ground again at the toe's mirror
    // image, x = 2 XM - 30, and runs under the toe (its tangent there rises by less than the
    // face); from the others it begins at the toe. Worked out independently as above, the least
    // factor is that of centre (30, 53), R 28: 0.9854 (0.9856 in 4,000 slices).
    using samples::GridCorner;
    DataSet set = widenedReferenceSlope()
                      .circleGrid({GridCorner{{24, 38}}, GridCorner{{40, 38}}, GridCorner{{40, 54}},
                                   GridCorner{{24, 54}}},
                                  16, 0)
                      .build();
    // The fourth corner's row gives the circles of the grid their fixed point.
    set.E12.back().PKTK = schema::E12::PKTK::ThroughFixedPoint;
    set.E12.back().XPKT = 30;
    set.E12.back().YPKT = 25;
    const std::int32_t id = store(set);
    ASSERT_TRUE(calculate()) << promptTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(prompts->recorded().empty());
    EXPECT_EQ(count(QStringLiteral("A10"), id), 17 * 17);
    db::Recordset a2 = rows(QStringLiteral("SELECT XM, YM, XA FROM A2 WHERE ID = ?"), id);
    ASSERT_EQ(a2.RecordCount(), 17 * 17);
    for (; !a2.isEOF(); a2.MoveNext()) {
        const double XM = a2.value(0).toDouble();
        SCOPED_TRACE(testing::Message()
                     << "centre (" << XM << ", " << a2.value(1).toDouble() << ")");
        // The start on the level ground, formed in Singles from a radius held as a Single.
        constexpr double startInSingles = 1e-4; // m
        EXPECT_NEAR(a2.value(2).toDouble(), std::min(2 * XM - 30, 30.0), startInSingles);
    }
    db::Recordset critical =
        rows(QStringLiteral("SELECT A2.XM, A2.YM, A2.R, A2.ETA FROM A2 JOIN A1 ON A1.ID = A2.ID "
                            "AND A1.NRG = A2.NRG WHERE A2.ID = ?"),
             id);
    ASSERT_FALSE(critical.isEOF());
    EXPECT_FLOAT_EQ(float(critical.value(0).toDouble()), 30);
    EXPECT_FLOAT_EQ(float(critical.value(1).toDouble()), 53);
    EXPECT_FLOAT_EQ(float(critical.value(2).toDouble()), 28);
    EXPECT_NEAR(critical.value(3).toDouble(), 0.9854, tolerance::quoted(4));
}

TEST_F(Results, PrismsThroughTheToeOfTheReferenceSlope) {
    // Janbu without interslice forces on prisms that meet the ground at the toe (30, 25) or on
    // the face (y = 10 + x / 2) without passing into the air there. The bodies worked out
    // independently from the polygons: where their first segments meet the level ground and
    // their last ones the face or the level ground above it. The factors: the body divided as
    // the run divides it (n = (XE - XA) / 0.4 rounded up, at most 50; weight at the centre of
    // each slice, base inclination from the polygon at its boundaries), the sums of
    // (c b + W tan phi) / (cos a + sin a tan phi / eta) and W sin a iterated in double
    // precision. In brackets the same bodies in 4,000 slices, and what the body cut at the
    // meeting gives.
    const struct {
        const char* what;
        samples::Polyline points;
        double XA, XE, eta;
    } cases[] = {
        // Under the level ground from 18 (slope -1 from (14, 29)), a vertex on the toe, out
        // through the face at 44 (y = x - 12 from (40, 28)).
        {"vertex on the toe",
         {{14, 29}, {20, 23}, {30, 25}, {40, 28}, {46, 34}},
         18,
         44,
         2.2803}, // (2.2763; cut at the toe, 30 ... 44: 1.2437)
        // The segment from (20, 23) to (40, 27) passes the toe; out through the face at 46.
        {"segment through the toe",
         {{14, 29}, {20, 23}, {40, 27}, {48, 35}},
         18,
         46,
         1.8646}, // (1.8608; 30 ... 46: 1.1872)
        // Out of the air over the level ground into the soil at the toe: the toe is the start.
        {"into the soil at the toe",
         {{24, 26}, {30, 25}, {40, 28}, {46, 34}},
         30,
         44,
         1.2437}, // (1.2436)
        // Under the toe, a vertex touching the face at (40, 30) from below (slopes 0.6 and
        // 0.3), out through the level ground above the crest at 54 (slope 0.5 from (50, 33)).
        {"vertex on the face",
         {{14, 29}, {20, 23}, {30, 24}, {40, 30}, {50, 33}, {60, 38}},
         18,
         54,
         2.6528}, // (2.6219; 40 ... 54: 1.4912)
        // Along the face from (34, 27) to (40, 30), in the soil before and after: the slices
        // there have no height.
        {"along the face in the soil",
         {{14, 29}, {20, 23}, {30, 24}, {34, 27}, {40, 30}, {50, 33}, {60, 38}},
         18,
         54,
         3.0873}, // (3.0502; 40 ... 54: 1.4912)
        // Along the face from (34, 27) to (40, 30), then up into the air: the body ends where
        // the soil above the prism ends, at 34.
        {"along the face into the air",
         {{14, 29}, {20, 23}, {30, 24}, {34, 27}, {40, 30}, {44, 36}},
         18,
         34,
         7.7678}, // (7.7678)
    };
    constexpr double independentEnd = 1e-3;    // m
    constexpr double independentFactor = 1e-3; // relative
    samples::DataSetBuilder builder = widenedReferenceSlope();
    builder.method(BVERF::PrismJanbu);
    for (const auto& c : cases) {
        builder.prism(c.points, 0, 0, 0);
    }
    const std::int32_t id = store(builder.build());
    ASSERT_TRUE(calculate()) << promptTexts().join(QLatin1Char('\n')).toStdString();
    db::Recordset a3 =
        rows(QStringLiteral("SELECT XA, XE, ETA FROM A3 WHERE ID = ? ORDER BY NRG"), id);
    ASSERT_EQ(a3.RecordCount(), long(std::size(cases)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(a3.value(0).toDouble(), c.XA, independentEnd);
        EXPECT_NEAR(a3.value(1).toDouble(), c.XE, independentEnd);
        EXPECT_THAT(a3.value(2).toDouble(), IsCloseTo(c.eta, independentFactor));
        a3.MoveNext();
    }
}

TEST_F(Results, ACircleTouchingTheCrestFromAboveCutsNoGround) {
    // Through the crest (50, 35) from (48, 43): above the face and the level ground beyond on
    // both sides of it. No body of no length (too few slices, or worse): the circle has no
    // intersection with the ground.
    store(widenedReferenceSlope().circleThroughFixedPoint({48, 43}, {50, 35}).build());
    prompts->answer(ui::vbOK);
    EXPECT_FALSE(calculate());
    EXPECT_EQ(promptTexts(),
              QStringList(engine::runCheckText(engine::RunCheck::NoIntersection, 0)));
}

TEST_F(Results, TheCornersOfAGridInAnyOrderOfTheRows) {
    // The quadrilateral of the reference slope with its corner rows in other orders: the same
    // centres, circles and factors as in the order 1, 2, 3, 4.
    const auto a2 = [&](const DataSet& set) {
        const std::int32_t id = store(set);
        EXPECT_TRUE(calculate()) << promptTexts().join(QLatin1Char('\n')).toStdString();
        QStringList values;
        for (db::Recordset r = rows(QStringLiteral("SELECT NRG, XM, YM, R, ETA, XA, XE FROM A2 "
                                                   "WHERE ID = ? ORDER BY NRG"),
                                    id);
             !r.isEOF(); r.MoveNext()) {
            QStringList row;
            for (int c = 0; c < 7; ++c) {
                row << r.value(c).toString();
            }
            values << row.join(QLatin1Char(' '));
        }
        return values;
    };
    const DataSet inOrder = fixtures::reference::homogeneousSlope();
    ASSERT_EQ(inOrder.E12.size(), 4u);
    const QStringList expected = a2(inOrder);
    ASSERT_EQ(expected.size(), 81);
    for (const std::array<int, 4> order :
         {std::array{2, 3, 4, 1}, std::array{4, 1, 2, 3}, std::array{1, 2, 4, 3}}) {
        SCOPED_TRACE(testing::Message()
                     << order[0] << ", " << order[1] << ", " << order[2] << ", " << order[3]);
        DataSet set = inOrder;
        set.E1.KEN +=
            QStringLiteral(" %1%2%3%4").arg(order[0]).arg(order[1]).arg(order[2]).arg(order[3]);
        for (auto& row : set.E12) {
            const auto at = std::find(order.begin(), order.end(), int(row.Z8));
            row.MPKTNR = std::int16_t(at - order.begin());
        }
        std::sort(set.E12.begin(), set.E12.end(),
                  [](const auto& a, const auto& b) { return a.MPKTNR < b.MPKTNR; });
        EXPECT_EQ(a2(set), expected);
    }
}

TEST_F(Results, AGridWithoutSubdivisionEndsTheRunNamingTheCentre) {
    // HN 0: the grid points would divide by it (four error boxes, then the fourth corner alone).
    DataSet set = fixtures::reference::homogeneousSlope();
    set.E2.HN = 0;
    const std::int32_t id = store(set);
    prompts->answer(ui::vbOK);
    EXPECT_FALSE(calculate());
    EXPECT_EQ(promptTexts(), QStringList(engine::gridWithoutSubdivisionText(0)));
    EXPECT_EQ(prompts->last().buttons, ui::vbOKOnly);
    EXPECT_EQ(count(QStringLiteral("A2"), id), 0);
}

TEST_F(Results, ThePublishedReferenceSlope) {
    const std::int32_t id = store(fixtures::reference::homogeneousSlope());
    const ZabcalcOutcome o = calculateWithRunner(id);
    ASSERT_EQ(o.exitCode, 0) << o.err.toStdString();
    const double eta = o.value(QStringLiteral("eta")).toDouble();
    // The programs that took part lie within 2 % of the referee's value.
    constexpr double referee = 0.02;
    EXPECT_THAT(eta, IsCloseTo(fixtures::reference::homogeneousSlopeReferee, referee));
    // Every circle of the quadrilateral was evaluated, and the critical one passes the toe.
    EXPECT_EQ(count(QStringLiteral("A10"), id), 81);
    db::Recordset a2 = rows(QStringLiteral("SELECT A2.XA, A2.YA, A2.XE, A2.YE FROM A2 JOIN A1 ON "
                                           "A1.ID = A2.ID AND A1.NRG = A2.NRG WHERE A2.ID = ?"),
                            id);
    ASSERT_FALSE(a2.isEOF());
    // The critical circle starts at the toe, (30, 25): within a metre of it along the 1 : 2 face.
    constexpr double atTheToeX = 1, atTheToeY = 0.5;
    EXPECT_NEAR(a2.value(0).toDouble(), 30, atTheToeX);
    EXPECT_NEAR(a2.value(1).toDouble(), 25, atTheToeY);
    EXPECT_GT(a2.value(2).toDouble(), 45);
    EXPECT_LT(a2.value(2).toDouble(), 55);
}

TEST_F(Results, ThePublishedPondedClaySlope) {
    // The water in front of the toe counts once, as the free water of the slices; counted in
    // the slice weights as well it would give 1.415.
    const std::int32_t id = store(fixtures::reference::pondedClaySlope());
    ASSERT_TRUE(calculate());
    EXPECT_EQ(value(QStringLiteral("SELECT NST FROM A2 WHERE ID = ? AND NRG = 0"), id).toLong(),
              100);
    const double eta =
        value(QStringLiteral("SELECT ETA FROM A2 WHERE ID = ? AND NRG = 0"), id).toDouble();
    EXPECT_NEAR(eta, fixtures::reference::pondedClaySlopePublished,
                0.01 * fixtures::reference::pondedClaySlopePublished);
}

} // namespace
