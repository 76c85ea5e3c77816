#pragma once

// Rows of the column catalogue (schema/Columns.h) through the database layer: a row struct to
// bound values and back, and the generic row writers and reader. Each statement text is built
// once per table and set of columns, so the connection prepares it once.
//
//     data::insertRow(connection, id, schema::row::E4{0, 1, 12.5f, 4.0f});
//     for (const schema::row::E4& point : data::readRows<schema::row::E4>(connection, id)) ...
//     data::writeRow(tables.A4, sliceRow); // with the table-access object's messages

#include "platform/db/ColumnType.h"
#include "platform/vb/Variant.h"
#include "schema/Columns.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace db {
class Connection;
}

namespace data {

class clsDATEN;

// The value a field stores: an empty text and an empty optional are Null, as the input form
// stores an empty box or cell; a code is its Integer.
template <class T> vb::Variant toVariant(const T& value) {
    if constexpr (schema::IsOptional<T>::value) {
        return value ? toVariant(*value) : vb::Variant::null();
    } else if constexpr (std::is_enum_v<T>) {
        return vb::Variant(static_cast<std::int16_t>(value));
    } else if constexpr (std::is_same_v<T, QString>) {
        return value.isEmpty() ? vb::Variant::null() : vb::Variant(value);
    } else {
        return vb::Variant(value);
    }
}

// The field of a stored value: Null reads as 0, an empty text or false, as every reader of the
// program reads it, and as an empty optional.
template <class T> void fromVariant(const vb::Variant& value, T& field) {
    if constexpr (schema::IsOptional<T>::value) {
        if (value.isNull() || value.isEmpty()) {
            field.reset();
        } else {
            typename T::value_type inner{};
            fromVariant(value, inner);
            field = inner;
        }
    } else if (value.isNull() || value.isEmpty()) {
        field = T{};
    } else if constexpr (std::is_enum_v<T>) {
        field = static_cast<T>(value.toInteger());
    } else if constexpr (std::is_same_v<T, QString>) {
        field = value.toString();
    } else if constexpr (std::is_same_v<T, bool>) {
        field = value.toBoolean();
    } else if constexpr (std::is_same_v<T, float>) {
        field = value.toSingle();
    } else if constexpr (std::is_same_v<T, double>) {
        field = value.toDouble();
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
        field = value.toInteger();
    } else {
        static_assert(std::is_same_v<T, std::int32_t>, "unsupported field type");
        field = value.toLong();
    }
}

// The database layer's type of a declared column type.
db::ColumnType columnType(schema::Type type);

namespace detail {

// A row as the writers see it: the table, its columns after ID and one value per column; a
// value that is absent is not written.
struct RowValues {
    const char* table;
    std::span<const schema::ColumnInfo> columns;
    std::vector<std::optional<vb::Variant>> values;
};

template <class Row> RowValues rowValues(const Row& row, bool everyColumn) {
    static_assert(schema::columnCount<Row>() < 64, "a statement's columns are a 64-bit set");
    RowValues values{Row::table, schema::columnsOf<Row>, {}};
    values.values.reserve(schema::columnCount<Row>());
    schema::forEachColumn(row, [&](const auto& column, const auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (schema::IsOptional<Field>::value) {
            if (!field && !everyColumn && !column.key) {
                values.values.emplace_back();
                return;
            }
        }
        values.values.emplace_back(toVariant(field));
    });
    return values;
}

void insert(db::Connection& connection, std::int32_t id, const RowValues& row);
void write(db::Connection& connection, std::int32_t id, const RowValues& row);
bool write(clsDATEN& table, const RowValues& row);
std::vector<std::vector<vb::Variant>> select(db::Connection& connection, std::int32_t id,
                                             const char* table,
                                             std::span<const schema::ColumnInfo> columns);

} // namespace detail

// Adds the row under data set `id` with every column; an empty optional or text is Null. For
// the multi-row input tables, whose keys have no unique index, and for rows known to be new.
// Raises the database error (or vb::RuntimeError 6/13 for a value its column cannot hold).
template <class Row> void insertRow(db::Connection& connection, std::int32_t id, const Row& row) {
    detail::insert(connection, id, detail::rowValues(row, true));
}
template <class Row>
void insertRows(db::Connection& connection, std::int32_t id, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        insertRow(connection, id, row);
    }
}

// Writes the row under data set `id` and its keys into a table keyed by a primary key (results,
// picture settings, one-row tables): a new row, or the row the table holds under those keys.
// Only the columns that hold a value are written: keys and plain members always, optionals when
// they hold one; the others keep what the row held, or take the template's default in a new
// row. Raises like insertRow.
template <class Row> void writeRow(db::Connection& connection, std::int32_t id, const Row& row) {
    detail::write(connection, id, detail::rowValues(row, false));
}

// The same through a table-access object: into its table (ETABELLE, whose columns are the
// row's) under its data set (ESPIDW; text keys play no part), and with its messages. The row is
// what the object's single-value transfers of the columns one after the other would leave, in
// one statement (and one transaction of its own outside the caller's). A value that its column
// cannot hold, or a statement that fails, leads to those single-value writes, each failure with
// their "Datenfehler" message, the others written. True when every column was written; never
// raises.
template <class Row> bool writeRow(clsDATEN& table, const Row& row) {
    return detail::write(table, detail::rowValues(row, false));
}

// The rows under data set `id`, in the order of their key columns.
template <class Row> std::vector<Row> readRows(db::Connection& connection, std::int32_t id) {
    static_assert(schema::columnCount<Row>() < 64, "a statement's columns are a 64-bit set");
    std::vector<Row> rows;
    for (const auto& values : detail::select(connection, id, Row::table, schema::columnsOf<Row>)) {
        Row row;
        std::size_t i = 0;
        schema::forEachColumn(row,
                              [&](const auto&, auto& field) { fromVariant(values[i++], field); });
        rows.push_back(std::move(row));
    }
    return rows;
}

// The row of a one-row table; a missing row reads as Null in every column.
template <class Row> Row readRow(db::Connection& connection, std::int32_t id) {
    std::vector<Row> rows = readRows<Row>(connection, id);
    if (!rows.empty()) {
        return rows.front();
    }
    Row row;
    schema::forEachColumn(
        row, [](const auto&, auto& field) { fromVariant(vb::Variant::null(), field); });
    return row;
}

} // namespace data
