// Result page 1: its loading on the results of a grid search (441 examined circles, 50 slices:
// every table the page reads, its header and its pictures) and its print into a PDF file.
#include "BenchProjects.h"
#include "data/ResultValidity.h"
#include "engine/clsBERECHNEN.h"
#include "pages/PageHost.h"
#include "pages/PageRegistry.h"
#include "pages/PrintJob.h"
#include "pages/mdiSEITE1.h"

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

// The grid search calculated as Recalculate calculates it: fresh results to show.
struct CalculatedGrid : bench::Project {
    CalculatedGrid() : Project(bench::gridSearch()) {
        data::resetResults(*context.workingCopy, 1);
        engine::clsBERECHNEN run(nullptr, 1);
        calculated = run.BERECHNUNG();
    }
    bool calculated = false;
};

void BM_Page1Loading(benchmark::State& state) {
    ensureApplication();
    CalculatedGrid grid;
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

void BM_Page1ToPdf(benchmark::State& state) {
    ensureApplication();
    CalculatedGrid grid;
    pages::HeadlessHost host;
    pages::PageRegistry registry(host);
    pages::PageFrame* page = registry.load(pages::PageKind::SEITE1);
    if (page == nullptr) {
        state.SkipWithError("the page did not load");
        return;
    }
    draw::PrinterOptions pdf;
    pdf.outputFile = grid.dir.filePath(QStringLiteral("Seite4.pdf"));
    for (auto _ : state) {
        pages::PrintJob job(pdf);
        page->DRUCKEN(job);
        job.finish();
    }
}
BENCHMARK(BM_Page1ToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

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
