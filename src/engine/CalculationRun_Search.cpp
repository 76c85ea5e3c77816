// The optimisation of the centre: the start of the searches, the radius rule at each centre,
// the acceptance step and the next centre (the rules themselves are CentreSearch's,
// Optimisation.h). A search's centres are evaluated like any other centre; only those it
// accepts get a row of A2, and the run's per-centre checks do not apply.
#include "engine/CalculationRun.h"

namespace engine {

void CalculationRun::startOptimisation(RunState&) {
    search_ = std::make_unique<CentreSearch>(input_, random_);
}

void CalculationRun::beginSearch(RunState& state) {
    // A search starts from the circle row r, read without its corner code.
    state.trap.step([&] {
        const CentreRow row = centreRow(input_, state.r);
        takeCentreRow(centre_, row);
        search_->beginSearch(row);
    });
}

Flow CalculationRun::searchRadius(RunState& state) {
    std::optional<float> R;
    state.trap.step([&] { R = search_->radius(state.i, lastCircleEta_, minimum_.etaCentre); });
    if (!R) {
        return Flow::LeaveLoop;
    }
    line_.R = *R;
    lastCircleEta_ = 0; // until the circle is evaluated
    return Flow::Next;
}

void CalculationRun::acceptCentre(RunState&) {
    // The radius of the centre's critical circle; a centre without one gives its last circle.
    const float Rc = minimum_.etaCentre != etaNone ? centreRecord_.R : line_.R;
    const Acceptance a = search_->accept(minimum_.etaCentre, Rc);
    if (a.generationBest) {
        generationRecord_ = centreRecord_;
    }
    if (a.generationAccepted) {
        // The row describes the generation's best centre with its critical circle.
        centreRecord_ = generationRecord_;
        minimum_.etaCentre = search_->etaCentre();
        minimum_.centreEvaluated = true;
        line_.XM = centre_.XM = search_->x();
        line_.YM = centre_.YM = search_->y();
    }
    rowDue_ = a.row;
}

} // namespace engine
