// The grid editor on a grid of 1,000 data rows with three index levels (10 x 10 x 10) and three
// value columns:
//
//   BM_Numbering   NUMMERIEREN: the running numbers of all index cells
//   BM_Update      AKTUALISIEREN: renumbering, then every cell formatted by its column's
//                  pattern ("#0" for the index columns, "#0.00", "#0.000", "0.00E+0")
#include "BenchApplication.h"
#include "grid/clsFLX.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/NumberLocale.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct GridUnderTest {
    GridUnderTest() {
        ensureApplication();
        grid = std::make_unique<controls::MSFlexGrid>(QStringLiteral("msgFLX"));
        grid->Cols(6);
        editor.EFLX(*grid);
        editor.ELSB({12.5, 12.5, 12.5, 15, 15, 20});
        editor.ELSTYP({1, 2, 3, 0, 0, 0});
        editor.ELFORMAT({"#0", "#0", "#0", "#0.00", "#0.000", "0.00E+0"});
        editor.ELINDEXMIN(std::vector<int>{1, 1, 1});
        editor.ELINDEXMAX(std::vector<int>{10, 10}); // 100 rows for each number of level 1
        grid->Rows(1 + 1000);
        for (int r = 1; r < grid->Rows(); ++r) {
            // Numbers in the locale in force, so that every cell is formatted.
            grid->TextMatrix(r, 3, vb::CStr(r * 0.25));
            grid->TextMatrix(r, 4, vb::CStr(double(r)));
            grid->TextMatrix(r, 5, vb::CStr(r * 1234.5));
        }
    }
    std::unique_ptr<controls::MSFlexGrid> grid;
    grid::clsFLX editor;
};

void BM_Numbering(benchmark::State& state) {
    GridUnderTest g;
    for (auto _ : state) {
        g.editor.NUMMERIEREN();
        benchmark::DoNotOptimize(g.grid->TextMatrix(1000, 2));
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Numbering)->Unit(benchmark::kMillisecond);

void BM_Update(benchmark::State& state) {
    const vb::ScopedNumberLocale locale(vb::NumberLocale{QLatin1Char(','), QStringLiteral("de")});
    GridUnderTest g;
    for (auto _ : state) {
        g.editor.AKTUALISIEREN();
        benchmark::DoNotOptimize(g.grid->TextMatrix(1000, 5));
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Update)->Unit(benchmark::kMillisecond);

} // namespace
