#pragma once

#include "platform/db/ColumnType.h"
#include "platform/db/Recordset.h"
#include "platform/db/Values.h"
#include "platform/vb/Variant.h"

#include <QHashFunctions> // std::hash<QString>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace db {

class Statement;
class Transaction;
namespace detail {
struct QueryShape;
}

struct ColumnInfo {
    QString name;
    ColumnType type = ColumnType::Unknown;
    QString declaredType;
    std::optional<QString> defaultValue; // the DEFAULT expression as declared
    bool notNull = false;
    int primaryKey = 0; // position in the primary key from 1; 0 when not part of it
};

struct TableInfo {
    QString name;
    std::vector<ColumnInfo> columns; // in declaration order

    // Index of a column by name without regard to case; -1 when missing.
    int columnIndex(QStringView column) const;
};

// A connection to one database file of the program. It opens existing files only, keeps the
// rollback journal (the program copies database files while connections are open), waits a few
// seconds for a lock held by another process, and compares text columns declared COLLATE NOCASE
// without regard to case, umlauts included.
//
// Connections are shared: every holder keeps the same object, and reopen() moves them all to
// another file at once (the program swaps in a compacted copy this way). Everything runs on one
// thread.
class Connection : public std::enable_shared_from_this<Connection> {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    // Opens an existing database file for reading and writing. A missing path raises an error
    // and creates nothing; a file that is not a database is refused here, not at the first query.
    static std::shared_ptr<Connection> open(const QString& path);

    Connection(PassKey, QString path);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const QString& path() const noexcept { return path_; }
    bool isOpen() const noexcept { return db_ != nullptr; }
    // Closes the file; an open transaction is rolled back. Recordsets keep their rows.
    void close() noexcept;
    // Opens `path` (the same file or another) and then closes the file open so far. When the
    // new file cannot be opened, the error is raised and the connection stays as it was.
    void reopen(const QString& path);

    // Runs one statement with its parameters bound to the ?s in order; returns the number of rows
    // it inserted, changed or deleted (0 for other statements).
    int execute(const QString& sql, const Params& params = {});
    // The rows of a SELECT as a static snapshot (see Recordset).
    Recordset query(const QString& sql, const Params& params = {});
    // The first column of the first row, converted by its declared type; Null when no row.
    vb::Variant scalar(const QString& sql, const Params& params = {});
    // The value of the text column `column` in the first row of `table` whose `keyColumn`
    // equals `key`, as scalar() reads it, but a text only as far as its first `characters`
    // characters: those are read through the engine's incremental access, so that no more of a long
    // text leaves the file (a foreign file may hold millions of characters where a line shows a few
    // hundred). Empty when there is no such row. Raises the engine's error for an unknown table or
    // column.
    vb::Variant textStart(const QString& table, const QString& column, const QString& keyColumn,
                          const vb::Variant& key, qsizetype characters);

    // Columns of a table. Cached; valid until a statement that changes the schema runs through
    // execute() or the connection is reopened. Raises CommandTextError for an unknown table.
    const TableInfo& table(const QString& name);

    bool inTransaction() const noexcept;

    // The SQLite handle, for tools and tests that need an engine call of their own.
    sqlite3* handle() const noexcept { return db_.get(); }

private:
    friend class Recordset;
    friend class Transaction;

    struct HandleCloser {
        void operator()(sqlite3* db) const noexcept;
    };
    using Handle = std::unique_ptr<sqlite3, HandleCloser>;

    struct CachedStatement {
        std::unique_ptr<Statement> statement;
        std::uint64_t lastUse = 0;
        bool changesSchema = false; // CREATE, DROP, ALTER: found once, when prepared
    };

    static Handle openHandle(const QString& path);
    static Handle openHandleOnce(const QString& path);

    // The prepared statement of a text, from the cache or prepared now.
    CachedStatement& cached(const QString& sql);
    Statement& statement(const QString& sql) { return *cached(sql).statement; }
    std::shared_ptr<const TableInfo> tableInfo(const QString& name);
    std::shared_ptr<const detail::QueryShape> shapeOf(const QString& sql);
    void requireOpen(const QString& sql) const;
    void clearCaches() noexcept;

    QString path_;
    Handle db_;
    // Counts opens and closes, so that a transaction guard leaves a reopened file alone.
    std::uint64_t generation_ = 0;
    int savepoints_ = 0;

    std::unordered_map<QString, CachedStatement> statements_;
    std::uint64_t useCounter_ = 0;
    std::unordered_map<QString, std::shared_ptr<const TableInfo>> tables_;
    std::unordered_map<QString, std::shared_ptr<const detail::QueryShape>> shapes_;
};

} // namespace db
