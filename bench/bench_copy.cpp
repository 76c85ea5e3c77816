// The working copy of a project database of about 40 MB, as the start-up makes it: through the
// database engine (a connection on the project, the structural check, the page copy into a new
// file, synced and renamed into place), against a plain copy of the file.
#include "data/DataSet.h"
#include "data/ProjectDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseFile.h"
#include "platform/env/Files.h"
#include "samples/SampleDataSets.h"
#include "samples/Templates.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A project with a few data sets whose slice results fill about 40 MB.
struct Project {
    Project() {
        project = dir.filePath(QStringLiteral("ZAB.mdb"));
        copy = dir.filePath(QStringLiteral("Kopie.mdb"));
        samples::copyTemplate(QStringLiteral("ZAB.mdb"), project,
                              QStringLiteral(ZAB_BENCH_PROGRAM_DIR));
        auto cnn = db::Connection::open(project);
        for (int i = 0; i < 4; ++i) {
            data::DataSet set = samples::homogeneousEmbankment();
            set.E1.KEN = QStringLiteral("Damm %1").arg(i);
            data::writeDataSet(*cnn, set);
        }
        cnn->execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 223999) "
            "INSERT INTO A4 (ID, STRNR, X, Y, TH, G, XR, YO, YU, WV, WH, PV, PH, NS, U, PHI, C) "
            "SELECT 1 + i / 16000, i % 16000, random() % 1000 / 7.0, random() % 1000 / 7.0, "
            "random() % 1000 / 7.0, random() % 1000 / 7.0, random() % 1000 / 7.0, "
            "random() % 1000 / 7.0, random() % 1000 / 7.0, random() % 1000 / 7.0, "
            "random() % 1000 / 7.0, random() % 1000 / 7.0, random() % 1000 / 7.0, "
            "random() % 1000 / 7.0, random() % 1000 / 7.0, random() % 1000 / 7.0, "
            "random() % 1000 / 7.0 FROM n"));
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

} // namespace
