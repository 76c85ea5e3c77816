// The slices of the trial surface in hand: its ends on the ground, the range of surfaces of the
// centre in A2 or A3, the slices with their water levels, and the pore-water pressures at the
// bases.
#include "data/Rows.h"
#include "engine/CalculationRun.h"
#include "engine/RunTables.h"
#include "engine/VectorState.h"
#include "engine/Water.h"
#include "platform/ui/PromptService.h"
#include "schema/ResultRows.h"

#include <utility>

namespace engine {

Flow CalculationRun::endWith(RunCheck check, const RunState& state) {
    ui::prompts().MsgBox(runCheckText(check, state.NRG), ui::vbOKOnly);
    return Flow::EndRun;
}

void CalculationRun::writeRange(const RunState& state) {
    const int IT = input_.circles() ? centre_.IT : prismRow_.IT;
    const bool first = state.i == 0;
    if (!first && state.i != IT) {
        return;
    }
    const SliceGeometry& g = geometry_;
    if (!std::in_range<std::int16_t>(state.NRG)) {
        // No row can hold a centre number beyond its Integer key: each value fails with the
        // table's message, as its single-value write does.
        data::clsDATEN& table = input_.circles() ? tables_->A2 : tables_->A3;
        const data::Keys key{{QStringLiteral("NRG"), state.NRG}};
        table.DVTS(first ? QStringLiteral("XARK") : QStringLiteral("XARG"), g.XA, key);
        table.DVTS(first ? QStringLiteral("YARK") : QStringLiteral("YARG"), g.YA, key);
        table.DVTS(first ? QStringLiteral("XERK") : QStringLiteral("XERG"), g.XE, key);
        table.DVTS(first ? QStringLiteral("YERK") : QStringLiteral("YERG"), g.YE, key);
        return;
    }
    tables_->writeCentreRow(input_.circles(), [&](auto& row) {
        row.NRG = std::int16_t(state.NRG);
        (first ? row.XARK : row.XARG) = g.XA;
        (first ? row.YARK : row.YARG) = g.YA;
        (first ? row.XERK : row.XERG) = g.XE;
        (first ? row.YERK : row.YERG) = g.YE;
    });
}

Flow CalculationRun::slices(RunState& state) {
    releaseUpperVectorState(); // before the arithmetic of the surface
    openingAngle_.reset();
    Trap& trap = state.trap;
    BodyEnds ends;
    trap.step([&] {
        ends = line_.circle ? circleBody(input_.polygons, line_.XM, line_.YM, line_.R, input_.KENTK)
                            : prismBody(input_.polygons, prism_.polygon, input_.EPS, input_.KENTK);
    });
    if (trap.left()) {
        return Flow::Next;
    }
    if (!ends.found()) {
        return endWith(RunCheck::NoIntersection, state);
    }
    geometry_.XA = ends.XA;
    geometry_.YA = ends.YA;
    geometry_.XE = ends.XE;
    geometry_.YE = ends.YE;
    if (!input_.optimisation()) {
        writeRange(state);
    }

    const RunCheck check = divideIntoSlices(input_, ends, line_, geometry_, trap);
    if (check != RunCheck::None) {
        return endWith(check, state);
    }
    if (trap.left()) {
        return Flow::Next;
    }
    // The tables of the later steps, anew for this surface. The sections have a point at the
    // ground, at every layer boundary, at the water table and at the slip surface.
    const int n = geometry_.n;
    water_.size(n, input_.sectionPressures(), input_.layerCount + 1);
    forces_.size(n);
    results_.size(n);
    waterLevels(input_, line_, geometry_, trap);
    return Flow::Next;
}

void CalculationRun::waterValues(RunState& state) {
    if (!input_.groundwater()) {
        return;
    }
    for (int i = 0; i < geometry_.n && !state.trap.left(); ++i) {
        state.trap.step([&] { water_.uBase(i) = basePorePressure(input_, geometry_, i); });
    }
}

} // namespace engine
