#include "platform/db/Connection.h"

#include "platform/db/Collation.h"
#include "platform/db/Error.h"
#include "platform/db/QueryShape.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"

#include <QFileInfo>
#include <QtDebug>
#include <algorithm>
#include <sqlite3.h>

namespace db {

namespace {

// Long enough for another process's short write (the frame program, a second instance) to end.
constexpr int busyTimeoutMs = 5000;
// Prepared statements kept per connection; the least recently used one goes first.
constexpr std::size_t statementCacheSize = 128;
// Query shapes kept per connection; the program's texts carry key values, so they vary.
constexpr std::size_t shapeCacheSize = 256;

QString lowerKey(const QString& name) {
    return name.toCaseFolded();
}

} // namespace

int TableInfo::columnIndex(QStringView column) const {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (column.compare(columns[i].name, Qt::CaseInsensitive) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Connection::HandleCloser::operator()(sqlite3* db) const noexcept {
    if (sqlite3_close_v2(db) != SQLITE_OK) {
        qWarning("database: closing failed: %s", sqlite3_errmsg(db));
    }
}

Connection::Handle Connection::openHandle(const QString& path) {
    try {
        return openHandleOnce(path);
    } catch (Error& error) {
        // Whatever step of the open failed, the user's message is that the file did not open.
        error.retell(openFailure(path));
        throw;
    }
}

Connection::Handle Connection::openHandleOnce(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        // sqlite3_open_v2 would treat "" and ":memory:" as databases of its own.
        throw Error(ProviderError, SQLITE_CANTOPEN,
                    QStringLiteral("unable to open database file: %1").arg(path), QString(), path);
    }
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    Handle db(raw);
    if (rc != SQLITE_OK) {
        const QString message = raw != nullptr ? QString::fromUtf8(sqlite3_errmsg(raw))
                                               : QStringLiteral("out of memory");
        throw Error(ProviderError, rc, message + QStringLiteral(": ") + path, QString(), path,
                    raw != nullptr ? sqlite3_system_errno(raw) : 0);
    }
    if (sqlite3_extended_result_codes(raw, 1) != SQLITE_OK ||
        sqlite3_busy_timeout(raw, busyTimeoutMs) != SQLITE_OK ||
        installNoCaseCollation(raw) != SQLITE_OK) {
        raiseSqlite(raw, ProviderError, QString());
    }
    // Reading the schema fails at once for a file that is not a database. The rollback journal
    // (not WAL) keeps the whole database in the one file that the program copies.
    const QString check = QStringLiteral("SELECT count(*) FROM sqlite_schema");
    if (sqlite3_exec(raw, check.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        raiseSqlite(raw, ProviderError, check);
    }
    const QString journal = QStringLiteral("PRAGMA journal_mode=DELETE");
    Statement mode(raw, journal);
    if (!mode.step()) {
        raiseSqlite(raw, ProviderError, journal);
    }
    const QString result =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(mode.handle(), 0)));
    if (result.compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0) {
        throw Error(
            ProviderError, SQLITE_ERROR,
            QStringLiteral("the journal mode cannot be set to DELETE (it is %1)").arg(result),
            journal, path);
    }
    return db;
}

std::shared_ptr<Connection> Connection::open(const QString& path) {
    auto connection = std::make_shared<Connection>(PassKey(), path);
    connection->db_ = openHandle(path);
    return connection;
}

Connection::Connection(PassKey, QString path) : path_(std::move(path)) {}

Connection::~Connection() {
    close();
}

void Connection::clearCaches() noexcept {
    statements_.clear();
    tables_.clear();
    shapes_.clear();
}

void Connection::close() noexcept {
    clearCaches(); // statements are finalized before the handle goes
    db_.reset();
    ++generation_;
    savepoints_ = 0;
}

void Connection::reopen(const QString& path) {
    Handle fresh = openHandle(path);
    close();
    db_ = std::move(fresh);
    path_ = path;
}

void Connection::requireOpen(const QString& sql) const {
    if (!db_) {
        throw Error(ProviderError, SQLITE_MISUSE,
                    QStringLiteral("the database connection is closed"), sql, path_);
    }
}

bool Connection::inTransaction() const noexcept {
    return db_ && sqlite3_get_autocommit(db_.get()) == 0;
}

Connection::CachedStatement& Connection::cached(const QString& sql) {
    requireOpen(sql);
    ++useCounter_;
    if (const auto it = statements_.find(sql); it != statements_.end()) {
        it->second.lastUse = useCounter_;
        return it->second;
    }
    auto prepared = std::make_unique<Statement>(db_.get(), sql);
    if (statements_.size() >= statementCacheSize) {
        const auto oldest = std::min_element(
            statements_.begin(), statements_.end(),
            [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
        statements_.erase(oldest);
    }
    auto& entry = statements_[sql];
    entry.statement = std::move(prepared);
    entry.lastUse = useCounter_;
    entry.changesSchema = detail::changesSchema(sql);
    return entry;
}

int Connection::execute(const QString& sql, const Params& params) {
    const CachedStatement& entry = cached(sql);
    Statement& st = *entry.statement;
    StatementUse use(st);
    st.bind(params);
    const sqlite3_int64 before = sqlite3_total_changes64(db_.get());
    while (st.step()) {
    }
    const bool changed = sqlite3_total_changes64(db_.get()) != before;
    const int rows = changed ? static_cast<int>(sqlite3_changes64(db_.get())) : 0;
    if (entry.changesSchema) {
        tables_.clear();
        shapes_.clear();
    }
    return rows;
}

vb::Variant Connection::scalar(const QString& sql, const Params& params) {
    Statement& st = statement(sql);
    StatementUse use(st);
    st.bind(params);
    if (!st.step()) {
        return vb::Variant::null();
    }
    return readValue(st.handle(), 0,
                     columnTypeFromDeclared(sqlite3_column_decltype(st.handle(), 0)));
}

vb::Variant Connection::textStart(const QString& table, const QString& column,
                                  const QString& keyColumn, const vb::Variant& key,
                                  qsizetype characters) {
    const QString where = QStringLiteral(" FROM [%1] WHERE [%2]=? LIMIT 1").arg(table, keyColumn);
    std::int64_t rowid = 0;
    bool utf8Text = false;
    {
        // typeof() reads the row's header, not the text.
        Statement& st = statement(QStringLiteral("SELECT rowid,typeof([%1])='text',"
                                                 "(SELECT [encoding] FROM pragma_encoding)='UTF-8'")
                                      .arg(column) +
                                  where);
        StatementUse use(st);
        st.bind(1, key);
        if (!st.step()) {
            return vb::Variant();
        }
        rowid = sqlite3_column_int64(st.handle(), 0);
        utf8Text =
            sqlite3_column_int(st.handle(), 1) != 0 && sqlite3_column_int(st.handle(), 2) != 0;
    }
    if (!utf8Text) {
        return scalar(QStringLiteral("SELECT [%1]").arg(column) + where, {key});
    }
    sqlite3_blob* raw = nullptr;
    const int opened = sqlite3_blob_open(db_.get(), "main", table.toUtf8().constData(),
                                         column.toUtf8().constData(), rowid, 0, &raw);
    const std::unique_ptr<sqlite3_blob, int (*)(sqlite3_blob*)> blob(raw, &sqlite3_blob_close);
    if (opened != SQLITE_OK) {
        raiseSqlite(db_.get(), ProviderError, table);
    }
    // No character takes more than four bytes, so these hold the first `characters` whole.
    const int bytes = int(std::min<qint64>(sqlite3_blob_bytes(raw), qint64(characters) * 4));
    QByteArray start(bytes, Qt::Uninitialized);
    if (sqlite3_blob_read(raw, start.data(), bytes, 0) != SQLITE_OK) {
        raiseSqlite(db_.get(), ProviderError, table);
    }
    QString text = QString::fromUtf8(start);
    if (text.size() > characters) {
        // Never half a pair of surrogates.
        const bool splitsPair = characters > 0 && text.at(characters - 1).isHighSurrogate();
        text.truncate(std::max<qsizetype>(splitsPair ? characters - 1 : characters, 0));
    }
    return vb::Variant(std::move(text));
}

std::shared_ptr<const TableInfo> Connection::tableInfo(const QString& name) {
    const QString key = lowerKey(name);
    if (const auto it = tables_.find(key); it != tables_.end()) {
        return it->second;
    }
    const QString sql = QStringLiteral(
        "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?) ORDER BY cid");
    Statement& st = statement(sql);
    StatementUse use(st);
    st.bind(1, vb::Variant(name));
    auto info = std::make_shared<TableInfo>();
    info->name = name;
    while (st.step()) {
        sqlite3_stmt* h = st.handle();
        ColumnInfo column;
        column.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(h, 0)));
        column.declaredType =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(h, 1)));
        column.type = columnTypeFromDeclared(column.declaredType);
        column.notNull = sqlite3_column_int(h, 2) != 0;
        if (sqlite3_column_type(h, 3) != SQLITE_NULL) {
            column.defaultValue =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(h, 3)));
        }
        column.primaryKey = sqlite3_column_int(h, 4);
        info->columns.push_back(std::move(column));
    }
    if (info->columns.empty()) {
        throw Error(CommandTextError, SQLITE_ERROR, QStringLiteral("no such table: %1").arg(name),
                    sql, path_);
    }
    tables_[key] = info;
    return info;
}

