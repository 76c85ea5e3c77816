// The checks of a save: construction elements that must run to the right, random variables with
// a distribution but no variation, and the typed keys of layer polygons, height lines and prisms.
#include "input/SaveChecks.h"

#include "platform/ui/PromptService.h"
#include "platform/vb/NumberLocale.h"
#include "support/Printers.h"

#include <gtest/gtest.h>
#include <ostream>

namespace input {

// Lets gtest show a refusal's text and style in a failure. It sits in `input` so that
// argument-dependent lookup finds it.
void PrintTo(const SaveRefusal& refusal, std::ostream* out) {
    *out << '"' << refusal.text.toStdString() << "\" style " << refusal.style;
}

} // namespace input

namespace {

using namespace schema;
using input::SaveRefusal;

// The style of the element and key refusals; the random-variable refusal has vbOKOnly alone.
constexpr int exclamation = ui::vbOKOnly | ui::vbExclamation;

// Only the number, X4 and X9 are set; the cases show that X4 must be smaller than X9, equal values
// included in the refusal.
row::E9 element(std::int16_t NR, float X4, float X9) {
    row::E9 e;
    e.NR = NR;
    e.X4 = X4;
    e.X9 = X9;
    return e;
}

TEST(SaveChecks, refuse_the_first_element_whose_end_is_not_right_of_its_start) {
    struct Case {
        const char* name;
        std::vector<row::E9> elements;
        std::optional<SaveRefusal> expected;
    };
    // The text names the element's NR, which in these cases equals its place in the list.
    const auto refusal = [](int NR) {
        return SaveRefusal{QStringLiteral("Düb/Bew/Ank, Element %1:\nx-Koord. des "
                                          "Anfangspunktes muss kleiner als x-Koord. des "
                                          "Endpunktes sein!")
                               .arg(NR),
                           exclamation};
    };
    // When several elements fail, only the first one is reported, so the last case expects NR 0.
    const Case cases[] = {
        {"no elements", {}, std::nullopt},
        {"to the right", {element(0, 1, 3), element(1, -5, -4.5f)}, std::nullopt},
        {"vertical", {element(0, 1, 3), element(1, 5, 5)}, refusal(1)},
        {"to the left, the first one named", {element(0, 4, 3), element(1, 5, 2)}, refusal(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(input::elementFault(c.elements), c.expected);
    }
}

TEST(SaveChecks, refuse_a_distribution_without_a_coefficient_of_variation) {
    // Thirty-three variables numbered from 1, all without a distribution at first.
    std::vector<row::P1> variables(33);
    for (std::size_t i = 0; i < variables.size(); ++i) {
        variables[i].I1 = std::int16_t(i + 1);
    }
    // Without a distribution the coefficient does not matter.
    EXPECT_EQ(input::randomVariableFault(variables), std::nullopt);
    variables[4].T = P1::T::Normal;
    variables[4].V = 0.1f;
    EXPECT_EQ(input::randomVariableFault(variables), std::nullopt);
    // This variable keeps its default-constructed V, which the check refuses once a distribution
    // is set.
    variables[30].T = P1::T::Triangular;
    EXPECT_EQ(input::randomVariableFault(variables),
              (SaveRefusal{QStringLiteral("Wenn ein Verteilungstyp angegeben wird, muß der "
                                          "Variationskoeffizient ungleich Null sein!"),
                           ui::vbOKOnly}));
}

// Points of a polyline table as (outer, inner) key pairs.
template <class Row> std::vector<Row> points(std::initializer_list<std::pair<int, int>> keys) {
    std::vector<Row> rows;
    for (const auto& [outer, inner] : keys) {
        Row row;
        if constexpr (std::is_same_v<Row, row::E13_1>) {
            row.GFNR = std::int16_t(outer);
        } else {
            row.POLYNR = std::int16_t(outer);
        }
        row.PKTNR = std::int16_t(inner);
        rows.push_back(row);
    }
    return rows;
}

TEST(SaveChecks, refuse_polyline_points_out_of_key_order_or_twice) {
    using Keys = std::initializer_list<std::pair<int, int>>;
    struct Case {
        const char* name;
        Keys keys;
        std::optional<std::pair<int, int>> firstOutOfOrder;
    };
    // The reported key is the later point of the first pair that is not strictly ascending: in
    // {0,2},{0,1} it is (0,1), and after polyline 1 it is (0,0). Gaps do not count.
    const Case cases[] = {
        {"ascending", {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}}, std::nullopt},
        {"gaps are allowed", {{0, 0}, {0, 5}, {3, 1}}, std::nullopt},
        {"a point twice", {{0, 0}, {0, 1}, {0, 1}}, std::pair(0, 1)},
        {"points of a polyline out of order", {{0, 0}, {0, 2}, {0, 1}}, std::pair(0, 1)},
        {"a polyline before a lower one", {{1, 0}, {1, 1}, {0, 0}, {0, 1}}, std::pair(0, 0)},
    };
    // Caption and outer word differ per table; the key is given as outer number, then point.
    const auto text = [](const char* caption, const char* outer, std::pair<int, int> key) {
        return QStringLiteral("%1, %2 %3, Punkt %4:\nDie Nummern müssen aufsteigend und ohne "
                              "Wiederholung angegeben werden!")
            .arg(QString::fromUtf8(caption), QString::fromUtf8(outer))
            .arg(key.first)
            .arg(key.second);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No refusal when the case has no key out of order; otherwise the same key is reported for
        // each of the three tables.
        const auto expected = [&](const char* caption, const char* outer) {
            return c.firstOutOfOrder ? std::optional(SaveRefusal{
                                           text(caption, outer, *c.firstOutOfOrder), exclamation})
                                     : std::nullopt;
        };
        EXPECT_EQ(input::layerPolygonKeyFault(points<row::E4>(c.keys)),
                  expected("Schichtpolygone", "Polygon"));
        EXPECT_EQ(input::heightLineKeyFault(points<row::E5>(c.keys)),
                  expected("Hydr. Höhenlinien", "Linie"));
        EXPECT_EQ(input::prismKeyFault(points<row::E13_1>(c.keys)),
                  expected("Prismat. Gleitflächen", "Gleitfläche"));
    }
}

// Thirty-three default variables give no refusal. Then a distribution without variation, an
// element running left and two points in reverse order each give one.
TEST(SaveChecks, of_a_data_set_come_in_the_order_the_save_meets_them) {
    data::DataSet set;
    set.P1.resize(33);
    EXPECT_TRUE(input::saveRefusals(set).empty());
    set.P1[0].T = P1::T::Normal;
    set.E9 = {element(0, 3, 1)};
    set.E5 = points<row::E5>({{0, 1}, {0, 0}});
    const auto refusals = input::saveRefusals(set);
    ASSERT_EQ(refusals.size(), 3u);
    // The keys before anything is written, the elements with E9, the variables before P1.
    EXPECT_TRUE(refusals[0].text.startsWith(QStringLiteral("Hydr. Höhenlinien")));
    // Compared with the single checks, so only the order is tested here, not the texts again.
    EXPECT_EQ(refusals[1], *input::elementFault(set.E9));
    EXPECT_EQ(refusals[2], *input::randomVariableFault(set.P1));
}

} // namespace

namespace {

// The checks over the texts of the form's grids: what the cells read as, and which rows count.
TEST(SaveChecks, over_grid_texts_read_the_cells_as_the_form_holds_them) {
    vb::ScopedNumberLocale locale{vb::NumberLocale{QLatin1Char(','), QStringLiteral("de")}};
    using input::TextTable;
    // Row 0 of each table is a heading; the refusal texts count rows as the table does, so the
    // empty key of `emptyKey` is "Zeile 2".
    const TextTable ordered{{"", ""}, {"0", "0"}, {"0", "1"}, {"1", "0"}};
    const TextTable emptyKey{{"", ""}, {"0", "0"}, {"", "1"}};
    const TextTable fraction{{"", ""}, {"0", "0"}, {"0", "1,5"}};
    // Start x 1 and end x 3: row 1 runs to the right, row 2 has no numbers, row 3 runs left.
    const TextTable elementsRight{{"", "", "", ""}, {"0", "1", "", "2,5"}, {"1", "a", "", ""}};
    const TextTable elementsLeft{{"", "", "", ""}, {"0", "1", "", "2"}, {"1", "4,5", "", "4,5"}};
    // Type and coefficient in the locale: "0,05" is a coefficient, "0,0" and "" are none.
    const TextTable scatterWithoutVariation{
        {"", "", "", "", "", ""}, {"", "", "", "", "1", "0,05"}, {"", "", "", "", "2", "0,0"}};
    const TextTable noScatter{
        {"", "", "", "", "", ""}, {"", "", "", "", "0", ""}, {"", "", "", "", "1", "0,05"}};

    // Default SaveGrids has every pointer null, so no grid is checked.
    EXPECT_EQ(input::gridRefusal({}), std::nullopt); // every grid disabled
    EXPECT_EQ(input::gridRefusal({&ordered, &ordered, &ordered, &elementsRight, &noScatter}),
              std::nullopt);
    const auto refusal = [](const input::SaveGrids& grids) {
        // value_or gives an empty text when nothing is refused, so a grid that passed would fail
        // the startsWith checks below.
        return input::gridRefusal(grids).value_or(SaveRefusal{}).text;
    };
    // The designated initializers set only the named grids; the others stay null and are skipped.
    EXPECT_EQ(refusal({.heightLines = &emptyKey}),
              "Hydr. Höhenlinien, Zeile 2:\nDie Nummern müssen aufsteigend und ohne "
              "Wiederholung angegeben werden!");
    EXPECT_TRUE(refusal({.prismPoints = &fraction}).startsWith("Prismat. Gleitflächen, Zeile 2"));
    EXPECT_TRUE(refusal({.elements = &elementsLeft}).startsWith("Düb/Bew/Ank, Element 1:"));
    EXPECT_TRUE(refusal({.randomVariables = &scatterWithoutVariation}).startsWith("Wenn ein"));
    // The keys come first, whatever else fails.
    EXPECT_TRUE(refusal({.layerBoundaries = &emptyKey, .elements = &elementsLeft})
                    .startsWith("Schichtpolygone"));
}

} // namespace
