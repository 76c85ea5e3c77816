#pragma once

// The state and the phases of one calculation run of clsBERECHNEN: the table objects, the input
// state, the current values and the random generator, and the phase functions that the run
// loop (RunLoop.h) calls. One object per run; everything starts at 0.
//
// The phases of the trial surfaces, slices, water, forces, safety factor, evaluation,
// optimisation and probabilistic evaluation are filled in step by step; until a phase is
// built it does nothing (see README.md).

#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/RunLoop.h"
#include "engine/Zufallsvariablen.h"

#include <memory>

namespace engine {

struct RunTables;

class CalculationRun final : public RunPhases {
public:
    explicit CalculationRun(std::uint64_t seed);
    ~CalculationRun() override;

    bool EINLESEN() override;
    bool ZUFALLSVARIABLEN() override;
    RunPlan plan() const override;
    void release() override;

    const Input& input() const { return input_; }

private:
    std::unique_ptr<RunTables> tables_;
    Input input_;
    CurrentValues current_;
    RandomGenerator random_;
};

} // namespace engine
