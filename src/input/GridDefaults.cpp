/*
 * Fills defaults into the data rows of the input grids, one function per grid. Each goes through
 * forEachDataRow, so every row below the header is its own step of the runner. Within a row the
 * defaults go in column order, so a copied default reads its source cell after that row's earlier
 * defaults have filled it. Cells are only overwritten, and no function here changes the row count.
 */
#include "input/GridDefaults.h"

#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"

namespace input {

namespace {

// Reads the source cell at call time, so it sees a default written earlier in the same row; the
// target keeps any number it already holds.
void copyUnlessNumber(GridCells& cells, int row, int col, int from) {
    defaultUnlessNumber(cells, row, col, cells.text(row, from));
}

// Row 1 is the first data row under the header, so it gets layer 0 and row 2 gets layer 1.
QString layerOfRow(int row) {
    return QString::number(row - 1);
}

} // namespace

void updateUnitWeights(GridCells& weights, ui::StepRunner& run) {
    forEachDataRow(weights, run, [&](int i) {
        // Written without a check, so the layer numbers follow row order whatever the user typed.
        weights.setText(i, 0, layerOfRow(i));
        const QString condition = weights.text(i, 1);
        // The comparison is exact: "c" or " C" is replaced by "C".
        if (condition != QLatin1String("C") && condition != QLatin1String("M")) {
            weights.setText(i, 1, QStringLiteral("C"));
        }
        defaultUnlessNumber(weights, i, 2, QStringLiteral("20"));
        // This runs after column 2 got its default, so an empty γ below becomes 20 rather than a
        // copy of an empty cell.
        copyUnlessNumber(weights, i, 3, 2);
        defaultUnlessNumber(weights, i, 4, QStringLiteral("0"));
    });
}

void updateCoulombParameters(GridCells& coulomb, ui::StepRunner& run) {
    forEachDataRow(coulomb, run, [&](int i) {
        defaultUnlessNumber(coulomb, i, 0, layerOfRow(i));
        defaultUnlessNumber(coulomb, i, 1, QStringLiteral("0"));
        defaultUnlessNumber(coulomb, i, 2, QStringLiteral("0"));
        defaultUnlessNumber(coulomb, i, 3, QStringLiteral("30"));
        // The chain 3→4→7 runs in order, so a row with all three cells empty ends with φ1 30, φ2
        // 30 and residual φ 30.
        copyUnlessNumber(coulomb, i, 4, 3);
        defaultUnlessNumber(coulomb, i, 5, QStringLiteral("0"));
        copyUnlessNumber(coulomb, i, 6, 1);
        copyUnlessNumber(coulomb, i, 7, 4);
    });
}

void updateMohrParameters(GridCells& mohr, ui::StepRunner& run) {
    forEachDataRow(mohr, run, [&](int i) {
        defaultUnlessNumber(mohr, i, 0, layerOfRow(i));
        defaultUnlessNumber(mohr, i, 1, QStringLiteral("30"));
        defaultUnlessNumber(mohr, i, 2, QStringLiteral("0"));
        copyUnlessNumber(mohr, i, 3, 1);
        copyUnlessNumber(mohr, i, 4, 2);
        defaultUnlessNumber(mohr, i, 5, QStringLiteral("10"));
        defaultUnlessNumber(mohr, i, 6, QStringLiteral("100"));
    });
}

void defaultDrawFlags(GridCells& points, ui::StepRunner& run) {
    forEachDataRow(points, run,
                   [&](int i) { defaultUnlessNumber(points, i, 4, QStringLiteral("1")); });
}

void updateConstructionElements(GridCells& elements, ui::StepRunner& run) {
    constexpr int type = 5;
    constexpr int resistanceKind = 7;
    constexpr int forceAction = 10;
    constexpr int limitAngle = 11;
    constexpr int secondLimitAngle = 12;
    forEachDataRow(elements, run, [&](int i) {
        const QString t = elements.text(i, type);
        // Any other type, including an empty cell, gets only the resistance kind below.
        if (t == QLatin1String("D")) {
            defaultUnlessNumber(elements, i, limitAngle, QStringLiteral("25"));
        } else if (t == QLatin1String("B")) {
            defaultUnlessNumber(elements, i, limitAngle, QStringLiteral("5"));
            defaultIfEmpty(elements, i, forceAction, QStringLiteral("T"));
            defaultUnlessNumber(elements, i, secondLimitAngle, QStringLiteral("75"));
        } else if (t == QLatin1String("A")) {
            defaultUnlessNumber(elements, i, limitAngle, QStringLiteral("5"));
        }
        defaultIfEmpty(elements, i, resistanceKind, QStringLiteral("h"));
    });
}

void updateLoadMagnitudes(GridCells& magnitudes, ui::StepRunner& run) {
    forEachDataRow(magnitudes, run, [&](int i) {
        defaultIfEmpty(magnitudes, i, 2, QStringLiteral("0"));
        defaultIfEmpty(magnitudes, i, 3, QStringLiteral("0"));
    });
}

void updateCircleCentres(GridCells& centres, ui::StepRunner& run) {
    forEachDataRow(centres, run, [&](int i) {
        defaultUnlessNumber(centres, i, 3, QStringLiteral("0"));
        // A radius beyond a Single fails alone: the row's other defaults still follow.
        run.step([&] {
            const QString rMin = centres.text(i, 4);
            const QString smallest = radiusMinimum(rMin, centres.text(i, 5));
            // Written only when it differs, so a kept r_min keeps its exact text.
            if (smallest != rMin) {
                centres.setText(i, 4, smallest);
            }
        });
        if (run.left()) {
            return;
        }
        defaultUnlessNumber(centres, i, 6, QStringLiteral("0"));
        defaultIfEmpty(centres, i, 7, QStringLiteral("N"));
    });
}

QString radiusMinimum(const QString& rMin, const QString& rMax) {
    // The order of the checks matters: a non-numeric r_max returns r_min before r_min is looked
    // at, so two texts without numbers give r_min unchanged. "5" and "3" give "3"; "abc" and "3"
    // give "3".
    if (!holdsNumber(rMax)) {
        return rMin;
    }
    if (!holdsNumber(rMin)) {
        return rMax;
    }
    return vb::CSng(vb::Variant(rMin)) > vb::CSng(vb::Variant(rMax)) ? rMax : rMin;
}

void updatePrismVariation(GridCells& variation, ui::StepRunner& run) {
    forEachDataRow(variation, run, [&](int i) {
        for (const int col : {1, 2, 3, 5, 6}) {
            defaultIfEmpty(variation, i, col, QStringLiteral("0"));
        }
        defaultIfEmpty(variation, i, 4, QStringLiteral("N"));
    });
}

} // namespace input
