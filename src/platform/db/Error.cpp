#include "platform/db/Error.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <cerrno>
#include <sqlite3.h>

namespace db {

namespace {

Q_LOGGING_CATEGORY(logDatabase, "zab.db", QtWarningMsg)

vb::Phrase phrase(const char* english, const char* german) {
    return {QString::fromUtf8(english), QString::fromUtf8(german)};
}

// A database file as the messages name it: in full. A connection without a file has none.
vb::Phrase failureOn(const QString& path, const char* english, const char* german,
                     const char* englishWithout, const char* germanWithout) {
    if (path.isEmpty()) {
        return phrase(englishWithout, germanWithout);
    }
    return phrase(english, german).arg(QFileInfo(path).absoluteFilePath());
}

bool readsOnly(const QString& sql) {
    const QString head = sql.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    return head == QLatin1String("SELECT") || head == QLatin1String("PRAGMA") ||
           head == QLatin1String("WITH") || head == QLatin1String("EXPLAIN");
}

// The part of an engine message after its last ": " ("UNIQUE constraint failed: E3.ID" gives
// "E3.ID"); empty when there is none.
QString subjectOf(const QString& message) {
    const qsizetype at = message.lastIndexOf(QLatin1String(": "));
    return at < 0 ? QString() : message.mid(at + 2);
}

vb::Phrase withSubject(vb::Phrase reason, const QString& subject) {
    if (!subject.isEmpty()) {
        reason.english += QStringLiteral(" (%1)").arg(subject);
        reason.german += QStringLiteral(" (%1)").arg(subject);
    }
    return reason;
}

// The engine's reason in a user's words. The statement never appears; a table or column that
// the program missed is named, since that tells which database layout is wrong.
vb::Phrase engineReason(int code, const QString& message, const QString& path, int systemError) {
    switch (code & 0xff) {
    case SQLITE_CANTOPEN:
        if (systemError != 0) {
            return vb::systemReason(systemError);
        }
        if (!path.isEmpty() && QFileInfo(path).isDir()) {
            return vb::systemReason(EISDIR);
        }
        if (!path.isEmpty() && !QFileInfo::exists(path)) {
            return vb::systemReason(ENOENT);
        }
        return phrase("the file cannot be opened", "die Datei kann nicht geöffnet werden");
    case SQLITE_IOERR:
        return systemError != 0 ? vb::systemReason(systemError) : vb::systemReason(EIO);
    case SQLITE_NOTADB:
        return phrase("the file is not a database", "die Datei ist keine Datenbank");
    case SQLITE_CORRUPT:
        return phrase("the file is damaged", "die Datei ist beschädigt");
    case SQLITE_FORMAT:
        return phrase("the file format is unknown", "das Dateiformat ist unbekannt");
    case SQLITE_READONLY:
        if (code == SQLITE_READONLY_DIRECTORY) {
            return phrase("its folder is write-protected", "ihr Ordner ist schreibgeschützt");
        }
        return phrase("the file is write-protected", "die Datei ist schreibgeschützt");
    case SQLITE_FULL:
        return vb::systemReason(ENOSPC);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return phrase("another program has locked the file",
                      "ein anderes Programm hat die Datei gesperrt");
    case SQLITE_NOMEM:
        return vb::systemReason(ENOMEM);
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return vb::systemReason(EACCES);
    case SQLITE_INTERRUPT:
    case SQLITE_ABORT:
        return phrase("the operation was cancelled", "der Vorgang wurde abgebrochen");
    case SQLITE_TOOBIG:
        return phrase("a value is too large", "ein Wert ist zu groß");
    case SQLITE_MISMATCH:
        return phrase("a value does not fit its column", "ein Wert passt nicht zu seiner Spalte");
    case SQLITE_NOTFOUND:
        return phrase("the row no longer exists", "die Zeile existiert nicht mehr");
    case SQLITE_MISUSE:
        return phrase("the connection to the database is closed",
                      "die Verbindung zur Datenbank ist geschlossen");
    case SQLITE_CONSTRAINT:
        switch (code) {
        case SQLITE_CONSTRAINT_PRIMARYKEY:
        case SQLITE_CONSTRAINT_UNIQUE:
            return withSubject(phrase("a row with this key exists already",
                                      "eine Zeile mit diesem Schlüssel existiert bereits"),
                               subjectOf(message));
        case SQLITE_CONSTRAINT_NOTNULL:
            return withSubject(phrase("a required value is missing", "ein Pflichtwert fehlt"),
                               subjectOf(message));
        default:
            return withSubject(phrase("a value breaks a rule of the table",
                                      "ein Wert verletzt eine Regel der Tabelle"),
                               subjectOf(message));
        }
    case SQLITE_ERROR: {
        static const QRegularExpression noTable(QStringLiteral("^no such table: (\\S+)$"));
        static const QRegularExpression noColumn(QStringLiteral("^no such column: (\\S+)$"));
        static const QRegularExpression noNamedColumn(
            QStringLiteral("^table (\\S+) has no column named (\\S+)$"));
        if (const auto m = noTable.match(message); m.hasMatch()) {
            return phrase("the table %1 is missing", "die Tabelle %1 fehlt").arg(m.captured(1));
        }
        if (const auto m = noColumn.match(message); m.hasMatch()) {
            return phrase("the column %1 is missing", "die Spalte %1 fehlt").arg(m.captured(1));
        }
        if (const auto m = noNamedColumn.match(message); m.hasMatch()) {
            return phrase("the column %1.%2 is missing", "die Spalte %1.%2 fehlt")
                .arg(m.captured(1), m.captured(2));
        }
        return phrase("the database does not have the layout the program expects",
                      "die Datenbank hat nicht den Aufbau, den das Programm erwartet");
    }
    default:
        return phrase("unexpected database error %1", "unerwarteter Datenbankfehler %1").arg(code);
    }
}

vb::Phrase failureFor(const QString& sql, const QString& path) {
    if (sql.isEmpty()) {
        return openFailure(path);
    }
    return readsOnly(sql) ? readFailure(path) : writeFailure(path);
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

vb::Phrase openFailure(const QString& path) {
    return failureOn(path, "The database %1 cannot be opened",
                     "Die Datenbank %1 kann nicht geöffnet werden", "The database cannot be opened",
                     "Die Datenbank kann nicht geöffnet werden");
}

vb::Phrase readFailure(const QString& path) {
    return failureOn(path, "The database %1 cannot be read",
                     "Die Datenbank %1 kann nicht gelesen werden", "The database cannot be read",
                     "Die Datenbank kann nicht gelesen werden");
}

vb::Phrase writeFailure(const QString& path) {
    return failureOn(path, "The database %1 cannot be written",
                     "In die Datenbank %1 kann nicht geschrieben werden",
                     "The database cannot be written",
                     "In die Datenbank kann nicht geschrieben werden");
}

vb::Phrase createFailure(const QString& path) {
    return failureOn(path, "The database %1 cannot be created",
                     "Die Datenbank %1 kann nicht angelegt werden",
                     "The database cannot be created", "Die Datenbank kann nicht angelegt werden");
}

Error::Error(int number, int sqliteCode, const QString& sqliteMessage, const QString& sql,
             const QString& path, int systemError)
    : vb::FileError(number, path.isEmpty() ? path : QFileInfo(path).absoluteFilePath(),
                    failureFor(sql, path),
                    engineReason(sqliteCode, sqliteMessage, path, systemError)),
      sqliteCode_(sqliteCode), sqliteMessage_(sqliteMessage), sql_(sql) {
    qCDebug(logDatabase).noquote() << "error" << number << "code" << sqliteCode << "on" << path
                                   << "errno" << systemError << ":" << sqliteMessage << "|" << sql;
}

Error::Error(vb::Error error, const QString& sql) : vb::FileError(std::move(error)), sql_(sql) {}

QString databaseFile(sqlite3* db) {
    const char* file = db != nullptr ? sqlite3_db_filename(db, "main") : nullptr;
    return file != nullptr ? QString::fromUtf8(file) : QString();
}

void raiseSqlite(sqlite3* db, int number, const QString& sql) {
    if (db == nullptr) {
        throw Error(number, SQLITE_MISUSE, QStringLiteral("the database connection is closed"), sql,
                    QString());
    }
    throw Error(number, sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)), sql,
                databaseFile(db), sqlite3_system_errno(db));
}

void raiseRuntime(int number, const QString& sql) {
    throw Error(layerError(number), sql);
}

} // namespace db
