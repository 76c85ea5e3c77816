/*
 * Fills DisplayOptions by reading one row of E10 and one of A1, each through its own table-access
 * object named after the row type's table.
 */
#include "pages/DisplayOptions.h"

#include "data/clsDATEN.h"
#include "pages/CatalogueRows.h"

namespace pages {

namespace {

template <class Row> Row readOptions() {
    data::clsDATEN table;
    table.ETABELLE(QString::fromLatin1(Row::table));
    return readOneRow<Row>(table);
}

} // namespace

DisplayOptions readDisplayOptions() {
    return {readOptions<schema::row::E10>(), readOptions<schema::row::A1>()};
}

} // namespace pages
