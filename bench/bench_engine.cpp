// The calculation engine: reading the input of a large data set, the slices and forces of one
// trial surface, a whole trial surface with its safety factor and evaluation, whole runs on the
// demo embankment, on grid searches of 4,851 circles, on 3,638 circles through a fixed point and
// on 10,000 Monte Carlo samples (in the process and through the headless runner), and the
// numeric routines of the inner loops.
#include "BenchProjects.h"
#include "data/ProjectContext.h"
#include "engine/CalculationRun.h"
#include "engine/CalculationService.h"
#include "engine/Einlesen.h"
#include "engine/Numeric.h"
#include "engine/Random.h"
#include "engine/RunTables.h"
#include "engine/SegmentLines.h"
#include "engine/Trap.h"
#include "engine/clsBERECHNEN.h"
#include "fixtures/ReferenceSlopes.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/ui/PromptService.h"
#include "samples/DataSetBuilder.h"
#include "samples/SampleDataSets.h"
#include "samples/Templates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>

namespace {

using namespace samples;
using bench::gridSearch;
using bench::Project;
using bench::templates;

// A polyline of `points` points from x = -100 to 100 around height y.
Polyline wavy(int points, float y) {
    Polyline line;
    for (int i = 0; i < points; ++i) {
        const float x = -100.0f + 200.0f * float(i) / float(points - 1);
        line.push_back({x, y + std::sin(x / 7.0f)});
    }
    return line;
}

// Ten layers under a ground surface, every boundary of `points` points; a triangle net of
// 40 x 50 nodes; 100 loads, 100 anchors and 50 circle centres.
DataSet large(int points) {
    DataSetBuilder builder(QStringLiteral("Gross"));
    builder.groundSurface(wavy(points, 60));
    for (int i = 0; i < 10; ++i) {
        builder.layer(soil::coulomb(19, 20, 25.0f + float(i), 5), wavy(points, 50.0f - 5 * i));
    }
    std::vector<row::E6> nodes;
    constexpr int nx = 40, ny = 50;
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            nodes.push_back({0, -100.0f + 5.0f * i, 0.0f + 1.2f * j, 40.0f + 0.1f * i});
        }
    }
    builder.waterNet(nodes, gridTriangles(nx, ny));
    for (int l = 0; l < 100; ++l) {
        const float x = -90.0f + 1.5f * l;
        builder.load({x, 60}, {x + 1, 60}, schema::E8_2::TYPNR::PermanentVertical, 10, 12);
        builder.element(elements::anchor({x, 55}, {x + 8, 45}, 100, 20));
    }
    for (int c = 0; c < 50; ++c) {
        builder.circleCentre({-50.0f + 2.0f * c, 90}, 30, 45, 5);
    }
    return builder.build();
}

// The input step of a run on ten layer boundaries of state.range(0) points each, a triangle net
// of 2,000 nodes and 3,822 triangles, 100 loads and 100 anchors.
void BM_EINLESEN_LargeDataSet(benchmark::State& state) {
    Project project(large(int(state.range(0))));
    for (auto _ : state) {
        engine::RunTables tables;
        engine::Input input;
        if (!engine::EINLESEN(tables, input)) {
            state.SkipWithError("the input step failed");
        }
        benchmark::DoNotOptimize(input.polygons.X(10, 1));
    }
}
BENCHMARK(BM_EINLESEN_LargeDataSet)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

// The demo embankment with an anchor that its trial circles cut.
DataSet anchoredEmbankment() {
    DataSet set = samples::homogeneousEmbankment();
    set.E2.KENIN = 0;
    set.E2.Z4 = 1;
    set.E9.push_back(elements::anchor({14, 17}, {30, 9}, 100, 20));
    return set;
}

// The grid search of the measurements on the reference slope (dry, 1:2, c' 3, phi' 19.6,
// Bishop, 50 slices): 21 x 21 centres over the benchmark's quadrilateral above the toe with 11
// radii each, 4,851 circles from circles through the slope face to circles below the toe.
DataSet referenceGridSearch() {
    using samples::GridCorner;
    return fixtures::reference::homogeneousSlopeSection()
        .circleGrid({GridCorner{{29, 50}, 23.6f, 25.4f}, GridCorner{{33, 50}, 22.6f, 25.4f},
                     GridCorner{{33, 54}, 26.6f, 29.4f}, GridCorner{{29, 54}, 27.6f, 29.4f}},
                    20, 10)
        .build();
}

