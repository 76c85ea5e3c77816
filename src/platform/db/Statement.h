#pragma once

#include "platform/db/Values.h"

#include <QString>
#include <cstdint>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// One prepared statement, owned by the connection's statement cache. It is bound, stepped and
// reset by one operation at a time; StatementUse resets it when that operation ends, so a cached
// statement never holds a read lock or old bindings between uses.
class Statement {
public:
    // Prepares exactly one statement; raises CommandTextError when SQLite refuses the text, when
    // it is empty or when it holds a second statement.
    Statement(sqlite3* db, const QString& sql);

    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* handle() const noexcept { return statement_.get(); }
    const QString& sql() const noexcept { return sql_; }
    int parameterCount() const noexcept { return parameterCount_; }

    // Binds all parameters; raises CommandTextError when the count differs from the ?s.
    void bind(const Params& params);
    // Binds one parameter (1-based).
    void bind(int index, const vb::Variant& value);
    void bindInt64(int index, std::int64_t value);
    // Steps once: true with a row, false when done; raises ProviderError on failure.
    bool step();
    void reset() noexcept;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const noexcept;
    };

    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
    QString sql_;
    int parameterCount_ = 0;
};

// Resets a statement at the end of the scope that uses it.
class StatementUse {
public:
    explicit StatementUse(Statement& statement) : statement_(statement) {}
    ~StatementUse() { statement_.reset(); }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    Statement& statement_;
};

} // namespace db
