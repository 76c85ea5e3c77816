// Result page 1: its loading on the results of a grid search (441 examined circles, 50 slices:
// every table the page reads, its header and its pictures), its five pictures drawn again on
// the screen with the iso-safety lines of the 21 x 21 centres in 10 levels and every diagram
// on, and its print into a PDF file; page 1 alone, its chain ended before page 2. Result page 2:
// the force polygon of 200 slices drawn on a picture box. Result page 3 on the grid search: its
// loading (441 rows, both tables drawn) and both tables drawn again. Probabilistic pages 9 and
// 10: their loading and drawing on the results of 1,000 classes.
#include "BenchProjects.h"
#include "data/ResultValidity.h"
#include "drawing/MemoryPictureStore.h"
#include "drawing/clsGRAFIK.h"
#include "engine/clsBERECHNEN.h"
#include "pages/ForcePolygon.h"
#include "pages/PageHost.h"
#include "pages/PageRegistry.h"
#include "pages/PrintJob.h"
#include "pages/mdiPSEITE1.h"
#include "pages/mdiSEITE1.h"
#include "pages/mdiSEITE3.h"
#include "platform/db/Connection.h"
#include "platform/draw/ImageSurface.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Units.h"
#include "samples/SampleDataSets.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>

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

// Page 1 without the pages its chain loads after it: page 2 unbuilt ends the chain.
void pageOneAlone(pages::PageRegistry& registry) {
    registry.setFactory(pages::PageKind::SEITE2, {});
}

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
        pageOneAlone(registry);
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
        pageOneAlone(registry);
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

// 200 slices of a circle through a slope 20 m high: bases from -30 to 60 degrees, weights
// growing to the middle, water on the lower half, every label on.
void BM_ForcePolygon200(benchmark::State& state) {
    ensureApplication();
    pages::ForcePolygonData d;
    d.BVERF = 2;
    d.B = 0.25f;
    d.resize(199);
    for (int i = 0; i <= d.n; ++i) {
        const double t = i / double(d.n);
        const double theta = (-30.0 + 90.0 * t) * 0.017453292;
        d.TH(i) = float(theta);
        d.G(i) = float(5.0 + 40.0 * std::sin(3.14159 * t));
        d.U(i) = t < 0.5 ? float(30.0 * (0.5 - t)) : 0.0f;
        d.NS(i) = float(d.G(i) * std::cos(theta) * 0.8);
        d.T(i) = float(d.G(i) * std::sin(theta) * 0.7);
        d.EH(i) = float(10.0 * std::sin(6.28318 * t));
        d.EV(i) = float(2.0 * std::sin(6.28318 * t));
        d.US(i) = t < 0.5 ? 1.0f : 0.0f;
    }
    schema::row::A1 options;
    for (const pages::ForceOption option : pages::forcePolygonOptions()) {
        options.*option = 1;
    }
    auto store = std::make_shared<drawing::MemoryPictureStore>();
    store->setCurrentDataSet(1);
    draw::ImageSurface box(units::mmToTwips(155), units::mmToTwips(125));
    for (auto _ : state) {
        for (const auto& [column, value] : pages::forcePolygonDefaults()) {
            store->set(1, 21, column, value);
        }
        box.Cls();
        drawing::clsGRAFIK g(store);
        g.setEIDOBJEKT(21);
        g.setEOBJEKT(&box);
        ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Seite 2 - Krafteck")));
        float scale = 0;
        pages::drawForcePolygon(
            run, g, *store, d, options, true, [](std::int16_t) {}, scale);
        benchmark::DoNotOptimize(box.image().constBits());
    }
}
BENCHMARK(BM_ForcePolygon200)->Unit(benchmark::kMillisecond);

void BM_Page3Loading(benchmark::State& state) {
    ensureApplication();
    Calculated grid(bench::gridSearch());
    pages::HeadlessHost host;
    for (auto _ : state) {
        pages::PageRegistry registry(host);
        auto* page = static_cast<pages::mdiSEITE3*>(registry.load(pages::PageKind::SEITE3));
        if (page == nullptr || !page->loadedCompletely()) {
            state.SkipWithError("the page did not load");
            break;
        }
        state.counters["rows"] = page->geometry().rows();
    }
}
BENCHMARK(BM_Page3Loading)->Unit(benchmark::kMillisecond);

void BM_Page3Tables(benchmark::State& state) {
    ensureApplication();
    Calculated grid(bench::gridSearch());
    pages::HeadlessHost host;
    pages::PageRegistry registry(host);
    auto* page = static_cast<pages::mdiSEITE3*>(registry.load(pages::PageKind::SEITE3));
    if (page == nullptr || !page->loadedCompletely()) {
        state.SkipWithError("the page did not load");
        return;
    }
    for (auto _ : state) {
        page->BILD31(0);
        page->BILD32(0);
    }
    state.counters["rows"] = page->safety().rows();
}
BENCHMARK(BM_Page3Tables)->Unit(benchmark::kMillisecond);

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
