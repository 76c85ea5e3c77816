#pragma once

// Every table of the template databases as the program's parts describe it: columns in their
// fixed order with their types, and the key. Written from the descriptions of the tables, not
// from the DDL, so that the template test compares two independent sources.

#include "platform/db/ColumnType.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace schematest {

enum class Key {
    Primary, // the key columns are the primary key
    Index,   // a plain index <table>_KEY over the key columns (multi-row input tables)
};

struct ExpectedColumn {
    QString name;
    db::ColumnType type;
};

struct ExpectedTable {
    QString database; // template file name without ".mdb"
    QString name;
    Key key;
    QStringList keyColumns;
    std::vector<ExpectedColumn> columns;
};

// All tables of ZAB, ARCHIV, VORGABE and PROFILE.
const std::vector<ExpectedTable>& expectedTables();

} // namespace schematest
