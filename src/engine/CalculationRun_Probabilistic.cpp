// The probabilistic analysis in the run: the statistics of every trial surface's samples, the
// sample step (draws, couplings, the values put in place of the design values), and at the end
// of the run the evaluation with its result tables P3, P4, P2.MAXS and P5.
//
// A probabilistic run examines the first trial surface of every centre or prism. The evaluation
// describes one of them, the one whose samples have the largest mean degree of utilisation
// (the smallest safety on average), with its own moments, failures, design point and classes.
#include "data/Rows.h"
#include "engine/CalculationRun.h"
#include "engine/Numeric.h"
#include "engine/RunTables.h"
#include "engine/Sampling.h"
#include "schema/ResultRows.h"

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

namespace {

schema::row::P3 classRow(std::int16_t I1, const ClassRow& c) {
    schema::row::P3 row;
    row.I1 = I1;
    row.RX = c.RX;
    row.HR = c.HR;
    row.SX = c.SX;
    row.HS = c.HS;
    row.GFR = c.GFR;
    row.GFS = c.GFS;
    row.NRX = c.NRX;
    row.NSX = c.NSX;
    row.NGFR = c.NGFR;
    row.NGFS = c.NGFS;
    row.ZX = c.ZX;
    row.HZ = c.HZ;
    row.MX = c.MX;
    row.HM = c.HM;
    row.NHR = c.NHR;
    row.NHS = c.NHS;
    return row;
}

schema::row::P4 statisticsRow(const Statistics& p) {
    schema::row::P4 row;
    row.RQ = p.RQ;
    row.STR = p.STR;
    row.SQ = p.SQ;
    row.STS = p.STS;
    row.ZQ = p.ZQ;
    row.STZ = p.STZ;
    row.MQ = p.MQ;
    row.STM = p.STM;
    row.PFZ = p.PFZ;
    row.PFM = p.PFM;
    row.PF = p.PF;
    row.PFX = p.PFX;
    row.PFP = p.PFP;
    row.BEP = p.BEP;
    row.PFN = p.PFN;
    row.BEN = p.BEN;
    row.NV = p.NV;
    row.NVU = p.NVU;
    row.ZETAR = p.ZETAR;
    row.LAMBDAR = p.LAMBDAR;
    row.RMIN = p.RMIN;
    row.RMAX = p.RMAX;
    row.ZETAS = p.ZETAS;
    row.LAMBDAS = p.LAMBDAS;
    row.SMIN = p.SMIN;
    row.SMAX = p.SMAX;
    row.ZETAZ = p.ZETAZ;
    row.LAMBDAZ = p.LAMBDAZ;
    row.ZMIN = p.ZMIN;
    row.ZMAX = p.ZMAX;
    row.ZETAM = p.ZETAM;
    row.LAMBDAM = p.LAMBDAM;
    row.MMIN = p.MMIN;
    row.MMAX = p.MMAX;
    row.NZETAR = p.NZETAR;
    row.NLAMBDAR = p.NLAMBDAR;
    row.NRMIN = p.NRMIN;
    row.NZETAS = p.NZETAS;
    row.NLAMBDAS = p.NLAMBDAS;
    row.NSMIN = p.NSMIN;
    return row;
}

schema::row::P5 variableRow(std::int16_t I1, const VariableRow& v) {
    schema::row::P5 row;
    row.I1 = I1;
    row.IX = v.IX;
    row.XQ = v.XQ;
    row.PXX = v.PXX;
    row.VX = v.VX;
    row.ALXX = v.ALXX;
    row.ZUXX = v.ZUXX;
    return row;
}

} // namespace

void CalculationRun::storeProbabilisticResults(const ProbabilisticResults& r, Trap& trap) {
    for (std::size_t i = 0; i < r.classes.size() && !trap.left(); ++i) {
        trap.step([&] {
            data::writeRow(tables_->P3, classRow(integer(static_cast<long long>(i)), r.classes[i]));
        });
    }
    trap.step([&] { data::writeRow(tables_->P4, statisticsRow(r.statistics)); });
    trap.step([&] { tables_->P2.DVTS(QStringLiteral("MAXS"), r.MAXS); });
    for (std::size_t i = 0; i < r.variables.size() && !trap.left(); ++i) {
        trap.step([&] {
            data::writeRow(tables_->P5,
                           variableRow(integer(static_cast<long long>(i) + 1), r.variables[i]));
        });
    }
}

} // namespace engine
