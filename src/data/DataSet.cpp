/*
 * Moves a DataSet into and out of a project database by visiting each member listed in
 * DataSet::tables(). Overloads choose the one-row or the many-row call for each member's type.
 * Writing first clears the ID in every per-data-set table, and the whole write commits as a single
 * transaction.
 */
#include "data/DataSet.h"

#include "data/DataSetTables.h"
#include "data/Rows.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "schema/PictureRows.h"

namespace data {

namespace {

// A table's rows of the data set: one row or a list of them.
template <class Row> void insertTable(db::Connection& connection, std::int32_t id, const Row& row) {
    // Overload resolution picks this form for one-row members and the vector form for list
    // members.
    insertRow(connection, id, row);
}
template <class Row>
void insertTable(db::Connection& connection, std::int32_t id, const std::vector<Row>& rows) {
    insertRows(connection, id, rows);
}

template <class Row> void readTable(db::Connection& connection, std::int32_t id, Row& row) {
    row = readRow<Row>(connection, id);
}
template <class Row>
void readTable(db::Connection& connection, std::int32_t id, std::vector<Row>& rows) {
    rows = readRows<Row>(connection, id);
}

} // namespace

std::int32_t writeDataSet(db::Connection& connection, const DataSet& set,
                          std::optional<std::int32_t> id) {
    db::Transaction transaction(connection);
    // An empty E1 makes MAX Null, and IFNULL turns that into 0, so the first data set gets ID 1.
    const std::int32_t key =
        id ? *id
           : connection.scalar(QStringLiteral("SELECT IFNULL(MAX([ID]), 0) + 1 FROM [E1]"))
                 .toLong();
    // Clears every per-data-set table, results included, so the written set does not mix with old
    // rows.
    for (const QString& table : TABELLEN()) {
        connection.execute(QStringLiteral("DELETE FROM [%1] WHERE [ID]=?").arg(table),
                           {vb::Variant(key)});
    }
    // The fold calls the members in tables() order, so E1 is written before the other tables.
    std::apply([&](auto... table) { (insertTable(connection, key, set.*table), ...); },
               DataSet::tables());
    writeRow(connection, key, schema::row::E10{}); // the ID alone: the template's defaults
    transaction.commit();
    return key;
}

DataSet readDataSet(db::Connection& connection, std::int32_t id) {
    DataSet set;
    std::apply([&](auto... table) { (readTable(connection, id, set.*table), ...); },
               DataSet::tables());
    return set;
}

void makeCurrent(db::Connection& connection, std::int32_t id) {
    connection.execute(QStringLiteral("UPDATE [E1] SET [AKT]=([ID]=?)"), {vb::Variant(id)});
}

} // namespace data
