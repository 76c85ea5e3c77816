#include "engine/clsBERECHNEN.h"

#include "data/ProjectContext.h"
#include "engine/CalculationRun.h"
#include "engine/RunLoop.h"
#include "engine/Trap.h"
#include "engine/Water.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/Progress.h"

#include <exception>
#include <memory>

namespace engine {

clsBERECHNEN::clsBERECHNEN(ui::ProgressSink* progress, std::optional<std::uint64_t> seed)
    : progress_(progress), seed_(seed) {}

clsBERECHNEN::~clsBERECHNEN() = default;

bool clsBERECHNEN::BERECHNUNG() {
    ui::NullProgress nobody;
    ui::ThrottledProgress progress(progress_ != nullptr ? *progress_ : nobody);

    // One transaction for the whole run, committed at every end: the rows written before an
    // early end stay, and a long run does not pay for a commit per row.
    std::optional<db::Transaction> transaction;
    if (const auto connection = data::projectContext().cnnX(); connection && connection->isOpen()) {
        try {
            transaction.emplace(*connection);
        } catch (...) {
            ui::showErrorBox(ui::errorOf(std::current_exception()), calculationErrorBox());
            return false;
        }
    }

    bool result = false;
    {
        const auto run =
            std::make_unique<CalculationRun>(seed_ ? *seed_ : RandomGenerator::clockSeed());
        result = runCalculation(*run, progress);
    }

    if (transaction) {
        try {
            transaction->commit();
        } catch (...) {
            // The results are lost: the run must not report success.
            ui::showErrorBox(ui::errorOf(std::current_exception()), calculationErrorBox());
            result = false;
        }
    }
    return result;
}

float clsBERECHNEN::NETZPUNKT(int INE, const Table2<std::int16_t>& NR, const Table<float>& X,
                              const Table<float>& Y, const Table<float>& F, float XP, float YP) {
    return engine::NETZPUNKT(INE, NR, X, Y, F, XP, YP);
}

void clsBERECHNEN::FLAECHE(std::span<const float> X, std::span<const float> Y, float& F, int N) {
    engine::FLAECHE(X, Y, F, N);
}

} // namespace engine
