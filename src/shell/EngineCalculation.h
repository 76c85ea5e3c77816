#pragma once

#include "shell/CalculationLink.h"

namespace shell {

// The calculation engine behind the evaluate commands: a fresh engine object for every run.
class EngineCalculations : public CalculationFactory {
public:
    std::unique_ptr<CalculationLink> create(ui::ProgressSink& progress) override;
};

} // namespace shell