// One circle through the toe of the reference slope from each of 3,638 centres (107 x 34 over
// x 24 ... 40, y 38 ... 54), each centre a row of its own: a row of A2 per circle.
DataSet fixedPointCentres() {
    samples::DataSetBuilder builder = fixtures::reference::homogeneousSlopeSection(0, 90);
    for (int i = 0; i < 107; ++i) {
        for (int j = 0; j < 34; ++j) {
            builder.circleThroughFixedPoint(
                {24.0f + 16.0f * float(i) / 106.0f, 38.0f + 16.0f * float(j) / 33.0f}, {30, 25});
        }
    }
    return builder.build();
}

// One circle of the reference slope (centre (31, 52), R 26.5, 50 slices).
DataSet referenceCircle() {
    return fixtures::reference::homogeneousSlopeSection()
        .circleCentre({31, 52}, 26.5f, 26.5f, 0)
        .build();
}

// The large data set with 50 centres of 6 circles each: ten layers, the triangle net, 100 loads
// and 100 anchors, interslice forces (the local mobilisation method).
DataSet largeWithPoints200() {
    return large(200);
}

// One trial surface of a data set: the slices with their water levels, the base pressures and
// the forces of one sample (the third circle of the first centre, whose range is not written),
// inside one transaction as in a run.
void BM_Surface(benchmark::State& state, DataSet (*make)()) {
    Project project(make());
    engine::CalculationRun run(1);
    if (!run.EINLESEN() || !run.ZUFALLSVARIABLEN()) {
        state.SkipWithError("the input step failed");
        return;
    }
    engine::RunState s;
    s.r = 0;
    s.NRG = 0;
    s.i = 2;
    run.beginCentre(s);
    run.formTrialSurface(s);
    db::Transaction transaction(*project.context.workingCopy);
    for (auto _ : state) {
        if (run.slices(s) != engine::Flow::Next) {
            state.SkipWithError("the slices failed");
            break;
        }
        run.waterValues(s);
        run.sliceForces(s);
    }
    state.counters["slices"] = run.geometry().n;
    transaction.commit();
}
BENCHMARK_CAPTURE(BM_Surface, Embankment, &samples::homogeneousEmbankment)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Surface, LayeredCuttingWithWater, [] {
    return samples::layeredCutting();
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Surface, LargeNetLoadsAnchors, &largeWithPoints200)
    ->Unit(benchmark::kMicrosecond);

// A whole trial surface without database writes: the circle, its slices and water, the forces,
// the safety factor and the evaluation, over the inner circles of the first centre (the first and
// the last circle write the centre's range).
void BM_TrialSurface(benchmark::State& state, DataSet (*make)()) {
    Project project(make());
    engine::CalculationRun run(1);
    if (!run.EINLESEN() || !run.ZUFALLSVARIABLEN()) {
        state.SkipWithError("the input step failed");
        return;
    }
    engine::RunState s;
    s.r = 0;
    s.NRG = 0;
    run.beginCentre(s);
    const int last = run.lastTrialSurface(s);
    s.i = 1;
    db::Transaction transaction(*project.context.workingCopy);
    for (auto _ : state) {
        run.formTrialSurface(s);
        if (run.slices(s) != engine::Flow::Next) {
            state.SkipWithError("the slices failed");
            break;
        }
        run.waterValues(s);
        run.sliceForces(s);
        if (run.safetyFactor(s) != engine::Flow::Next) {
            state.SkipWithError("the safety factor ended the run");
            break;
        }
        run.evaluateSample(s);
        s.i = s.i + 1 < last ? s.i + 1 : 1;
    }
    state.counters["slices"] = run.geometry().n;
    state.counters["passes"] = run.surfaceResult().NI;
    transaction.commit();
}
BENCHMARK_CAPTURE(BM_TrialSurface, GridSearch, &gridSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TrialSurface, ReferenceSlope, &referenceGridSearch)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TrialSurface, Embankment, [] {
    DataSet set = samples::homogeneousEmbankment();
    set.E2.KENIN = 0;
    return set;
})->Unit(benchmark::kMicrosecond);

// A whole run: the input, every trial surface and the result rows, in one transaction as the
// program runs it.
void BM_BERECHNUNG(benchmark::State& state, DataSet (*make)()) {
    Project project(make());
    for (auto _ : state) {
        engine::clsBERECHNEN run(nullptr, 1);
        if (!run.BERECHNUNG()) {
            state.SkipWithError("the run failed");
        }
    }
}
// The demo embankment: the 25 grid points of its quadrilateral with 5 circles each.
BENCHMARK_CAPTURE(BM_BERECHNUNG, Embankment, [] {
    DataSet set = samples::homogeneousEmbankment();
    set.E2.KENIN = 0;
    return set;
})->Unit(benchmark::kMillisecond);
// The same with an anchor: a row of A9 for every circle.
BENCHMARK_CAPTURE(BM_BERECHNUNG, EmbankmentWithAnchor, &anchoredEmbankment)
    ->Unit(benchmark::kMillisecond);
