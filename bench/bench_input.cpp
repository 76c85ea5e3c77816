// The input form for a new data set, on a project of its own:
//
//   BM_LoadForm     a new mdiEINGABE and its load: the fifteen grids set up (columns, headings,
//                   numbering), the nineteen table objects, the profile list from PROFILE.mdb,
//                   the update and enabling rules of tab 0
//   BM_UpdateTab0   AKTUALISIEREN(0) and FORMATIEREN(0) on a loaded form
//   BM_UpdateLayers AKTUALISIEREN(3): the layer boundaries renumbered, 20 polygons of 100 points
//   BM_UpdateNet    AKTUALISIEREN(6): u from h at the 286 nodes of a net of 500 triangles
//                   (a 25 × 10 raster of squares, two triangles each)
//   BM_OpenDataSet  OEFFNEN of a large data set into a loaded form (the form's load not timed):
//                   11 polygons of 200 points, a net of 500 triangles, 100 loads
//   BM_SaveDataSet  OK of that data set over its stored rows: every tab updated, the checks,
//                   all nineteen tables written in one transaction
#include "BenchApplication.h"
#include "data/DataSet.h"
#include "data/ProjectContext.h"
#include "grid/clsFLX.h"
#include "input/form/mdiEINGABE.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/controls/SSTab.h"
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

void BM_UpdateLayers(benchmark::State& state) {
    Project project;
    input::mdiEINGABE form;
    form.Form_Load();
    controls::MSFlexGrid& g = *form.grid(1).msgFLX;
    constexpr int polygons = 20;
    constexpr int points = 100;
    g.Rows(1 + polygons * points);
    for (int p = 0; p < polygons; ++p) {
        for (int k = 0; k < points; ++k) {
            const int r = 1 + p * points + k;
            g.TextMatrix(r, 0, QString::number(p));
            g.TextMatrix(r, 2, QString::number(k * 1.5, 'f', 2).replace('.', ','));
            g.TextMatrix(r, 3, QString::number(40 - p, 'f', 2).replace('.', ','));
            g.TextMatrix(r, 4, QStringLiteral("1"));
        }
    }
    // Typed without point numbers: the first run numbers them, every run writes them.
    for (auto _ : state) {
        form.AKTUALISIEREN(3);
    }
    if (g.TextMatrix(g.Rows() - 1, 0) != QStringLiteral("19") ||
        g.TextMatrix(g.Rows() - 1, 1) != QStringLiteral("99")) {
        state.SkipWithError("the boundaries were not renumbered");
    }
}
BENCHMARK(BM_UpdateLayers)->Unit(benchmark::kMillisecond);

void BM_UpdateNet(benchmark::State& state) {
    Project project;
    input::mdiEINGABE form;
    form.Form_Load();
    constexpr int columns = 25;
    constexpr int rows = 10;
    controls::MSFlexGrid& nodes = *form.grid(6).msgFLX;
    nodes.Rows(1 + (columns + 1) * (rows + 1));
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= columns; ++i) {
            const int r = 1 + j * (columns + 1) + i;
            nodes.TextMatrix(r, 1, QString::number(i * 2));
            nodes.TextMatrix(r, 2, QString::number(j));
            nodes.TextMatrix(r, 4, QString::number(12 - i * 0.25, 'f', 2).replace('.', ','));
        }
    }
    controls::MSFlexGrid& elements = *form.grid(7).msgFLX;
    elements.Rows(1 + 3 * 2 * columns * rows);
    int r = 1;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            const int n = j * (columns + 1) + i;
            for (const int corner :
                 {n, n + 1, n + columns + 2, n, n + columns + 2, n + columns + 1}) {
                elements.TextMatrix(r++, 2, QString::number(corner));
            }
        }
    }
    // h was typed last: the overlay opened on an h cell (of the net tab on the screen).
    form.show();
    form.SSTab->Tab(6);
    nodes.Row(1);
    nodes.Col(4);
    form.FLX(6).BEARBEITEN(0, 0);
    form.FLX(6).EINFUEGEN(13);
    if (form.FLX(6).ESNR() != 4) {
        state.SkipWithError("the h column was not edited last");
    }
    for (auto _ : state) {
        form.AKTUALISIEREN(6);
    }
    if (nodes.TextMatrix(nodes.Rows() - 1, 3).isEmpty()) {
        state.SkipWithError("no u computed");
    }
}
BENCHMARK(BM_UpdateNet)->Unit(benchmark::kMillisecond);

