#pragma once

// The statistics of a probabilistic run: what the samples of a trial surface collect
// (SampleStatistics, filled by accountSample after every sample) and what the end of the run
// makes of them (evaluateSamples): means and standard deviations of the resistance R, the
// action S, the safety margin Z = R - S and the degree of utilisation M = S / R, their
// histograms, fitted distributions (normal, symmetric triangular, shifted log-normal by the
// codes KZPR, KZPS, KZPZ, KZPM), the failure probabilities and reliability indices:
//
//   PF   the share of failing samples (Z <= 0)
//   PFZ  P(Z < 0) from the fit of Z        PFM  P(M > 1) from the fit of M
//   PFN  F(-BEN), BEN = (mean R - mean S) / sqrt(sd S^2 + sd R^2): R and S normal
//   PFP  F(-BEP), BEP the distance of the nearest limit-state point in the plane of the
//        standardised R and S (distanceNone: none)
//   PFX  F(-beta*), beta* the distance of the nearest failing sample from the mean point in
//        the space of the standardised random variables (distanceNone: none)
//
// The sums are doubles, every stored value a Single. Nothing is computed that is not finite:
// a fit that degenerates (no scatter, a class width of 0) gives the limit of its formula.

#include "engine/Zufallsvariablen.h"
#include "schema/ResultRows.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// The distance of a design point or limit-state point while there is none.
inline constexpr float distanceNone = 1000.0f;

// What the samples of one trial surface collect. Classes 0 ... ANKL - 1 of each quantity q
// run from MIN_q in steps of the class width; a value equal to a class's upper bound belongs to
// that class, a value below the range to class 0, a value above it to the last class.
struct SampleStatistics {
    std::int64_t samples = 0; // samples filed
    std::int64_t NVU = 0;     // of them invalid
    std::int64_t NF = 0;      // of the valid ones failing (Z <= 0)
    double sumR = 0, sumR2 = 0, sumS = 0, sumS2 = 0, sumZ = 0, sumZ2 = 0, sumM = 0, sumM2 = 0;
    // The smallest values of the valid samples (the shifts of the log-normal fits).
    float minR = 0, minS = 0, minZ = 0, minM = 0;
    std::vector<std::int64_t> countR, countS, countZ, countM;
    // Per class of S: R and S of the failing sample with the largest R whose S falls into the
    // class (the limit-state point); -1 none.
    std::vector<float> GFR, GFS;
    // The design point: the distance beta* of the nearest failing sample from the mean point
    // (distanceNone: none) and, per random variable, its direction cosine, value and probability.
    float dmin = distanceNone;
    struct DesignValue {
        float alpha = 0, x = 0, p = 0;
    };
    std::vector<DesignValue> designPoint;

    // Everything to its start value, for `classes` classes and `variables` random variables.
    void reset(int classes, std::size_t variables);
    std::int64_t valid() const { return samples - NVU; }
    // The mean degree of utilisation of the valid samples; 0 without one.
    double meanUtilisation() const;
};

// The class of `value`: the first k = 0 ... classes - 1 with value <= lower + (k + 1) width
// (the bound a Single), else the last class.
int classOf(float value, float lower, float width, int classes);

// Files one sample of the trial surface in hand: an invalid sample is only counted; a valid one
// goes into the classes, sums and smallest values, and a failing one (Z <= 0) into NF, the
// limit-state point of its class of S (the last class when S lies above the range) and, when
// it lies nearer the mean point than every failing sample before it, the design point.
void accountSample(SampleStatistics& statistics, const Input& input,
                   const RandomVariables& variables, bool valid, float R, float S, float eta);

// The rows of P3 (a class of R, S, Z and M), P4 (the statistics) and P5 (a random variable at
// the design point); their key columns I1 are set when they are written.
using ClassRow = schema::row::P3;
using Statistics = schema::row::P4;
using VariableRow = schema::row::P5;

struct ProbabilisticResults {
    std::vector<ClassRow> classes;      // P3, I1 = 0 ... ANKL - 1
    Statistics statistics;              // P4
    float MAXS = 0;                     // P2.MAXS, the upper end of the S range
    std::vector<VariableRow> variables; // P5, I1 = 1 ... N
};

// The quantities in the order their standard deviations are formed.
enum class Quantity { Z, M, R, S };
// The message when the standard deviation of a quantity cannot be formed: a single valid
// sample (samples that are all equal have the standard deviation 0).
QString inconsistencyText(Quantity quantity);

// The evaluation of the samples of a trial surface. A standard deviation that cannot be formed
// asks the inconsistency question for Z, M, R and S in this order (title "Probabilistik", OK
// and Cancel, information icon): OK takes 1 and goes on, Cancel gives nothing. Without a valid
// sample the results keep their start values (the class midpoints apart).
std::optional<ProbabilisticResults> evaluateSamples(const SampleStatistics& statistics,
                                                    const Input& input,
                                                    const RandomVariables& variables);

} // namespace engine
