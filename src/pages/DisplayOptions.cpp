#include "pages/DisplayOptions.h"

#include "data/KeyedRows.h"
#include "data/Rows.h"
#include "data/clsDATEN.h"

namespace pages {

namespace {

template <class Row> Row readOptions() {
    data::clsDATEN table;
    table.ETABELLE(QString::fromLatin1(Row::table));
    QStringList names;
    for (const schema::ColumnInfo& column : schema::columnsOf<Row>) {
        names << QString::fromLatin1(column.name);
    }
    data::KeyedRows rows(table, {});
    rows.load(names);
    Row row;
    schema::forEachColumn(row, [&](const auto& column, auto& field) {
        data::fromVariant(rows.value(QString::fromLatin1(column.name), 0), field);
        if (!field) {
            field.emplace();
        }
    });
    return row;
}

} // namespace

DisplayOptions readDisplayOptions() {
    return {readOptions<schema::row::E10>(), readOptions<schema::row::A1>()};
}

} // namespace pages
