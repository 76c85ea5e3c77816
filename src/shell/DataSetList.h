#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace shell {

// One data set as the data-set list dialog offers it.
struct DataSetEntry {
    std::int32_t id = 0;
    QString name;    // KEN
    QString comment; // KOM; empty when there is none
    bool current = false;
};

// The data sets the list dialog offers: ID greater than 0 and a name, in the database's order
// of names (which folds letter case and umlauts). Unnamed data sets and those with an ID of 0
// or less are not listed, and the dialog never changes their current flag.
std::vector<DataSetEntry> listedDataSets(db::Connection& connection);

// The write-back of the list dialog: among the listed data sets `listed` exactly `chosen` is
// current afterwards, or none of them when nothing is chosen. Rows are found by their ID, so
// the list's order never decides which row is changed; data sets outside the list keep their
// flag. One transaction.
void writeCurrentFlags(db::Connection& connection, const std::vector<std::int32_t>& listed,
                       std::optional<std::int32_t> chosen);

} // namespace shell
