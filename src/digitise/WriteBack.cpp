/*
 * Reads the geometry tables of a data set into StoredRows and writes them back from the window's
 * grids. readRows keeps every column but ID, in key order; RowOrigins ties each grid data row to
 * the stored row it came from; gridRows builds full rows from the cells laid over the stored row
 * or the form's defaults, and notes each kept row's old and new first-column number. writeGrids
 * deletes and reinserts each read table, then carryTriangles and carryAlong rewrite E7, E8_2 and
 * E13_2 from those number maps, so the grid tables must be written before their dependents are
 * carried.
 */
#include "digitise/WriteBack.h"

#include "data/Rows.h"
#include "digitise/GridTable.h"
#include "input/GridCells.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Conversions.h"
#include "schema/InputRows.h"

#include <algorithm>
#include <map>
#include <set>

namespace digitise {

namespace {

using Row = std::vector<vb::Variant>;

// Bracketed names joined by commas: {"POLYNR", "PKTNR"} gives "[POLYNR],[PKTNR]".
QString orderBy(const std::vector<const char*>& keys) {
    QStringList names;
    for (const char* key : keys) {
        names << QStringLiteral("[%1]").arg(QString::fromLatin1(key));
    }
    return names.join(QLatin1Char(','));
}

// The ID column is left out (matched without case), so `columns` and every row have the same
// length and row[c] is the value of columns[c].
StoredRows readRows(db::Connection& connection, std::int32_t id, const QString& table,
                    const std::vector<const char*>& keys) {
    StoredRows stored;
    stored.table = table;
    db::Recordset rs = connection.query(
        QStringLiteral("SELECT * FROM [%1] WHERE [ID]=? ORDER BY %2").arg(table, orderBy(keys)),
        {vb::Variant(id)});
    // The recordset index of each kept column, in order, used to copy the values of every row.
    std::vector<int> fields;
    for (int i = 0; i < rs.fieldCount(); ++i) {
        if (rs.fieldName(i).compare(QLatin1String("ID"), Qt::CaseInsensitive) != 0) {
            stored.columns << rs.fieldName(i);
            fields.push_back(i);
        }
    }
    for (; !rs.isEOF(); rs.MoveNext()) {
        Row row;
        row.reserve(fields.size());
        for (const int i : fields) {
            row.push_back(rs.value(i));
        }
        stored.rows.push_back(std::move(row));
    }
    return stored;
}

// Adds the rows under data set `id` (whose rows of the table are deleted), every column by
// name; a text goes into a number column by
// the user's locale and is refused when it is no number.
void insertRows(db::Connection& connection, std::int32_t id, const QString& table,
                const QStringList& columns, const std::vector<Row>& rows) {
    // With no rows nothing is opened.
    if (rows.empty()) {
        return;
    }
    db::Recordset rs = connection.query(
        QStringLiteral("SELECT * FROM [%1] WHERE [ID]=?").arg(table), {vb::Variant(id)});
    for (const Row& row : rows) {
        rs.AddNew();
        // ID is not among `columns` (readRows leaves it out), so each new row gets it here.
        rs.setValue(QStringLiteral("ID"), vb::Variant(id));
        for (int c = 0; c < columns.size(); ++c) {
            rs.setValue(columns[c], row[std::size_t(c)]);
        }
        rs.Update();
    }
}

void deleteRows(db::Connection& connection, std::int32_t id, const QString& table) {
    connection.execute(QStringLiteral("DELETE FROM [%1] WHERE [ID]=?").arg(table),
                       {vb::Variant(id)});
}

// The columns a new row of the table starts with: the input form's defaults.
template <class Schema> std::map<QString, vb::Variant> defaultsOf() {
    // A default-constructed schema row gives, for each of its columns by name, the value its field
    // starts with.
    std::map<QString, vb::Variant> values;
    Schema row;
    schema::forEachColumn(row, [&](const auto& column, const auto& field) {
        values.emplace(QString::fromLatin1(column.name), data::toVariant(field));
    });
    return values;
}

// k follows the order of gridDefinitions; any k but 0 to 5 gives the E13_1 defaults.
std::map<QString, vb::Variant> newRowDefaults(int k) {
    switch (k) {
    case 0:
        return defaultsOf<schema::row::E4>();
    case 1:
        return defaultsOf<schema::row::E5>();
    case 2:
        return defaultsOf<schema::row::E6>();
    case 3:
        return defaultsOf<schema::row::E9>();
    case 4:
        return defaultsOf<schema::row::E8_1>();
    case 5:
        return defaultsOf<schema::row::E12>();
    default:
        return defaultsOf<schema::row::E13_1>();
    }
}

int whole(const vb::Variant& value) {
    // A null or empty value counts as 0, so a missing number compares like the number 0.
    return value.isNull() || value.isEmpty() ? 0 : value.toLong();
}

// The rows grid k writes, and for each stored row that stays the number its first column had
// and has now (load, node, surface number).
std::vector<Row> gridRows(int k, const GridRows& grid, std::map<int, int>& renumbered) {
    const GridDefinition& definition = gridDefinitions()[std::size_t(k)];
    const StoredRows& stored = *grid.stored;
    std::vector<Row> rows;
    // A disabled grid yields no rows and leaves `renumbered` empty, so its table and every
    // dependent row are dropped.
    if (!grid.enabled) {
        return rows;
    }
    const std::map<QString, vb::Variant> defaults = newRowDefaults(k);
    // columnIndex raises when a shown column is not in the stored table.
    std::vector<int> shown; // the stored column of each grid column
    for (const GridColumn& column : definition.columns) {
        shown.push_back(stored.columnIndex(QString::fromLatin1(column.column)));
    }
    // The first shown column holds the number the dependent tables refer to.
    const int key = shown.front();
    // Row 0 of the cells is the heading; data row r is row r of RowOrigins too.
    for (int r = 1; r < grid.cells->rows(); ++r) {
        const int origin = grid.origins != nullptr ? grid.origins->origin(r) : -1;
        Row row;
        // A row from the table starts as a copy of its stored row, so columns the grid does not
        // show keep their values; a new row takes the defaults by name and null where there are
        // none.
        if (origin >= 0 && origin < int(stored.rows.size())) {
            row = stored.rows[std::size_t(origin)];
        } else {
            for (const QString& column : stored.columns) {
                const auto d = defaults.find(column);
                row.push_back(d != defaults.end() ? d->second : vb::Variant::null());
            }
        }
        for (std::size_t c = 0; c < shown.size(); ++c) {
            const QString text = vb::Trim(grid.cells->textOrEmpty(r, int(c)));
            // A trimmed cell goes in as text (insertRows converts it), an empty one as null.
            row[std::size_t(shown[c])] = text.isEmpty() ? vb::Variant::null() : vb::Variant(text);
        }
        if (origin >= 0 && origin < int(stored.rows.size())) {
            // Only stored rows are noted, old number to new: stored load 3 shown now as 5 gives {3
            // → 5}; an empty cell gives 0. emplace keeps the first entry when two stored rows had
            // the same number, and a row removed from the grid gets none, so its dependents go.
            const int before = whole(stored.rows[std::size_t(origin)][std::size_t(key)]);
            renumbered.emplace(before, int(vb::Val(grid.cells->textOrEmpty(r, 0))));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Rewrites the rows of a dependent table whose column `key` refers to a renumbered parent:
// each row takes its parent's new number, a row whose parent went is dropped, and of rows that
// come to share their keys the first stays.
void carryAlong(db::Connection& connection, std::int32_t id, const QString& table,
                const std::vector<const char*>& keys, const std::map<int, int>& renumbered) {
    // The dependent rows are read in key order, so of two rows that come to share their keys the
    // one read first stays; the first key is the reference to the parent.
    StoredRows stored = readRows(connection, id, table, keys);
    std::vector<int> keyColumns;
    for (const char* name : keys) {
        keyColumns.push_back(stored.columnIndex(QString::fromLatin1(name)));
    }
    std::vector<Row> rows;
    // Example: E8_2 rows (1, 1) and (2, 1), loads 1 and 2 both now numbered 1, both become (1, 1)
    // and only the first is kept.
    std::set<std::vector<int>> taken;
    for (Row& row : stored.rows) {
        const auto parent = renumbered.find(whole(row[std::size_t(keyColumns.front())]));
        if (parent == renumbered.end()) {
            continue;
        }
        row[std::size_t(keyColumns.front())] = vb::Variant(std::int32_t(parent->second));
        std::vector<int> identity;
        for (const int c : keyColumns) {
            identity.push_back(whole(row[std::size_t(c)]));
        }
        if (taken.insert(identity).second) {
            rows.push_back(std::move(row));
        }
    }
    // The whole table of the data set is replaced by the kept rows.
    deleteRows(connection, id, table);
    insertRows(connection, id, table, stored.columns, rows);
}

// The triangles of the net follow their corner nodes; a triangle with a node that went goes,
// and the triangles that stay are numbered from 0 in their order.
void carryTriangles(db::Connection& connection, std::int32_t id,
                    const std::map<int, int>& renumbered) {
    // The corner rows are grouped by ELNR in a std::map, so the triangles are taken in ascending
    // old number; NREL holds each corner's node number.
    StoredRows stored = readRows(connection, id, QStringLiteral("E7"), {"ELNR", "PKTNR"});
    const int ELNR = stored.columnIndex(QStringLiteral("ELNR"));
    const int NREL = stored.columnIndex(QStringLiteral("NREL"));
    std::map<int, std::vector<Row>> triangles;
    for (Row& row : stored.rows) {
        triangles[whole(row[std::size_t(ELNR)])].push_back(std::move(row));
    }
    std::vector<Row> rows;
    int next = 0;
    for (auto& [number, corners] : triangles) {
        bool complete = true;
        for (const Row& corner : corners) {
            // A triangle stays only when every corner's node is in the map, that is, still in the
            // grid.
            complete = complete && renumbered.count(whole(corner[std::size_t(NREL)])) > 0;
        }
        if (!complete) {
            continue;
        }
        for (Row& corner : corners) {
            corner[std::size_t(NREL)] =
                vb::Variant(std::int32_t(renumbered.at(whole(corner[std::size_t(NREL)]))));
            // `next` counts only kept triangles: of triangles 0, 1, 2, where 1 loses a node, 0
            // stays 0 and 2 becomes 1.
            corner[std::size_t(ELNR)] = vb::Variant(std::int32_t(next));
            rows.push_back(std::move(corner));
        }
        ++next;
    }
    deleteRows(connection, id, QStringLiteral("E7"));
    insertRows(connection, id, QStringLiteral("E7"), stored.columns, rows);
}

} // namespace

// An exact match first, then one without case; a name in neither raises SubscriptOutOfRange.
int StoredRows::columnIndex(const QString& column) const {
    const int i = int(columns.indexOf(column, 0));
    if (i >= 0) {
        return i;
    }
    for (int c = 0; c < columns.size(); ++c) {
        if (columns[c].compare(column, Qt::CaseInsensitive) == 0) {
            return c;
        }
    }
    vb::raise(vb::SubscriptOutOfRange);
}

StoredRows readStoredRows(db::Connection& connection, std::int32_t id, int k) {
    // at() throws std::out_of_range for k outside 0 to 6.
    const GridDefinition& definition = gridDefinitions().at(std::size_t(k));
    return readRows(connection, id, QString::fromLatin1(definition.table), definition.keys);
}

// Data row i + 1 from stored row i, for each of `count` rows.
void RowOrigins::reset(int count) {
    origins_.clear();
    for (int i = 0; i < count; ++i) {
        origins_.push_back(i);
    }
}

void RowOrigins::resetNew(int count) {
    // A negative count leaves no rows.
    origins_.assign(std::size_t(std::max(count, 0)), -1);
}

void RowOrigins::insertAt(int row) {
    // `row` is 1-based; the clamp puts row 0 or less at the front and a row past the end at the
    // end: with 3 origins, row 5 appends.
    const int at = std::clamp(row - 1, 0, size());
    origins_.insert(origins_.begin() + at, -1);
}

void RowOrigins::removeAt(int row) {
    // A row outside 1 to size() changes nothing.
    if (row >= 1 && row <= size()) {
        origins_.erase(origins_.begin() + (row - 1));
    }
}

void RowOrigins::fit(int dataRows) {
    // Growing adds new rows (-1) at the end; shrinking drops the last ones.
    origins_.resize(std::size_t(std::max(dataRows, 0)), -1);
}

int RowOrigins::origin(int row) const {
    return row >= 1 && row <= size() ? origins_[std::size_t(row - 1)] : -1;
}

void writeGrids(db::Connection& connection, std::int32_t id, const std::array<GridRows, 7>& grids) {
    // Committed only at the end; a failure before it leaves everything uncommitted.
    db::Transaction transaction(connection);
    // One old-to-new map per grid; only those of the net nodes (2), loads (4) and prisms (6) are
    // carried into other tables.
    std::array<std::map<int, int>, 7> renumbered;
    for (int k = 0; k < gridCount; ++k) {
        const GridRows& grid = grids[std::size_t(k)];
        if (grid.stored == nullptr) {
            continue; // never read: its table stays as it is
        }
        const std::vector<Row> rows = gridRows(k, grid, renumbered[std::size_t(k)]);
        deleteRows(connection, id, grid.stored->table);
        insertRows(connection, id, grid.stored->table, grid.stored->columns, rows);
    }
    // A dependent table is carried only when its parent grid was read, after every grid table has
    // been written.
    if (grids[2].stored != nullptr) {
        carryTriangles(connection, id, renumbered[2]);
    }
    if (grids[4].stored != nullptr) {
        carryAlong(connection, id, QStringLiteral("E8_2"), {"LASTNR", "TYPNR"}, renumbered[4]);
    }
    if (grids[6].stored != nullptr) {
        carryAlong(connection, id, QStringLiteral("E13_2"), {"GFNR"}, renumbered[6]);
    }
    transaction.commit();
}

} // namespace digitise
