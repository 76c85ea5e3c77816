#pragma once

// The building blocks of the column catalogue: a row struct per table lists its columns once,
// in the template's order, as (name, member) pairs marked as key or value columns; the declared
// type of a column follows from its member's type. Writers, readers and the check against the
// DDL all walk that one list.
//
// Every catalogued table starts with the ID of its data set (or profile), an INT32 key column
// that the row structs leave out: whoever writes or reads a row names the ID.
//
//     struct A10 {
//         static constexpr const char* table = "A10";
//         int16 J = 0;
//         int16 K = 0;
//         std::optional<float> X;
//         ...
//         static constexpr auto columns() {
//             return std::tuple{key("J", &A10::J), key("K", &A10::K), column("X", &A10::X), ...};
//         }
//     };

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <tuple>
#include <type_traits>

namespace schema {

using int16 = std::int16_t;
using int32 = std::int32_t;

// The declared column types of the template databases (their names in the DDL).
enum class Type { INT16, INT32, FLOAT32, FLOAT64, BOOLEAN, TEXT, DATETIME };

// The declared type name, as the DDL writes it.
constexpr const char* typeName(Type type) {
    constexpr const char* names[] = {"INT16",   "INT32", "FLOAT32", "FLOAT64",
                                     "BOOLEAN", "TEXT",  "DATETIME"};
    return names[static_cast<int>(type)];
}

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

// The declared type of the column a member of type T holds: codes (enumerations over a 16-bit
// Integer) and int16 INT16, int32 INT32, float FLOAT32, double FLOAT64, bool BOOLEAN, QString
// TEXT; an optional holds the column of its value type.
template <class T> constexpr Type typeOf() {
    if constexpr (IsOptional<T>::value) {
        return typeOf<typename T::value_type>();
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(std::is_same_v<std::underlying_type_t<T>, int16>, "codes are Integers");
        return Type::INT16;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Type::BOOLEAN;
    } else if constexpr (std::is_same_v<T, int16>) {
        return Type::INT16;
    } else if constexpr (std::is_same_v<T, int32>) {
        return Type::INT32;
    } else if constexpr (std::is_same_v<T, float>) {
        return Type::FLOAT32;
    } else if constexpr (std::is_same_v<T, double>) {
        return Type::FLOAT64;
    } else {
        static_assert(std::is_same_v<T, QString>, "no column type for this member");
        return Type::TEXT;
    }
}

// One column of a row struct.
template <class Row, class T> struct Column {
    using Value = T;
    const char* name;
    T Row::*member;
    bool key;
    static constexpr Type type = typeOf<T>();
};

template <class Row, class T> constexpr Column<Row, T> key(const char* name, T Row::*member) {
    return {name, member, true};
}
template <class Row, class T> constexpr Column<Row, T> column(const char* name, T Row::*member) {
    return {name, member, false};
}

// A column without its member, for code that handles every table alike.
struct ColumnInfo {
    const char* name;
    Type type;
    bool key;
};

template <class Row> constexpr std::size_t columnCount() {
    return std::tuple_size_v<decltype(Row::columns())>;
}

// The columns of a row struct after ID, in the template's order. One array per row type, so
// its address can name the table's column list.
template <class Row>
inline constexpr std::array<ColumnInfo, columnCount<Row>()> columnsOf = std::apply(
    [](const auto&... c) {
        return std::array<ColumnInfo, columnCount<Row>()>{
            ColumnInfo{c.name, std::remove_cvref_t<decltype(c)>::type, c.key}...};
    },
    Row::columns());

// Calls f(column, field) for every column of a row in order; `column` is the Column, `field`
// the member (const when the row is).
template <class Row, class F> constexpr void forEachColumn(Row& row, F&& f) {
    std::apply([&](const auto&... column) { (f(column, row.*(column.member)), ...); },
               std::remove_cv_t<Row>::columns());
}

} // namespace schema
