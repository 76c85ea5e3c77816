// The table-access object under the load of a calculation run: many single values, each under
// its own keys, stored and read one call at a time inside one transaction.
#include "data/ProjectContext.h"
#include "data/clsDATEN.h"
#include "platform/db/Connection.h"
#include "platform/db/CreateDatabase.h"
#include "platform/db/Transaction.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int valueCount = 10000;

// A results table keyed like the per-sample results of a probabilistic run; with the key index
// the project database declares, or without any (state.range(0) == 0).
const char* schema(bool keyIndex) {
    return keyIndex
               ? "CREATE TABLE E1 (ID INT32 NOT NULL PRIMARY KEY, KEN TEXT COLLATE NOCASE, AKT "
                 "BOOLEAN NOT NULL DEFAULT 0);"
                 "INSERT INTO E1 VALUES (1, 'Damm', 1);"
                 "CREATE TABLE A9 (ID INT32 NOT NULL, NRGL INT32, NRZS INT16, LFDPZS INT32, "
                 "STRNR INT16, ZSS FLOAT32, PRIMARY KEY (ID, NRGL, NRZS, LFDPZS));"
               : "CREATE TABLE E1 (ID INT32 NOT NULL PRIMARY KEY, KEN TEXT COLLATE NOCASE, AKT "
                 "BOOLEAN NOT NULL DEFAULT 0);"
                 "INSERT INTO E1 VALUES (1, 'Damm', 1);"
                 "CREATE TABLE A9 (ID INT32 NOT NULL, NRGL INT32, NRZS INT16, LFDPZS INT32, "
                 "STRNR INT16, ZSS FLOAT32);";
}

struct Project {
    explicit Project(bool keyIndex) {
        const QString path = dir.filePath(QStringLiteral("ZAB.mdb"));
        db::createDatabase(path, QString::fromUtf8(schema(keyIndex)));
        context.workingCopy = db::Connection::open(path);
    }
    QTemporaryDir dir;
    data::SimpleProjectContext context;
    data::ScopedProjectContext scope{context};
};

data::Keys keysOf(int i) {
    return {{"NRGL", 1}, {"NRZS", i / 100}, {"LFDPZS", i}};
}

// Each iteration stores 10,000 values under distinct keys into an empty table (a new row each).
void BM_WriteSingleValuesUnderDistinctKeys(benchmark::State& state) {
    Project project(state.range(0) != 0);
    data::clsDATEN table;
    table.ETABELLE(QStringLiteral("A9"));
    for (auto _ : state) {
        {
            db::Transaction run(*project.context.workingCopy);
            for (int i = 0; i < valueCount; ++i) {
                if (!table.DVTS(QStringLiteral("ZSS"), float(i) * 0.5f, keysOf(i))) {
                    state.SkipWithError("a write failed");
                }
            }
            state.PauseTiming();
        } // rolled back, so that every iteration starts from an empty table
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * valueCount);
}
BENCHMARK(BM_WriteSingleValuesUnderDistinctKeys)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("keyIndex")
    ->Unit(benchmark::kMillisecond);

// The same values written again over the stored rows (one update each), then read back.
void BM_OverwriteAndReadSingleValues(benchmark::State& state) {
    Project project(true);
    data::clsDATEN table;
    table.ETABELLE(QStringLiteral("A9"));
    {
        db::Transaction fill(*project.context.workingCopy);
        for (int i = 0; i < valueCount; ++i) {
            table.DVTS(QStringLiteral("ZSS"), 0, keysOf(i));
        }
        fill.commit();
    }
    float sum = 0;
    for (auto _ : state) {
        db::Transaction run(*project.context.workingCopy);
        for (int i = 0; i < valueCount; ++i) {
            table.DVTS(QStringLiteral("ZSS"), float(i), keysOf(i));
        }
        for (int i = 0; i < valueCount; ++i) {
            float value = 0;
            table.DTVS(QStringLiteral("ZSS"), value, keysOf(i));
            sum += value;
        }
        run.commit();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * valueCount * 2);
}
BENCHMARK(BM_OverwriteAndReadSingleValues)->Unit(benchmark::kMillisecond);

} // namespace
