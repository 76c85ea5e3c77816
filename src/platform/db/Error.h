#pragma once

#include "platform/vb/FileError.h"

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

// A failure of the database layer. It is a vb::FileError, so the standard error box shows its
// number and a description that a user reads: what failed on which database file, and why
// ("Die Datenbank /p/ZAB.mdb kann nicht gelesen werden: die Datei ist keine Datenbank."), in
// both languages, never the statement. For the developer an engine failure also carries
// SQLite's extended result code, its message and the statement text, and writes them to the
// log category "zab.db" (debug level).
class Error : public vb::FileError {
public:
    // An engine failure on the database file `path` (empty when the layer has none); the failure
    // is an open (no statement), a read or a write, as the statement is. `systemError` is the
    // errno behind it, when the engine knows it.
    Error(int number, int sqliteCode, const QString& sqliteMessage, const QString& sql,
          const QString& path, int systemError = 0);
    // A run-time error of the layer with its standard description (3021, 3265, 13, 6, ...).
    Error(vb::Error error, const QString& sql);

    int sqliteCode() const noexcept { return sqliteCode_; }
    const QString& sqliteMessage() const noexcept { return sqliteMessage_; }
    const QString& sql() const noexcept { return sql_; }

private:
    int sqliteCode_ = 0;
    QString sqliteMessage_;
    QString sql_;
};

// What failed, naming the database file: "Die Datenbank %1 kann nicht geöffnet werden" and its
// siblings, filled in with the path.
vb::Phrase openFailure(const QString& path);
vb::Phrase readFailure(const QString& path);
vb::Phrase writeFailure(const QString& path);
vb::Phrase createFailure(const QString& path);

// The file of the connection's main database; empty for none.
QString databaseFile(sqlite3* db);

// Raises the error SQLite reports for the connection (extended code, message, the file and the
// system's error).
[[noreturn]] void raiseSqlite(sqlite3* db, int number, const QString& sql);
// Raises a run-time error of the layer with its standard description (3021, 3265, 13, 6, ...).
[[noreturn]] void raiseRuntime(int number, const QString& sql = {});

} // namespace db
