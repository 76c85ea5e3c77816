#pragma once

// The calculation service: "calculate data set N of this project" as the window's Recalculate,
// zabcalc and zabprint ask for it. It checks the file whole, finds the data set, checks the codes
// the run depends on before anything is written, prepares the data set and runs the engine in
// one transaction, and reads the critical surface and the statistics back from the result tables.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace db {
class Connection;
}

namespace ui {
class ProgressSink;
class PromptService;
} // namespace ui

namespace engine {

// The critical surface of a run as the result tables hold it.
struct CalculatedSurface {
    float ETA = 0;
    std::int16_t NRG = 0;
    std::int32_t NRGL = 0;
    bool circle = false;
    float XM = 0, YM = 0, R = 0;
};

// The statistics of a probabilistic run as P4 holds them.
struct ProbabilisticSummary {
    float RQ = 0, STR = 0, SQ = 0, STS = 0, ZQ = 0, STZ = 0, MQ = 0, STM = 0;
    float PF = 0, PFZ = 0, PFM = 0, PFN = 0, BEN = 0, PFX = 0, PFP = 0, BEP = 0;
    std::int32_t NV = 0, NVU = 0;
};

struct CalculationOutcome {
    // The run reached its end and its rows are committed together with the preparation. When
    // false, the database holds what it held before the call: the results of the earlier run
    // stay, and so does its A1 row.
    bool committed = false;
    // Committed, and the critical surface (and a probabilistic run's statistics) read back
    // whole. Only then are values reported.
    bool result = false;
    // Why the result is false: a code that is no number (the run did not start), the text of
    // the first message box when boxes count against the run (also when the run ended on it),
    // results that cannot be read back. Empty otherwise, also after a run that ended on a box
    // the user has seen.
    QString reason;
    std::optional<CalculatedSurface> critical;
    std::optional<ProbabilisticSummary> probabilistic;
    double seconds = 0; // wall time of the run
};

// The engine run itself: true when it reached its end. Gets the progress sink and the seed.
using EngineRun = std::function<bool(ui::ProgressSink*, std::optional<std::uint64_t>)>;

struct CalculationOptions {
    // The seed of a probabilistic run's random numbers; the clock's when none is given.
    std::optional<std::uint64_t> seed;
    // The data set becomes the only current one as part of the preparation (the tools). The
    // window's Recalculate acts on the current data set and leaves the current flags alone.
    bool makeOnlyCurrent = true;
    // Any message box shown while the input is read or the run goes makes the run fail, with
    // the first box's text as the reason, and nothing of it is committed: a headless caller
    // cannot tell what the box's OK changed (a value replaced by 0, a check passed over). The
    // window's boxes are answered by the user, and OK goes on.
    bool messageFails = false;
    // A fresh clsBERECHNEN when empty; tests put a stand-in here.
    EngineRun engine;
};

// The data set DATASET names: an ID when a data set has it, else a name. Raises vb::RuntimeError
// 5 when there is no such data set.
std::int32_t findDataSet(db::Connection& project, const QString& dataSet);

// The project database at `path` opened for the tools that calculate, print or export from it:
// refused with data::DamagedDatabase (before anything is read from it or written into it) when
// it is no sound project database, the indexes compared with their tables (integrity_check).
// The connection counts as checked for calculate() below. Raises vb::RuntimeError 53 when the
// file does not exist.
std::shared_ptr<db::Connection> openProject(const QString& path);

// Recalculates data set `id` of the working copy that the project context in force names.
// Messages go through `prompts` (installed for the run), progress from 0 to 100 to `progress`
// (nobody watches when null).
//
// Before anything is read, the file is checked whole, every index against its table: one that
// is no sound project database raises data::DamagedDatabase and nothing is written. A file is
// checked once while one connection holds it (the first calculation on it, or openProject):
// what is written into it afterwards goes through the engine, which keeps the indexes with
// their tables, and the check costs about as much as reading the whole file.
//
// The codes of the method (E2.BVERF) and of the kind of calculation (E2.BTYP) are read first,
// with the conversion the calculation uses: a text that is no number is an input error,
// reported in `reason` before anything is written. Then one transaction: the data set becomes
// the only current one (see the options), its A1 row is created anew with BONEU true, the
// result rows of the earlier run are removed, and the engine runs. The transaction is
// committed only when the run completed (and, with `messageFails`, showed no box); otherwise
// it is rolled back, so a run that ends on a message leaves the results stored before. After
// the commit the critical surface (A1 with its A2 or A3 row) and a probabilistic run's P4 row
// must read back whole; otherwise the result is false with the reason.
//
// Raises vb::RuntimeError when there is no working copy or the commit fails (the database is
// then as it was); an error that escapes the run rolls everything back as well.
CalculationOutcome calculate(std::int32_t id, ui::PromptService& prompts,
                             ui::ProgressSink* progress, const CalculationOptions& options = {});

// The same on the project database at `path`, for the headless tools: the file is opened by
// openProject (and refused with data::DamagedDatabase, before anything is read or written, when
// it is no sound project database or an index disagrees with its table), DATASET is found by
// findDataSet, and the file becomes the working copy of the run. Raises vb::RuntimeError 53 when
// the file does not exist.
CalculationOutcome calculate(const QString& path, const QString& dataSet,
                             ui::PromptService& prompts, ui::ProgressSink* progress,
                             const CalculationOptions& options = {});

} // namespace engine
