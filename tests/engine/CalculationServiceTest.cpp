// The calculation service: one transaction from the preparation to the end of the run, the
// results stored before kept when the run ends early, the read-back of the critical surface.
#include "engine/CalculationService.h"

#include "EngineFixture.h"
#include "data/DataSets.h"
#include "data/ProjectDatabase.h"
#include "data/ResultValidity.h"
#include "engine/clsBERECHNEN.h"
#include "platform/db/DatabaseFile.h"
#include "platform/ui/Progress.h"
#include "platform/vb/Error.h"
#include "support/DamagedDatabases.h"
#include "support/DamagedIndex.h"
#include "support/StoredRows.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace {

using namespace enginetest;

// The data set's result rows and A1 row, and the current data sets.
QStringList stored(db::Connection& cnn, std::int32_t id) {
    QStringList out =
        storedRows(cnn, {"A1", "A2", "A3", "A4", "A5", "A6", "A9", "A10", "P3", "P4", "P5"}, id);
    db::Recordset current = cnn.query(QStringLiteral("SELECT [ID] FROM [E1] WHERE [AKT]"));
    for (; !current.isEOF(); current.MoveNext()) {
        out << QStringLiteral("current:%1").arg(current.value(0).toLong());
    }
    return out;
}

class CalculationService : public EngineTest {
protected:
    // The values the progress sink was given.
    struct Recorded : ui::ProgressSink {
        std::vector<float> values;
        void setProgress(float percent) override { values.push_back(percent); }
    };
};

