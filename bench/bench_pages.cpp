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

// Input page 1: its loading (the page model, the header and the five pictures) on a large input
// and its print into a PDF file.

// A large input: 50 boundary polygons of 100 points, a net of 500 triangles of hydraulic
// heights, 50 loads, circles through a grid of centres.
samples::DataSet largeInput() {
    samples::DataSetBuilder builder(QStringLiteral("Gross"));
    builder.method(schema::E2::BVERF::CircleBishop);
    const auto polyline = [](float y, float rise) {
        samples::Polyline points;
        for (int k = 0; k < 100; ++k) {
            const float x = float(k);
            points.push_back({x, y + (k > 30 && k < 60 ? rise * float(k - 30) / 30.0f
                                                       : (k >= 60 ? rise : 0.0f))});
        }
        return points;
    };
    builder.groundSurface(polyline(40, 20));
    for (int layer = 1; layer < 50; ++layer) {
        builder.layer(samples::soil::coulomb(19, 20, 30, 5),
                      polyline(40.0f - 0.8f * float(layer), 20.0f * (1.0f - float(layer) / 50.0f)));
    }
    std::vector<schema::row::E6> nodes;
    std::vector<std::array<std::int16_t, 3>> triangles;
    constexpr int columns = 26, rows = 11;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            schema::row::E6 node;
            node.XU = float(i) * 4.0f;
            node.YU = float(j) * 3.0f;
            node.HU = 40.0f + float(i) * 0.2f;
            nodes.push_back(node);
        }
    }
    for (int j = 0; j + 1 < rows; ++j) {
        for (int i = 0; i + 1 < columns; ++i) {
            const auto n = [](int i, int j) { return std::int16_t(j * columns + i); };
            triangles.push_back({n(i, j), n(i + 1, j), n(i + 1, j + 1)});
            triangles.push_back({n(i, j), n(i + 1, j + 1), n(i, j + 1)});
        }
    }
    builder.waterNet(nodes, triangles);
    for (int load = 0; load < 50; ++load) {
        const float x = 60.0f + float(load) * 0.8f;
        builder.load({x, 60}, {x + 0.8f, 60}, schema::E8_2::TYPNR::PermanentVertical, 10, 20);
    }
    builder.circleGrid(
        {samples::GridCorner{{40, 80}, 30, 50}, samples::GridCorner{{50, 80}, 30, 50},
         samples::GridCorner{{50, 90}, 40, 60}, samples::GridCorner{{40, 90}, 40, 60}},
        4, 4);
    return builder.build();
}

void BM_InputPage1Loading(benchmark::State& state) {
    ensureApplication();
    bench::Project input(largeInput());
    pages::HeadlessHost host;
    for (auto _ : state) {
        pages::PageRegistry registry(host);
        const pages::PageFrame* page = registry.load(pages::PageKind::ESEITE1);
        if (page == nullptr || !page->loadedCompletely()) {
            state.SkipWithError("the page did not load");
            break;
        }
    }
}
BENCHMARK(BM_InputPage1Loading)->Unit(benchmark::kMillisecond);

// Loads a page of the current data set and prints it into a PDF file, again and again.
void printRepeatedly(benchmark::State& state, pages::PageKind kind, const QString& file) {
    pages::HeadlessHost host;
    pages::PageRegistry registry(host);
    pages::PageFrame* page = registry.load(kind);
    if (page == nullptr) {
        state.SkipWithError("the page did not load");
        return;
    }
    draw::PrinterOptions pdf;
    pdf.outputFile = file;
    for (auto _ : state) {
        pages::PrintJob job(pdf);
        page->DRUCKEN(job);
        job.finish();
    }
}

void BM_InputPage1ToPdf(benchmark::State& state) {
    ensureApplication();
    bench::Project input(largeInput());
    printRepeatedly(state, pages::PageKind::ESEITE1,
                    input.dir.filePath(QStringLiteral("Seite1.pdf")));
}
BENCHMARK(BM_InputPage1ToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
