#include "engine/CalculationRun.h"

#include "engine/Einlesen.h"
#include "engine/RunTables.h"

namespace engine {

CalculationRun::CalculationRun(std::uint64_t seed) : random_(seed) {}

CalculationRun::~CalculationRun() = default;

bool CalculationRun::EINLESEN() {
    tables_ = std::make_unique<RunTables>();
    return engine::EINLESEN(*tables_, input_);
}

bool CalculationRun::ZUFALLSVARIABLEN() {
    return engine::ZUFALLSVARIABLEN(input_, current_);
}

RunPlan CalculationRun::plan() const {
    RunPlan plan;
    plan.probabilistic = input_.probabilistic();
    plan.optimisation = input_.OPT > 0;
    plan.circles = input_.circles();
    plan.highestTrialNumber = input_.highestTrialNumber;
    plan.trialRecords = input_.trialRecords;
    plan.samples = input_.NV;
    return plan;
}

void CalculationRun::release() {
    tables_.reset();
}

} // namespace engine