// The grid search: 4,851 circles of 50 slices, 441 rows of A2 and A10, 50 rows of A4.
BENCHMARK_CAPTURE(BM_BERECHNUNG, GridSearch, &gridSearch)->Unit(benchmark::kMillisecond);
// The reference slope's grid search: 4,851 circles of 50 slices, 441 rows of A2 and A10.
BENCHMARK_CAPTURE(BM_BERECHNUNG, ReferenceGridSearch, &referenceGridSearch)
    ->Unit(benchmark::kMillisecond);
// 3,638 centres with one circle through the toe each: 3,638 rows of A2.
BENCHMARK_CAPTURE(BM_BERECHNUNG, FixedPointCentres, &fixedPointCentres)
    ->Unit(benchmark::kMillisecond);

// A Monte Carlo analysis of `samples` samples on one circle of the grid search's slope (50
// slices, water table, Bishop, a cohesion of 2 kN/m2) with the unit weight, cohesion and
// friction angle scattering normally by 10 %.
DataSet monteCarlo(std::int32_t samples) {
    DataSet set = gridSearch();
    set.E2.HN = 0;
    set.E12 = {samples::onlyCentre({32, 53}, 28, 28, 0)};
    // A small cohesion: no sample pulls the steep exit of the circle off its base.
    set.E3[0].C1H = 2;
    set.E3[0].C2H = 2;
    set.E2.BTYP = schema::E2::BTYP::MonteCarlo;
    set.P2.NV = samples;
    set.P2.ANKL = 50;
    set.P2.MINR = 0;
    set.P2.MAXR = 3000;
    set.P2.MINS = 0;
    set.P2.MINZ = -1000;
    set.P2.MAXZ = 2000;
    set.P2.MINM = 0;
    set.P2.MAXM = 2;
    using schema::P1::LayerParameter;
    for (const auto parameter : {LayerParameter::GAU, LayerParameter::C, LayerParameter::PH}) {
        row::P1& variable = set.P1[std::size_t(schema::P1::row(0, parameter) - 1)];
        variable.T = schema::P1::T::Normal;
        variable.V = 0.1f;
    }
    return set;
}

// The whole Monte Carlo run with its result rows (A2, A4, P3 with 50 classes, P4, P5).
void BM_MonteCarlo(benchmark::State& state) {
    Project project(monteCarlo(std::int32_t(state.range(0))));
    for (auto _ : state) {
        engine::clsBERECHNEN run(nullptr, 1);
        if (!run.BERECHNUNG()) {
            state.SkipWithError("the run failed");
        }
    }
    db::Connection& db = *project.context.workingCopy;
    state.counters["valid"] = db.scalar(QStringLiteral("SELECT NV FROM P4")).toDouble();
    state.counters["slices"] = db.scalar(QStringLiteral("SELECT NST FROM A2")).toDouble();
}
BENCHMARK(BM_MonteCarlo)->Arg(10000)->Unit(benchmark::kMillisecond);

// The headless runner on a data set, as a user would start it: the process, opening the
// database, the removal of the earlier results, the run with its writes. Skipped when the runner
// has not been built beside the benchmarks.
void BM_Zabcalc(benchmark::State& state, DataSet (*make)()) {
    const QString runner = QDir(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath())
                               .absoluteFilePath(QStringLiteral("../tools/zabcalc/zabcalc"));
    if (!QFileInfo(runner).isExecutable()) {
        state.SkipWithError("zabcalc is not built");
        return;
    }
    Project project(make());
    const QString path = project.context.workingCopy->path();
    project.context.workingCopy->close();
    const QByteArray command =
        QStringLiteral("'%1' '%2' 1 >/dev/null").arg(runner, path).toLocal8Bit();
    for (auto _ : state) {
        if (std::system(command.constData()) != 0) {
            state.SkipWithError("zabcalc failed");
            break;
        }
    }
}
// The grid search of 4,851 circles.
BENCHMARK_CAPTURE(BM_Zabcalc, GridSearch, &gridSearch)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// One circle of the reference slope: what a process costs besides the circle.
BENCHMARK_CAPTURE(BM_Zabcalc, OneCircle, &referenceCircle)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The project of about 40 MB (bench::writeLargeProject), made once: the file each run copies.
const QString& largeProject() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("pristine.mdb"));
        bench::writeLargeProject(file);
        return file;
    }();
    return path;
}

