// The measurement-file import of the grid editor: a layout-B file of 10,000 lines (one cycle
// each: running number, date, time and two measured values) into a grid with an index column,
// date, time and elapsed-time columns, including the finishing steps (dates, times, decimal
// signs, a factor), the update with formats and the renumbering.
#include "BenchApplication.h"
#include "data/ProjectContext.h"
#include "fixtures/ImportPresets.h"
#include "grid/clsFLX.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/vb/NumberLocale.h"
#include "samples/Templates.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int lineCount = 10000;

struct ImportUnderTest {
    ImportUnderTest() {
        ensureApplication();
        if (qEnvironmentVariableIsEmpty("ZAB_PROGRAM_DIR")) {
            qputenv("ZAB_PROGRAM_DIR", QByteArray(ZAB_BENCH_PROGRAM_DIR));
        }
        samples::copyTemplate(QStringLiteral("ZAB.mdb"), dir.filePath(QStringLiteral("ZAB.mdb")));
        context.workingCopy = db::Connection::open(dir.filePath(QStringLiteral("ZAB.mdb")));

        grid::ImportPreset preset;
        preset.IDK = 1;
        preset.AKVK = QStringLiteral("Pegel");
        preset.ZL = 5;
        preset.TZS = QStringLiteral(";");
        preset.DATUM = QStringLiteral("TT.MM.JJJJ");
        preset.UHRZEIT = QStringLiteral("hh:mm:ss");
        grid::ImportMeasurement level = fixtures::measurement(QStringLiteral("H"), 3);
        level.FAKTOR = 0.5f;
        preset.measurements = {fixtures::measurement(QStringLiteral("NR"), 0),
                               fixtures::measurement(QStringLiteral("DATUM"), 1),
                               fixtures::measurement(QStringLiteral("ZEIT"), 2), level,
                               fixtures::measurement(QStringLiteral("T"), 4)};
        context.defaults =
            fixtures::presetDatabase(dir.filePath(QStringLiteral("VORGABE.mdb")), {preset});

        QStringList lines;
        for (int i = 0; i < lineCount; ++i) {
            lines << QStringLiteral("%1;24.12.2003;%2:%3:%4;%5,%6;-,%7xy")
                         .arg(i)
                         .arg(i / 3600, 2, 10, QLatin1Char('0'))
                         .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                         .arg(i % 60, 2, 10, QLatin1Char('0'))
                         .arg(100 + i % 50)
                         .arg(i % 1000, 3, 10, QLatin1Char('0'))
                         .arg(i % 9);
        }
        file = dir.filePath(QStringLiteral("pegel.txt"));
        fixtures::writeMeasurementFile(file, lines);

        grid = std::make_unique<controls::MSFlexGrid>(QStringLiteral("msgFLX"));
        grid->Cols(7);
        editor.EFLX(*grid);
        editor.ELSB({10, 20, 20, 15, 15, 15, 15});
        editor.ELSELEK({"NR", "DATUM", "ZEIT", "DAUER", "H", "T", ""});
        editor.ELSTYP({1, 4, 5, 6, 0, 0, 0});
        editor.ELFORMAT({"#0", "", "", "#0.0", "#0.000", "#0.00", ""});
    }

    QTemporaryDir dir;
    data::SimpleProjectContext context;
    data::ScopedProjectContext scope{context};
    QString file;
    std::unique_ptr<controls::MSFlexGrid> grid;
    grid::clsFLX editor;
};

void BM_ImportLinePerCycle(benchmark::State& state) {
    const vb::ScopedNumberLocale locale(vb::NumberLocale{QLatin1Char(','), QStringLiteral("de")});
    ImportUnderTest t;
    for (auto _ : state) {
        t.grid->Rows(1);
        t.grid->Rows(2);
        if (!t.editor.IMPORTIEREN(QStringLiteral("Pegel"), t.file) ||
            t.grid->Rows() != 1 + lineCount) {
            state.SkipWithError("the import failed");
            break;
        }
        benchmark::DoNotOptimize(t.grid->TextMatrix(lineCount, 4));
    }
    state.SetItemsProcessed(state.iterations() * lineCount);
}
BENCHMARK(BM_ImportLinePerCycle)->Unit(benchmark::kMillisecond);

} // namespace
