#include "engine/Zufallsvariablen.h"

#include "engine/Numeric.h"
#include "engine/SegmentLines.h"
#include "engine/Trap.h"
#include "platform/vb/Error.h"

namespace engine {

namespace {

const RandomRow& globalRow(const Input& input, int row) {
    return input.globalRandom[std::size_t(row - firstLoadRow)];
}

bool scatters(const Input& input, int row) {
    return input.BTYP > 0 && globalRow(input, row).T > 0;
}

// The mean of layer parameter k (1 ... 9) as the run holds it.
float layerMean(const Layer& l, int k) {
    switch (k) {
    case 1:
        return l.GAUH;
    case 2:
        return l.C1H;
    case 3:
        return l.PH1H;
    case 4:
        return l.CRH;
    case 5:
        return l.PHRH;
    case 6:
        return l.ASH;
    case 7:
        return l.CSH;
    case 8:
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
        if (row.T <= 0) {
            return;
        }
        trap_.step([&] {
            if (in_.BTYP == 2 && int(list_.size()) >= mostPointEstimateVariables) {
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
            take(9 * i + 1, in_.layerRandom(i, 1), layerMean(l, 1));
            const int from = l.KSCH == 1 ? 2 : l.KSCH == 2 ? 6 : 0;
            for (int k = from; from > 0 && k < from + 4; ++k) {
                take(9 * i + k, in_.layerRandom(i, k), layerMean(l, k));
            }
        }
    }

    void loads() {
        for (int t = 0; t < 4; ++t) {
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
    if (input.BTYP > 0) {
        list.layers();
    }

    fillPolygonSegments(input.polygons, input.layerCount, trap);
    // The water levels are read from the height lines by the same segment lines.
    trap.step([&] { fillHeightLineSegments(input.heightLines); });

    if (input.Z3 == 1) {
        fillLoadLines(input.loads, input.highestLoad, input.loadLines, trap);
        if (input.BTYP > 0) {
            list.loads();
        }
    }

    current.resistance.resize(0, input.highestElement);
    if (input.Z4 == 1) {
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

    if (input.Z5 == 1) {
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
