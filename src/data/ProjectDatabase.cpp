#include "data/ProjectDatabase.h"

#include "ProjectTemplateLayout.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseFile.h"
#include "platform/db/Error.h"
#include "platform/ui/PromptService.h"

#include <cstring>
#include <memory>
#include <sqlite3.h>
#include <utility>
#include <vector>

namespace data {

namespace {

// A table or column of the template that the open database lacks: the engine looks it up in the
// schema it has read (no statement per table), without regard to case as every statement does.
QString layoutProblem(db::Connection& connection, LayoutRule rule) {
    sqlite3* db = connection.handle();
    if (db == nullptr) {
        return QStringLiteral("the database connection is closed");
    }
    const auto missing = [&](const char* table, const char* column) {
        return sqlite3_table_column_metadata(db, "main", table, column, nullptr, nullptr, nullptr,
                                             nullptr, nullptr);
    };
    const char* previous = nullptr;
    for (const auto& [table, column] : detail::projectTemplateColumns) {
        if (previous == nullptr || std::strcmp(previous, table) != 0) {
            previous = table;
            if (const int rc = missing(table, nullptr); rc != SQLITE_OK) {
                return rc == SQLITE_ERROR
                           ? QStringLiteral("table %1 is missing").arg(QString::fromUtf8(table))
                           : QString::fromUtf8(sqlite3_errmsg(db));
            }
        }
        if (rule == LayoutRule::EveryColumn) {
            if (const int rc = missing(table, column); rc != SQLITE_OK) {
                return rc == SQLITE_ERROR
                           ? QStringLiteral("column %1.%2 is missing")
                                 .arg(QString::fromUtf8(table), QString::fromUtf8(column))
                           : QString::fromUtf8(sqlite3_errmsg(db));
            }
        }
    }
    return {};
}

// Failures of the engine that mean the file is no (sound) database, as opposed to a file that
// cannot be reached (missing, no permission, locked, out of memory).
bool isDamage(int sqliteCode) {
    switch (sqliteCode & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_ERROR: // the schema cannot be read: an unknown file format or a broken schema
        return true;
    default:
        return false;
    }
}

vb::Error errorFor(const QString& path, const QString& problem) {
    return {damagedDatabaseNumber,
            QStringLiteral("The database %1 is damaged or not a project database (%2).")
                .arg(path, problem),
            QStringLiteral("Die Datenbank %1 ist beschädigt oder keine Projektdatenbank (%2).")
                .arg(path, problem)};
}

} // namespace

QString damagedDatabaseText(DatabaseRole role, const QString& path, std::int16_t sprache) {
    const bool english = sprache == 1;
    if (role == DatabaseRole::Project) {
        return english ? QStringLiteral("The project database %1 is damaged or not a project "
                                        "database.")
                             .arg(path)
                       : QStringLiteral("Die Projektdatenbank %1 ist beschädigt oder keine "
                                        "Projektdatenbank.")
                             .arg(path);
    }
    return english
               ? QStringLiteral("The database %1 is damaged or not a project database.").arg(path)
               : QStringLiteral("Die Datenbank %1 ist beschädigt oder keine Projektdatenbank.")
                     .arg(path);
}

DamagedDatabase::DamagedDatabase(QString path, QString problem)
    : vb::RuntimeError(errorFor(path, problem)), path_(std::move(path)),
      problem_(std::move(problem)) {}

void DamagedDatabase::show(DatabaseRole role, std::int16_t sprache, const QString& title) const {
    ui::prompts().MsgBox(damagedDatabaseText(role, path_, sprache),
                         ui::vbOKOnly | ui::vbExclamation, title);
}

QString projectDatabaseProblem(db::Connection& connection, LayoutRule rule, StructureCheck check) {
    const QString structure =
        check == StructureCheck::Full ? db::integrityCheck(connection) : db::quickCheck(connection);
    if (!structure.isEmpty()) {
        return structure;
    }
    const QString format = db::formatProblem(connection.path());
    if (!format.isEmpty()) {
        return format;
    }
    return layoutProblem(connection, rule);
}

void checkProjectDatabase(db::Connection& connection, LayoutRule rule, StructureCheck check) {
    const QString problem = projectDatabaseProblem(connection, rule, check);
    if (!problem.isEmpty()) {
        throw DamagedDatabase(connection.path(), problem);
    }
}

std::shared_ptr<db::Connection> openProjectDatabase(const QString& path, LayoutRule rule,
                                                    StructureCheck check) {
    std::shared_ptr<db::Connection> connection;
    try {
        connection = db::Connection::open(path);
    } catch (const db::Error& error) {
        if (isDamage(error.sqliteCode())) {
            throw DamagedDatabase(path, error.sqliteMessage());
        }
        throw;
    }
    checkProjectDatabase(*connection, rule, check);
    return connection;
}

} // namespace data
