#include "shell/EngineCalculation.h"

#include "engine/CalculationService.h"
#include "platform/ui/PromptService.h"

namespace shell {

bool EngineCalculations::recalculate(std::int32_t id, ui::ProgressSink& progress) {
    engine::CalculationOptions options;
    options.seed = seed_;
    options.makeOnlyCurrent = false;
    return engine::calculate(id, ui::prompts(), &progress, options).committed;
}

} // namespace shell
