#include "engine/Zufallsvariablen.h"

#include "engine/Numeric.h"
#include "engine/SegmentLines.h"
#include "engine/Trap.h"
#include "engine/Water.h"
#include "platform/vb/Error.h"

namespace engine {

namespace {

const RandomRow& globalRow(const Input& input, int row) {
    return input.globalRandom[std::size_t(row - firstLoadRow)];
}

using schema::P1::LayerParameter;

bool scatters(const Input& input, int row) {
    return input.probabilistic() && globalRow(input, row).T > code(schema::P1::T::NotScattering);
}

// The mean of layer parameter k (1 ... 9) as the run holds it.
float layerMean(const Layer& l, int k) {
    switch (LayerParameter(k)) {
    case LayerParameter::GAU:
        return l.GAUH;
    case LayerParameter::C:
        return l.C1H;
    case LayerParameter::PH:
        return l.PH1H;
    case LayerParameter::CR:
        return l.CRH;
    case LayerParameter::PHR:
        return l.PHRH;
    case LayerParameter::AS:
        return l.ASH;
    case LayerParameter::CS:
        return l.CSH;
    case LayerParameter::ARS:
        return l.ASRH;
    default:
        return l.CSRH;
    }
}

class ListBuilder {
public:
    ListBuilder(const Input& input, RandomVariables& variables, Trap& trap)
        : in_(input), list_(variables), trap_(trap) {}

    // Takes variable `number` with its row when the row scatters.
    void take(int number, const RandomRow& row, double mean) {
        if (row.T <= code(schema::P1::T::NotScattering)) {
            return;
        }
        trap_.step([&] {
            if (in_.pointEstimates() && int(list_.size()) >= mostPointEstimateVariables) {
                vb::raise(vb::Overflow);
            }
            RandomVariable v;
            v.number = std::int16_t(number);
            v.mean = single(mean);
            v.V = row.V;
            v.T = row.T;
            v.KOP = row.KOP;
            v.x = v.mean;
            list_.push_back(v);
        });
    }

    void layers() {
        for (int i = 0; i < in_.layerCount && i < layersWithVariables; ++i) {
            const Layer& l = in_.layers(i);
            const int unitWeight = int(LayerParameter::GAU);
            take(schema::P1::row(i, LayerParameter::GAU), in_.layerRandom(i, unitWeight),
                 layerMean(l, unitWeight));
            const int from = schema::P1::firstStrengthParameter(schema::E3::KSCH(l.KSCH));
            for (int k = from; from > 0 && k < from + schema::P1::strengthParameters; ++k) {
                take(schema::P1::row(i, LayerParameter(k)), in_.layerRandom(i, k), layerMean(l, k));
            }
        }
    }

    void loads() {
        for (int t = 0; t < schema::E8_2::typesPerLoad; ++t) {
            double sum = 0;
            for (int l = 0; l <= in_.highestLoad; ++l) {
                sum += double(in_.loads(l).P1[std::size_t(t)]) + in_.loads(l).P2[std::size_t(t)];
            }
            RandomRow row = globalRow(in_, firstLoadRow + t);
            row.KOP = 0;
            take(firstLoadRow + t, row, sum);
        }
    }

    void global(int number, double mean) {
        RandomRow row = globalRow(in_, number);
        row.KOP = 0;
        take(number, row, mean);
    }

private:
    const Input& in_;
    RandomVariables& list_;
    Trap& trap_;
};

} // namespace

bool ZUFALLSVARIABLEN(Input& input, CurrentValues& current, RandomVariables& variables) {
    Trap trap;
    variables.clear();
    ListBuilder list(input, variables, trap);
    if (input.probabilistic()) {
        list.layers();
    }

    fillPolygonSegments(input.polygons, input.layerCount, trap);
    // The water levels are read from the height lines by the same segment lines.
    trap.step([&] { fillHeightLineSegments(input.heightLines); });
    if (input.triangleNet()) {
        trap.step([&] { indexNet(input.net); });
    }

    if (input.withLoads()) {
        fillLoadLines(input.loads, input.highestLoad, input.loadLines, trap);
        if (input.probabilistic()) {
            list.loads();
        }
    }

    current.resistance.resize(0, input.highestElement);
    if (input.withElements()) {
        fillElementLines(input.elements, input.highestElement, input.elementLines, trap);
        if (!scatters(input, elementRow)) {
            for (int e = 0; e <= input.highestElement; ++e) {
                trap.step([&] { current.resistance(e) = input.elements(e).SHHH; });
            }
        } else {
            double sum = 0;
            for (int e = 0; e <= input.highestElement; ++e) {
                sum += input.elements(e).SHHH;
            }
            list.global(elementRow, sum);
        }
    }

    if (input.withEarthquake()) {
        if (scatters(input, earthquakeRow)) {
            list.global(earthquakeRow, double(input.EPSH) + double(input.EPSV));
        } else {
            current.EPSH = input.EPSH;
            current.EPSV = input.EPSV;
        }
    }
    return !trap.left();
}

} // namespace engine
