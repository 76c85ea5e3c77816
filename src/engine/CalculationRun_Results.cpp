// The safety factor of a sample and its evaluation; the result rows of every centre or prism
// (A2, A3, A10) and, at the end of the run, of the critical surface (A1, A4, A5, A6).
//
// Rows are written value by value through the table-access objects; a failed write shows the
// class's own message and the run goes on.
#include "engine/CalculationRun.h"
#include "engine/Numeric.h"
#include "engine/RunTables.h"
#include "engine/SafetyFactor.h"
#include "platform/ui/PromptService.h"
#include "platform/vb/Error.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

// A surface number as the Long of the tables; error 6 beyond it.
std::int32_t surfaceNumber(std::int64_t NRGL) {
    if (NRGL > std::numeric_limits<std::int32_t>::max()) {
        vb::raise(vb::Overflow);
    }
    return std::int32_t(NRGL);
}

} // namespace

Flow CalculationRun::safetyFactor(RunState& state) {
    surface_.valid = true;
    SurfaceInHand surface{input_, geometry_, water_, forces_, results_, line_};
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
        lastRecord_ =
            surfaceRecord(geometry_, line_, prism_.dx, prism_.dy, surface_, state.surfaceNumber);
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
    const bool circle = input_.circles();
    data::clsDATEN& table = circle ? tables_->A2 : tables_->A3;
    const data::Keys key{{QStringLiteral("NRG"), integer(state.NRG)}};
    const auto real = [&](const char* column, float value) {
        table.DVTS(QString::fromLatin1(column), value, key);
    };
    const auto whole = [&](const char* column, int value) {
        table.DVTI(QString::fromLatin1(column), integer(value), key);
    };
    table.DVTL(QStringLiteral("NRGL"), surfaceNumber(r.NRGL), key);
    if (circle) {
        whole("NREM", state.NREM);
        real("XM", line_.XM);
        real("YM", line_.YM);
        real("R", r.R);
    } else {
        real("DEX", r.DEX);
        real("DEY", r.DEY);
    }
    real("B", r.B);
    real("ETA", eta);
    real("M", r.M);
    real("Z", single(double(r.STF) - r.ST));
    real("XA", r.XA);
    real("YA", r.YA);
    real("XE", r.XE);
    real("YE", r.YE);
    if (circle) {
        real("OM", r.OM);
    }
    whole("NST", r.NST);
    whole("NI", r.NI);
    real("STF", r.STF);
    real("ST", r.ST);
    whole("KENMY", r.KENMY);
}

void CalculationRun::writeEmptyRow(const RunState& state) {
    const bool circle = input_.circles();
    data::clsDATEN& table = circle ? tables_->A2 : tables_->A3;
    const data::Keys key{{QStringLiteral("NRG"), integer(state.NRG)}};
    table.DVTL(QStringLiteral("NRGL"), surfaceNumber(centreRecord_.NRGL), key);
    if (circle) {
        table.DVTI(QStringLiteral("NREM"), integer(state.NREM), key);
    }
    for (const char* column : {"XARK", "YARK", "XERK", "YERK", "XARG", "YARG", "XERG", "YERG"}) {
        table.DVTS(QString::fromLatin1(column), 0.0f, key);
    }
}

void CalculationRun::writeGridPoint() {
    data::clsDATEN& A10 = tables_->A10;
    const data::Keys key{{QStringLiteral("J"), centre_.J}, {QStringLiteral("K"), centre_.K}};
    A10.DVTS(QStringLiteral("X"), line_.XM, key);
    A10.DVTS(QStringLiteral("Y"), line_.YM, key);
    if (minimum_.centreEvaluated) {
        A10.DVTS(QStringLiteral("F"), minimum_.etaCentre, key);
    }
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
        tables_->A1.DVTI(QStringLiteral("NRG"), integer(c.NRG));
        tables_->A1.DVTL(QStringLiteral("NRGL"), surfaceNumber(c.NRGL));
    });

    data::clsDATEN& A4 = tables_->A4;
    for (int i = 0; i < c.n && !trap.left(); ++i) {
        trap.step([&] {
            const SliceRow& row = c.slices[std::size_t(i)];
            const data::Keys key{{QStringLiteral("STRNR"), integer(i)}};
            const auto real = [&](const char* column, float value) {
                A4.DVTS(QString::fromLatin1(column), value, key);
            };
            // The values of anchors and construction elements stay empty where they are 0.
            const auto optional = [&](const char* column, float value) {
                if (value != 0.0f) {
                    real(column, value);
                }
            };
            const auto whole = [&](const char* column, std::int16_t value) {
                A4.DVTI(QString::fromLatin1(column), value, key);
            };
            real("X", row.X);
            real("Y", row.Y);
            real("TH", row.TH);
            real("G", row.G);
            real("XR", row.XR);
            real("YO", row.YO);
            real("YU", row.YU);
            real("WV", row.WV);
            real("WH", row.WH);
            real("PV", row.PV);
            real("PH", row.PH);
            optional("PVA", row.PVA);
            optional("PHA", row.PHA);
            real("BV", row.BV);
            real("BH", row.BH);
            real("NS", row.NS);
            real("SIS", row.SIS);
            whole("NSI", row.NSI);
            real("U", row.U);
            real("DEU", row.DEU);
            real("PHI", row.PHI);
            real("C", row.C);
            real("BQ", row.BQ);
            real("TF", row.TF);
            real("TAF", row.TAF);
            real("T", row.T);
            optional("SNZSS", row.SNZSS);
            optional("STZSS", row.STZSS);
            optional("SNZS", row.SNZS);
            optional("STZS", row.STZS);
            real("EH", row.EH);
            real("EV", row.EV);
            real("US", row.US);
            real("DE", row.DE);
            real("CH", row.CH);
            real("KA", row.KA);
            real("MY", row.MY);
            optional("MYB", row.MYB);
            optional("MYZS", row.MYZS);
            whole("SCHNR", row.SCHNR);
            whole("CM", row.CM);
        });
    }

    trap.step([&] {
        tables_->A6.DVTS(QStringLiteral("DE"), c.DE);
        tables_->A6.DVTS(QStringLiteral("EH"), c.EH);
        tables_->A6.DVTS(QStringLiteral("EV"), c.EV);
    });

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
                    const data::Keys key{{QStringLiteral("STRNR"), integer(int(j))},
                                         {QStringLiteral("PKTNR"), integer(int(k))}};
                    tables_->A5.DVTS(QStringLiteral("Y"), section[k].Y, key);
                    tables_->A5.DVTS(QStringLiteral("U"), section[k].U, key);
                    tables_->A5.DVTS(QStringLiteral("DEUO"), section[k].DEUO, key);
                    tables_->A5.DVTS(QStringLiteral("DEUU"), section[k].DEUU, key);
                });
            }
        }
    }
    return Flow::Next;
}

} // namespace engine
