#pragma once

#include "platform/db/ColumnType.h"

#include <QString>
#include <QStringView>
#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace db {

struct TableInfo;

namespace detail {

// Field names of a recordset, found without regard to case and without allocating. A name that
// occurs twice finds its first field.
class FieldNames {
public:
    void add(const QString& name, int index);
    int find(QStringView name) const noexcept; // -1 when missing

private:
    std::vector<QString> names_;
    std::unordered_multimap<std::size_t, int> byHash_;
};

struct Field {
    QString name;
    ColumnType type = ColumnType::Unknown;
    int tableColumn = -1; // index into the base table's columns; -1 for an expression
};

// What a SELECT text returns, worked out once per text and shared by its recordsets.
struct QueryShape {
    QString sql;            // the text that is run; with the rowid as column 0 when updatable
    int firstField = 0;     // result column of field 0 (1 when column 0 is the rowid)
    bool updatable = false; // every field is a column of one rowid table, one row per table row
    std::vector<Field> fields;
    FieldNames names;
    // Updatable shapes: the base table and the text that reads a row back by rowid.
    std::shared_ptr<const TableInfo> table;
    QString reloadSql;
};

// A plain single-table SELECT (no DISTINCT, grouping, compound or join) can carry the rowid of
// the row each result row comes from. Returns the text with the rowid put first in the select
// list, or nothing when the statement cannot be such a query.
std::optional<QString> withRowid(QStringView sql);

// Whether the statement text changes the schema (CREATE, DROP, ALTER).
bool changesSchema(QStringView sql);

// A double-quoted SQL identifier.
QString quoteIdentifier(const QString& name);

} // namespace detail
} // namespace db
