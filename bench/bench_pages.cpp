// Result page 1: its loading on the results of a grid search (441 examined circles, 50 slices:
// every table the page reads, its header and its pictures), its five pictures drawn again on
// the screen with the iso-safety lines of the 21 x 21 centres in 10 levels and every diagram
// on, and its print into a PDF file; page 1 alone, its chain ended before page 2. Result page 2:
// the force polygon of 200 slices drawn on a picture box. Result page 3 on the grid search: its
// loading (441 rows, both tables drawn) and both tables drawn again. Probabilistic pages 9 and
// 10: their loading and drawing on the results of 1,000 classes. Result pages 4 and 5: their
// tables drawn again on their picture boxes with 200 slices and 200 sections of 10 points.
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
#include "pages/mdiPSEITE3.h"
#include "pages/mdiSEITE1.h"
#include "pages/mdiSEITE3.h"
#include "pages/mdiSEITE4.h"
#include "pages/mdiSEITE5.h"
#include "platform/db/Connection.h"
#include "platform/draw/ImageSurface.h"
#include "platform/draw/ScrollBar.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Units.h"
#include "samples/SampleDataSets.h"

#include <QApplication>
#include <QScrollBar>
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
        registry.setFactory(pages::PageKind::SEITE4, {}); // page 3 alone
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

// The demo embankment's results replaced by 200 slices of a surface with every quantity (water,
// excess pore pressure, loads, construction elements, earthquake, local mobilisation against x)
// and 200 sections of 10 points each.
struct ManyRows : Calculated {
    ManyRows() : Calculated(samples::homogeneousEmbankment()) {
        db::Connection& cnn = *context.workingCopy;
        cnn.execute(QStringLiteral("UPDATE E2 SET Z1 = 1, Z2 = 1, Z3 = 1, Z4 = 1, Z5 = 1, "
                                   "BVERF = 5, RR = -1"));
        cnn.execute(QStringLiteral("DELETE FROM A4"));
        cnn.execute(QStringLiteral("DELETE FROM A5"));
        const QString numbers =
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 199) ");
        cnn.execute(numbers +
                    QStringLiteral("INSERT INTO A4 (ID, STRNR, SCHNR, CM, X, Y, TH, XR, YO, YU, "
                                   "PHI, C, BQ, G, WV, WH, US, PV, PH, PVA, PHA, BV, BH, NS, U, "
                                   "DEU, T, TF, SNZSS, STZSS, SNZS, STZS, EH, EV, DE, CH, KA, MY, "
                                   "MYB, MYZS, SIS, TAF, NSI) "
                                   "SELECT 1, i, i % 3, 1 + i % 2, i * 0.25, 10 + i * 0.05, "
                                   "-30 + i * 0.45, i * 0.25 + 0.125, 12, 9, 30, 5, 0.1, 20 + i, "
                                   "3, 1, 2, 4, 0, 1, 0.5, 0.2, 0.4, 18, 7, 1, 9, 12, 1, 2, 3, 4, "
                                   "10 + i, 2, 11, 3, 4, 0.8, 0.5, 0.6, 25, 14, 6 FROM n"));
        cnn.execute(numbers +
                    QStringLiteral("INSERT INTO A5 (ID, STRNR, PKTNR, Y, U, DEUO, DEUU) "
                                   "SELECT 1, s.i, p.i, 12 - p.i * 0.3, p.i * 3, 1, 2 FROM n AS s "
                                   "JOIN n AS p ON p.i < 10"));
    }
};

void BM_Page4Tables(benchmark::State& state) {
    ensureApplication();
    ManyRows rows;
    pages::HeadlessHost host;
    pages::PageRegistry registry(host);
    registry.setFactory(pages::PageKind::SEITE5, {}); // page 4 alone
    auto* page = static_cast<pages::mdiSEITE4*>(registry.load(pages::PageKind::SEITE4));
    if (page == nullptr || !page->loadedCompletely()) {
        state.SkipWithError("the page did not load");
        return;
    }
    for (auto _ : state) {
        page->BILD41(0);
        page->BILD42(0);
    }
    state.counters["rows"] = page->cells2().value_or(drawing::CellArray()).rows();
}
BENCHMARK(BM_Page4Tables)->Unit(benchmark::kMillisecond);

void BM_Page5Tables(benchmark::State& state) {
    ensureApplication();
    ManyRows rows;
    pages::HeadlessHost host;
    pages::PageRegistry registry(host);
    auto* page = static_cast<pages::mdiSEITE5*>(registry.load(pages::PageKind::SEITE5));
    if (page == nullptr || !page->loadedCompletely()) {
        state.SkipWithError("the page did not load");
        return;
    }
    for (auto _ : state) {
        page->BILD51(0);
        page->BILD52(0);
        page->BILD53(0);
    }
    state.counters["rows"] = page->poreCells().value_or(drawing::CellArray()).rows();
}
BENCHMARK(BM_Page5Tables)->Unit(benchmark::kMillisecond);

// The demo's Monte Carlo embankment with its histograms in 1,000 classes.
bench::DataSet thousandClasses() {
    bench::DataSet set = samples::monteCarloEmbankment();
    set.P2.ANKL = 1000;
    return set;
}

// That data set calculated; nothing (the benchmark skipped) when the calculation failed.
std::unique_ptr<Calculated> thousandClassesCalculated(benchmark::State& state) {
    ensureApplication();
    auto classes = std::make_unique<Calculated>(thousandClasses());
    if (!classes->calculated) {
        state.SkipWithError("the calculation failed");
        return nullptr;
    }
    return classes;
}

