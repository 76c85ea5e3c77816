// The safety factor of a sample and its evaluation; the result rows of every centre or prism
// (A2, A3, A10) and, at the end of the run, of the critical surface (A1, A4, A5, A6).
//
// Each row is one write through its table-access object (data::writeRow); a failed write shows
// the class's own message and the run goes on.
#include "data/Rows.h"
#include "engine/CalculationRun.h"
#include "engine/Numeric.h"
#include "engine/RunTables.h"
#include "engine/SafetyFactor.h"
#include "platform/ui/PromptService.h"
#include "platform/vb/Error.h"
#include "schema/ResultRows.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace engine {

namespace {

// A surface number as the Long of the tables; error 6 beyond it.
std::int32_t surfaceNumber(std::int64_t NRGL) {
    if (NRGL > std::numeric_limits<std::int32_t>::max()) {
        vb::raise(vb::Overflow);
    }
    return std::int32_t(NRGL);
}

// Whether a row of RunTables::writeCentreRow is a circle's (A2), not a prism's (A3).
template <class Row>
constexpr bool isCircleRow = std::is_same_v<std::remove_cvref_t<Row>, schema::row::A2>;

} // namespace

Flow CalculationRun::safetyFactor(RunState& state) {
    surface_.valid = true;
    SurfaceInHand surface{input_, geometry_, water_, forces_, results_, line_, &iteration_};
    if (input_.localMethod()) {
        return localMobilisation(surface, phiMean_, surface_, state.trap);
    }
    return iterateSafetyFactor(surface, phiMean_, surface_, state.trap);
}

void CalculationRun::evaluateSample(RunState& state) {
    Trap& trap = state.trap;
    // The rows of A9 hold the forces of the surface's last sample: a probabilistic surface
    // writes them once, after its last sample, instead of rewriting every row of the surface
    // after every sample.
    if (input_.withElements() && (!input_.probabilistic() || state.k + 1 >= state.samples)) {
        writeMobilisedElementForces(state);
    }
    const float eta = surface_.eta;
    trap.step([&] {
        lastRecord_ = surfaceRecord(geometry_, line_, prism_.dx, prism_.dy, surface_,
                                    state.surfaceNumber, openingAngle_);
        openingAngle_ = lastRecord_.OM; // for the surface's next sample
    });
    // Ties keep the earlier surface; a surface with eta <= 0 is never critical.
    if (eta > 0.0f && std::fabs(minimum_.etaCentre) > std::fabs(eta)) {
        minimum_.etaCentre = eta;
        centreRecord_ = lastRecord_;
    }
    lastCircleEta_ = eta; // for the radius rule of a search
    // The probes of the gradient search do not take part in the choice.
    if (eta > 0.0f && std::fabs(minimum_.etaRun) > std::fabs(eta) && takesPart_) {
        minimum_.critical = true;
        minimum_.etaRun = eta;
        critical_.NRG = state.NRG;
        critical_.NRGL = state.surfaceNumber;
        trap.step([&] {
            copyCriticalSurface(input_, geometry_, water_, forces_, results_, eta, critical_);
        });
    }
    minimum_.centreEvaluated = true;
    if (input_.probabilistic()) {
        trap.step([&] {
            accountSample(statistics_, input_, variables_, surface_.valid, surface_.R, surface_.S,
                          eta);
        });
    }
}

void CalculationRun::writeMobilisedElementForces(RunState& state) {
    Trap& trap = state.trap;
    for (int e = 0; e <= input_.highestElement && !trap.left(); ++e) {
        const std::vector<ElementRecord>& records = records_[std::size_t(e)];
        if (records.empty() || records.back().NRGL != state.surfaceNumber) {
            continue; // the surface does not cut the element
        }
        // The surface's cuts are the last ones; each takes the force of the most recent.
        std::size_t first = records.size() - 1;
        while (first > 0 && records[first - 1].NRGL == state.surfaceNumber) {
            --first;
        }
        const float ZS = records.back().F;
        for (std::size_t k = first; k < records.size() && !trap.left(); ++k) {
            trap.step([&] {
                const int s = records[k].slice;
                const float ZSS = mobilisedElementForce(input_.elements(e).KZS, ZS, input_.FMY,
                                                        results_.muZS(s), results_.eta(s));
                tables_->A9.DVTS(QStringLiteral("ZSS"), ZSS,
                                 {{QStringLiteral("NRGL"), surfaceNumber(state.surfaceNumber)},
                                  {QStringLiteral("NRZS"), std::int16_t(e)},
                                  {QStringLiteral("LFDPZS"), std::int32_t(k)}});
            });
        }
    }
}

