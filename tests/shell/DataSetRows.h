// Rows of whole data sets across the per-data-set tables.
#pragma once

#include "data/DataSetTables.h"
#include "platform/db/Connection.h"

#include <QStringList>

// "T:n" for every table of the data set that holds rows under `id`, in copy order.
inline QStringList rowCounts(db::Connection& cnn, std::int32_t id) {
    QStringList out;
    for (const QString& table : data::TABELLEN()) {
        const int n = cnn.scalar(QStringLiteral("SELECT count(*) FROM [%1] WHERE ID=?").arg(table),
                                 {vb::Variant(id)})
                          .toLong();
        if (n > 0) {
            out << QStringLiteral("%1:%2").arg(table).arg(n);
        }
    }
    return out;
}

// Fills the data set up to one row in every table that holds none of it yet: what a calculation
// and the pages add to a saved data set, and the input tables a sample leaves empty.
inline void fillEveryTable(db::Connection& cnn, std::int32_t id) {
    for (const QString& table : data::TABELLEN()) {
        const QString sql = QStringLiteral("INSERT INTO [%1] (ID) SELECT ? WHERE NOT EXISTS "
                                           "(SELECT 1 FROM [%1] WHERE ID=?)")
                                .arg(table);
        cnn.execute(sql, {vb::Variant(id), vb::Variant(id)});
    }
}
