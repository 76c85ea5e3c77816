#pragma once

#include <QStringView>

namespace db {

// The column types of the program's databases. The template databases declare them with these
// type names, which also give SQLite the right affinity:
//   INT16 Integer, INT32 Long, FLOAT32 Single, FLOAT64 Double, BOOLEAN Boolean,
//   TEXT Text, LONGTEXT Memo (both COLLATE NOCASE), DATETIME Date ("yyyy-MM-dd HH:mm:ss").
// Unknown is any other declared type and every expression column (MAX(ID), COUNT(*)).
enum class ColumnType { Integer, Long, Single, Double, Boolean, Text, Memo, Date, Unknown };

// The column type of a declared type name, case-insensitive; blanks around it are ignored.
ColumnType columnTypeFromDeclared(QStringView declared);
ColumnType columnTypeFromDeclared(const char* declared); // UTF-8, may be null (expression)

} // namespace db
