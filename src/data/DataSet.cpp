#include "data/DataSet.h"

#include "data/Rows.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "schema/PictureRows.h"

namespace data {

const QStringList& perDataSetTables() {
    static const QStringList tables{
        QStringLiteral("E1"),   QStringLiteral("E2"),    QStringLiteral("E3"),
        QStringLiteral("E4"),   QStringLiteral("E5"),    QStringLiteral("E6"),
        QStringLiteral("E7"),   QStringLiteral("E8_1"),  QStringLiteral("E8_2"),
        QStringLiteral("E9"),   QStringLiteral("E10"),   QStringLiteral("E11"),
        QStringLiteral("E12"),  QStringLiteral("E13_1"), QStringLiteral("E13_2"),
        QStringLiteral("E15"),  QStringLiteral("E16"),   QStringLiteral("A1"),
        QStringLiteral("A2"),   QStringLiteral("A3"),    QStringLiteral("A4"),
        QStringLiteral("A5"),   QStringLiteral("A6"),    QStringLiteral("A9"),
        QStringLiteral("A10"),  QStringLiteral("P1"),    QStringLiteral("P2"),
        QStringLiteral("P3"),   QStringLiteral("P4"),    QStringLiteral("P5"),
        QStringLiteral("G0"),   QStringLiteral("G1"),    QStringLiteral("G2_1"),
        QStringLiteral("G2_2"), QStringLiteral("G3")};
    return tables;
}

namespace {

// A table's rows of the data set: one row or a list of them.
template <class Row> void insert(db::Connection& connection, std::int32_t id, const Row& row) {
    insertRow(connection, id, row);
}
template <class Row>
void insert(db::Connection& connection, std::int32_t id, const std::vector<Row>& rows) {
    insertRows(connection, id, rows);
}

template <class Row> void read(db::Connection& connection, std::int32_t id, Row& row) {
    row = readRow<Row>(connection, id);
}
template <class Row>
void read(db::Connection& connection, std::int32_t id, std::vector<Row>& rows) {
    rows = readRows<Row>(connection, id);
}

} // namespace

std::int32_t writeDataSet(db::Connection& connection, const DataSet& set,
                          std::optional<std::int32_t> id) {
    db::Transaction transaction(connection);
    const std::int32_t key =
        id ? *id
           : connection.scalar(QStringLiteral("SELECT IFNULL(MAX([ID]), 0) + 1 FROM [E1]"))
                 .toLong();
    for (const QString& table : perDataSetTables()) {
        connection.execute(QStringLiteral("DELETE FROM [%1] WHERE [ID]=?").arg(table),
                           {vb::Variant(key)});
    }
    std::apply([&](auto... table) { (insert(connection, key, set.*table), ...); },
               DataSet::tables());
    writeRow(connection, key, schema::row::E10{}); // the ID alone: the template's defaults
    transaction.commit();
    return key;
}

DataSet readDataSet(db::Connection& connection, std::int32_t id) {
    DataSet set;
    std::apply([&](auto... table) { (read(connection, id, set.*table), ...); }, DataSet::tables());
    return set;
}

void makeCurrent(db::Connection& connection, std::int32_t id) {
    connection.execute(QStringLiteral("UPDATE [E1] SET [AKT]=([ID]=?)"), {vb::Variant(id)});
}

} // namespace data
