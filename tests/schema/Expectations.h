#pragma once

// Readable failures for the schema tests: column types print as their names.

#include "platform/db/ColumnType.h"
#include "support/Printers.h"

#include <ostream>

namespace db {

inline void PrintTo(ColumnType type, std::ostream* out) {
    static const char* const names[] = {"Integer", "Long", "Single", "Double", "Boolean",
                                        "Text",    "Memo", "Date",   "Unknown"};
    *out << names[static_cast<int>(type)];
}

} // namespace db
