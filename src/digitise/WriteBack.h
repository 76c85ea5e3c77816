#pragma once

// The write-back of the digitising window: the seven geometry tables of a data set written from
// their grids in one transaction.
//
// Every grid row knows the stored row it was read from (its origin; none for a row added in the
// window), whatever rows were inserted, removed or pasted around it. A row is written with the
// columns the window shows from its cells and every other column from its own stored row, so
// the kind of an element or the draw flag of a point stays with its geometry; a new row gets the
// input form's defaults for those columns. Rows of the dependent tables follow their parent's
// new number and go with a removed parent: the load magnitudes (E8_2) with their load, the
// variation of a prismatic surface (E13_2) with its surface, the triangles of the net (E7) with
// their corner nodes (a triangle that loses a corner goes; the triangles are numbered anew from
// 0). A failure anywhere rolls everything back.

#include "platform/vb/Variant.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace db {
class Connection;
}
namespace input {
class GridCells;
}

namespace digitise {

// The rows of one table of a data set as they were read, every column, in key order.
struct StoredRows {
    QString table;
    QStringList columns; // after ID
    std::vector<std::vector<vb::Variant>> rows;

    int columnIndex(const QString& column) const;
};

// Reads the rows of grid k's table for data set `id`, ordered by its keys.
StoredRows readStoredRows(db::Connection& connection, std::int32_t id, int k);

// The origin of every data row of a grid: the index of its stored row, or -1 for a new row.
// The window keeps it in step with the grid's own row operations.
class RowOrigins {
public:
    // Rows 0 .. count - 1 from stored rows 0 .. count - 1.
    void reset(int count);
    // One new row (an empty grid enabled again, say).
    void resetNew(int count);
    // A new row at data row `row` (1 the first below the header).
    void insertAt(int row);
    void removeAt(int row);
    // The grid's data rows after an operation that adds rows at the end or drops the last ones.
    void fit(int dataRows);
    int origin(int row) const; // -1 for a new row
    int size() const { return int(origins_.size()); }

private:
    std::vector<int> origins_;
};

// What the write-back takes of one grid.
struct GridRows {
    const input::GridCells* cells = nullptr;
    bool enabled = true; // a disabled grid is empty: its table loses every row
    const RowOrigins* origins = nullptr;
    const StoredRows* stored = nullptr; // nullptr: the grid was never read, its table stays
};

// Writes the seven tables of data set `id` from the grids and carries the dependent tables
// along, in one transaction (a savepoint inside a caller's). Raises on the first failure (a
// cell its column cannot hold, a database error), with nothing written.
void writeGrids(db::Connection& connection, std::int32_t id, const std::array<GridRows, 7>& grids);

} // namespace digitise
