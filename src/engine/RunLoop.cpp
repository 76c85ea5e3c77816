#include "engine/RunLoop.h"

#include "engine/Numeric.h"
#include "platform/ui/Progress.h"
#include "platform/vb/Conversions.h"

namespace engine {

std::optional<float> surfaceProgress(int NRG, std::int32_t trialRecords) {
    const double value = vb::Int(divide(double(NRG) + 1.0, double(trialRecords) + 2.0) * 90.0);
    if (value < 0.0 || value > 100.0) {
        return std::nullopt;
    }
    return float(value);
}

float sampleProgress(std::int64_t k, std::int64_t samples) {
    return single(divide(double(k * 90), double(samples)));
}

namespace {

class Run {
public:
    Run(RunPhases& phases, ui::ProgressSink& progress) : phases_(phases), progress_(progress) {}

    bool run();

private:
    // The loops below end the run at once when a step was cancelled or a check ended it.
    bool ended() const { return state_.trap.left(); }
    // A phase call as one step of the error box; a failed step gives `otherwise`.
    template <class R, class F> R call(F&& f, R otherwise) {
        R result = otherwise;
        state_.trap.step([&] { result = f(); });
        return result;
    }
    template <class F> void call(F&& f) { state_.trap.step(std::forward<F>(f)); }
    void setProgress(float value) { progress_.setProgress(value); }

    enum class Next { CentreLoop, RowLoop, EndSearch, EndRun };

    // The trial surfaces of the centre in hand (step 7); false when the run ended.
    bool trialSurfaces();
    // The samples of the trial surface in hand (step 7.5): false when the run ended; `leave`
    // when the centre's trial surfaces end (probabilistic run).
    bool samples(bool& leave);
    Next endOfCentre();

    RunPhases& phases_;
    ui::ProgressSink& progress_;
    RunPlan plan_;
    RunState state_;
};

bool Run::run() {
    setProgress(0.0f);
    bool prepared = false;
    call([&] { prepared = phases_.EINLESEN() && phases_.ZUFALLSVARIABLEN(); });
    if (!prepared || ended()) {
        return false;
    }
    call([&] { plan_ = phases_.plan(); });
    if (ended()) {
        return false;
    }

    // Start values.
    state_.surfaceNumber = 0;
    state_.r = -1;
    state_.NRG = -1;
    state_.trialRecords = plan_.trialRecords;
    state_.samples = plan_.samples;
    if (plan_.optimisation) {
        state_.NRG = 0;
        state_.NREM = 0;
        call([&] { phases_.startOptimisation(state_); });
    }

    Next next = Next::RowLoop;
    while (next != Next::EndSearch) {
        if (ended()) {
            return false;
        }
        if (next == Next::RowLoop) {
            ++state_.r;
            if (plan_.optimisation) {
                call([&] { phases_.beginSearch(state_); });
            } else {
                ++state_.NRG;
            }
        }
        call([&] { phases_.beginCentre(state_); });
        if (!trialSurfaces()) {
            return false;
        }
        next = endOfCentre();
        if (next == Next::EndRun) {
            return false;
        }
    }
    if (ended()) {
        return false;
    }

    // End of the search.
    setProgress(95.0f);
    if (call([&] { return phases_.criticalSurface(state_); }, Flow::Next) == Flow::EndRun ||
        ended()) {
        return false;
    }
    call([&] { phases_.PROBABILISTIK(state_); });
    if (ended()) {
        return false;
    }
    setProgress(100.0f);
    state_.result = true;
    call([&] { phases_.release(); });
    return state_.result;
}

bool Run::trialSurfaces() {
    const int last = call([&] { return phases_.lastTrialSurface(state_); }, -1);
    for (state_.i = 0; state_.i <= last; ++state_.i) {
        call([&] { phases_.resetSurface(state_); });
        state_.k = 0;
        const Flow formed = call([&] { return phases_.formTrialSurface(state_); }, Flow::Next);
        if (ended() || formed == Flow::EndRun) {
            return false;
        }
        if (formed == Flow::LeaveLoop) {
            break;
        }
        if (call([&] { return phases_.slices(state_); }, Flow::Next) == Flow::EndRun || ended()) {
            return false;
        }
        call([&] { phases_.waterValues(state_); });
        bool leave = false;
        if (!samples(leave)) {
            return false;
        }
        if (leave) {
            break; // a probabilistic run examines the first trial surface of a centre only
        }
        // Deterministic end of the surface.
        call([&] {
            if (const auto value = surfaceProgress(state_.NRG, state_.trialRecords)) {
                setProgress(*value);
            }
        });
        ++state_.surfaceNumber;
        if (ended()) {
            return false;
        }
    }
    return !ended();
}

bool Run::samples(bool& leave) {
    while (true) {
        call([&] { phases_.sampleStep(state_); });
        call([&] { phases_.sliceForces(state_); });
        if (call([&] { return phases_.safetyFactor(state_); }, Flow::Next) == Flow::EndRun ||
            ended()) {
            return false;
        }
        call([&] { phases_.evaluateSample(state_); });
        if (ended()) {
            return false;
        }
        if (!plan_.probabilistic) {
            return true;
        }
        ++state_.k;
        if (state_.k >= state_.samples) {
            leave = true;
            return true;
        }
        call([&] { setProgress(sampleProgress(state_.k, state_.samples)); });
    }
}

Run::Next Run::endOfCentre() {
    if (!plan_.probabilistic && plan_.circles && plan_.optimisation) {
        call([&] { phases_.acceptCentre(state_); });
    }
    call([&] { phases_.writeCentre(state_); });
    const AfterCentre after = call([&] { return phases_.endCentre(state_); }, AfterCentre::RowDone);
    if (ended()) {
        return Next::EndRun;
    }
    switch (after) {
    case AfterCentre::NextCentre:
        if (!plan_.optimisation) {
            ++state_.NRG;
        }
        return Next::CentreLoop;
    case AfterCentre::NextSearch:
        ++state_.NREM;
        return Next::RowLoop;
    case AfterCentre::EndSearch:
        return Next::EndSearch;
    case AfterCentre::EndRun:
        return Next::EndRun;
    case AfterCentre::RowDone:
        break;
    }
    return state_.r < plan_.highestTrialNumber ? Next::RowLoop : Next::EndSearch;
}

} // namespace

bool runCalculation(RunPhases& phases, ui::ProgressSink& progress) {
    return Run(phases, progress).run();
}

} // namespace engine
