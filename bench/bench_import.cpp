// The measurement-file import of the grid editor, including the finishing steps (dates, times,
// decimal signs, a factor), the update with formats and the renumbering:
//   - a layout-B file of 10,000 lines (one cycle each: running number, date, time and two
//     measured values) into a grid with an index column, date, time and elapsed-time columns;
//   - a file of 50 MB: 32,000 lines of 200 values each, of which the preset takes five;
//   - one line whose value for H is a number of n digits (the import refuses a field that long).
#include "BenchApplication.h"
#include "data/ProjectContext.h"
#include "fixtures/ImportPresets.h"
#include "grid/clsFLX.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/ui/ScriptedPromptService.h"
#include "platform/vb/NumberLocale.h"
#include "samples/Templates.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The preset "Pegel": values separated by ";", ZL values a line, the first five of them the
// running number, date, time and the values for H and T.
grid::ImportPreset levelPreset(std::int16_t ZL) {
    grid::ImportPreset preset;
    preset.IDK = 1;
    preset.AKVK = QStringLiteral("Pegel");
    preset.ZL = ZL;
    preset.TZS = QStringLiteral(";");
    preset.DATUM = QStringLiteral("TT.MM.JJJJ");
    preset.UHRZEIT = QStringLiteral("hh:mm:ss");
    grid::ImportMeasurement level = fixtures::measurement(QStringLiteral("H"), 3);
    level.FAKTOR = 0.5f;
    preset.measurements = {fixtures::measurement(QStringLiteral("NR"), 0),
                           fixtures::measurement(QStringLiteral("DATUM"), 1),
                           fixtures::measurement(QStringLiteral("ZEIT"), 2), level,
                           fixtures::measurement(QStringLiteral("T"), 4)};
    return preset;
}

// Line i of a level logger: number, date, time, then `values` measured values.
QByteArray loggerLine(int i, int values) {
    QString line = QStringLiteral("%1;24.12.2003;%2:%3:%4")
                       .arg(i)
                       .arg(i / 3600, 2, 10, QLatin1Char('0'))
                       .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                       .arg(i % 60, 2, 10, QLatin1Char('0'));
    for (int v = 0; v < values; ++v) {
        line += QStringLiteral(";%1,%2")
                    .arg(100 + (i + v) % 50)
                    .arg((i * v) % 1000, 3, 10, QLatin1Char('0'));
    }
    return line.toLatin1() + "xy\r\n";
}

struct ImportUnderTest {
    explicit ImportUnderTest(std::int16_t ZL) {
        ensureApplication();
        if (qEnvironmentVariableIsEmpty("ZAB_PROGRAM_DIR")) {
            qputenv("ZAB_PROGRAM_DIR", QByteArray(ZAB_BENCH_PROGRAM_DIR));
        }
        samples::copyTemplate(QStringLiteral("ZAB.mdb"), dir.filePath(QStringLiteral("ZAB.mdb")));
        context.workingCopy = db::Connection::open(dir.filePath(QStringLiteral("ZAB.mdb")));
        context.defaults = fixtures::presetDatabase(dir.filePath(QStringLiteral("VORGABE.mdb")),
                                                    {levelPreset(ZL)});
        file = dir.filePath(QStringLiteral("pegel.txt"));

        grid = std::make_unique<controls::MSFlexGrid>(QStringLiteral("msgFLX"));
        grid->Cols(7);
        editor.EFLX(*grid);
        editor.ELSB({10, 20, 20, 15, 15, 15, 15});
        editor.ELSELEK({"NR", "DATUM", "ZEIT", "DAUER", "H", "T", ""});
        editor.ELSTYP({1, 4, 5, 6, 0, 0, 0});
        editor.ELFORMAT({"#0", "", "", "#0.0", "#0.000", "#0.00", ""});
    }

    void writeFile(const QByteArray& bytes) const {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
            qFatal("cannot write the measurement file");
        }
    }

    // Imports into a grid of one empty data row; the number of rows afterwards, or -1 when the
    // import returned false.
    int import() {
        grid->Rows(1);
        grid->Rows(2);
        if (!editor.IMPORTIEREN(QStringLiteral("Pegel"), file)) {
            return -1;
        }
        return grid->Rows();
    }

    QTemporaryDir dir;
    data::SimpleProjectContext context;
    data::ScopedProjectContext scope{context};
    QString file;
    std::unique_ptr<controls::MSFlexGrid> grid;
    grid::clsFLX editor;
};

const vb::NumberLocale german{QLatin1Char(','), QStringLiteral("de")};

// Imports `lineCount` logger lines of `values` measured values each, again and again.
void importLoggerLines(benchmark::State& state, int lineCount, int values) {
    const vb::ScopedNumberLocale locale(german);
    ImportUnderTest t(std::int16_t(3 + values));
    QByteArray bytes;
    for (int i = 0; i < lineCount; ++i) {
        bytes += loggerLine(i, values);
    }
    t.writeFile(bytes);
    for (auto _ : state) {
        if (t.import() != 1 + lineCount) {
            state.SkipWithError("the import failed");
            break;
        }
        benchmark::DoNotOptimize(t.grid->TextMatrix(lineCount, 4));
    }
    state.SetItemsProcessed(state.iterations() * lineCount);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_ImportLinePerCycle(benchmark::State& state) {
    importLoggerLines(state, 10000, 2);
}
BENCHMARK(BM_ImportLinePerCycle)->Unit(benchmark::kMillisecond);

// After number, date and time 197 values: 200 values a line, 51 MB.
void BM_ImportFiftyMegabytes(benchmark::State& state) {
    importLoggerLines(state, 32000, 197);
}
BENCHMARK(BM_ImportFiftyMegabytes)->Unit(benchmark::kMillisecond)->Iterations(3);

// One line whose value for H is a number of state.range(0) digits.
void BM_ImportLongField(benchmark::State& state) {
    const vb::ScopedNumberLocale locale(german);
    ImportUnderTest t(5);
    ui::ScriptedPromptService prompts([](const QString&) {});
    const ui::ScopedPromptService promptScope(prompts);
    t.writeFile("0;24.12.2003;12:00:00;" + QByteArray(state.range(0), '7') + ";2,5xy\r\n");
    for (auto _ : state) {
        prompts.answer(ui::vbOK);
        benchmark::DoNotOptimize(t.import());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ImportLongField)
    ->Unit(benchmark::kMillisecond)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(80000)
    ->Arg(5000000);

} // namespace
