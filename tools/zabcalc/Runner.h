#pragma once

// The headless calculation runner: the parts of zabcalc that the command line does not decide.

#include "platform/ui/PromptService.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace db {
class Connection;
}

namespace zabcalc {

// Writes every message box to stderr and answers it with OK (or the box's first button), or,
// when told to cancel, with Cancel wherever the box offers it. The input box answers its
// default text; the common dialogs are cancelled.
class StderrPromptService : public ui::PromptService {
public:
    explicit StderrPromptService(bool cancel) : cancel_(cancel) {}

protected:
    int showMessage(const QString& prompt, int style, const QString& title) override;
    QString showInput(const QString& prompt, const QString& title,
                      const QString& defaultText) override;
    std::optional<ui::PrintChoice> showPrinter(const ui::PrintRequest&) override { return {}; }
    std::optional<std::uint32_t> showColor(std::uint32_t) override { return {}; }
    std::optional<QString> showOpen(const ui::FileRequest&) override { return {}; }
    std::optional<QString> showSave(const ui::FileRequest&) override { return {}; }
    std::optional<QString> showFolder(const QString&, const QString&) override { return {}; }

private:
    bool cancel_;
};

// The critical surface of the run as the result tables hold it.
struct CriticalSurface {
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

struct Outcome {
    bool result = false;
    // Why the result is false although the calculation did not say so: an input code that is
    // no number (the run did not start), or results that could not be read back after the run
    // (no values are reported then, rather than made-up ones). Empty otherwise.
    QString reason;
    std::optional<CriticalSurface> critical;
    std::optional<ProbabilisticSummary> probabilistic;
    double seconds = 0;
};

// The data set DATASET names: an ID when a data set has it, else a name. Raises vb::RuntimeError
// 5 when there is no such data set.
std::int32_t findDataSet(db::Connection& project, const QString& dataSet);

// Runs the calculation of data set DATASET (an ID, or else a name) of the project database at
// `path`, as the recalculate command does: the data set becomes the only current one, its A1
// row is created anew and the result rows of an earlier run are removed. The random generator
// of a probabilistic run starts from `seed`, or from the clock. Raises vb::RuntimeError when
// the file or the data set cannot be found or prepared or the results cannot be committed (the
// preparation and the run are one transaction), and data::DamagedDatabase (before anything is
// written) when the file is no sound project database.
//
// The codes of the method (E2.BVERF) and of the kind of calculation (E2.BTYP) are read first,
// with the conversion the calculation uses: a text that is no number there is an input error,
// reported in `reason` before anything is written. After the run the critical surface (A1 with
// its A2 or A3 row) and a probabilistic run's P4 row must read back whole; otherwise the result
// is false with the reason.
Outcome calculate(const QString& path, const QString& dataSet,
                  std::optional<std::uint64_t> seed = std::nullopt);

} // namespace zabcalc