TEST_F(CalculationService, ACompletedRunIsCommittedAndReportedAsTheTablesHoldIt) {
    const std::int32_t id = store(slope());
    Recorded progress;
    const engine::CalculationOutcome o = engine::calculate(id, prompts.service(), &progress);
    EXPECT_TRUE(o.committed);
    EXPECT_TRUE(o.result) << o.reason.toStdString();
    EXPECT_TRUE(o.reason.isEmpty());
    ASSERT_TRUE(o.critical);
    EXPECT_TRUE(o.critical->circle);
    EXPECT_FALSE(o.probabilistic);
    ASSERT_FALSE(progress.values.empty());
    EXPECT_EQ(progress.values.back(), 100.0f);
    // The surface reported is the one A1 names, as A2 holds it.
    EXPECT_EQ(project()
                  .scalar(QStringLiteral("SELECT [NRG] FROM [A1] WHERE [ID]=?"), {vb::Variant(id)})
                  .toLong(),
              o.critical->NRG);
    EXPECT_EQ(project()
                  .scalar(QStringLiteral("SELECT [ETA] FROM [A2] WHERE [ID]=? AND [NRG]=?"),
                          {vb::Variant(id), vb::Variant(o.critical->NRG)})
                  .toDouble(),
              double(o.critical->ETA));
    EXPECT_TRUE(
        project()
            .scalar(QStringLiteral("SELECT [BONEU] FROM [A1] WHERE [ID]=?"), {vb::Variant(id)})
            .toBoolean());
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(CalculationService, ARunThatEndsEarlyLeavesTheResultsStoredBefore) {
    // An earlier run's results, and another data set current.
    const std::int32_t id = store(slope());
    ASSERT_TRUE(engine::calculate(id, prompts.service(), nullptr).result);
    data::markResultsShown(project(), id);
    data::DataSet other = slope();
    other.E1.KEN = QStringLiteral("Anderer");
    const std::int32_t otherId = store(other);
    const QStringList before = stored(project(), id);
    ASSERT_EQ(project().scalar(QStringLiteral("SELECT [ID] FROM [E1] WHERE [AKT]")).toLong(),
              otherId);

    const struct {
        const char* name;
        const char* change;  // what makes the run end early
        const char* undo;    // and what takes it back
        int answer;          // to the run's message
        const char* message; // a part of it
    } cases[] = {
        {"too few slices", "UPDATE [E1] SET [NMI]=20 WHERE [ID]=?",
         "UPDATE [E1] SET [NMI]=8 WHERE [ID]=?", ui::vbOK,
         "Mindestanzahl der Streifen wird unterschritten"},
        {"a check cancelled", "UPDATE [E3] SET [ID]=-[ID] WHERE [ID]=?",
         "UPDATE [E3] SET [ID]=-[ID] WHERE [ID]=-?", ui::vbCancel, "Keine Schichten angegeben"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        project().execute(QString::fromLatin1(c.change), {vb::Variant(id)});
        prompts->answer(c.answer);
        const engine::CalculationOutcome o = engine::calculate(id, prompts.service(), nullptr);
        EXPECT_FALSE(o.committed);
        EXPECT_FALSE(o.result);
        EXPECT_FALSE(o.critical);
        ASSERT_FALSE(prompts->recorded().empty());
        EXPECT_TRUE(prompts->last().text.contains(QString::fromUtf8(c.message)))
            << prompts->last().text.toStdString();
        EXPECT_EQ(stored(project(), id), before);
        project().execute(QString::fromLatin1(c.undo), {vb::Variant(id)});
    }
    // An error that escapes the run takes the preparation with it.
    engine::CalculationOptions failing;
    failing.engine = [](ui::ProgressSink*, std::optional<std::uint64_t>) -> bool {
        throw std::runtime_error("disk full");
    };
    EXPECT_THROW(engine::calculate(id, prompts.service(), nullptr, failing), std::runtime_error);
    EXPECT_EQ(stored(project(), id), before);
}

TEST_F(CalculationService, AMessageCountsAgainstTheRunOnlyWhenTheCallerSaysSo) {
    // A ground ordinate out of the range of a Single: its box's OK reads it as 0, and the run
    // goes on to its end with another slope than the one stored.
    const std::int32_t id = store(slope());
    project().execute(
        QStringLiteral("UPDATE [E4] SET [Y1]=-1e300 WHERE [ID]=? AND [POLYNR]=0 AND [PKTNR]=0"),
        {vb::Variant(id)});
    const QStringList before = stored(project(), id);

    engine::CalculationOptions strict;
    strict.messageFails = true;
    prompts->answer(ui::vbOK);
    const engine::CalculationOutcome failed =
        engine::calculate(id, prompts.service(), nullptr, strict);
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_FALSE(failed.committed);
    EXPECT_FALSE(failed.result);
    EXPECT_EQ(failed.reason, prompts->last().text);
    EXPECT_EQ(stored(project(), id), before);

    prompts->answer(ui::vbOK);
    const engine::CalculationOutcome window = engine::calculate(id, prompts.service(), nullptr);
    EXPECT_TRUE(window.committed);
    EXPECT_TRUE(window.result);
    EXPECT_NE(stored(project(), id), before);
}

TEST_F(CalculationService, ResultsThatCannotBeReadBackAreNoResult) {
    const std::int32_t id = store(slope());
    const struct {
        const char* name;
        const char* loss; // what happens to the rows after the run
        const char* reason;
    } cases[] = {
        {"no A1 row", "DELETE FROM [A1]", "no A1 row"},
        {"no row of the critical centre", "DELETE FROM [A2]", "cannot be read back from A2"},
        {"no safety factor", "UPDATE [A2] SET [ETA]=NULL", "cannot be read back from A2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::CalculationOptions options;
        options.engine = [&](ui::ProgressSink* progress, std::optional<std::uint64_t> seed) {
            const bool completed = engine::clsBERECHNEN(progress, seed).BERECHNUNG();
            project().execute(QString::fromLatin1(c.loss));
            return completed;
        };
        const engine::CalculationOutcome o =
            engine::calculate(id, prompts.service(), nullptr, options);
        EXPECT_TRUE(o.committed);
        EXPECT_FALSE(o.result);
        EXPECT_TRUE(o.reason.contains(QString::fromLatin1(c.reason))) << o.reason.toStdString();
        EXPECT_FALSE(o.critical);
    }
}

TEST_F(CalculationService, NothingIsWrittenIntoADamagedFile) {
    store(slope());
    context.workingCopy->close();
    const QString damagedFolder = dir.filePath(QStringLiteral("damaged"));
    ASSERT_TRUE(QDir().mkpath(damagedFolder));
    const auto files = damaged::makeFiles(path, damagedFolder, samples::templateFolder());
    ASSERT_FALSE(files.empty());
    for (const damaged::File& file : files) {
        SCOPED_TRACE(file.name.toStdString());
        const QByteArray before = damaged::detail::read(file.path);
        EXPECT_ANY_THROW(
            engine::calculate(file.path, QStringLiteral("Hang"), prompts.service(), nullptr));
        EXPECT_EQ(damaged::detail::read(file.path), before);
    }
}

// An index that disagrees with its table passes the structural check; the service compares
// every index with its table before it reads the file: the tools' file and the window's working
// copy (one kept from an interrupted run was opened with the structural check alone).
TEST_F(CalculationService, AFileWithADamagedIndexIsRefusedBeforeAnythingIsReadOrWritten) {
    const std::int32_t id = store(slope());
    context.workingCopy->close();
    const QString sound = dir.filePath(QStringLiteral("sound.mdb"));
    ASSERT_TRUE(QFile::copy(path, sound));
    const struct {
        const char* name;
        bool (*damage)(const QString&);
    } cases[] = {
        {"E1 key",
         [](const QString& file) {
             return dbfiles::setIndexKeyOneToZero(file, "sqlite_autoindex_E1_1");
         }},
        {"E4 rows",
         [](const QString& file) {
             return dbfiles::leaveRowsOutOfIndex(file, "E4_KEY", "PKTNR<>1");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(sound, path));
        ASSERT_TRUE(c.damage(path));
        const QByteArray before = damaged::detail::read(path);
        EXPECT_THROW(engine::calculate(path, QString::number(id), prompts.service(), nullptr),
                     data::DamagedDatabase);
        EXPECT_EQ(damaged::detail::read(path), before);

        context.workingCopy = db::Connection::open(path);
        ASSERT_EQ(db::quickCheck(project()), QString());
        EXPECT_THROW(engine::calculate(id, prompts.service(), nullptr), data::DamagedDatabase);
        context.workingCopy->close();
        EXPECT_EQ(damaged::detail::read(path), before);
    }
    EXPECT_TRUE(promptTexts().isEmpty());
}

TEST_F(CalculationService, ADataSetIsNamedByItsIdBeforeItsName) {
    // Data set 1 "Hang", data set 2 named "1", data set 3 named "7".
    const std::int32_t hang = store(slope());
    data::DataSet named = slope();
    named.E1.KEN = QStringLiteral("1");
    const std::int32_t one = store(named);
    named.E1.KEN = QStringLiteral("7");
    const std::int32_t seven = store(named);
    ASSERT_EQ(hang, 1);
    const struct {
        const char* dataSet;
        std::int32_t id;
    } cases[] = {{"1", hang}, {"2", one}, {"7", seven}, {"hang", hang}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataSet);
        EXPECT_EQ(engine::findDataSet(project(), QString::fromLatin1(c.dataSet)), c.id);
    }
    EXPECT_THROW(engine::findDataSet(project(), QStringLiteral("8")), vb::RuntimeError);
    EXPECT_THROW(engine::findDataSet(project(), QStringLiteral("0")), vb::RuntimeError);

    // The file's data set "1" is the one with that ID, which becomes the only current one.
    context.workingCopy->close();
    const engine::CalculationOutcome o =
        engine::calculate(path, QStringLiteral("1"), prompts.service(), nullptr);
    EXPECT_TRUE(o.result) << o.reason.toStdString();
    auto database = db::Connection::open(path);
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT [ID] FROM [E1] WHERE [AKT]")).toLong(), hang);
    EXPECT_EQ(
        database
            ->scalar(QStringLiteral("SELECT count(*) FROM [A2] WHERE [ID]<>?"), {vb::Variant(hang)})
            .toLong(),
        0);
}

} // namespace
