#pragma once

#include "platform/vb/Variant.h"

#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace data {

// The hand-over table ADMIN of the suite's archive database: one row per user (BENUTZER, the
// login name in upper case) with the program that holds the project (PROG), the projects folder
// (PROJEKTSPFAD), the project (PROJEKT) and the editor (BEARBEITER). The frame program writes the
// row; the program takes the project from it and marks it as its own while it runs.

// The columns the program takes over, as stored (each may be Null).
struct HandOver {
    vb::Variant PROJEKTSPFAD;
    vb::Variant PROJEKT;
    vb::Variant BEARBEITER;
};

// The user's row; nothing when there is none. Raises the database's error.
std::optional<HandOver> readHandOver(db::Connection& archive, const QString& user);

// Writes `program` into PROG of the user's row. Raises vb::NoCurrentRecord when the user has no
// row, and the database's error.
void setHandOverProgram(db::Connection& archive, const QString& user, const QString& program);

} // namespace data
