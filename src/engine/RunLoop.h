#pragma once

// The calculation run: the order of its phases, the nesting of its loops, the progress values
// and the error box. The phases themselves are the business of RunPhases (implemented by the
// engine, CalculationRun.h; by scripted fakes in tests).
//
//   progress 0; input; preparation; start values
//   row loop:            r := r + 1 (without optimisation NRG := NRG + 1)
//     centre loop:       the centre or prism in hand is made ready
//       trial surfaces:  i = 0 ... IT: form the surface, its slices, its water values
//         sample loop:   sample step, slice forces, safety factor, evaluation
//                        probabilistic: k := k + 1, progress k * 90 / samples, until all done,
//                        then the centre ends after its first trial surface
//       deterministic end of a surface: progress Int((NRG + 1) / (K + 2) * 90) up to 100,
//                        surface number + 1
//     end of the centre: its result row; the next grid point, row or search
//   end of the search:   progress 95; the critical surface; the probabilistic evaluation;
//                        progress 100; result true
//
// Every phase call is one step of the run's error box ("VB-Fehler:", OK and Cancel): OK goes on
// with the next step, leaving what the failed step was to set as it was; Cancel ends the run at
// once with the result false. A phase may divide its work into finer steps with
// RunState::trap. Nothing is rolled back at an early end.

#include "engine/Trap.h"

#include <cstdint>
#include <optional>

namespace ui {
class ProgressSink;
}

namespace engine {

// What the loops need to know of the input.
struct RunPlan {
    bool probabilistic = false; // Input::probabilistic
    bool optimisation = false;  // Input::optimisation
    bool circles = true;        // slip-surface kind 1
    int highestTrialNumber = 0; // highest MPKTNR or GFNR
    std::int32_t trialRecords = 0;
    std::int64_t samples = 0; // samples per trial surface of a probabilistic run (NV)
};

// The state of the loops. Counters that grow with the size of a run are 32 or 64 bits wide.
// What the phases find (the smallest safety factors, the critical surface) is theirs.
struct RunState {
    int r = -1;                     // row in hand: E12.MPKTNR or GFNR
    int NRG = -1;                   // centre number (0 from the start with an optimisation)
    int NREM = 0;                   // optimisation: number of the search in hand
    std::int64_t surfaceNumber = 0; // NRGL of the trial surface in hand, over the whole run
    int i = 0;                      // trial surface of the centre in hand, 0 ... IT
    std::int64_t k = 0;             // samples done of the trial surface in hand
    std::int64_t samples = 0;       // samples per trial surface (NV, or 2^N for point estimates)
    std::int32_t trialRecords = 0;  // K of the progress value; enlarged with elements
    bool result = false;
    Trap trap; // the run's error box
};

// How a phase tells the run to go on.
enum class Flow {
    Next,      // go on
    LeaveLoop, // forming a trial surface: the centre has no further surface
    EndRun,    // a run check ended the run after its message: result false
};

// What follows the end of a centre or prism.
enum class AfterCentre {
    NextCentre, // the next centre of the row: a grid point, or the next centre of a search
    RowDone,    // the row is done: the next row while r is below the highest trial number
    NextSearch, // optimisation: a new search from the next row (NREM + 1)
    EndSearch,  // the search is finished
    EndRun,     // a check ended the run after its message: result false
};

// The phases of a run, in the order the run calls them.
class RunPhases {
public:
    virtual ~RunPhases() = default;

    // Input with its checks; the preparation step (segment lines, current values, random
    // variables). False ends the run.
    virtual bool EINLESEN() = 0;
    virtual bool ZUFALLSVARIABLEN() = 0;
    virtual RunPlan plan() const = 0;

    // Start values of an optimisation (NRG, NREM and the run's counters are set by the loop).
    virtual void startOptimisation(RunState&) {}
    // Head of the row loop with an optimisation: the circle row r starts a search.
    virtual void beginSearch(RunState&) {}
    // Head of the centre loop: the per-centre counters; the centre or prism in hand.
    virtual void beginCentre(RunState&) {}
    // IT of the centre in hand: the trial surfaces are i = 0 ... IT.
    virtual int lastTrialSurface(const RunState&) { return -1; }

    // The trial surface i: its accumulators, the surface itself, its slices and water values.
    virtual void resetSurface(RunState&) {}
    virtual Flow formTrialSurface(RunState&) { return Flow::Next; }
    virtual Flow slices(RunState&) { return Flow::Next; }
    virtual void waterValues(RunState&) {}

    // One sample of the trial surface in hand.
    virtual void sampleStep(RunState&) {}
    virtual void sliceForces(RunState&) {}
    virtual Flow safetyFactor(RunState&) { return Flow::Next; }
    virtual void evaluateSample(RunState&) {}

    // End of a centre or prism: the optimisation's acceptance step (deterministic circles
    // only), the centre's result row, then the decision what follows.
    virtual void acceptCentre(RunState&) {}
    virtual void writeCentre(RunState&) {}
    virtual AfterCentre endCentre(RunState&) { return AfterCentre::RowDone; }

    // End of the search: the results of the critical surface (EndRun after Cancel at the
    // question when none exists), the probabilistic evaluation, and the release of the table
    // objects.
    virtual Flow criticalSurface(RunState&) { return Flow::Next; }
    virtual void PROBABILISTIK(RunState&) {}
    virtual void release() {}
};

// The progress value at the end of a deterministic trial surface:
// Int((NRG + 1) / (K + 2) * 90), or nothing when it would leave 0 ... 100 (the bar keeps its
// value). Raises error 11 when K = -2.
std::optional<float> surfaceProgress(int NRG, std::int32_t trialRecords);
// The progress value after sample k of a probabilistic surface: k * 90 / samples.
float sampleProgress(std::int64_t k, std::int64_t samples);

// Runs the calculation through its phases and reports progress to `progress`; returns the
// run's result: true only when the run reached its end.
bool runCalculation(RunPhases& phases, ui::ProgressSink& progress);

} // namespace engine
