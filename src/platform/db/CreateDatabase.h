#pragma once

#include <QString>

namespace db {

// Creates a new database file and runs an SQL script of any number of statements in it (the
// template schemas, test fixtures). Fails with error 58 when the file exists already; when the
// script fails, the error is raised and no file is left behind. Text indexes are built with the
// connection's own NOCASE collation, like every later write.
void createDatabase(const QString& path, const QString& sqlScript);

} // namespace db
