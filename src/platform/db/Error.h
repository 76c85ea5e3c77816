#pragma once

#include "platform/vb/Error.h"

#include <QString>

struct sqlite3;

namespace db {

// Error numbers of the database layer besides the run-time numbers it shares with the rest of the
// program (3021 no current record, 3265 item not found, 13 type mismatch, 6 overflow).
enum ErrorNumber : int {
    // The statement text was refused: syntax error, unknown table or column, wrong number of
    // parameters, more than one statement.
    CommandTextError = -2147217900,
    // Any other failure of the database engine (constraint, busy, I/O, not a database, ...).
    ProviderError = -2147467259,
    // An insert, update or delete on a recordset that cannot be written back to one table.
    NotUpdatable = 3251,
    // An operation on a closed recordset.
    ObjectClosed = 3704,
};

// A failure of the database layer. It is a vb::RuntimeError, so the standard error box shows its
// number and description like any other run-time error. Engine failures also carry SQLite's
// extended result code, its message and the statement text; their description is the message
// followed by the statement.
class Error : public vb::RuntimeError {
public:
    // An engine failure; the description is built from the message and the statement.
    Error(int number, int sqliteCode, const QString& sqliteMessage, const QString& sql);
    // A failure with a description of its own (run-time numbers and layer errors).
    Error(vb::Error error, const QString& sql);

    int sqliteCode() const noexcept { return sqliteCode_; }
    const QString& sqliteMessage() const noexcept { return sqliteMessage_; }
    const QString& sql() const noexcept { return sql_; }

private:
    int sqliteCode_ = 0;
    QString sqliteMessage_;
    QString sql_;
};

// Raises the error SQLite reports for the connection (extended code and message).
[[noreturn]] void raiseSqlite(sqlite3* db, int number, const QString& sql);
// Raises a run-time error of the layer with its standard description (3021, 3265, 13, 6, ...).
[[noreturn]] void raiseRuntime(int number, const QString& sql = {});

} // namespace db
