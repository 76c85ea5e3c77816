// The headless calculation runner on a project database made by the data-set builder.
#include "EngineFixture.h"
#include "ZabcalcProcess.h"
#include "data/DataSets.h"
#include "support/StoredRows.h"

#include <QFile>

namespace {

using namespace enginetest;
using Outcome = ZabcalcOutcome;

class Runner : public EngineTest {
protected:
    Runner() {
        // Two data sets; the second is current, the runner must switch to the one it is given.
        first = store(slope());
        data::DataSet noLayers = slope();
        noLayers.E1.KEN = QStringLiteral("Ohne Schichten");
        noLayers.E3.clear();
        second = store(noLayers);
        context.workingCopy->close(); // the runner opens the file itself
        pristine = dir.filePath(QStringLiteral("pristine.mdb"));
        QFile::copy(path, pristine);
    }
    // The data sets and every row of the result tables.
    static QStringList results(const QString& file) {
        auto database = db::Connection::open(file);
        return storedRows(
            *database, {"E1", "A1", "A2", "A3", "A4", "A5", "A6", "A9", "A10", "P3", "P4", "P5"});
    }
    std::int32_t first = 0;
    std::int32_t second = 0;
    QString pristine; // the file as made: two data sets, the second current
};

TEST_F(Runner, CalculatesADataSetByNameOrId) {
    for (const QString& dataSet : {QStringLiteral("Hang"), QString::number(first)}) {
        SCOPED_TRACE(dataSet.toStdString());
        const Outcome o = zabcalc({path, dataSet});
        EXPECT_EQ(o.exitCode, 0) << o.err.toStdString();
        ASSERT_GE(o.out.size(), 2);
        EXPECT_EQ(o.out.front(), QStringLiteral("result=true"));
        EXPECT_TRUE(o.out.back().startsWith(QStringLiteral("seconds=")))
            << o.out.back().toStdString();
    }
    // As the recalculate command leaves it: the only current data set, with a new A1 row.
    auto database = db::Connection::open(path);
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT COUNT(*) FROM [E1] WHERE [AKT]")).toLong(),
              1);
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT [ID] FROM [E1] WHERE [AKT]")).toLong(),
              first);
    EXPECT_TRUE(
        database
            ->scalar(QStringLiteral("SELECT [BONEU] FROM [A1] WHERE [ID]=?"), {vb::Variant(first)})
            .toBoolean());
}

TEST_F(Runner, RefusesThePlaceholderDataSet) {
    // ID 0 is the placeholder "<leer>", which no data-set list offers: the runner must not make
    // it current, nor take its number for a data set's.
    context.workingCopy = db::Connection::open(path);
    data::DataSet placeholder = slope();
    placeholder.E1.KEN = QStringLiteral("<leer>");
    placeholder.E1.AKT = false;
    data::writeDataSet(project(), placeholder, 0);
    context.workingCopy->close();

    const Outcome o = zabcalc({path, QStringLiteral("0")});
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_TRUE(o.out.isEmpty());
    auto database = db::Connection::open(path);
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT COUNT(*) FROM [E1] WHERE [AKT]")).toLong(),
              1);
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT [ID] FROM [E1] WHERE [AKT]")).toLong(),
              second);
}

TEST_F(Runner, AnswersTheChecksWithOkOrCancel) {
    // OK goes on with the input as read: without layers the ground surface is the lowest
    // polygon, and the first slice ends the run.
    const Outcome ok = zabcalc({path, QStringLiteral("Ohne Schichten")});
    EXPECT_EQ(ok.exitCode, 1) << ok.err.toStdString();
    EXPECT_EQ(ok.out.front(), QStringLiteral("result=false"));
    EXPECT_TRUE(ok.err.contains(QStringLiteral("Keine Schichten angegeben")));
    EXPECT_TRUE(ok.err.contains(QStringLiteral("Bodenkennwerte nicht angegeben")));
    EXPECT_TRUE(ok.err.contains(QStringLiteral(
        "Gleitfläche schneidet unterstes Schichtpolygon bei Mittelpunkt-/Polygonnummer 0")));

    const Outcome cancelled = zabcalc({QStringLiteral("--cancel"), path, QString::number(second)});
    EXPECT_EQ(cancelled.exitCode, 1);
    EXPECT_EQ(cancelled.out.front(), QStringLiteral("result=false"));
    EXPECT_TRUE(cancelled.err.contains(QStringLiteral("Keine Schichten angegeben")));
    EXPECT_FALSE(cancelled.err.contains(QStringLiteral("Bodenkennwerte nicht angegeben")));
}

