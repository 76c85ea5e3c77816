// The rows of tables as text, to compare a database before and after an operation.
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <optional>

// Every row of `tables` ("A2:1|7|Null|..."; of data set `id` only, when given), in the order of
// their first columns; Null and Empty stay apart from every value.
inline QStringList storedRows(db::Connection& cnn, std::initializer_list<const char*> tables,
                              std::optional<std::int32_t> id = std::nullopt) {
    QStringList out;
    for (const char* table : tables) {
        const QString name = QString::fromLatin1(table);
        db::Recordset rs =
            id ? cnn.query(
                     QStringLiteral("SELECT * FROM [%1] WHERE [ID]=? ORDER BY 1, 2, 3").arg(name),
                     {vb::Variant(*id)})
               : cnn.query(QStringLiteral("SELECT * FROM [%1] ORDER BY 1, 2, 3").arg(name));
        for (; !rs.isEOF(); rs.MoveNext()) {
            QStringList values;
            for (int field = 0; field < rs.fieldCount(); ++field) {
                const vb::Variant value = rs.value(field);
                values << (value.isNull()    ? QStringLiteral("Null")
                           : value.isEmpty() ? QStringLiteral("Empty")
                                             : value.toString());
            }
            out << name + QLatin1Char(':') + values.join(QLatin1Char('|'));
        }
    }
    return out;
}
