// The probabilistic analysis in the run: the statistics of every trial surface's samples, the
// sample step (draws, couplings, the values put in place of the design values), and at the end
// of the run the evaluation with its result tables P3, P4, P2.MAXS and P5.
//
// A probabilistic run examines the first trial surface of every centre or prism. The evaluation
// describes one of them, the one whose samples have the largest mean degree of utilisation
// (the smallest safety on average), with its own moments, failures, design point and classes.
#include "data/Rows.h"
#include "engine/CalculationRun.h"
#include "engine/Numeric.h"
#include "engine/RunTables.h"
#include "engine/Sampling.h"
#include "engine/VectorState.h"
#include "schema/ResultRows.h"

namespace engine {

void CalculationRun::chooseEvaluatedSurface() {
    if (statistics_.samples == 0) {
        return;
    }
    const bool first = evaluated_.samples == 0;
    if (first || (statistics_.valid() > 0 &&
                  (evaluated_.valid() == 0 ||
                   statistics_.meanUtilisation() > evaluated_.meanUtilisation()))) {
        evaluated_ = statistics_;
    }
}

void CalculationRun::resetSurface(RunState& state) {
    if (!input_.probabilistic()) {
        return;
    }
    state.trap.step([&] {
        chooseEvaluatedSurface();
        statistics_.reset(input_.ANKL, variables_.size());
        if (input_.pointEstimates()) {
            startPointEstimates(variables_);
        }
    });
}

void CalculationRun::sampleStep(RunState& state) {
    releaseUpperVectorState(); // before the arithmetic of the sample
    // The results of the sample start afresh.
    surface_.eta = 0;
    surface_.valid = true;
    surface_.R = 0;
    surface_.S = 0;
    if (!input_.probabilistic()) {
        return;
    }
    Trap& trap = state.trap;
    trap.step([&] {
        if (input_.monteCarlo()) {
            drawMonteCarlo(variables_, random_);
        } else if (input_.pointEstimates()) {
            nextPointEstimate(variables_);
        }
        applyCouplings(variables_, input_.pointEstimates());
    });
    applySample(variables_, input_, current_, trap);
}

void CalculationRun::PROBABILISTIK(RunState& state) {
    if (!input_.probabilistic()) {
        return;
    }
    Trap& trap = state.trap;
    chooseEvaluatedSurface();
    // No row of an earlier run is left to be taken for this run's: P3 to P5 are written anew
    // or not at all.
    trap.step([&] {
        tables_->P3.LOESCHEN();
        tables_->P4.LOESCHEN();
        tables_->P5.LOESCHEN();
    });
    std::optional<ProbabilisticResults> results;
    trap.step([&] { results = evaluateSamples(evaluated_, input_, variables_); });
    if (results) {
        storeProbabilisticResults(*results, trap);
    }
}

void CalculationRun::storeProbabilisticResults(const ProbabilisticResults& r, Trap& trap) {
    for (std::size_t i = 0; i < r.classes.size() && !trap.left(); ++i) {
        trap.step([&] {
            ClassRow row = r.classes[i];
            row.I1 = integer(static_cast<long long>(i));
            data::writeRow(tables_->P3, row);
        });
    }
    trap.step([&] { data::writeRow(tables_->P4, r.statistics); });
    trap.step([&] { tables_->P2.DVTS(QStringLiteral("MAXS"), r.MAXS); });
    for (std::size_t i = 0; i < r.variables.size() && !trap.left(); ++i) {
        trap.step([&] {
            VariableRow row = r.variables[i];
            row.I1 = integer(static_cast<long long>(i) + 1);
            data::writeRow(tables_->P5, row);
        });
    }
}

} // namespace engine
