#include "input/SaveChecks.h"

#include "platform/ui/PromptService.h"

#include <algorithm>
#include <utility>

namespace input {

namespace {

// The first row whose (outer, inner) key does not follow its predecessor's strictly.
template <class Row, class Outer, class Inner>
std::optional<SaveRefusal> keyFault(const std::vector<Row>& rows, Outer outer, Inner inner,
                                    const QString& caption, const QString& outerName) {
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto previous = std::pair(rows[i - 1].*outer, rows[i - 1].*inner);
        const auto current = std::pair(rows[i].*outer, rows[i].*inner);
        if (!(previous < current)) {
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

std::vector<SaveRefusal> saveRefusals(const data::DataSet& set) {
    std::vector<SaveRefusal> refusals;
    for (const auto& refusal :
         {layerPolygonKeyFault(set.E4), heightLineKeyFault(set.E5), prismKeyFault(set.E13_1),
          elementFault(set.E9), randomVariableFault(set.P1)}) {
        if (refusal) {
            refusals.push_back(*refusal);
        }
    }
    return refusals;
}

} // namespace input
