/*
 * Checks the rows a save is about to write and returns the message box that refuses it.
 * saveRefusals runs every check over the typed rows of a DataSet and collects each refusal in save
 * order. gridRefusal builds typed rows from the form's grid texts and stops at the first refusal.
 * Key order is checked by keyFault on (outer, inner) pairs; typedKeyFault first converts the
 * grid's key cells to int16 and refuses any that is no whole number. The later checks in
 * gridRefusal rely on those keys having passed.
 */
#include "input/SaveChecks.h"

#include "platform/ui/PromptService.h"
#include "platform/vb/Conversions.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace input {

namespace {

// The first row whose (outer, inner) key does not follow its predecessor's strictly.
template <class Row, class Outer, class Inner>
std::optional<SaveRefusal> keyFault(const std::vector<Row>& rows, Outer outer, Inner inner,
                                    const QString& caption, const QString& outerName) {
    // Starts at the second row, so an empty table or a single row always passes.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto previous = std::pair(rows[i - 1].*outer, rows[i - 1].*inner);
        const auto current = std::pair(rows[i].*outer, rows[i].*inner);
        // std::pair compares the outer number first, then the inner. Examples: (1,5) then (2,1)
        // passes; (1,3) then (1,3) is a repeat and fails; (2,1) then (1,5) fails.
        if (!(previous < current)) {
            // The message names the key of the later row of the failing pair.
            return SaveRefusal{caption +
                                   QStringLiteral(", %1 %2, Punkt %3:\n")
                                       .arg(outerName)
                                       .arg(current.first)
                                       .arg(current.second) +
                                   QStringLiteral("Die Nummern müssen aufsteigend und ohne "
                                                  "Wiederholung angegeben werden!"),
                               ui::vbOKOnly | ui::vbExclamation};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<SaveRefusal> elementFault(const std::vector<schema::row::E9>& elements) {
    for (const schema::row::E9& e : elements) {
        // Written as a negation, so an equal start and end (2.0 and 2.0) is refused as well.
        if (!(e.X9 > e.X4)) {
            return SaveRefusal{QStringLiteral("Düb/Bew/Ank, Element %1:\nx-Koord. des "
                                              "Anfangspunktes muss kleiner als x-Koord. des "
                                              "Endpunktes sein!")
                                   .arg(e.NR),
                               ui::vbOKOnly | ui::vbExclamation};
        }
    }
    return std::nullopt;
}

std::optional<SaveRefusal> randomVariableFault(const std::vector<schema::row::P1>& variables) {
    const bool fault = std::any_of(variables.begin(), variables.end(), [](const auto& v) {
        // Any type other than NotScattering counts, and only an exact 0.0 coefficient fails. This
        // refusal's box carries no icon.
        return v.T != schema::P1::T::NotScattering && v.V == 0.0f;
    });
    if (!fault) {
        return std::nullopt;
    }
    return SaveRefusal{QStringLiteral("Wenn ein Verteilungstyp angegeben wird, muß der "
                                      "Variationskoeffizient ungleich Null sein!"),
                       ui::vbOKOnly};
}

std::optional<SaveRefusal> layerPolygonKeyFault(const std::vector<schema::row::E4>& points) {
    using E4 = schema::row::E4;
    return keyFault(points, &E4::POLYNR, &E4::PKTNR, QStringLiteral("Schichtpolygone"),
                    QStringLiteral("Polygon"));
}

std::optional<SaveRefusal> heightLineKeyFault(const std::vector<schema::row::E5>& points) {
    using E5 = schema::row::E5;
    return keyFault(points, &E5::POLYNR, &E5::PKTNR, QStringLiteral("Hydr. Höhenlinien"),
                    QStringLiteral("Linie"));
}

std::optional<SaveRefusal> prismKeyFault(const std::vector<schema::row::E13_1>& points) {
    using E13_1 = schema::row::E13_1;
    return keyFault(points, &E13_1::GFNR, &E13_1::PKTNR, QStringLiteral("Prismat. Gleitflächen"),
                    QStringLiteral("Gleitfläche"));
}

std::optional<SaveRefusal> layerBoundaryXFault(const std::vector<schema::row::E4>& points) {
    // Only neighbours in the same polygon are compared; the first point after a change of POLYNR
    // has no predecessor. Example: polygon 0 with x 0, 5, 5 is refused at its third point.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const schema::row::E4& previous = points[i - 1];
        const schema::row::E4& p = points[i];
        if (p.POLYNR == previous.POLYNR && !(p.X1 > previous.X1)) {
            return SaveRefusal{
                QStringLiteral("Schichtpolygone, Polygon %1, Punkt %2:\n")
                        .arg(p.POLYNR)
                        .arg(p.PKTNR) +
                    QStringLiteral("Die x-Koordinate muss größer als die des vorigen Punktes "
                                   "sein!"),
                ui::vbOKOnly | ui::vbExclamation};
        }
    }
    return std::nullopt;
}

namespace {

// A cell in the user's locale, else its leading number with a point ("1.5" under a decimal
// comma), else 0.
double cellNumber(const QString& text) {
    // Example: "1,5" under a decimal comma parses as 1.5. If the locale parse fails, Val takes the
    // leading number written with a point, and text with no leading number gives 0.
    if (const auto number = vb::parseNumber(text)) {
        return *number;
    }
    return vb::Val(text);
}

// The same wording as keyFault's message, so both kinds of key refusal read alike.
const QString keyRule =
    QStringLiteral("Die Nummern müssen aufsteigend und ohne Wiederholung angegeben werden!");

// The typed keys of a grid's rows (columns 0 and 1) as rows of type Row, checked by `fault`;
// the refusal of a key that is no whole number first. Nothing for a disabled grid.
template <class Row, class Fault>
std::optional<SaveRefusal> typedKeyFault(const GridCells* cells, std::int16_t Row::*outer,
                                         std::int16_t Row::*inner, const QString& caption,
                                         Fault fault) {
    if (cells == nullptr) {
        return std::nullopt;
    }
    std::vector<Row> rows;
    // Row 0 is the header; data rows start at 1.
    for (int r = 1; r < cells->rows(); ++r) {
        const auto first = vb::parseNumber(cells->text(r, 0));
        const auto second = vb::parseNumber(cells->text(r, 1));
        const auto whole = [](const std::optional<double>& n) {
            // The key must be a parsed, integral value inside the int16 range. Examples: "1.5" and
            // "40000" fail; so does a cell that parses to no number.
            return n && *n == std::floor(*n) && *n >= -32768.0 && *n <= 32767.0;
        };
        if (!whole(first) || !whole(second)) {
            // Names the grid row r (1 for the first data row), because a key that fails to parse
            // has no typed value to show.
            return SaveRefusal{caption + QStringLiteral(", Zeile %1:\n").arg(r) + keyRule,
                               ui::vbOKOnly | ui::vbExclamation};
        }
        Row row;
        row.*outer = static_cast<std::int16_t>(*first);
        row.*inner = static_cast<std::int16_t>(*second);
        rows.push_back(row);
    }
    // Rows carry only their two keys; every other field keeps its default, so fault must read
    // nothing else.
    return fault(rows);
}

} // namespace

std::optional<SaveRefusal> gridRefusal(const SaveGrids& grids) {
    using E4 = schema::row::E4;
    using E5 = schema::row::E5;
    using E13_1 = schema::row::E13_1;
    // All three typed checks are evaluated when the list is built, but the first refusal in list
    // order is the one returned.
    for (const auto& refusal :
         {typedKeyFault(grids.layerBoundaries, &E4::POLYNR, &E4::PKTNR,
                        QStringLiteral("Schichtpolygone"), layerPolygonKeyFault),
          typedKeyFault(grids.heightLines, &E5::POLYNR, &E5::PKTNR,
                        QStringLiteral("Hydr. Höhenlinien"), heightLineKeyFault),
          typedKeyFault(grids.prismPoints, &E13_1::GFNR, &E13_1::PKTNR,
                        QStringLiteral("Prismat. Gleitflächen"), prismKeyFault)}) {
        if (refusal) {
            return refusal;
        }
    }
    // A row whose x is no number, or does not fit a Single, is dropped, so its neighbours are
    // compared with each other.
    if (grids.layerBoundaries != nullptr) {
        // The keys passed above: every row has whole numbers in columns 0 and 1.
        std::vector<E4> points;
        const GridCells& cells = *grids.layerBoundaries;
        for (int r = 1; r < cells.rows(); ++r) {
            const auto x = vb::parseNumber(cells.textOrEmpty(r, 2));
            if (!x || !vb::fitsSingle(*x)) {
                continue;
            }
            E4 point;
            point.POLYNR = static_cast<std::int16_t>(*vb::parseNumber(cells.text(r, 0)));
            point.PKTNR = static_cast<std::int16_t>(*vb::parseNumber(cells.text(r, 1)));
            point.X1 = static_cast<float>(*x);
            points.push_back(point);
        }
        if (auto refusal = layerBoundaryXFault(points)) {
            return refusal;
        }
    }
    if (grids.elements != nullptr) {
        std::vector<schema::row::E9> elements;
        for (int r = 1; r < grids.elements->rows(); ++r) {
            const auto start = vb::parseNumber(grids.elements->text(r, 1));
            const auto end = vb::parseNumber(grids.elements->text(r, 3));
            // A row missing either x is not checked at all.
            if (start && end) {
                schema::row::E9 element;
                // Grid row 1 is element 0, so the message counts elements from 0.
                element.NR = static_cast<std::int16_t>(r - 1);
                element.X4 = static_cast<float>(*start);
                element.X9 = static_cast<float>(*end);
                elements.push_back(element);
            }
        }
        if (auto refusal = elementFault(elements)) {
            return refusal;
        }
    }
    if (grids.randomVariables != nullptr) {
        std::vector<schema::row::P1> variables;
        for (int r = 1; r < grids.randomVariables->rows(); ++r) {
            schema::row::P1 variable;
            // Column 4 is the type and column 5 the coefficient. Example: a coefficient "0,1"
            // under a decimal comma reads 0.1, not 0.
            const double type = cellNumber(grids.randomVariables->text(r, 4));
            // Any type but 0 scatters; the row's own value does not matter beyond that.
            variable.T = type == 0.0 ? schema::P1::T::NotScattering : schema::P1::T::Normal;
            variable.V = static_cast<float>(cellNumber(grids.randomVariables->text(r, 5)));
            variables.push_back(variable);
        }
        if (auto refusal = randomVariableFault(variables)) {
            return refusal;
        }
    }
    return std::nullopt;
}

std::vector<SaveRefusal> saveRefusals(const data::DataSet& set) {
    std::vector<SaveRefusal> refusals;
    // Every check runs; each refusal found is kept, in the order keys, boundary x, elements,
    // random variables.
    for (const auto& refusal :
         {layerPolygonKeyFault(set.E4), heightLineKeyFault(set.E5), prismKeyFault(set.E13_1),
          layerBoundaryXFault(set.E4), elementFault(set.E9), randomVariableFault(set.P1)}) {
        if (refusal) {
            refusals.push_back(*refusal);
        }
    }
    return refusals;
}

} // namespace input
