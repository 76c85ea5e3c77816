#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace data {

// The data-set table E1 of a project database: one row per data set with its ID, its name KEN
// (Null for a data set saved without one), its comment KOM and its current flag AKT.
//
// A data set is a row whose ID is greater than 0: ID 0 is the placeholder of an empty list and
// nothing of the program writes a lower one, so rows with an ID of 0 or less are neither listed
// nor counted nor found by name. Every list of data sets comes in one order: by name (compared
// without regard to case and umlauts, a missing name first), then by ID, so that data sets of
// the same name keep a fixed order and two lists read one after the other pair up by position.
//
// The functions raise the database's error (vb::RuntimeError) when a statement fails; none of
// them shows a message.

// One data set as the lists read it.
struct DataSetEntry {
    std::int32_t id = 0;
    QString name;    // KEN; empty when the data set has none
    QString comment; // KOM; empty when there is none
    bool current = false;
    bool nameIsNull = false; // KEN is Null, not an empty text
};

// Every data set of the connection, in the order above.
std::vector<DataSetEntry> dataSets(db::Connection& connection);

// The current data sets (AKT true), in the order above. A caller that needs "the" current data
// set takes the first one; the commands that act on it require exactly one.
std::vector<DataSetEntry> currentDataSets(db::Connection& connection);

// The ID of the first current data set; 0 when none is current. Reads the IDs alone (no name,
// no comment), since every table-access object asks for it.
std::int32_t currentDataSet(db::Connection& connection);

// How much of a data set's name and comment the pages read for their headers: more than any
// line of a sheet holds (a foreign file may hold millions of characters there).
inline constexpr qsizetype titleCharacters = 16384;

// The data sets that the data-set list offers: every data set, in the order above. One without
// a name (stored by older versions) is offered under a placeholder (listedName), so that it can
// be opened, renamed or deleted.
std::vector<DataSetEntry> listedDataSets(db::Connection& connection);

// The name a list shows for a data set: its name, or "(ohne Namen)" ("(no name)" for language
// code 1) when it has none or only blanks.
QString listedName(const DataSetEntry& entry, int language);

// The write-back of the data-set list: among the listed data sets `listed` exactly `chosen` is
// current afterwards, or none of them when nothing is chosen. Rows are found by their ID, so
// the list's order never decides which row is changed; data sets outside the list keep their
// flag. One transaction.
void writeCurrentFlags(db::Connection& connection, const std::vector<std::int32_t>& listed,
                       std::optional<std::int32_t> chosen);

// Makes the data set `id` the only current one: every other row of E1 loses its flag, whatever
// its name (a second data set of the same name, or one without a name, included).
void makeOnlyCurrent(db::Connection& connection, std::int32_t id);

// Whether `id` is the ID of a data set.
bool hasDataSet(db::Connection& connection, std::int32_t id);

// The data set named `name` (compared without regard to case and umlauts); of several with that
// name the one with the lowest ID. Nothing when no data set has the name.
std::optional<std::int32_t> dataSetNamed(db::Connection& connection, const QString& name);

// The ID for a new data set: the highest ID of E1 plus 1, at least 1 (an ID of 0 or less would
// hide the data set from every list). Successive calls between inserts give the same ID.
std::int32_t nextDataSetId(db::Connection& connection);

} // namespace data
