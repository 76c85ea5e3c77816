// The input form for a new data set, on a project of its own:
//
//   BM_LoadForm     a new mdiEINGABE and its load: the fifteen grids set up (columns, headings,
//                   numbering), the nineteen table objects, the profile list from PROFILE.mdb,
//                   the update and enabling rules of tab 0
//   BM_UpdateTab0   AKTUALISIEREN(0) and FORMATIEREN(0) on a loaded form
#include "BenchApplication.h"
#include "data/ProjectContext.h"
#include "input/form/mdiEINGABE.h"
#include "platform/db/Connection.h"
#include "platform/vb/NumberLocale.h"
#include "samples/SampleDataSets.h"
#include "samples/Templates.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Project {
    Project() {
        ensureApplication();
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("DEMO"));
        QDir().mkpath(folder);
        const QString templates = QStringLiteral(ZAB_BENCH_PROGRAM_DIR);
        samples::copyTemplate(QStringLiteral("ZAB.mdb"), folder + QStringLiteral("/ZAB.mdb"),
                              templates);
        samples::copyTemplate(QStringLiteral("PROFILE.mdb"),
                              folder + QStringLiteral("/PROFILE.mdb"), templates);
        samples::writeBorehole(*db::Connection::open(folder + QStringLiteral("/PROFILE.mdb")),
                               samples::cuttingBorehole());
        context.workingCopy = db::Connection::open(folder + QStringLiteral("/ZAB.mdb"));
        context.projectsFolder = dir.path();
        context.project = QStringLiteral("DEMO");
    }
    QTemporaryDir dir;
    data::SimpleProjectContext context;
    data::ScopedProjectContext scoped{context};
    vb::ScopedNumberLocale locale{vb::NumberLocale{QLatin1Char(','), QStringLiteral("de")}};
};

void BM_LoadForm(benchmark::State& state) {
    Project project;
    for (auto _ : state) {
        input::mdiEINGABE form;
        form.Form_Load();
        benchmark::DoNotOptimize(form.currentTab());
    }
}
BENCHMARK(BM_LoadForm)->Unit(benchmark::kMillisecond);

void BM_UpdateTab0(benchmark::State& state) {
    Project project;
    input::mdiEINGABE form;
    form.Form_Load();
    for (auto _ : state) {
        form.AKTUALISIEREN(0);
        form.FORMATIEREN(0);
    }
}
BENCHMARK(BM_UpdateTab0)->Unit(benchmark::kMicrosecond);

} // namespace
