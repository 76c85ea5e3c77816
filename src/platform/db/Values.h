#pragma once

#include "platform/db/ColumnType.h"
#include "platform/vb/Variant.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

struct sqlite3_stmt;

namespace db {

// Values bound positionally to the ? of a statement. Null and Empty bind NULL, a Boolean 1 or 0,
// Integer and Long an integer, Single and Double a double (a Single as its exact double value), a
// Date its ISO text, a String its text.
using Params = std::vector<vb::Variant>;

// Binds one value to parameter `index` (1-based); returns SQLite's result code.
int bindValue(sqlite3_stmt* statement, int index, const vb::Variant& value);

// Reads result column `column` as a column of the given type delivers it:
//   Integer int16, Long int32, Single float (the stored double rounded), Double double,
//   Boolean bool (any non-zero is true), Text and Memo QString, Date vb::Date, NULL Null.
// A stored value that does not fit the type (text in a number column, 70000 in an Integer column)
// comes back as stored. Unknown: an integer as Long when it fits 32 bits, else Double; a real as
// Double; text as String.
vb::Variant readValue(sqlite3_stmt* statement, int column, ColumnType type);
// The same conversion for a stored integer, real or UTF-8 text.
vb::Variant fromInteger(std::int64_t value, ColumnType type);
vb::Variant fromReal(double value, ColumnType type);
vb::Variant fromText(const char* utf8, qsizetype size, ColumnType type);

// The value a column of the given type stores for an assigned value: Null and Empty give Null;
// Integer CInt, Long CLng, Single CSng, Double CDbl (finite only), Boolean CBool, Text and Memo
// CStr, Date CDate (whole seconds); Unknown keeps the value. Text into a number column is read
// with the user's decimal character. Raises vb::RuntimeError 13 (not a number) or 6 (overflow).
vb::Variant toColumnValue(ColumnType type, const vb::Variant& value);

// Dates are stored as "yyyy-MM-dd HH:mm:ss" (whole seconds, no time zone).
QString dateToText(vb::Date date);
std::optional<vb::Date> dateFromText(QStringView text);

} // namespace db
