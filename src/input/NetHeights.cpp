/*
 * Recomputes either the u or the h column of the net nodes from the other after an edit. γw and f
 * are converted once as Singles and multiplied into a double factor. Each data row's target cell
 * is then rewritten as its own step of the runner.
 */
#include "input/NetHeights.h"

#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"

namespace input {

namespace {

float single(const QString& text) {
    return vb::CSng(vb::Variant(text));
}

} // namespace

void recomputeNetHeights(GridCells& nodes, int lastEditedColumn, const QString& unitWeightOfWater,
                         const QString& gravitationFactor, ui::StepRunner& run) {
    if (lastEditedColumn != netnode::u && lastEditedColumn != netnode::h) {
        return;
    }
    if (!holdsNumber(unitWeightOfWater) || !holdsNumber(gravitationFactor)) {
        return;
    }
    double factor = 0;
    // A false result from this step ends the recomputation before any row is touched.
    if (!run.step([&] {
            factor = double(single(unitWeightOfWater)) * double(single(gravitationFactor));
        })) {
        return;
    }
    const bool fromH = lastEditedColumn == netnode::h;
    // h from u divides by γw·f: with 0 there is no h to compute.
    if (!fromH && factor == 0) {
        return;
    }
    const int source = fromH ? netnode::h : netnode::u;
    const int target = fromH ? netnode::u : netnode::h;
    forEachDataRow(nodes, run, [&](int i) {
        const QString value = nodes.text(i, source);
        if (!holdsNumber(value)) {
            return;
        }
        const QString yText = nodes.text(i, netnode::y);
        const double y = holdsNumber(yText) ? double(single(yText)) : 0.0;
        const double v = single(value);
        // With γw 10, f 1, h 12 and y 2, u = 10·(12−2) = 100; going back from u 100 gives h =
        // 100/10 + 2 = 12.
        const float result = vb::CSng(fromH ? factor * (v - y) : v / factor + y);
        nodes.setText(i, target, vb::CStr(result));
    });
}

} // namespace input
