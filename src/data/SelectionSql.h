#pragma once

#include "data/Keys.h"
#include "platform/db/Values.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace data {

// A statement text with the values bound to its ?s, in order.
struct SqlQuery {
    QString sql;
    db::Params params;
};

// The binding of a table-access object that every selection is built from: the table, the
// data-set key (ID column and value) and up to three text keys. The defaults are those of a new
// table-access object before it learns the current data set.
struct TableBinding {
    QString table = QStringLiteral("E1");
    QString idColumn = QStringLiteral("ID");
    std::int32_t id = 0;
    std::array<QString, 3> textKeys;
    std::array<QString, 3> textValues;
};

// The selection of a transfer: column `valueColumn` first, then the ID column, the numeric key
// columns and the text key columns; restricted by the ID, the keys given with a value and the
// text keys; ordered by the numeric key columns, outermost first. For example
//     SELECT [X1],[ID],[POLYNR],[PKTNR] FROM [E4] WHERE [ID] = ? AND [POLYNR]=? ORDER BY
//     [POLYNR],[PKTNR]
// Every value is a bound parameter, so a typed text never becomes SQL and the statement text
// repeats (and is prepared once) whatever the values. Only the ID clause and the first text key
// open the condition with WHERE: with an empty ID column, a key value or a second or third text
// key gives a text that does not run.
SqlQuery selectionQuery(const TableBinding& binding, const QString& valueColumn, const Keys& keys);
// The same selection with several value columns first, in their order: the rows of a table
// read for several columns by one statement.
SqlQuery selectionQuery(const TableBinding& binding, const QStringList& valueColumns,
                        const Keys& keys);

// The selection of the index queries: the last named key is the index column X, every key
// before it restricts by its value, then the first text key (the second and third only with
// it) and last the ID:
//     SELECT [PKTNR] FROM E4 WHERE [POLYNR]=? AND [ID] = ? ORDER BY [PKTNR]
// A restricting key without a value leaves its comparison without an operand, so the text does
// not run.
SqlQuery indexQuery(const TableBinding& binding, const Keys& keys);

} // namespace data
