#include "data/DataSetTables.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace data {

const QStringList& TABELLEN() {
    static const QStringList tables{
        "E1",  "E2",    "E3",    "E4",  "E5",  "E6", "E7", "E8_1", "E8_2", "E9",   "E10", "E11",
        "E12", "E13_1", "E13_2", "E15", "E16", "A1", "A2", "A3",   "A4",   "A5",   "A6",  "A9",
        "A10", "P1",    "P2",    "P3",  "P4",  "P5", "G0", "G1",   "G2_1", "G2_2", "G3",
    };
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