void CalculationRun::writeCentre(RunState& state) {
    if (input_.optimisation() && !rowDue_) {
        return; // a centre of a search that the search did not accept
    }
    if (!minimum_.centreEvaluated) {
        writeEmptyRow(state);
    } else if (minimum_.etaCentre == etaNone) {
        // None of the centre's surfaces had a positive safety factor: the row describes the
        // centre's last surface and carries the marker etaNone, never the values of another
        // centre.
        writeSurfaceRow(state, lastRecord_, etaNone);
    } else {
        writeSurfaceRow(state, centreRecord_, minimum_.etaCentre);
    }
}

void CalculationRun::writeSurfaceRow(const RunState& state, const SurfaceRecord& r, float eta) {
    tables_->writeCentreRow(input_.circles(), [&](auto& row) {
        row.NRG = integer(state.NRG);
        row.NRGL = surfaceNumber(r.NRGL);
        if constexpr (isCircleRow<decltype(row)>) {
            row.NREM = integer(state.NREM);
            row.XM = line_.XM;
            row.YM = line_.YM;
            row.R = r.R;
            row.OM = r.OM;
        } else {
            row.DEX = r.DEX;
            row.DEY = r.DEY;
        }
        row.B = r.B;
        row.ETA = eta;
        row.M = r.M;
        row.Z = single(double(r.STF) - r.ST);
        row.XA = r.XA;
        row.YA = r.YA;
        row.XE = r.XE;
        row.YE = r.YE;
        row.NST = integer(r.NST);
        row.NI = integer(r.NI);
        row.STF = r.STF;
        row.ST = r.ST;
        row.KENMY = r.KENMY;
    });
}

void CalculationRun::writeEmptyRow(const RunState& state) {
    tables_->writeCentreRow(input_.circles(), [&](auto& row) {
        row.NRG = integer(state.NRG);
        row.NRGL = surfaceNumber(centreRecord_.NRGL);
        if constexpr (isCircleRow<decltype(row)>) {
            row.NREM = integer(state.NREM);
        }
        row.XARK = row.YARK = row.XERK = row.YERK = 0.0f;
        row.XARG = row.YARG = row.XERG = row.YERG = 0.0f;
    });
}

void CalculationRun::writeGridPoint() {
    schema::row::A10 row;
    row.J = centre_.J;
    row.K = centre_.K;
    row.X = line_.XM;
    row.Y = line_.YM;
    if (minimum_.centreEvaluated) {
        row.F = minimum_.etaCentre;
    }
    data::writeRow(tables_->A10, row);
}

AfterCentre CalculationRun::endWithoutSurface(const QString& text) {
    ui::prompts().MsgBox(text, ui::vbOKOnly);
    return AfterCentre::EndRun;
}

Flow CalculationRun::criticalSurface(RunState& state) {
    Trap& trap = state.trap;
    if (!minimum_.critical) {
        const int answer = ui::prompts().MsgBox(
            QStringLiteral("Keine gültige Gleitfläche im Datensatz"), ui::vbOKCancel);
        return answer == ui::vbOK ? Flow::Next : Flow::EndRun;
    }
    const CriticalSurface& c = critical_;
    trap.step([&] {
        schema::row::A1 row;
        row.NRG = integer(c.NRG);
        row.NRGL = surfaceNumber(c.NRGL);
        data::writeRow(tables_->A1, row);
    });

    for (int i = 0; i < c.n && !trap.left(); ++i) {
        trap.step([&] {
            SliceRow row = c.slices[std::size_t(i)];
            row.STRNR = integer(i);
            data::writeRow(tables_->A4, row);
        });
    }

    trap.step([&] { data::writeRow(tables_->A6, c.leftEnd); });

    // The pressures in the vertical sections, with interslice forces and a water model or with
    // excess pore-water pressure. A section ends at its first point of height exactly 0.
    if ((input_.withIntersliceForces() && input_.groundwater()) || input_.excessPressure()) {
        const bool points = input_.groundwater() || input_.Z2 == code(Switch::On);
        const int lastPoint = 2 * input_.layerCount;
        for (std::size_t j = 0; points && j < c.sections.size() && !trap.left(); ++j) {
            const std::vector<SectionPoint>& section = c.sections[j];
            for (std::size_t k = 0; k < section.size() && int(k) <= lastPoint; ++k) {
                if (section[k].Y == 0.0f) {
                    break;
                }
                trap.step([&] {
                    SectionPoint row = section[k];
                    row.STRNR = integer(int(j));
                    row.PKTNR = integer(int(k));
                    data::writeRow(tables_->A5, row);
                });
            }
        }
    }
    return Flow::Next;
}

} // namespace engine
