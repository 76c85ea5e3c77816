#include "engine/Zufallsvariablen.h"

#include "engine/SegmentLines.h"
#include "engine/Trap.h"

namespace engine {

namespace {

// The P1 rows of the element resistances and of the earthquake coefficients.
constexpr int elementRow = 32;
constexpr int earthquakeRow = 33;

bool scatters(const Input& input, int row) {
    return input.BTYP > 0 && input.globalRandom[std::size_t(row - 28)].T > 0;
}

} // namespace

bool ZUFALLSVARIABLEN(Input& input, CurrentValues& current) {
    Trap trap;
    // The list of random variables of the layers (BTYP > 0) comes first; it belongs to the
    // sampling of a probabilistic run.

    fillPolygonSegments(input.polygons, input.layerCount, trap);
    // The water levels are read from the height lines by the same segment lines.
    trap.step([&] { fillHeightLineSegments(input.heightLines); });

    if (input.Z3 == 1) {
        fillLoadLines(input.loads, input.highestLoad, input.loadLines, trap);
    }

    current.resistance.resize(0, input.highestElement);
    if (input.Z4 == 1) {
        fillElementLines(input.elements, input.highestElement, input.elementLines, trap);
        if (!scatters(input, elementRow)) {
            for (int e = 0; e <= input.highestElement; ++e) {
                trap.step([&] { current.resistance(e) = input.elements(e).SHHH; });
            }
        }
    }

    if (input.Z5 == 1 && !scatters(input, earthquakeRow)) {
        current.EPSH = input.EPSH;
        current.EPSV = input.EPSV;
    }
    return !trap.left();
}

} // namespace engine
