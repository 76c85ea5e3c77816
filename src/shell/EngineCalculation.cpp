#include "shell/EngineCalculation.h"

#include "engine/clsBERECHNEN.h"

namespace shell {

namespace {

class EngineCalculation : public CalculationLink {
public:
    explicit EngineCalculation(ui::ProgressSink& progress) : engine_(&progress) {}
    bool BERECHNUNG() override { return engine_.BERECHNUNG(); }

private:
    engine::clsBERECHNEN engine_;
};

} // namespace

std::unique_ptr<CalculationLink> EngineCalculations::create(ui::ProgressSink& progress) {
    return std::make_unique<EngineCalculation>(progress);
}

} // namespace shell