// The window's Recalculate through the calculation service on a working copy of about 40 MB:
// an embankment of the project calculated, its earlier rows removed, one commit. Argument 0: the
// first Recalculate on the working copy (each run on a fresh copy, made and opened outside the
// timing), which checks the file whole; 1: a later one on the same connection (after a first
// one outside the timing).
void BM_RecalculateLargeWorkingCopy(benchmark::State& state) {
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("ZAB.mdb"));
    data::SimpleProjectContext context;
    data::ScopedProjectContext scope(context);
    ui::ConsolePromptService prompts;
    const auto freshCopy = [&] {
        context.workingCopy.reset();
        QFile::remove(copy);
        QFile::copy(largeProject(), copy);
        context.workingCopy = db::Connection::open(copy);
    };
    const bool later = state.range(0) == 1;
    if (later) {
        freshCopy();
        engine::calculate(1, prompts, nullptr);
    }
    for (auto _ : state) {
        if (!later) {
            state.PauseTiming();
            freshCopy();
            state.ResumeTiming();
        }
        if (!engine::calculate(1, prompts, nullptr).result) {
            state.SkipWithError("the calculation failed");
            break;
        }
    }
    state.counters["MB"] = double(QFileInfo(largeProject()).size()) / 1e6;
}
BENCHMARK(BM_RecalculateLargeWorkingCopy)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

// A tool as a user starts it on the project of about 40 MB (bench::writeLargeProject): each run
// on a fresh copy of the project (made outside the timing), so every run finds the same file.
// `arguments` follow the tool's name; %1 stands for the project, %2 for the folder. Skipped when
// the tool has not been built beside the benchmarks.
void BM_ToolOnLargeProject(benchmark::State& state, const char* tool, const char* arguments) {
    const QString program = QDir(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath())
                                .absoluteFilePath(QStringLiteral("../tools/%1/%1").arg(tool));
    if (!QFileInfo(program).isExecutable()) {
        state.SkipWithError("the tool is not built");
        return;
    }
    QTemporaryDir dir;
    const QString& pristine = largeProject();
    const QString project = dir.filePath(QStringLiteral("ZAB.mdb"));
    const QByteArray command = QStringLiteral("'%1' %2 >/dev/null 2>&1")
                                   .arg(program, QString::fromLatin1(arguments)
                                                     .replace(QStringLiteral("%1"), project)
                                                     .replace(QStringLiteral("%2"), dir.path()))
                                   .toLocal8Bit();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(project);
        QFile::copy(pristine, project);
        state.ResumeTiming();
        if (std::system(command.constData()) != 0) {
            state.SkipWithError("the tool failed");
            break;
        }
    }
    state.counters["MB"] = double(QFileInfo(pristine).size()) / 1e6;
}
// The calculation of one embankment of the project.
BENCHMARK_CAPTURE(BM_ToolOnLargeProject, zabcalc, "zabcalc", "'%1' 1")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);
// Result page 1 of an embankment printed into a PDF, its results calculated first.
BENCHMARK_CAPTURE(BM_ToolOnLargeProject, zabprint, "zabprint", "'%1' 1 '%2/result.pdf' 4")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);
// Input page 1 of an embankment printed into a PDF (no calculation).
BENCHMARK_CAPTURE(BM_ToolOnLargeProject, zabprint_input, "zabprint",
                  "--input '%1' 1 '%2/input.pdf' 1")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

// Ordinates of a layer boundary of 2,000 points, as the slices ask for them.
void BM_ORDINATE(benchmark::State& state) {
    engine::Polylines lines;
    const Polyline points = wavy(2000, 10);
    lines.size(0, int(points.size()) - 1);
    lines.highestPoint(0) = std::int16_t(points.size() - 1);
    for (std::size_t j = 0; j < points.size(); ++j) {
        lines.X(0, int(j)) = points[j].x;
        lines.Y(0, int(j)) = points[j].y;
    }
    engine::Trap trap;
    engine::fillPolygonSegments(lines, 0, trap);
    float x = -100.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::ORDINATE(lines, 0, x));
        x = x >= 100.0f ? -100.0f : x + 0.37f;
    }
}
BENCHMARK(BM_ORDINATE);

// The inverse normal distribution of a Monte Carlo draw.
void BM_NORMVERTINV(benchmark::State& state) {
    engine::RandomGenerator random(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::NORMVERTINV(random.next()));
    }
}
BENCHMARK(BM_NORMVERTINV);

} // namespace
