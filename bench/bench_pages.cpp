// Result page 1: its loading on the results of a grid search (441 examined circles, 50 slices:
// every table the page reads, its header and its pictures), its five pictures drawn again on
// the screen with the iso-safety lines of the 21 x 21 centres in 10 levels and every diagram
// on, and its print into a PDF file. Probabilistic pages 9 and 10: their loading and drawing on
// the results of 1,000 classes.
#include "BenchProjects.h"
#include "data/ResultValidity.h"
#include "engine/clsBERECHNEN.h"
#include "pages/PageHost.h"
#include "pages/PageRegistry.h"
#include "pages/PrintJob.h"
#include "pages/mdiPSEITE1.h"
#include "pages/mdiSEITE1.h"
#include "platform/db/Connection.h"
#include "samples/SampleDataSets.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// The pages are widgets: they need an application object, which the benchmark's main makes
// none of.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "bench_pages";
    static char* argv[] = {name, nullptr};
    if (!qApp) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication app(argc, argv);
    }
}

// A data set calculated as Recalculate calculates it (a probabilistic run from seed 1): fresh
// results to show.
struct Calculated : bench::Project {
    explicit Calculated(const bench::DataSet& set) : Project(set) {
        data::resetResults(*context.workingCopy, 1);
        engine::clsBERECHNEN run(nullptr, 1);
        calculated = run.BERECHNUNG();
    }
    bool calculated = false;
};

void BM_Page1Loading(benchmark::State& state) {
    ensureApplication();
    Calculated grid(bench::gridSearch());
    if (!grid.calculated) {
        state.SkipWithError("the calculation failed");
        return;
    }
    pages::HeadlessHost host;
    for (auto _ : state) {
        pages::PageRegistry registry(host);
        auto* page = static_cast<pages::mdiSEITE1*>(registry.load(pages::PageKind::SEITE1));
        if (page == nullptr || !page->loadedCompletely()) {
            state.SkipWithError("the page did not load");
            break;
        }
        state.counters["circles"] = page->data().XM.size();
        state.counters["slices"] = page->data().X.size();
    }
}
BENCHMARK(BM_Page1Loading)->Unit(benchmark::kMillisecond);

// The cross-section with what a user turns on to study a grid search: the examined circles, the
// critical one with its stresses, pore pressures and earth pressures, the slice boundaries and
// numbers, the iso-safety lines in 10 levels with their labels and the quadrilateral.
void showEverything(db::Connection& cnn) {
    cnn.execute(QStringLiteral("UPDATE E10 SET BO0 = 1, BO2 = 1, BO4 = 1, BO5 = 1, BO15 = 1, "
                               "BOLSE = 1, BOLHE = 1"));
    cnn.execute(QStringLiteral("UPDATE A1 SET BO50 = 1, BO51 = 1, BO52 = 1, IT = 9, BO70 = 1, "
                               "BO71 = 1, BO72 = 1, BO73 = 1, BO74 = 1, BO75 = 1, BO76 = 1, "
                               "BO77 = 1, BO78 = 3"));
}

// Result page 1 of the grid, loaded, showing everything.
struct ShownPage {
    ShownPage() {
        page = registry.load(pages::PageKind::SEITE1);
        if (ready()) {
            showEverything(*grid.context.workingCopy);
        }
    }
    bool ready() const { return page != nullptr && grid.calculated; }

    bool application = (ensureApplication(), true);
    Calculated grid{bench::gridSearch()};
    pages::HeadlessHost host;
    pages::PageRegistry registry{host};
    pages::PageFrame* page = nullptr;
};

void BM_Page1Pictures(benchmark::State& state) {
    ShownPage shown;
    if (!shown.ready()) {
        state.SkipWithError("the page did not load");
        return;
    }
    for (auto _ : state) {
        for (int picture : shown.page->pictures()) {
            shown.page->BILD(picture, 0);
        }
    }
}
BENCHMARK(BM_Page1Pictures)->Unit(benchmark::kMillisecond);

void BM_Page1ToPdf(benchmark::State& state) {
    ShownPage shown;
    if (!shown.ready()) {
        state.SkipWithError("the page did not load");
        return;
    }
    draw::PrinterOptions pdf;
    pdf.outputFile = shown.grid.dir.filePath(QStringLiteral("Seite4.pdf"));
    for (auto _ : state) {
        pages::PrintJob job(pdf);
        shown.page->DRUCKEN(job);
        job.finish();
    }
}
BENCHMARK(BM_Page1ToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// The demo's Monte Carlo embankment with its histograms in 1,000 classes.
bench::DataSet thousandClasses() {
    bench::DataSet set = samples::monteCarloEmbankment();
    set.P2.ANKL = 1000;
    return set;
}

// Pages 9 and 10 loaded and drawn on their picture boxes: the data read (one statement per
// table), the header, ten pictures with 1,000 classes each, the two tables.
void BM_ProbabilisticPagesLoading(benchmark::State& state) {
    ensureApplication();
    Calculated classes(thousandClasses());
    if (!classes.calculated) {
        state.SkipWithError("the calculation failed");
        return;
    }
    pages::HeadlessHost host;
    for (auto _ : state) {
        pages::PageRegistry registry(host);
        auto* page = static_cast<pages::mdiPSEITE1*>(registry.load(pages::PageKind::PSEITE1));
        if (page == nullptr || !page->loadedCompletely() ||
            registry.loaded(pages::PageKind::PSEITE2) == nullptr) {
            state.SkipWithError("the pages did not load");
            break;
        }
        state.counters["classes"] = page->data().classCount();
    }
}
BENCHMARK(BM_ProbabilisticPagesLoading)->Unit(benchmark::kMillisecond);

} // namespace
