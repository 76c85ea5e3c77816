// The forces of one sample on the slices of the trial surface in hand: strength, weight,
// excess pore-water pressure and earthquake per slice; loads; construction elements with their
// rows of A9; the pressures in the vertical sections; the totals.
#include "data/Rows.h"
#include "engine/CalculationRun.h"
#include "engine/Forces.h"
#include "engine/Numeric.h"
#include "engine/RunTables.h"
#include "engine/Water.h"
#include "platform/vb/Error.h"
#include "schema/ResultRows.h"

#include <limits>

namespace engine {

namespace {

void fill(Table<float>& table, float value) {
    for (int i = table.first(); i <= table.last(); ++i) {
        table(i) = value;
    }
}

} // namespace

void CalculationRun::sliceForces(RunState& state) {
    Trap& trap = state.trap;
    const SliceGeometry& g = geometry_;
    SliceForces& f = forces_;
    const int n = g.n;

    // Every sample starts from the surface: the moments of the free water, the base pressures
    // as computed for the surface (the rule Z7 works on the sample's copy), no forces.
    trap.step([&] {
        for (Table<float>* t : {&f.G, &f.EQH, &f.EQV, &f.PV, &f.PH, &f.ZV, &f.ZH, &f.TD, &f.ND,
                                &f.V0, &f.H0, &water_.du}) {
            fill(*t, 0);
        }
        for (int i = 0; i < n; ++i) {
            f.M(i) = g.MW(i);
            water_.u(i) = water_.uBase(i);
        }
    });

    for (int i = 0; i < n && !trap.left(); ++i) {
        trap.step([&] { baseParameters(input_, g, line_, i, f); });
        float depthMoment = 0;
        trap.step([&] { depthMoment = sliceWeight(input_, g, line_, i, f); });
        if (input_.Z2 == code(Switch::On)) {
            trap.step([&] {
                water_.du(i) = excessPorePressure(f.G(i), g.b, f.B(i));
                applyZ7(input_.Z7, water_.u(i), water_.du(i));
            });
        }
        trap.step([&] { earthquake(input_, current_, g, line_, i, depthMoment, f); });
    }
    if (input_.withLoads()) {
        for (int i = 0; i < n && !trap.left(); ++i) {
            trap.step([&] { sliceLoads(input_, g, line_, i, f); });
        }
    }
    if (input_.withElements() && !trap.left()) {
        elementForces(state);
    }
    if (trap.left()) {
        return;
    }
    PORENWASSERDRUCK(input_, g, water_);
    for (int i = 0; i < n && !trap.left(); ++i) {
        trap.step([&] { sliceTotals(g, i, f); });
    }
}

void CalculationRun::elementForces(RunState& state) {
    Trap& trap = state.trap;
    for (int e = 0; e <= input_.highestElement && !trap.left(); ++e) {
        ElementCut cut;
        trap.step([&] { cut = elementCut(input_, geometry_, e); });
        if (cut.slice < 0) {
            continue; // the element is not cut
        }
        const float resistance = current_.resistance(e);
        float Rp = resistance;
        trap.step([&] { Rp = pullOutResistance(input_, geometry_, e, cut); });
        const float F = elementForce(resistance, Rp);

        std::vector<ElementRecord>& records = records_[std::size_t(e)];
        records.push_back({state.surfaceNumber, cut.slice, cut.x, cut.y, Rp, F});
        trap.step([&] {
            if (records.size() > std::size_t(std::numeric_limits<std::int32_t>::max())) {
                vb::raise(vb::Overflow);
            }
            writeElementRecord(e, std::int32_t(records.size() - 1), records.back());
        });
        trap.step([&] { distributeElementForce(input_, geometry_, line_, e, cut, F, forces_); });
    }
}

void CalculationRun::writeElementRecord(int e, std::int32_t LFDPZS, const ElementRecord& record) {
    if (record.NRGL > std::numeric_limits<std::int32_t>::max()) {
        vb::raise(vb::Overflow);
    }
    schema::row::A9 row;
    row.NRZS = std::int16_t(e);
    row.LFDPZS = LFDPZS;
    row.NRGL = std::int32_t(record.NRGL);
    row.STRNR = integer(record.slice);
    row.XZS = record.x;
    row.YZS = record.y;
    row.ZSBH = record.Rp;
    row.ZS = record.F;
    data::writeRow(tables_->A9, row);
}

} // namespace engine
