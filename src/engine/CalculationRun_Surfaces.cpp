// The centre or prism in hand and its trial surfaces: the head of the centre loop, the trial
// surfaces i = 0 ... IT, and at the end of a centre the walk of a quadrilateral's grid and the
// checks that end a run at a centre without a valid surface.
#include "engine/CalculationRun.h"
#include "engine/Einlesen.h"
#include "platform/ui/PromptService.h"

namespace engine {

void CalculationRun::beginCentre(RunState& state) {
    minimum_.etaCentre = etaNone;
    minimum_.centreEvaluated = false;
    if (!input_.circles()) {
        state.trap.step([&] {
            prismRow_ = input_.prisms.contains(state.r) ? input_.prisms(state.r) : PrismRow{};
        });
        line_.circle = false;
        line_.prism = &prism_.polygon;
        return;
    }
    line_.circle = true;
    if (input_.optimisation()) {
        // The centre that the search places next.
        search_->beginEvaluation();
        centre_.XM = search_->x();
        centre_.YM = search_->y();
        takesPart_ = search_->takesPart();
    } else {
        const bool read = readCentreRows(input_, state.r, centre_, state.trap);
        if (read && input_.withElements()) {
            state.trap.step(
                [&] { state.trialRecords = enlargedTrialRecords(state.trialRecords, centre_.IT); });
        }
        if (centre_.Z8 == code(schema::E12::Z8::Corner4)) {
            if (input_.HN == 0) {
                // The grid points would divide by the number of subdivisions.
                ui::prompts().MsgBox(gridWithoutSubdivisionText(state.NRG), ui::vbOKOnly);
                state.trap.leave();
                return;
            }
            interpolateGridPoint(centre_, input_.HN, state.trap);
        }
    }
    line_.XM = centre_.XM;
    line_.YM = centre_.YM;
}

int CalculationRun::lastTrialSurface(const RunState&) {
    return input_.circles() ? centre_.IT : prismRow_.IT;
}

Flow CalculationRun::formTrialSurface(RunState& state) {
    if (input_.circles() && input_.optimisation()) {
        return searchRadius(state);
    }
    if (input_.circles()) {
        state.trap.step([&] { line_.R = trialRadius(centre_, state.i); });
    } else {
        if (const QString fault = prismFault(prismRow_, state.r, state.i); !fault.isEmpty()) {
            ui::prompts().MsgBox(fault, ui::vbOKOnly);
            return Flow::EndRun;
        }
        displacePrism(prismRow_, state.i, prism_, state.trap);
    }
    return Flow::Next;
}

AfterCentre CalculationRun::endCentre(RunState& state) {
    if (input_.optimisation()) {
        // The search places its next centre; the per-centre checks do not apply.
        return search_->next(state.NRG, state.r < input_.highestTrialNumber);
    }
    // A centre without a valid surface ends the run: no surface evaluated, or none with a
    // positive safety factor.
    const bool valid = minimum_.centreEvaluated && minimum_.etaCentre != etaNone;
    if (input_.circles() && centre_.Z8 == code(schema::E12::Z8::Corner4)) {
        if (!minimum_.centreEvaluated) {
            return endWithoutSurface(quadrilateralText(line_.XM, line_.YM, line_.R));
        }
        if (input_.probabilistic()) {
            // A probabilistic run evaluates the grid point (0, 0) only; the rows after the
            // quadrilateral are read as in a deterministic run.
            centre_.Z8 = code(schema::E12::Z8::SingleCentre);
        } else {
            writeGridPoint();
            if (nextGridPoint(centre_, input_.HN)) {
                if (!valid) {
                    return endWithoutSurface(gridPointText(state.NRG, line_.XM, line_.YM, line_.R));
                }
                return AfterCentre::NextCentre;
            }
        }
    }
    if (!valid) {
        return endWithoutSurface(centreText(state.NRG, line_.XM, line_.YM, line_.R));
    }
    return AfterCentre::RowDone;
}

} // namespace engine
