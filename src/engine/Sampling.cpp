#include "engine/Sampling.h"

#include "engine/Numeric.h"
#include "engine/Random.h"
#include "engine/SegmentLines.h"
#include "engine/Trap.h"

namespace engine {

namespace {

using schema::P1::LayerParameter;
using schema::P1::parametersPerLayer;

// The step counter at which entry index (from 0) of N changes side: 2^(N - i).
std::int64_t period(std::size_t index, std::size_t N) {
    return std::int64_t(1) << (N - index - 1);
}

float pointValue(const RandomVariable& v, int side) {
    if (v.mean == 0.0f) {
        return float(side);
    }
    return single(double(v.mean) * (1.0 + side * double(v.V)));
}

} // namespace

std::int64_t pointEstimateSamples(int variables) {
    return std::int64_t(1) << variables;
}

void startPointEstimates(RandomVariables& variables) {
    for (std::size_t i = 0; i < variables.size(); ++i) {
        variables[i].sign = 1;
        variables[i].side = 1;
        variables[i].step = period(i, variables.size());
    }
}

void drawMonteCarlo(RandomVariables& variables, RandomGenerator& random) {
    for (RandomVariable& v : variables) {
        v.p = random.next();
        v.x = STREUWERT(v.T, v.mean, v.V, v.p);
    }
}

void nextPointEstimate(RandomVariables& variables) {
    for (std::size_t i = 0; i < variables.size(); ++i) {
        RandomVariable& v = variables[i];
        if (v.step == period(i, variables.size())) {
            v.side = v.sign;
            v.x = pointValue(v, v.side);
            v.sign = std::int16_t(-v.sign);
            v.step = 1;
        } else {
            ++v.step;
        }
    }
}

void applyCouplings(RandomVariables& variables, bool pointEstimates) {
    for (RandomVariable& v : variables) {
        if (v.KOP <= 0) {
            continue;
        }
        const RandomVariable* partner = nullptr;
        for (const RandomVariable& candidate : variables) {
            if (candidate.number == v.KOP) {
                partner = &candidate;
                break;
            }
        }
        if (partner == nullptr) {
            continue;
        }
        if (pointEstimates) {
            v.side = partner->side;
            v.x = pointValue(v, v.side);
        } else {
            v.p = partner->p;
            v.x = STREUWERT(v.T, v.mean, v.V, v.p);
        }
    }
}

void applySample(const RandomVariables& variables, Input& in, CurrentValues& current, Trap& trap) {
    for (const RandomVariable& v : variables) {
        trap.step([&] {
            const int number = v.number;
            const float x = v.x;
            if (number < firstLoadRow) {
                const int layer = (number - 1) / parametersPerLayer;
                DesignSoil& d = in.design(layer);
                switch (LayerParameter(number - parametersPerLayer * layer)) {
                case LayerParameter::GAU:
                    d.gammaAbove = single(divide(in.layers(layer).GAOH, in.layers(layer).GAUH) * x);
                    d.gammaBelow = x;
                    break;
                case LayerParameter::C:
                    d.c1 = x;
                    d.c2 = x;
                    break;
                case LayerParameter::PH:
                    d.phi1 = x;
                    d.phi2 = x;
                    break;
                case LayerParameter::CR:
                    d.residualCohesion = x;
                    break;
                case LayerParameter::PHR:
                    d.residualPhi = x;
                    break;
                case LayerParameter::AS:
                    d.mohrA = x;
                    break;
                case LayerParameter::CS:
                    d.mohrC = x;
                    break;
                case LayerParameter::ARS:
                    d.mohrAr = x;
                    break;
                default:
                    d.mohrCr = x;
                    break;
                }
                return;
            }
            const double factor = divide(x, v.mean);
            if (number < elementRow) {
                const std::size_t t = std::size_t(number - firstLoadRow);
                for (int l = 0; l <= in.highestLoad; ++l) {
                    const Load& load = in.loads(l);
                    if (load.X3 != load.X5) {
                        fillLoadIntensity(load, l, int(t), single(load.P1[t] * factor),
                                          single(load.P2[t] * factor), in.loadLines);
                    }
                }
            } else if (number == elementRow) {
                for (int e = 0; e <= in.highestElement; ++e) {
                    current.resistance(e) = single(in.elements(e).SHHH * factor);
                }
            } else if (number == earthquakeRow) {
                current.EPSH = single(in.EPSH * factor);
                current.EPSV = single(in.EPSV * factor);
            }
        });
    }
}

bool isAngleVariable(int number) {
    if (number < 1 || number >= firstLoadRow) {
        return false;
    }
    // PH, PHR and the four Mohr parameters.
    const auto k = LayerParameter((number - 1) % parametersPerLayer + 1);
    return k == LayerParameter::PH || k >= LayerParameter::PHR;
}

double standardisedValue(const RandomVariable& v) {
    if (v.V == 0.0f) {
        return 0.0;
    }
    if (v.mean == 0.0f) {
        return double(v.x) / v.V;
    }
    return (double(v.x) / v.mean - 1.0) / v.V;
}

} // namespace engine