const TableInfo& Connection::table(const QString& name) {
    return *tableInfo(name);
}

// Works out the fields of a SELECT and whether its rows can be written back. The rowid is put
// into the select list when the text is a plain single-table query; the recordset is updatable
// when every field then turns out to be a column of that one table.
std::shared_ptr<const detail::QueryShape> Connection::shapeOf(const QString& sql) {
    if (const auto it = shapes_.find(sql); it != shapes_.end()) {
        return it->second;
    }
    auto shape = std::make_shared<detail::QueryShape>();
    Statement* st = nullptr;
    if (const auto injected = detail::withRowid(sql)) {
        try {
            st = &statement(*injected);
            shape->sql = *injected;
        } catch (const Error&) {
            st = nullptr; // e.g. a view or a table without rowid: read it as it is
        }
    }
    if (st != nullptr) {
        sqlite3_stmt* h = st->handle();
        const int count = sqlite3_column_count(h);
        const char* table = sqlite3_column_table_name(h, 0);
        bool updatable = table != nullptr;
        if (updatable) {
            shape->table = tableInfo(QString::fromUtf8(table));
        }
        for (int c = 1; c < count && updatable; ++c) {
            const char* columnTable = sqlite3_column_table_name(h, c);
            const char* origin = sqlite3_column_origin_name(h, c);
            const char* database = sqlite3_column_database_name(h, c);
            updatable =
                columnTable != nullptr && origin != nullptr && database != nullptr &&
                qstrcmp(database, "main") == 0 &&
                QString::fromUtf8(columnTable).compare(shape->table->name, Qt::CaseInsensitive) ==
                    0 &&
                shape->table->columnIndex(QString::fromUtf8(origin)) >= 0;
        }
        if (updatable) {
            shape->updatable = true;
            shape->firstField = 1;
            QString columns;
            for (int c = 1; c < count; ++c) {
                detail::Field field;
                field.name = QString::fromUtf8(sqlite3_column_name(h, c));
                field.type = columnTypeFromDeclared(sqlite3_column_decltype(h, c));
                field.tableColumn =
                    shape->table->columnIndex(QString::fromUtf8(sqlite3_column_origin_name(h, c)));
                columns += (c > 1 ? QStringLiteral(",") : QString()) +
                           detail::quoteIdentifier(
                               shape->table->columns[std::size_t(field.tableColumn)].name);
                shape->fields.push_back(std::move(field));
            }
            shape->reloadSql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid=?")
                                   .arg(count > 1 ? columns : QStringLiteral("NULL"),
                                        detail::quoteIdentifier(shape->table->name));
        } else {
            st = nullptr;
            shape->table.reset();
        }
    }
    if (st == nullptr) {
        // Read-only: the statement as written.
        st = &statement(sql);
        shape->sql = sql;
        sqlite3_stmt* h = st->handle();
        const int count = sqlite3_column_count(h);
        for (int c = 0; c < count; ++c) {
            detail::Field field;
            field.name = QString::fromUtf8(sqlite3_column_name(h, c));
            field.type = columnTypeFromDeclared(sqlite3_column_decltype(h, c));
            shape->fields.push_back(std::move(field));
        }
    }
    for (std::size_t i = 0; i < shape->fields.size(); ++i) {
        shape->names.add(shape->fields[i].name, static_cast<int>(i));
    }
    if (shapes_.size() >= shapeCacheSize) {
        shapes_.clear();
    }
    shapes_[sql] = shape;
    return shape;
}

Recordset Connection::query(const QString& sql, const Params& params) {
    requireOpen(sql);
    auto shape = shapeOf(sql);
    Statement& st = statement(shape->sql);
    StatementUse use(st);
    st.bind(params);
    Recordset recordset(shared_from_this(), std::move(shape));
    recordset.readRows(st);
    return recordset;
}

} // namespace db
