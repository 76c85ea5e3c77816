#pragma once

#include "grid/ColumnLists.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace grid {

// Column types of the grid editor.
enum ColumnType : int {
    PlainColumn = 0,
    IndexLevel1 = 1,
    IndexLevel2 = 2,
    IndexLevel3 = 3,
    DateColumn = 4,
    TimeColumn = 5,
    ElapsedTimeColumn = 6,
    PickListColumn = 7, // edited in the overlay combo box; 8 and above open no editor
};

// The index columns of a grid and the ranges they count through. Levels count like an odometer:
// level 3 runs from its start to its end value, then starts again and advances level 2, which
// does the same with level 1; level 1 has no end.
struct IndexLevels {
    std::array<int, 3> column{-1, -1, -1}; // column of levels 1 to 3; −1 when absent
    std::array<std::int16_t, 3> start{0, 0, 0};
    std::array<std::int16_t, 2> end{0, 0}; // levels 2 and 3

    // The levels that are numbered: none without a level-1 column, level 3 only below level 2.
    int count() const;
};

// The columns of the types that have a role of their own: the last column of each type wins.
struct TypedColumns {
    IndexLevels index;
    int date = -1;
    int time = -1;
    int elapsed = -1;
};
TypedColumns typedColumns(const Codes& types);
// Notes column `column` of type `type` in `found`; other types are ignored.
void noteColumnType(TypedColumns& found, int type, int column);

// The running numbers of the data rows, one entry per row, `levels.count()` numbers each. The
// counters are 16-bit: when one would pass 32767, the rows numbered so far are returned with
// run-time error 6, as far as the numbering got.
struct Numbers {
    std::vector<std::array<std::int16_t, 3>> rows;
    std::optional<vb::Error> error;
};
Numbers numberRows(int dataRows, const IndexLevels& levels);

// The row count that the index end values ask for: the fixed rows plus (end − start + 1) rows of
// level 2, times (end − start + 1) of level 3 when `withLevel3`. The arithmetic is 16-bit, as the
// values are: run-time error 6 when an intermediate leaves that range.
std::int16_t indexRows(int fixedRows, const IndexLevels& levels, bool withLevel3);

} // namespace grid
