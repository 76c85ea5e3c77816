#pragma once

// Readable failures for the schema tests: values print as their kind and text, and two data
// sets are compared table by table and column by column.

#include "fixtures/DataSet.h"
#include "platform/db/ColumnType.h"
#include "support/Printers.h"

#include <gtest/gtest.h>
#include <ostream>

namespace db {

inline void PrintTo(ColumnType type, std::ostream* out) {
    static const char* const names[] = {"Integer", "Long", "Single", "Double", "Boolean",
                                        "Text",    "Memo", "Date",   "Unknown"};
    *out << names[static_cast<int>(type)];
}

} // namespace db

namespace schematest {

template <class Row>
void expectSameRows(const std::vector<Row>& actual, const std::vector<Row>& expected) {
    ASSERT_EQ(actual.size(), expected.size()) << Row::table;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        auto check = [&](const auto& column) {
            EXPECT_EQ(fixtures::toVariant(actual[i].*(column.member)),
                      fixtures::toVariant(expected[i].*(column.member)))
                << Row::table << " row " << i << ", " << column.name;
        };
        std::apply([&](const auto&... columns) { (check(columns), ...); }, Row::columns());
    }
}

template <class Row> void expectSameRows(const Row& actual, const Row& expected) {
    expectSameRows(std::vector<Row>{actual}, std::vector<Row>{expected});
}

inline void expectSameDataSet(const fixtures::DataSet& actual, const fixtures::DataSet& expected) {
    expectSameRows(actual.E1, expected.E1);
    expectSameRows(actual.E2, expected.E2);
    expectSameRows(actual.E3, expected.E3);
    expectSameRows(actual.E4, expected.E4);
    expectSameRows(actual.E5, expected.E5);
    expectSameRows(actual.E6, expected.E6);
    expectSameRows(actual.E7, expected.E7);
    expectSameRows(actual.E8_1, expected.E8_1);
    expectSameRows(actual.E8_2, expected.E8_2);
    expectSameRows(actual.E9, expected.E9);
    expectSameRows(actual.E11, expected.E11);
    expectSameRows(actual.E12, expected.E12);
    expectSameRows(actual.E13_1, expected.E13_1);
    expectSameRows(actual.E13_2, expected.E13_2);
    expectSameRows(actual.E15, expected.E15);
    expectSameRows(actual.E16, expected.E16);
    expectSameRows(actual.P1, expected.P1);
    expectSameRows(actual.P2, expected.P2);
    // Nothing outside the column lists differs either.
    EXPECT_TRUE(actual == expected);
}

} // namespace schematest
