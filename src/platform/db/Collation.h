#pragma once

#include <string_view>

struct sqlite3;

namespace db {

// Case-insensitive comparison of two UTF-8 texts by their case-folded code points, so that
// "müller", "MÜLLER" and "Müller" are equal and sort together. ASCII takes a fast path. Bytes
// that are not valid UTF-8 compare as themselves, after every valid character of the same byte.
int compareNoCase(std::string_view left, std::string_view right) noexcept;

// Replaces SQLite's ASCII-only NOCASE collation on this connection with compareNoCase. Columns
// declared COLLATE NOCASE then compare and sort without regard to case, umlauts included.
// Returns SQLite's result code.
int installNoCaseCollation(sqlite3* db) noexcept;

} // namespace db
