#include "data/ResultValidity.h"

#include "data/DataSetTables.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace data {

bool ensureResultRow(db::Connection& connection, std::int32_t id) {
    const vb::Variant boneu = connection.scalar(
        QStringLiteral("SELECT [BONEU] FROM [A1] WHERE [ID]=?"), {vb::Variant(id)});
    if (boneu.isNull() || boneu.isEmpty()) {
        // No row yet (a stored Null cannot occur: the column is NOT NULL).
        connection.execute(QStringLiteral("INSERT INTO [A1] ([ID],[BONEU]) VALUES (?,true)"),
                           {vb::Variant(id)});
        return true;
    }
    return boneu.toBoolean();
}

void resetResults(db::Connection& connection, std::int32_t id) {
    db::Transaction transaction(connection);
    connection.execute(QStringLiteral("DELETE FROM [A1] WHERE [ID]=?"), {vb::Variant(id)});
    for (const QString& table : runResultTables()) {
        connection.execute(QStringLiteral("DELETE FROM [%1] WHERE [ID]=?").arg(table),
                           {vb::Variant(id)});
    }
    connection.execute(QStringLiteral("INSERT INTO [A1] ([ID],[BONEU]) VALUES (?,true)"),
                       {vb::Variant(id)});
    transaction.commit();
}

void markResultsShown(db::Connection& connection, std::int32_t id) {
    connection.execute(QStringLiteral("UPDATE [A1] SET [BONEU]=false WHERE [ID]=?"),
                       {vb::Variant(id)});
}

} // namespace data
