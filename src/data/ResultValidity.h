#pragma once

#include <cstdint>

namespace db {
class Connection;
}

namespace data {

// The result validity row of a data set: table A1, one row per data set, whose BONEU is true
// from the moment the row is (re-)created until a recalculation has completed and its result
// pages have been loaded. The evaluate menu offers the stored results only when it is false.
// The functions raise the database's error (vb::RuntimeError) when a statement fails.

// The data set's BONEU; a data set without an A1 row gets one (BONEU true, the other columns
// at the table's defaults) and answers true.
bool ensureResultRow(db::Connection& connection, std::int32_t id);

// The start of a recalculation, as one transaction: the data set's A1 row is deleted and added
// again with BONEU true (so the result display options return to their defaults), and the rows
// an earlier run left in the result tables are deleted, so that no stale row of another run
// can be shown with the new one.
void resetResults(db::Connection& connection, std::int32_t id);

// A completed recalculation whose pages were loaded: BONEU false.
void markResultsShown(db::Connection& connection, std::int32_t id);

} // namespace data
