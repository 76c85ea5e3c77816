#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace db {
class Connection;
}

namespace data {

// One line of a data-set list of the export/import dialog: "name (comment)" with the data
// set's ID, or the placeholder "<leer>" (ID 0) of a database that offers no data set.
struct TransferEntry {
    QString text;
    std::int32_t id = 0;
    bool placeholder = false;
};

// The entries of a project database: every row of E1 with a name other than "M", by name and
// then ID; the placeholder alone when there is none. Raises the database's error.
std::vector<TransferEntry> transferEntries(db::Connection& connection);

// Copies the data sets `ids` (in this order) with all their rows in every table of TABELLEN
// from `source` into `target`, each under a new ID: the highest ID of the target's E1 plus 1
// (at least 1, see nextDataSetId), so that several data sets copied in one run get
// consecutive IDs. Every value
// keeps its place by column name, so databases whose columns differ in order still match;
// a column the source lacks takes the target's default. The copied data set keeps its current
// flag, its results, display options and picture settings.
//
// A name that the target holds already is refused with "Datensatz <name> ist bereits
// vorhanden!": OK goes on with the next data set, Cancel ends the copy. Each data set is one
// transaction on the target, cleared of any rows under its new ID first: a data set arrives
// whole or not at all. A failure shows the error box titled "Export/Import"; OK goes on with
// the next data set, Cancel ends the copy. Returns the new IDs of the data sets copied.
std::vector<std::int32_t> KOPIEREN(db::Connection& source, const std::vector<std::int32_t>& ids,
                                   db::Connection& target);

} // namespace data