TEST_F(Runner, ARunCheckEndsTheRun) {
    data::DataSet set = slope();
    set.E1.KEN = QStringLiteral("Zu kurz");
    set.E1.NMI = 20; // the first circle gives 15 slices
    context.workingCopy = db::Connection::open(path);
    const std::int32_t id = store(set);
    // A result row of an earlier run, and another data set current.
    project().execute(QStringLiteral("INSERT INTO [A2] ([ID],[NRG],[ETA]) VALUES (?,7,1.5)"),
                      {vb::Variant(id)});
    data::makeOnlyCurrent(project(), first);
    context.workingCopy->close();
    const QStringList before = results(path);
    const Outcome o = zabcalc({path, QStringLiteral("Zu kurz")});
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_EQ(o.out.front(), QStringLiteral("result=false"));
    EXPECT_TRUE(o.err.contains(QStringLiteral("Die vorgegebene Mindestanzahl der Streifen wird "
                                              "unterschritten bei Mittelpunkt-/Polygonnummer 0")))
        << o.err.toStdString();
    // Nothing of the run is committed: the other data set stays current, the earlier run's
    // result row stays, and no A1 row is made.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
    EXPECT_EQ(results(path), before);
    auto database = db::Connection::open(path);
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT [ID] FROM [E1] WHERE [AKT]")).toLong(),
              first);
    EXPECT_EQ(database
                  ->scalar(QStringLiteral("SELECT COUNT(*) FROM [A2] WHERE [ID]=? AND [NRG]=7"),
                           {vb::Variant(id)})
                  .toLong(),
              1);
}

