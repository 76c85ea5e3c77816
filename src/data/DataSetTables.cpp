#include "data/DataSetTables.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "schema/Catalogue.h"

#include <tuple>

namespace data {

const QStringList& TABELLEN() {
    // The catalogue's tables of a data set, in its order.
    static const QStringList tables = std::apply(
        [](auto... rows) { return QStringList{QString::fromLatin1(decltype(rows)::table)...}; },
        schema::ProjectTables{});
    return tables;
}

const QStringList& runResultTables() {
    static const QStringList tables{"A2", "A3", "A4", "A5", "A6", "A9", "A10"};
    return tables;
}

void deleteDataSet(db::Connection& connection, std::int32_t id) {
    db::Transaction transaction(connection);
    for (const QString& table : TABELLEN()) {
        // Table names are the program's own; the ID goes in as a parameter.
        connection.execute(QStringLiteral("DELETE FROM [%1] WHERE [ID]=?").arg(table),
                           {vb::Variant(id)});
    }
    transaction.commit();
}

} // namespace data
