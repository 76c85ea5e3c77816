/*
 * Fills the mean column of the random-variable grid from the soil, load, element and earthquake
 * inputs. It then puts 0 into the distribution, variation and coupling cells of every variable row
 * that holds no number there. updateRandomVariables hands each part to the StepRunner as its own
 * step, in a fixed order: resize the grid, one step per layer, then loads, element force and
 * earthquake coefficient, then a pass over the data rows. Each layer step reads the layer's
 * unit-weight row, whose failure condition decides which strength source is copied and which is
 * emptied.
 */
#include "input/RandomVariableMeans.h"

#include "platform/ui/StepRunner.h"
#include "schema/InputCodes.h"

#include <array>

namespace input {

namespace {

using schema::P1::GlobalRow;
using schema::P1::LayerParameter;

// The parameters of a failure condition and the columns of their grid they are copied from.
struct StrengthSource {
    // The first of a run of consecutive LayerParameter values; parameter k of the source is first
    // + k.
    LayerParameter first;
    // columns[k] is the grid column that parameter first + k is read from.
    std::array<int, 4> columns;
};
constexpr StrengthSource coulombSource{LayerParameter::C, {1, 3, 6, 7}}; // c1, φ1, cr, φr
constexpr StrengthSource mohrSource{LayerParameter::AS, {1, 2, 3, 4}};   // a, c, ar, cr

// The first data row whose layer number (column 0) is `layer` as text; 0 when there is none.
int rowOfLayer(const GridCells& parameters, const QString& layer) {
    // Row 0 is the header, so 0 can mean "no row". The match is exact text, so "1" and "1.0" are
    // different layers.
    for (int r = 1; r < parameters.rows(); ++r) {
        if (parameters.text(r, 0) == layer) {
            return r;
        }
    }
    return 0;
}

void setMean(GridCells& variables, int row, const QString& text) {
    variables.setText(row, variable::mean, text);
}

// The four strength means of a layer (0 to 2) from row `row` of `from`; empty without a row.
void copyStrength(GridCells& variables, int layer, const StrengthSource& source,
                  const GridCells* from, int row) {
    for (int k = 0; k < schema::P1::strengthParameters; ++k) {
        // Example with coulombSource: k = 2 gives parameter C + 2, read from column 6.
        const auto parameter = static_cast<LayerParameter>(static_cast<int>(source.first) + k);
        const int col = source.columns[static_cast<std::size_t>(k)];
        // A null grid or row 0 writes the empty text; this is how the means of the condition not
        // chosen are cleared.
        setMean(variables, schema::P1::row(layer, parameter),
                from != nullptr && row > 0 ? from->text(row, col) : QString());
    }
}

void updateLayer(GridCells& variables, int layer, const RandomVariableSources& s) {
    // Layer 0 is row 1 of the unit-weight grid, and it always takes part.
    const int row = layer + 1;
    // Layer 0 always takes part; if its row is missing, textOrEmpty reads empty. Example: a
    // unit-weight grid with rows() == 2 holds only the header and layer 0, so layer 1 (row 2) has
    // every parameter 1..parametersPerLayer emptied.
    if (layer > 0 && s.unitWeights.rows() <= row) {
        for (int p = 1; p <= schema::P1::parametersPerLayer; ++p) {
            setMean(variables, schema::P1::row(layer, static_cast<LayerParameter>(p)), QString());
        }
        return;
    }
    setMean(variables, schema::P1::row(layer, LayerParameter::GAU),
            s.unitWeights.textOrEmpty(row, 3));
    const QString condition = s.unitWeights.textOrEmpty(row, 1);
    const QString number = s.unitWeights.textOrEmpty(row, 0);
    // Neither "C" nor "M" (an empty cell, for example) leaves both sets of strength means
    // untouched.
    if (condition == QLatin1String("C")) {
        copyStrength(variables, layer, coulombSource, &s.coulomb, rowOfLayer(s.coulomb, number));
        copyStrength(variables, layer, mohrSource, nullptr, 0);
    } else if (condition == QLatin1String("M")) {
        copyStrength(variables, layer, coulombSource, nullptr, 0);
        copyStrength(variables, layer, mohrSource, &s.mohr, rowOfLayer(s.mohr, number));
    }
}

} // namespace

void updateRandomVariables(GridCells& variables, const RandomVariableSources& s,
                           ui::StepRunner& run) {
    // One more than the variable count, because row 0 is the header.
    constexpr int rows = schema::P1::rowCount + 1;
    run.step([&] {
        if (variables.rows() != rows) {
            variables.setRows(rows);
        }
    });
    for (int layer = 0; layer < schema::P1::layersWithVariables; ++layer) {
        run.step([&] { updateLayer(variables, layer, s); });
    }
    run.step([&] {
        constexpr GlobalRow loads[] = {GlobalRow::PVST, GlobalRow::PHST, GlobalRow::PVNST,
                                       GlobalRow::PHNST};
        // Load type t reads column 3 of load-magnitude row t + 1. Unticked loads clear the mean.
        for (int type = 0; type < schema::E8_2::typesPerLoad; ++type) {
            setMean(variables, schema::P1::row(loads[type]),
                    s.withLoads ? s.loadMagnitudes.textOrEmpty(type + 1, 3) : QString());
        }
    });
    run.step([&] {
        setMean(variables, schema::P1::row(GlobalRow::S),
                s.withElements ? s.elements.textOrEmpty(1, 6) : QString());
    });
    run.step([&] {
        setMean(variables, schema::P1::row(GlobalRow::EP),
                s.withEarthquake ? s.earthquake : QString());
    });
    // Rows past the last variable are left as they are.
    forEachDataRow(variables, run, [&](int r) {
        if (r > schema::P1::rowCount) {
            return;
        }
        for (const int col : {variable::distribution, variable::variation, variable::coupling}) {
            // Only cells that do not already hold a number are set to "0".
            defaultUnlessNumber(variables, r, col, QStringLiteral("0"));
        }
    });
}

} // namespace input
