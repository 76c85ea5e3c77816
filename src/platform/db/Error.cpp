#include "platform/db/Error.h"

#include <sqlite3.h>

namespace db {

namespace {

vb::Error engineError(int number, const QString& message, const QString& sql) {
    QString text = message;
    if (!sql.isEmpty()) {
        text += QStringLiteral(" [") + sql + QLatin1Char(']');
    }
    return vb::Error{number, text, text};
}

vb::Error layerError(int number) {
    switch (number) {
    case NotUpdatable:
        return {number,
                QStringLiteral("Current Recordset does not support updating. The query does not "
                               "read one table row by row."),
                QStringLiteral("Das aktuelle Recordset unterstützt keine Aktualisierung. Die "
                               "Abfrage liest nicht zeilenweise aus einer Tabelle.")};
    case ObjectClosed:
        return {number, QStringLiteral("Operation is not allowed when the object is closed."),
                QStringLiteral("Der Vorgang ist für ein geschlossenes Objekt nicht zulässig.")};
    default:
        return vb::errorFor(number);
    }
}

} // namespace

Error::Error(int number, int sqliteCode, const QString& sqliteMessage, const QString& sql)
    : vb::RuntimeError(engineError(number, sqliteMessage, sql)), sqliteCode_(sqliteCode),
      sqliteMessage_(sqliteMessage), sql_(sql) {}

Error::Error(vb::Error error, const QString& sql) : vb::RuntimeError(std::move(error)), sql_(sql) {}

void raiseSqlite(sqlite3* db, int number, const QString& sql) {
    const int code = db != nullptr ? sqlite3_extended_errcode(db) : SQLITE_MISUSE;
    const QString message = db != nullptr ? QString::fromUtf8(sqlite3_errmsg(db))
                                          : QStringLiteral("the database connection is closed");
    throw Error(number, code, message, sql);
}

void raiseRuntime(int number, const QString& sql) {
    throw Error(layerError(number), sql);
}

} // namespace db
