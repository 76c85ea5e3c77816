#include "platform/db/Statement.h"

#include "platform/db/Error.h"

#include <sqlite3.h>

namespace db {

void Statement::Finalizer::operator()(sqlite3_stmt* statement) const noexcept {
    // The result repeats the statement's last error, which was reported when it happened.
    sqlite3_finalize(statement);
}

Statement::Statement(sqlite3* db, const QString& sql) : db_(db), sql_(sql) {
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                                &raw, &tail);
    statement_.reset(raw);
    if (rc != SQLITE_OK) {
        raiseSqlite(db, CommandTextError, sql);
    }
    if (raw == nullptr) {
        throw Error(CommandTextError, SQLITE_ERROR, QStringLiteral("empty statement"), sql,
                    databaseFile(db));
    }
    // A second statement in the text would be silently ignored by SQLite; refuse it instead.
    const char* end = text.constData() + text.size();
    if (tail != nullptr && tail < end) {
        sqlite3_stmt* second = nullptr;
        rc = sqlite3_prepare_v2(db, tail, int(end - tail), &second, nullptr);
        const std::unique_ptr<sqlite3_stmt, Finalizer> guard(second);
        if (rc != SQLITE_OK) {
            raiseSqlite(db, CommandTextError, sql);
        }
        if (second != nullptr) {
            throw Error(CommandTextError, SQLITE_ERROR,
                        QStringLiteral("only one statement may be run at a time"), sql,
                        databaseFile(db));
        }
    }
    parameterCount_ = sqlite3_bind_parameter_count(raw);
}

void Statement::bind(const Params& params) {
    if (static_cast<int>(params.size()) != parameterCount_) {
        throw Error(CommandTextError, SQLITE_RANGE,
                    QStringLiteral("%1 parameters given for %2 placeholders")
                        .arg(params.size())
                        .arg(parameterCount_),
                    sql_, databaseFile(db_));
    }
    for (int i = 0; i < parameterCount_; ++i) {
        bind(i + 1, params[static_cast<std::size_t>(i)]);
    }
}

void Statement::bind(int index, const vb::Variant& value) {
    if (bindValue(statement_.get(), index, value) != SQLITE_OK) {
        raiseSqlite(db_, ProviderError, sql_);
    }
}

void Statement::bindInt64(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement_.get(), index, value) != SQLITE_OK) {
        raiseSqlite(db_, ProviderError, sql_);
    }
}

bool Statement::step() {
    const int rc = sqlite3_step(statement_.get());
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    raiseSqlite(db_, ProviderError, sql_);
}

void Statement::reset() noexcept {
    // The result repeats the last step's error, which step() has reported already.
    sqlite3_reset(statement_.get());
    sqlite3_clear_bindings(statement_.get());
}

} // namespace db
