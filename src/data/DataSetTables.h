#pragma once

#include <QStringList>
#include <cstdint>

namespace db {
class Connection;
}

namespace data {

// The tables that hold a data set's rows, each with the data set's ID as its first column:
// input, display options, results and picture settings. In the order a data set is copied:
// E1 first, so that the list row is written before the other rows.
const QStringList& TABELLEN();

// The result tables of a calculation run that the recalculation clears when it re-creates the
// data set's A1 row (the probabilistic tables P3 to P5 are replaced by the run itself).
const QStringList& runResultTables();

// Deletes every row of the data set `id` from every table of TABELLEN, as one transaction:
// a data set goes as a whole or not at all. Raises the database's error.
void deleteDataSet(db::Connection& connection, std::int32_t id);

} // namespace data
