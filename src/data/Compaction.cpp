/*
 * Runs SQLite's VACUUM INTO with the target path bound as a parameter.
 */
#include "data/Compaction.h"

#include "platform/db/Connection.h"

namespace data {

void writeCompactedCopy(db::Connection& connection, const QString& target) {
    connection.execute(QStringLiteral("VACUUM INTO ?"), {vb::Variant(target)});
}

} // namespace data
