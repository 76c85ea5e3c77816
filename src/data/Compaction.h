#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace data {

// Writes a compacted copy of the connection's database into the file `target`, which must not
// exist; the connection's own file is not changed. Raises the database's error (a target that
// exists, a folder that cannot be written).
void writeCompactedCopy(db::Connection& connection, const QString& target);

} // namespace data