TEST_F(Runner, AnyMessageBoxMakesTheResultFalseAndNothingIsCommitted) {
    // Each box is answered with OK, which goes on (a value it cannot read becomes 0) to the end
    // of the run: a result of another input than the one stored.
    const struct {
        const char* name;
        const char* change;
    } cases[] = {
        {"ordinate -1e300", "UPDATE [E4] SET [Y1]=-1e300 WHERE [POLYNR]=0 AND [PKTNR]=0"},
        {"ordinate -inf", "UPDATE [E4] SET [Y1]=-9e999 WHERE [POLYNR]=0 AND [PKTNR]=0"},
        {"ordinate NaN", "UPDATE [E4] SET [Y1]='NaN' WHERE [POLYNR]=0 AND [PKTNR]=0"},
        {"unit weight of water as text", "UPDATE [E2] SET [GAW]='zehn'"},
        {"code of the section as text", "UPDATE [E11] SET [Z10]='relativ'"},
        {"no accuracy", "UPDATE [E1] SET [EPS]=0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        QFile::copy(pristine, path);
        {
            auto database = db::Connection::open(path);
            database->execute(QString::fromLatin1(c.change));
        }
        const QStringList before = results(path);
        const Outcome o = zabcalc({path, QStringLiteral("Hang")});
        EXPECT_EQ(o.exitCode, 1) << o.err.toStdString();
        ASSERT_FALSE(o.out.isEmpty());
        EXPECT_EQ(o.out.front(), QStringLiteral("result=false"));
        EXPECT_TRUE(o.value(QStringLiteral("eta")).isEmpty());
        // The box's text, and then the same text as the reason.
        const QStringList lines = o.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        const QString box = lines.front().mid(lines.front().indexOf(QLatin1String("] ")) + 2);
        EXPECT_TRUE(o.err.contains(QStringLiteral("zabcalc: %1: %2").arg(path, box)))
            << o.err.toStdString();
        EXPECT_EQ(results(path), before);
    }
}

TEST_F(Runner, ASeedRepeatsAProbabilisticRun) {
    context.workingCopy = db::Connection::open(path);
    store(samples::monteCarloEmbankment());
    context.workingCopy->close();
    const auto statistics = [](const Outcome& o) {
        QStringList lines = o.out;
        lines.removeLast(); // the time
        return lines;
    };
    const Outcome first = zabcalc(
        {QStringLiteral("--seed"), QStringLiteral("5"), path, QStringLiteral("Monte-Carlo")});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(first.err.isEmpty()) << first.err.toStdString();
    EXPECT_EQ(first.value(QStringLiteral("nv")), QStringLiteral("1000"));
    EXPECT_EQ(first.value(QStringLiteral("nvu")), QStringLiteral("0"));
    // The mean safety factor of the evaluated circle lies far from failure.
    const double RQ = first.value(QStringLiteral("rq")).toDouble();
    const double SQ = first.value(QStringLiteral("sq")).toDouble();
    EXPECT_GT(RQ / SQ, 1.5);
    EXPECT_LT(first.value(QStringLiteral("pfn")).toDouble(), 1e-3);
    const Outcome again = zabcalc(
        {path, QStringLiteral("Monte-Carlo"), QStringLiteral("--seed"), QStringLiteral("5")});
    EXPECT_EQ(statistics(again), statistics(first));
    const Outcome other = zabcalc(
        {QStringLiteral("--seed"), QStringLiteral("6"), path, QStringLiteral("Monte-Carlo")});
    EXPECT_NE(other.value(QStringLiteral("rq")), first.value(QStringLiteral("rq")));
}

TEST_F(Runner, ReadsTheCodesAsTheCalculationDoesBeforeAnythingIsWritten) {
    // A text that is no number is an input error: no run, and the database as it was.
    const struct {
        const char* name;
        const char* column;
        const char* stored;
        int exitCode;
    } cases[] = {
        {"text method", "BVERF", "Bishop", 1},
        {"text calculation type", "BTYP", "deterministisch", 1},
        {"a number text is a number", "BVERF", "1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto database = db::Connection::open(path);
        database->execute(QStringLiteral("UPDATE [E2] SET [BVERF]=1, [BTYP]=0"));
        database->execute(QStringLiteral("UPDATE [E2] SET [%1]=? WHERE [ID]=?")
                              .arg(QString::fromLatin1(c.column)),
                          {vb::Variant(QString::fromLatin1(c.stored)), vb::Variant(first)});
        database->execute(QStringLiteral("DELETE FROM [A1]"));
        database->close();
        const Outcome o = zabcalc({path, QStringLiteral("Hang")});
        EXPECT_EQ(o.exitCode, c.exitCode) << o.err.toStdString();
        ASSERT_FALSE(o.out.isEmpty());
        EXPECT_EQ(o.out.front(), c.exitCode == 0 ? "result=true" : "result=false");
        database = db::Connection::open(path);
        const long current =
            database->scalar(QStringLiteral("SELECT [ID] FROM [E1] WHERE [AKT]")).toLong();
        const long a1 = database->scalar(QStringLiteral("SELECT count(*) FROM [A1]")).toLong();
        if (c.exitCode == 1) {
            EXPECT_TRUE(o.err.contains(QStringLiteral("E2.%1").arg(c.column)));
            EXPECT_TRUE(o.err.contains(QStringLiteral("Type mismatch"))) << o.err.toStdString();
            EXPECT_TRUE(o.value(QStringLiteral("eta")).isEmpty());
            EXPECT_EQ(current, second);
            EXPECT_EQ(a1, 0);
        } else {
            EXPECT_FALSE(o.value(QStringLiteral("eta")).isEmpty());
            EXPECT_EQ(current, first);
        }
        EXPECT_TRUE(o.out.back().startsWith(QStringLiteral("seconds=")));
    }
}

TEST_F(Runner, NeverReportsValuesThatTheTablesDoNotHold) {
    // The database refuses the rows of the centres: the run goes on after its messages, but
    // reports no values (the results that cannot be read back after a run without messages:
    // the calculation service's tests).
    auto database = db::Connection::open(path);
    database->execute(QStringLiteral(
        "CREATE TRIGGER voll BEFORE INSERT ON A2 BEGIN SELECT RAISE(ABORT, 'voll'); END"));
    database->close();
    const Outcome o = zabcalc({path, QStringLiteral("Hang")});
    EXPECT_EQ(o.exitCode, 1);
    ASSERT_FALSE(o.out.isEmpty());
    EXPECT_EQ(o.out.front(), QStringLiteral("result=false"));
    EXPECT_TRUE(o.err.contains(QStringLiteral("zabcalc: %1: Wert").arg(path)))
        << o.err.toStdString();
    for (const char* name : {"eta", "xm", "ym", "r", "nrg"}) {
        EXPECT_TRUE(o.value(QString::fromLatin1(name)).isEmpty()) << name;
    }
}

TEST_F(Runner, UsageAndFileErrors) {
    const QString archive = dir.filePath(QStringLiteral("ARCHIV.mdb"));
    samples::copyTemplate(QStringLiteral("ARCHIV.mdb"), archive);
    const auto contents = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray archiveBefore = contents(archive);
    const struct {
        const char* name;
        QStringList arguments;
    } cases[] = {
        {"no arguments", {}},
        {"one argument", {path}},
        {"missing database", {dir.filePath(QStringLiteral("nirgends.mdb")), QStringLiteral("1")}},
        {"not a database", {ZABCALC_PATH, QStringLiteral("1")}},
        {"another program's database", {archive, QStringLiteral("1")}},
        {"unknown data set", {path, QStringLiteral("Damm")}},
        {"a seed that is not a whole number", {"--seed", "x", path, QStringLiteral("Hang")}},
        {"a seed without its number", {path, QStringLiteral("Hang"), "--seed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = zabcalc(c.arguments);
        EXPECT_EQ(o.exitCode, 2);
        EXPECT_TRUE(o.out.isEmpty());
        EXPECT_FALSE(o.err.isEmpty());
    }
    // Nothing is written into a database that is refused.
    EXPECT_EQ(contents(archive), archiveBefore);
}

} // namespace