// The demo cutting with large grids: 11 layer boundaries of 200 points, a groundwater net of
// 286 nodes and 500 triangles, 100 loads.
data::DataSet largeDataSet() {
    data::DataSet set = samples::layeredCutting();
    set.E4.clear();
    for (std::int16_t p = 0; p < 11; ++p) {
        for (std::int16_t k = 0; k < 200; ++k) {
            schema::row::E4 point;
            point.POLYNR = p;
            point.PKTNR = k;
            point.X1 = k * 1.5f;
            point.Y1 = 40.0f - p;
            set.E4.push_back(point);
        }
    }
    constexpr int columns = 25;
    constexpr int rows = 10;
    set.E6.clear();
    set.E7.clear();
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= columns; ++i) {
            schema::row::E6 node;
            node.KPKTNR = static_cast<std::int16_t>(set.E6.size());
            node.XU = float(i * 2);
            node.YU = float(j);
            node.HU = 12.0f - i * 0.25f;
            set.E6.push_back(node);
        }
    }
    std::int16_t element = 0;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            const int n = j * (columns + 1) + i;
            const int corners[2][3] = {{n, n + 1, n + columns + 2},
                                       {n, n + columns + 2, n + columns + 1}};
            for (const auto& triangle : corners) {
                for (std::int16_t c = 0; c < 3; ++c) {
                    set.E7.push_back({element, c, static_cast<std::int16_t>(triangle[c])});
                }
                ++element;
            }
        }
    }
    set.E8_1.clear();
    set.E8_2.clear();
    for (std::int16_t l = 0; l < 100; ++l) {
        set.E8_1.push_back({l, l * 1.0f, 20.0f, l * 1.0f + 0.5f, 20.0f});
        for (std::int16_t t = 0; t < 4; ++t) {
            set.E8_2.push_back({l, static_cast<schema::E8_2::TYPNR>(t), 10.0f, 10.0f});
        }
    }
    set.E2.Z3 = 1;
    return set;
}

void BM_OpenDataSet(benchmark::State& state) {
    Project project;
    const std::int32_t id = data::writeDataSet(*project.context.workingCopy, largeDataSet());
    data::makeCurrent(*project.context.workingCopy, id);
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<input::mdiEINGABE>();
        form->Form_Load();
        std::int32_t AKTID = id;
        state.ResumeTiming();
        form->OEFFNEN(AKTID);
        state.PauseTiming();
        if (form->grid(1).msgFLX->Rows() != 1 + 11 * 200) {
            state.SkipWithError("the boundaries were not read");
        }
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenDataSet)->Unit(benchmark::kMillisecond);

void BM_SaveDataSet(benchmark::State& state) {
    Project project;
    db::Connection& cnn = *project.context.workingCopy;
    const std::int32_t id = data::writeDataSet(cnn, largeDataSet());
    data::makeCurrent(cnn, id);
    input::mdiEINGABE form;
    form.Form_Load();
    std::int32_t AKTID = id;
    form.OEFFNEN(AKTID);
    for (auto _ : state) {
        if (!form.OK(AKTID)) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    if (cnn.scalar(QStringLiteral("SELECT COUNT(*) FROM E7 WHERE ID=?"), {vb::Variant(id)})
            .toLong() != 1500) {
        state.SkipWithError("the net was not written");
    }
}
BENCHMARK(BM_SaveDataSet)->Unit(benchmark::kMillisecond);

} // namespace
