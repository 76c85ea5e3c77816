// The probabilistic analysis in the run: the statistics of every trial surface's samples, the
// sample step (draws, couplings, the values put in place of the design values), and at the end
// of the run the evaluation with its result tables P3, P4, P2.MAXS and P5.
//
// A probabilistic run examines the first trial surface of every centre or prism. The evaluation
// describes one of them, the one whose samples have the largest mean degree of utilisation
// (the smallest safety on average), with its own moments, failures, design point and classes.
#include "engine/CalculationRun.h"
#include "engine/Numeric.h"
#include "engine/RunTables.h"
#include "engine/Sampling.h"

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
    data::clsDATEN& P3 = tables_->P3;
    for (std::size_t i = 0; i < r.classes.size() && !trap.left(); ++i) {
        trap.step([&] {
            const ClassRow& c = r.classes[i];
            const data::Keys key{{QStringLiteral("I1"), integer(static_cast<long long>(i))}};
            const auto real = [&](const char* column, float value) {
                P3.DVTS(QString::fromLatin1(column), value, key);
            };
            real("RX", c.RX);
            real("HR", c.HR);
            real("SX", c.SX);
            real("HS", c.HS);
            real("GFR", c.GFR);
            real("GFS", c.GFS);
            real("NRX", c.NRX);
            real("NSX", c.NSX);
            real("NGFR", c.NGFR);
            real("NGFS", c.NGFS);
            real("ZX", c.ZX);
            real("HZ", c.HZ);
            real("MX", c.MX);
            real("HM", c.HM);
            real("NHR", c.NHR);
            real("NHS", c.NHS);
        });
    }

    trap.step([&] {
        data::clsDATEN& P4 = tables_->P4;
        const Statistics& p = r.statistics;
        const auto real = [&](const char* column, float value) {
            P4.DVTS(QString::fromLatin1(column), value);
        };
        real("RQ", p.RQ);
        real("STR", p.STR);
        real("SQ", p.SQ);
        real("STS", p.STS);
        real("ZQ", p.ZQ);
        real("STZ", p.STZ);
        real("MQ", p.MQ);
        real("STM", p.STM);
        real("PFZ", p.PFZ);
        real("PFM", p.PFM);
        real("PF", p.PF);
        real("PFX", p.PFX);
        real("PFP", p.PFP);
        real("BEP", p.BEP);
        real("PFN", p.PFN);
        real("BEN", p.BEN);
        P4.DVTL(QStringLiteral("NV"), p.NV);
        P4.DVTL(QStringLiteral("NVU"), p.NVU);
        real("ZETAR", p.ZETAR);
        real("LAMBDAR", p.LAMBDAR);
        real("RMIN", p.RMIN);
        real("RMAX", p.RMAX);
        real("ZETAS", p.ZETAS);
        real("LAMBDAS", p.LAMBDAS);
        real("SMIN", p.SMIN);
        real("SMAX", p.SMAX);
        real("ZETAZ", p.ZETAZ);
        real("LAMBDAZ", p.LAMBDAZ);
        real("ZMIN", p.ZMIN);
        real("ZMAX", p.ZMAX);
        real("ZETAM", p.ZETAM);
        real("LAMBDAM", p.LAMBDAM);
        real("MMIN", p.MMIN);
        real("MMAX", p.MMAX);
        real("NZETAR", p.NZETAR);
        real("NLAMBDAR", p.NLAMBDAR);
        real("NRMIN", p.NRMIN);
        real("NZETAS", p.NZETAS);
        real("NLAMBDAS", p.NLAMBDAS);
        real("NSMIN", p.NSMIN);
    });

    trap.step([&] { tables_->P2.DVTS(QStringLiteral("MAXS"), r.MAXS); });

    data::clsDATEN& P5 = tables_->P5;
    for (std::size_t i = 0; i < r.variables.size() && !trap.left(); ++i) {
        trap.step([&] {
            const VariableRow& v = r.variables[i];
            const data::Keys key{{QStringLiteral("I1"), integer(static_cast<long long>(i) + 1)}};
            P5.DVTI(QStringLiteral("IX"), v.IX, key);
            P5.DVTS(QStringLiteral("XQ"), v.XQ, key);
            P5.DVTS(QStringLiteral("PXX"), v.PXX, key);
            P5.DVTS(QStringLiteral("VX"), v.VX, key);
            P5.DVTS(QStringLiteral("ALXX"), v.ALXX, key);
            P5.DVTS(QStringLiteral("ZUXX"), v.ZUXX, key);
        });
    }
}

} // namespace engine
