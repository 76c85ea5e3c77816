#include "engine/CalculationRun.h"

#include "engine/Einlesen.h"
#include "engine/RunTables.h"
#include "engine/Sampling.h"
#include "platform/ui/PromptService.h"

#include <algorithm>

namespace engine {

CalculationRun::CalculationRun(std::uint64_t seed) : random_(seed) {}

CalculationRun::~CalculationRun() = default;

bool CalculationRun::EINLESEN() {
    tables_ = std::make_unique<RunTables>();
    return engine::EINLESEN(*tables_, input_);
}

bool CalculationRun::ZUFALLSVARIABLEN() {
    if (const QString fault = layerPolygonFault(input_); !fault.isEmpty()) {
        ui::prompts().MsgBox(fault, ui::vbOKOnly);
        return false;
    }
    const bool prepared = engine::ZUFALLSVARIABLEN(input_, current_, variables_);
    // The run's tables of the trial surfaces: the displaced prism, the cuts of every element.
    if (!input_.circles()) {
        sizePrism(prism_, input_.largestPrismPoint);
    }
    records_.assign(std::size_t(std::max(input_.highestElement + 1, 0)), {});
    return prepared;
}

RunPlan CalculationRun::plan() const {
    RunPlan plan;
    plan.probabilistic = input_.probabilistic();
    plan.optimisation = input_.optimisation();
    plan.circles = input_.circles();
    plan.highestTrialNumber = input_.highestTrialNumber;
    plan.trialRecords = input_.trialRecords;
    // Monte Carlo: NV samples per trial surface; point estimates: every combination of sides.
    plan.samples =
        input_.pointEstimates() ? pointEstimateSamples(int(variables_.size())) : input_.NV;
    return plan;
}

void CalculationRun::release() {
    tables_.reset();
}

} // namespace engine
