#pragma once

// The complete input of one data set as catalogue rows, and its transfer into and out of a
// project database: what a save of the input form leaves, in one statement per row.

#include "schema/InputRows.h"

#include <QStringList>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

namespace db {
class Connection;
}

namespace data {

struct DataSet {
    schema::row::E1 E1;
    schema::row::E2 E2;
    std::vector<schema::row::E3> E3;
    std::vector<schema::row::E4> E4;
    std::vector<schema::row::E5> E5;
    std::vector<schema::row::E6> E6;
    std::vector<schema::row::E7> E7;
    std::vector<schema::row::E8_1> E8_1;
    std::vector<schema::row::E8_2> E8_2;
    std::vector<schema::row::E9> E9;
    schema::row::E11 E11;
    std::vector<schema::row::E12> E12;
    std::vector<schema::row::E13_1> E13_1;
    std::vector<schema::row::E13_2> E13_2;
    schema::row::E15 E15;
    std::vector<schema::row::E16> E16;
    std::vector<schema::row::P1> P1; // the 33 fixed rows
    schema::row::P2 P2;

    // The members in the order of their tables, each a row or a list of rows:
    //     std::apply([&](auto... table) { (f(set.*table), ...); }, DataSet::tables());
    static constexpr auto tables() {
        return std::tuple{&DataSet::E1,    &DataSet::E2,    &DataSet::E3,  &DataSet::E4,
                          &DataSet::E5,    &DataSet::E6,    &DataSet::E7,  &DataSet::E8_1,
                          &DataSet::E8_2,  &DataSet::E9,    &DataSet::E11, &DataSet::E12,
                          &DataSet::E13_1, &DataSet::E13_2, &DataSet::E15, &DataSet::E16,
                          &DataSet::P1,    &DataSet::P2};
    }

    bool operator==(const DataSet&) const = default;
};

// Writes the data set's input rows as a save of the input form leaves them: every input table,
// E10 with only its ID (so its columns take the template's defaults), no result rows. Rows
// that the database holds under that ID in any per-data-set table are removed first; all of
// it is one transaction. Without an id the data set gets the highest ID + 1 (1 in an empty
// database). Returns the ID. Raises the database error.
std::int32_t writeDataSet(db::Connection& connection, const DataSet& set,
                          std::optional<std::int32_t> id = std::nullopt);

// Reads a data set's input rows back, rows in key order; Null reads as 0 or an empty text
// (empty optionals where the row has them). Missing one-row tables read as their zero rows.
DataSet readDataSet(db::Connection& connection, std::int32_t id);

// Makes `id` the only current data set (E1.AKT).
void makeCurrent(db::Connection& connection, std::int32_t id);

} // namespace data
