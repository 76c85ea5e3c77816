// The data-set table E1 as the tests of the data-set commands compare it.
#pragma once

#include "platform/db/Connection.h"

#include <QStringList>

// "ID name *" for each row of E1 by ID: * marks a current data set, - another; a Null name shows
// as an empty one.
inline QStringList dataSetFlags(db::Connection& connection) {
    QStringList out;
    auto rs = connection.query(QStringLiteral("SELECT ID, KEN, AKT FROM E1 ORDER BY ID"));
    for (; !rs.isEOF(); rs.MoveNext()) {
        out << QStringLiteral("%1 %2 %3")
                   .arg(rs.value(0).toLong())
                   .arg(rs.value(1).isNull() ? QString() : rs.value(1).toString())
                   .arg(rs.value(2).toBoolean() ? "*" : "-");
    }
    return out;
}
