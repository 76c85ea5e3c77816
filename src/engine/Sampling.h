#pragma once

// The sample step of a probabilistic run: the values of the random variables for one sample,
// by Monte Carlo draws or by the point-estimate scheme, the couplings, and the values put in
// place of the design values and current values that the slice forces use.
//
// Monte Carlo: every variable draws a probability p uniform on [0, 1) from the run's generator
// and takes STREUWERT(T, mu, V, p). Point estimates: the 2^N samples of a trial surface take
// every combination of mu (1 + V) and mu (1 - V) once (+1 and -1 when mu = 0); variable 1
// changes side slowest, variable N in every sample, and sample s (from 1) has variable i on
// the + side when floor((s - 1) / 2^(N - i)) is even. A coupled variable takes its partner's
// probability (point estimates: its partner's side) through its own distribution.

#include "engine/Zufallsvariablen.h"

namespace engine {

class RandomGenerator;
class Trap;

// The samples of a trial surface in a point-estimate run: 2^N.
std::int64_t pointEstimateSamples(int variables);
// Before the first sample of a trial surface: every sign +1, the step counter of entry i
// (from 1) 2^(N - i), so that the first sample takes every variable on its + side.
void startPointEstimates(RandomVariables& variables);

// Monte Carlo: p and x of every entry, in list order.
void drawMonteCarlo(RandomVariables& variables, RandomGenerator& random);
// Point estimates: an entry whose step counter has reached 2^(N - i) takes the side of its
// sign, mu (1 + sign V) (sign itself when mu = 0), and turns; the others count the sample.
void nextPointEstimate(RandomVariables& variables);
// Every entry coupled to a variable number finds the first entry of that number and takes its
// probability (Monte Carlo) or its side (point estimates). Chains resolve in list order; an
// entry whose partner is not in the list keeps its own value.
void applyCouplings(RandomVariables& variables, bool pointEstimates);

// Puts the values of the sample into the design values of the layers, the intensity lines of
// the loads and the current values of the elements and the earthquake (the stored input itself
// never changes). Each entry is one step of `trap`: a scattering unit weight with GAUH = 0 or a
// global variable with mean 0 shows the error box and leaves the values as they were.
void applySample(const RandomVariables& variables, Input& input, CurrentValues& current,
                 Trap& trap);

// Whether the variable is an angle (friction angle, residual friction angle and the four Mohr
// parameters of a layer): held in radians, shown in degrees.
bool isAngleVariable(int number);

// The standardised value of the variable in the sample: (x / mu - 1) / V; with mu = 0,
// where V is the standard deviation, x / V; 0 when V = 0 (the variable does not scatter).
double standardisedValue(const RandomVariable& variable);

} // namespace engine