// Probabilistic page 11 loaded alone; nothing (the benchmark skipped) when it did not load.
pages::mdiPSEITE3* page11(pages::PageRegistry& registry, benchmark::State& state) {
    auto* page = static_cast<pages::mdiPSEITE3*>(registry.load(pages::PageKind::PSEITE3));
    if (page == nullptr || !page->loadedCompletely() || !page->picture(330)->vsc) {
        state.SkipWithError("the page did not load");
        return nullptr;
    }
    return page;
}

// Pages 9 and 10 loaded and drawn on their picture boxes: the data read (one statement per
// table), the header, ten pictures with 1,000 classes each, the two tables.
void BM_ProbabilisticPagesLoading(benchmark::State& state) {
    const auto classes = thousandClassesCalculated(state);
    if (!classes) {
        return;
    }
    pages::HeadlessHost host;
    for (auto _ : state) {
        pages::PageRegistry registry(host);
        // Pages 9 and 10 alone: the chain ends before page 11 (measured below).
        registry.setFactory(pages::PageKind::PSEITE3, {});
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

// Probabilistic page 11 loaded alone with 1,000 classes: the header, the variables, the trial
// counts and the class table read (one statement each) and drawn on their picture boxes.
void BM_Page11Loading(benchmark::State& state) {
    const auto classes = thousandClassesCalculated(state);
    if (!classes) {
        return;
    }
    pages::HeadlessHost host;
    for (auto _ : state) {
        pages::PageRegistry registry(host);
        pages::mdiPSEITE3* page = page11(registry, state);
        if (page == nullptr) {
            break;
        }
        state.counters["classes"] = page->TAB330().rows();
    }
}
BENCHMARK(BM_Page11Loading)->Unit(benchmark::kMillisecond);

// The class table of 1,000 classes scrolled in 100 steps from the top to the end: each step
// draws the heading and the rows in view again from the kept cells.
void BM_Page11Scrolling(benchmark::State& state) {
    const auto classes = thousandClassesCalculated(state);
    if (!classes) {
        return;
    }
    pages::HeadlessHost host;
    pages::PageRegistry registry(host);
    pages::mdiPSEITE3* page = page11(registry, state);
    if (page == nullptr) {
        return;
    }
    QScrollBar* bar = page->picture(330)->vsc->widget();
    int lastShown = 0;
    for (auto _ : state) {
        for (int step = 1; step <= 100; ++step) {
            bar->setValue(step * bar->maximum() / 100);
        }
        state.PauseTiming();
        lastShown = page->EEZ330();
        bar->setValue(0);
        state.ResumeTiming();
    }
    state.counters["steps"] = 100;
    state.counters["lastShown"] = lastShown;
}
BENCHMARK(BM_Page11Scrolling)->Unit(benchmark::kMillisecond);

// Input page 1: its loading (the page model, the header and the five pictures) on a large input
// and its print into a PDF file.

// A large input: 50 boundary polygons (the ground and 49 layers) of 100 points, a net of 500
// triangles of hydraulic heights, 50 loads, circles through a grid of centres; or as many
// polygons and points as given.
samples::DataSet largeInput(int polygons = 50, int points = 100) {
    samples::DataSetBuilder builder(QStringLiteral("Gross"));
    builder.method(schema::E2::BVERF::CircleBishop);
    const auto polyline = [points](float y, float rise) {
        samples::Polyline line;
        const float step = 100.0f / float(points);
        for (int k = 0; k < points; ++k) {
            const float x = float(k) * step;
            line.push_back(
                {x, y + (x > 30 && x < 60 ? rise * (x - 30) / 30.0f : (x >= 60 ? rise : 0.0f))});
        }
        return line;
    };
    builder.groundSurface(polyline(40, 20));
    for (int layer = 1; layer < polygons; ++layer) {
        const float f = float(layer) / float(polygons);
        builder.layer(samples::soil::coulomb(19, 20, 30, 5),
                      polyline(40.0f - 40.0f * f, 20.0f * (1.0f - f)));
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
        // Input page 1 alone: its chain ends before input page 2.
        registry.setFactory(pages::PageKind::ESEITE2, {});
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

// Input pages 2 and 3 of 30 layers, 2,015 boundary points (31 polygons of 65 points), 500
// triangles and 50 loads: each page's loading (its tables read and drawn, the header), alone.
void loadInputPage(benchmark::State& state, pages::PageKind kind) {
    ensureApplication();
    bench::Project input(largeInput(31, 65));
    pages::HeadlessHost host;
    for (auto _ : state) {
        pages::PageRegistry registry(host);
        if (kind == pages::PageKind::ESEITE2) {
            registry.setFactory(pages::PageKind::ESEITE3, {}); // the chain ends after page 2
        }
        const pages::PageFrame* page = registry.load(kind);
        if (page == nullptr || !page->loadedCompletely()) {
            state.SkipWithError("the page did not load");
            break;
        }
    }
}

void BM_InputPage2Loading(benchmark::State& state) {
    loadInputPage(state, pages::PageKind::ESEITE2);
}
BENCHMARK(BM_InputPage2Loading)->Unit(benchmark::kMillisecond);

void BM_InputPage3Loading(benchmark::State& state) {
    loadInputPage(state, pages::PageKind::ESEITE3);
}
BENCHMARK(BM_InputPage3Loading)->Unit(benchmark::kMillisecond);

} // namespace
