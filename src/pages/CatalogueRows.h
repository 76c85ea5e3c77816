#pragma once

// Rows of the column catalogue read by the pages through a table-access object: every column
// of the table in one statement (data::KeyedRows, with the table-access class's "Datenfehler"
// message for a column that cannot be read), then a row under its keys, as single-value reads
// would give it: a missing row, a Null or a column that could not be read is 0, the empty text
// or false, and an optional column holds that value too.

#include "data/KeyedRows.h"
#include "data/Rows.h"
#include "schema/Columns.h"

#include <QStringList>

namespace pages {

// The value columns of a row struct (its keys left out), in the template's order.
template <class Row> QStringList valueColumns() {
    QStringList names;
    for (const schema::ColumnInfo& column : schema::columnsOf<Row>) {
        if (!column.key) {
            names << QString::fromLatin1(column.name);
        }
    }
    return names;
}

// The row under the keys k1 (and k2) of the rows read; its key members are left as they are.
// Raises vb::RuntimeError when a stored value does not fit its member.
template <class Row> Row rowAt(const data::KeyedRows& rows, int k1 = 0, int k2 = 0) {
    Row row{};
    schema::forEachColumn(row, [&](const auto& column, auto& field) {
        if (column.key) {
            return;
        }
        data::fromVariant(rows.value(QString::fromLatin1(column.name), k1, k2), field);
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (schema::IsOptional<Field>::value) {
            if (!field) {
                field.emplace();
            }
        }
    });
    return row;
}

// The row of a one-row table of the current data set, read through `table`.
template <class Row> Row readOneRow(data::clsDATEN& table) {
    data::KeyedRows rows(table, {});
    rows.load(valueColumns<Row>());
    return rowAt<Row>(rows);
}

} // namespace pages
