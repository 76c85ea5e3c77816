#pragma once

#include "shell/CalculationLink.h"

#include <optional>

namespace shell {

// The calculation service of src/engine behind Recalculate, with the prompts in force (the
// window's) and the current data set left current.
class EngineCalculations : public CalculationLink {
public:
    // seed: the random numbers of a probabilistic run from a fixed seed; the clock's else.
    explicit EngineCalculations(std::optional<std::uint64_t> seed = std::nullopt) : seed_(seed) {}
    bool recalculate(std::int32_t id, ui::ProgressSink& progress) override;

private:
    std::optional<std::uint64_t> seed_;
};

} // namespace shell
