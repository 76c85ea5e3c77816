// The generic row writers and reader over the database layer.
#include "data/Rows.h"

#include "data/Keys.h"
#include "data/WriteScope.h"
#include "data/clsDATEN.h"
#include "platform/db/Connection.h"
#include "platform/db/Values.h"

#include <QStringList>
#include <array>
#include <exception>
#include <unordered_map>

namespace data {

db::ColumnType columnType(schema::Type type) {
    switch (type) {
    case schema::Type::INT16:
        return db::ColumnType::Integer;
    case schema::Type::INT32:
        return db::ColumnType::Long;
    case schema::Type::FLOAT32:
        return db::ColumnType::Single;
    case schema::Type::FLOAT64:
        return db::ColumnType::Double;
    case schema::Type::BOOLEAN:
        return db::ColumnType::Boolean;
    case schema::Type::TEXT:
        return db::ColumnType::Text;
    case schema::Type::DATETIME:
        return db::ColumnType::Date;
    }
    return db::ColumnType::Unknown;
}

namespace detail {

namespace {

// The columns a statement names, one bit per column of the row (bit i: column i after ID).
using ColumnSet = std::uint64_t;

enum class Kind { Insert, Write, Select };

struct TextKey {
    QString table;
    const schema::ColumnInfo* columns; // one array per row type (schema::columnsOf)
    ColumnSet named;
    Kind kind;
    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    std::size_t operator()(const TextKey& key) const {
        return qHash(key.table) ^ (std::hash<const void*>()(key.columns) << 1) ^
               (std::hash<ColumnSet>()(key.named) << 2) ^ std::size_t(key.kind);
    }
};

QString quoted(const QString& name) {
    return QLatin1Char('[') + name + QLatin1Char(']');
}

QString buildText(Kind kind, const QString& table, std::span<const schema::ColumnInfo> columns,
                  ColumnSet named) {
    QStringList names{QStringLiteral("[ID]")};
    QStringList keys{QStringLiteral("[ID]")};
    QStringList updates;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if ((named & (ColumnSet{1} << i)) == 0) {
            continue;
        }
        const QString name = quoted(QLatin1String(columns[i].name));
        names << name;
        if (columns[i].key) {
            keys << name;
        } else {
            updates << name + QStringLiteral("=excluded.") + name;
        }
    }
    if (kind == Kind::Select) {
        names.removeFirst();
        keys.removeFirst();
        QString text =
            QStringLiteral("SELECT %1 FROM %2 WHERE [ID]=?").arg(names.join(u','), quoted(table));
        if (!keys.isEmpty()) {
            text += QStringLiteral(" ORDER BY ") + keys.join(u',');
        }
        return text;
    }
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i) {
        marks << QStringLiteral("?");
    }
    QString text = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(quoted(table), names.join(u','), marks.join(u','));
    if (kind == Kind::Write) {
        text += QStringLiteral(" ON CONFLICT (%1) DO ").arg(keys.join(u','));
        text += updates.isEmpty() ? QStringLiteral("NOTHING")
                                  : QStringLiteral("UPDATE SET ") + updates.join(u',');
    }
    return text;
}

// The statement text, built at its first use.
const QString& statementText(Kind kind, const QString& table,
                             std::span<const schema::ColumnInfo> columns, ColumnSet named) {
    static std::unordered_map<TextKey, QString, TextKeyHash> texts;
    const TextKey key{table, columns.data(), named, kind};
    auto it = texts.find(key);
    if (it == texts.end()) {
        it = texts.emplace(key, buildText(kind, table, columns, named)).first;
    }
    return it->second;
}

ColumnSet allColumns(std::size_t count) {
    return (ColumnSet{1} << count) - 1;
}

// The values to bind, ID first, each converted by its column's declared type as every write
// of the database layer converts it; `named` receives the columns that hold a value. Raises
// vb::RuntimeError (6, 13) for a value that its column cannot hold.
db::Params boundValues(std::int32_t id, const RowValues& row, ColumnSet& named) {
    db::Params params{vb::Variant(id)};
    params.reserve(row.values.size() + 1);
    named = 0;
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        if (const auto& value = row.values[i]) {
            params.push_back(db::toColumnValue(columnType(row.columns[i].type), *value));
            named |= ColumnSet{1} << i;
        }
    }
    return params;
}

} // namespace

void insert(db::Connection& connection, std::int32_t id, const RowValues& row) {
    ColumnSet named = 0;
    const db::Params params = boundValues(id, row, named);
    connection.execute(statementText(Kind::Insert, QLatin1String(row.table), row.columns, named),
                       params);
}

namespace {

void writeInto(db::Connection& connection, const QString& table, std::int32_t id,
               const RowValues& row) {
    ColumnSet named = 0;
    const db::Params params = boundValues(id, row, named);
    connection.execute(statementText(Kind::Write, table, row.columns, named), params);
}

} // namespace

void write(db::Connection& connection, std::int32_t id, const RowValues& row) {
    writeInto(connection, QLatin1String(row.table), id, row);
}

bool write(clsDATEN& table, const RowValues& row) {
    if (const std::shared_ptr<db::Connection>& connection = table.connection()) {
        try {
            WriteScope scope(*connection);
            writeInto(*connection, table.ETABELLE(), table.ESPIDW(), row);
            scope.commit();
            pumpEventsThrottled();
            return true;
        } catch (const std::exception&) {
            // Written one by one below, as single-value transfers.
        }
    }
    std::array<Key, Keys::count> keyList;
    std::size_t keyCount = 0;
    for (std::size_t i = 0; i < row.values.size() && keyCount < keyList.size(); ++i) {
        if (row.columns[i].key) {
            keyList[keyCount++] = Key(QString::fromLatin1(row.columns[i].name), *row.values[i]);
        }
    }
    const Keys keys(keyList[0], keyList[1], keyList[2], keyList[3]);
    bool written = true;
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        if (!row.columns[i].key && row.values[i]) {
            const QString column = QString::fromLatin1(row.columns[i].name);
            written = table.writeValue(column, *row.values[i], keys) && written;
        }
    }
    return written;
}

std::vector<std::vector<vb::Variant>> select(db::Connection& connection, std::int32_t id,
                                             const char* table,
                                             std::span<const schema::ColumnInfo> columns) {
    db::Recordset records = connection.query(
        statementText(Kind::Select, QLatin1String(table), columns, allColumns(columns.size())),
        {vb::Variant(id)});
    std::vector<std::vector<vb::Variant>> rows;
    for (; !records.isEOF(); records.MoveNext()) {
        std::vector<vb::Variant> values;
        values.reserve(columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            values.push_back(records.value(int(i)));
        }
        rows.push_back(std::move(values));
    }
    return rows;
}

} // namespace detail

} // namespace data
