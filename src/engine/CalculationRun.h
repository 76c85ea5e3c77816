#pragma once

// The state and the phases of one calculation run of clsBERECHNEN: the table objects, the input
// state, the current values and the random generator, the trial surface in hand with its slices,
// water and forces, and the phase functions that the run loop (RunLoop.h) calls. One object per
// run; everything starts at 0.
//
// The phases live in CalculationRun_Surfaces.cpp (centres, radii, prisms, the grid walk, the
// per-centre checks), CalculationRun_Search.cpp (the optimisation of the centre),
// CalculationRun_Slices.cpp, CalculationRun_Forces.cpp, CalculationRun_Results.cpp (safety
// factor, evaluation, the deterministic result tables) and CalculationRun_Probabilistic.cpp
// (the sample step, the statistics of the samples and the probabilistic result tables).

#include "engine/Elements.h"
#include "engine/Evaluation.h"
#include "engine/Input.h"
#include "engine/Optimisation.h"
#include "engine/Probabilistik.h"
#include "engine/Random.h"
#include "engine/RunLoop.h"
#include "engine/SafetyFactor.h"
#include "engine/SliceTables.h"
#include "engine/Slices.h"
#include "engine/TrialSurfaces.h"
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

    // The optimisation of the centre (CalculationRun_Search.cpp).
    void startOptimisation(RunState& state) override;
    void beginSearch(RunState& state) override;
    void acceptCentre(RunState& state) override;

    // The circle centre or prism in hand and its trial surfaces (CalculationRun_Surfaces.cpp).
    void beginCentre(RunState& state) override;
    int lastTrialSurface(const RunState& state) override;
    Flow formTrialSurface(RunState& state) override;
    AfterCentre endCentre(RunState& state) override;

    // The slices and the water of the trial surface (CalculationRun_Slices.cpp).
    Flow slices(RunState& state) override;
    void waterValues(RunState& state) override;

    // The statistics of a trial surface's samples, the sample step, the probabilistic
    // evaluation (CalculationRun_Probabilistic.cpp).
    void resetSurface(RunState& state) override;
    void sampleStep(RunState& state) override;
    void PROBABILISTIK(RunState& state) override;

    // The forces of a sample (CalculationRun_Forces.cpp).
    void sliceForces(RunState& state) override;

    // The safety factor of a sample, its evaluation, the result rows of each centre and of the
    // critical surface (CalculationRun_Results.cpp).
    Flow safetyFactor(RunState& state) override;
    void evaluateSample(RunState& state) override;
    void writeCentre(RunState& state) override;
    Flow criticalSurface(RunState& state) override;

    void release() override;

    const Input& input() const { return input_; }
    const CurrentValues& current() const { return current_; }
    const CentreInHand& centre() const { return centre_; }
    const TrialPrism& prism() const { return prism_; }
    // The trial surface in hand: the circle (centre and radius) or the displaced prism.
    const SlipLine& slipLine() const { return line_; }
    const SliceGeometry& geometry() const { return geometry_; }
    const SliceWater& water() const { return water_; }
    const SliceForces& forces() const { return forces_; }
    const ElementRecords& elementRecords() const { return records_; }
    const SliceResults& results() const { return results_; }
    const SurfaceResult& surfaceResult() const { return surface_; }
    // The centre's most critical surface so far, and the run's critical surface (valid once a
    // surface with a positive safety factor took part in the choice).
    const SurfaceRecord& centreRecord() const { return centreRecord_; }
    const CriticalSurface& critical() const { return critical_; }
    // The random variables with the values of the sample in hand; the statistics of the
    // samples of the trial surface in hand.
    const RandomVariables& variables() const { return variables_; }
    const SampleStatistics& statistics() const { return statistics_; }

private:
    // A run check: its message (OK only), and the run ends.
    Flow endWith(RunCheck check, const RunState& state);
    // The range of trial surfaces of the centre in A2 or A3: the ends of its first and of its
    // last surface.
    void writeRange(const RunState& state);
    // The cuts of the construction elements: record, A9 row, force on the slices.
    void elementForces(RunState& state);
    void writeElementRecord(int e, std::int32_t LFDPZS, const ElementRecord& record);
    // A9.ZSS of the surface's cuts after its safety factor.
    void writeMobilisedElementForces(RunState& state);
    // The centre's row of A2 or A3; the grid point's row of A10.
    void writeSurfaceRow(const RunState& state, const SurfaceRecord& record, float eta);
    void writeEmptyRow(const RunState& state);
    void writeGridPoint();
    // The messages of a centre without a valid surface (OK only); the run then ends.
    AfterCentre endWithoutSurface(const QString& text);
    // The radius of the next trial circle of a search; LeaveLoop when the centre is done.
    Flow searchRadius(RunState& state);
    // Keeps the statistics of the trial surface just done when it is the most critical so far.
    void chooseEvaluatedSurface();
    // P3, P4, P2.MAXS and P5.
    void storeProbabilisticResults(const ProbabilisticResults& results, Trap& trap);

    std::unique_ptr<RunTables> tables_;
    Input input_;
    CurrentValues current_;
    RandomGenerator random_;

    CentreInHand centre_;
    PrismRow prismRow_; // the stored prism in hand
    TrialPrism prism_;
    SlipLine line_;
    SliceGeometry geometry_;
    SliceWater water_;
    SliceForces forces_;
    ElementRecords records_;

    SliceResults results_;
    SurfaceResult surface_;
    IterationBuffers iteration_; // the safety factor's working storage, kept for the run

    // The search for the smallest safety factor, of the centre in hand (from beginCentre on)
    // and of the run. Ties keep the earlier surface; eta <= 0 is never the smallest.
    struct Minimum {
        float etaCentre = etaNone;    // etaNone: no surface of the centre with eta > 0
        bool centreEvaluated = false; // a surface of the centre in hand was evaluated
        float etaRun = etaNone;
        bool critical = false; // critical_ holds the run's critical surface
    };
    Minimum minimum_;
    float phiMean_ = 0;          // mean friction angle of the bases (Z10 MeanInclination)
    SurfaceRecord centreRecord_; // the centre's most critical surface (kept from centre to centre)
    SurfaceRecord lastRecord_;   // the centre's last evaluated surface
    std::optional<float> openingAngle_; // of the circle in hand, once a sample has formed it
    CriticalSurface critical_;

    // The optimisation: the searches, whether the centre in hand gets its row of A2, whether its
    // circles take part in the choice of the critical surface, the safety factor of the circle
    // evaluated last, and the A2 values of the evolution's generation best.
    std::unique_ptr<CentreSearch> search_;
    bool rowDue_ = true;
    bool takesPart_ = true;
    float lastCircleEta_ = 0;
    SurfaceRecord generationRecord_;

    // The probabilistic analysis: the random variables, the statistics of the trial surface in
    // hand and of the one the evaluation describes (the one with the largest mean degree of
    // utilisation).
    RandomVariables variables_;
    SampleStatistics statistics_;
    SampleStatistics evaluated_;
};

} // namespace engine
