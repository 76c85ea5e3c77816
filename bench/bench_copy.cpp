// The working copy of a project database of about 40 MB, as the start-up makes it: through the
// database engine (a connection on the project, the structural check, the page copy into a new
// file, synced and renamed into place), against a plain copy of the file.
#include "BenchProjects.h"
#include "data/DataSet.h"
#include "data/ProjectDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseFile.h"
#include "platform/env/Files.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A project with a few data sets whose slice results fill about 40 MB.
struct Project {
    Project() {
        project = dir.filePath(QStringLiteral("ZAB.mdb"));
        copy = dir.filePath(QStringLiteral("Kopie.mdb"));
        bench::writeLargeProject(project, QStringLiteral(ZAB_BENCH_PROGRAM_DIR));
    }
    QTemporaryDir dir;
    QString project;
    QString copy;
};

Project& project() {
    static Project p;
    return p;
}

void reportSize(benchmark::State& state) {
    state.counters["MB"] = double(QFileInfo(project().project).size()) / 1e6;
}

// The copy as it was made before: the file alone, written to a temporary file and renamed.
void BM_WorkingCopy_FileCopy(benchmark::State& state) {
    for (auto _ : state) {
        env::copyFile(project().project, project().copy, true);
    }
    reportSize(state);
}
BENCHMARK(BM_WorkingCopy_FileCopy)->Unit(benchmark::kMillisecond)->Iterations(10);

// Through the engine, without the check: open, page copy, sync, rename.
void BM_WorkingCopy_Engine(benchmark::State& state) {
    for (auto _ : state) {
        auto source = db::Connection::open(project().project);
        db::copyDatabase(*source, project().copy);
    }
    reportSize(state);
}
BENCHMARK(BM_WorkingCopy_Engine)->Unit(benchmark::kMillisecond)->Iterations(10);

// Open the project database with the structural check alone (quick_check), then the copy.
void BM_WorkingCopy_EngineChecked(benchmark::State& state) {
    for (auto _ : state) {
        auto source = data::openProjectDatabase(project().project);
        db::copyDatabase(*source, project().copy);
    }
    reportSize(state);
}
BENCHMARK(BM_WorkingCopy_EngineChecked)->Unit(benchmark::kMillisecond)->Iterations(10);

// What the start-up does: open the project database with the full check (every index against
// its table, integrity_check), then the copy.
void BM_WorkingCopy_EngineFullCheck(benchmark::State& state) {
    for (auto _ : state) {
        auto source = data::openProjectDatabase(project().project, data::LayoutRule::EveryColumn,
                                                data::StructureCheck::Full);
        db::copyDatabase(*source, project().copy);
    }
    reportSize(state);
}
BENCHMARK(BM_WorkingCopy_EngineFullCheck)->Unit(benchmark::kMillisecond)->Iterations(10);

// The checks of a file before a tool calculates or prints from it, on the project alone.
enum class Check {
    Quick, // the page structure (quick_check), what every open of a project database runs
    Full,  // every index against its table besides (integrity_check)
    // integrity_check of each table that a calculation reads or writes (the input, result and
    // probabilistic tables; not the picture settings), one statement a table
    CalculationTables,
};

void BM_Check(benchmark::State& state, Check check) {
    auto cnn = db::Connection::open(project().project);
    QStringList tables;
    for (db::Recordset t = cnn->query(QStringLiteral(
             "SELECT name FROM sqlite_schema WHERE type='table' AND name NOT LIKE 'G%'"));
         !t.isEOF(); t.MoveNext()) {
        tables << t.value(0).toString();
    }
    for (auto _ : state) {
        QString problem;
        switch (check) {
        case Check::Quick:
            problem = db::quickCheck(*cnn);
            break;
        case Check::Full:
            problem = db::integrityCheck(*cnn);
            break;
        case Check::CalculationTables:
            for (const QString& table : tables) {
                const QString result =
                    cnn->scalar(QStringLiteral("PRAGMA integrity_check([%1])").arg(table))
                        .toString();
                if (result != QLatin1String("ok")) {
                    problem = result;
                }
            }
            break;
        }
        if (!problem.isEmpty()) {
            state.SkipWithError("the project is damaged");
            break;
        }
    }
    state.counters["tables"] = double(tables.size());
    reportSize(state);
}
BENCHMARK_CAPTURE(BM_Check, Quick, Check::Quick)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_Check, Full, Check::Full)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_Check, CalculationTables, Check::CalculationTables)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace
