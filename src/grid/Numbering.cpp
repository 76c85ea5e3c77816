/*
 * Works out which columns play the index, date, time and elapsed-time roles from their type codes,
 * then the running numbers of the index columns. typedColumns passes each column to noteColumnType
 * in turn, so a later column of a type replaces an earlier one. numberRows counts the levels like
 * an odometer, and indexRows turns the end values into a row count. Both count with 16-bit values
 * through checked16, which raises vb::Overflow instead of wrapping. numberRows catches that error
 * and keeps the rows it numbered before it.
 */
#include "grid/Numbering.h"

#include <limits>

namespace grid {

namespace {

constexpr int int16Max = std::numeric_limits<std::int16_t>::max();
constexpr int int16Min = std::numeric_limits<std::int16_t>::min();

// A value outside −32768 to 32767 raises instead of being truncated, so advancing a counter at
// 32767 stops the numbering.
std::int16_t checked16(int value) {
    if (value < int16Min || value > int16Max) {
        vb::raise(vb::Overflow);
    }
    return static_cast<std::int16_t>(value);
}

void advance(std::int16_t& counter) {
    counter = checked16(counter + 1);
}

} // namespace

int IndexLevels::count() const {
    if (column[0] < 0) {
        return 0;
    }
    if (column[1] < 0) {
        return 1;
    }
    return column[2] < 0 ? 2 : 3;
}

void noteColumnType(TypedColumns& found, int type, int column) {
    switch (type) {
    case IndexLevel1:
    case IndexLevel2:
    case IndexLevel3:
        found.index.column[static_cast<std::size_t>(type - IndexLevel1)] = column;
        break;
    case DateColumn:
        found.date = column;
        break;
    case TimeColumn:
        found.time = column;
        break;
    case ElapsedTimeColumn:
        found.elapsed = column;
        break;
    default:
        break;
    }
}

TypedColumns typedColumns(const Codes& types) {
    TypedColumns found;
    for (std::size_t c = 0; c < types.size(); ++c) {
        noteColumnType(found, types[c], static_cast<int>(c));
    }
    return found;
}

Numbers numberRows(int dataRows, const IndexLevels& levels) {
    Numbers result;
    const int count = levels.count();
    if (count == 0) {
        return result;
    }
    std::array<std::int16_t, 3> counter = levels.start;
    // Level `level` is tested against end[level − 1], because end holds only levels 2 and 3.
    // Example with two levels, starts {1, 1} and end {2}: the rows get {1, 1} and {1, 2}. Then 3 >
    // 2 resets level 2 to 1 and advances level 1, giving {2, 1}.
    const auto wrap = [&](std::size_t level) {
        // The wrap test comes before the row is written, so the end value itself is written.
        if (counter[level] > levels.end[level - 1]) {
            counter[level] = levels.start[level];
            advance(counter[level - 1]);
            return true;
        }
        return false;
    };
    // A negative row count reserves nothing and numbers no row.
    result.rows.reserve(static_cast<std::size_t>(std::max(0, dataRows)));
    try {
        for (int r = 0; r < dataRows; ++r) {
            // Level 2 is tested only after level 3 wrapped, since only a wrap of level 3 advances
            // level 2.
            if (count == 3 && wrap(2)) {
                wrap(1);
            } else if (count == 2) {
                wrap(1);
            }
            result.rows.push_back(counter);
            advance(counter[static_cast<std::size_t>(count - 1)]);
        }
    } catch (const vb::RuntimeError& e) {
        result.error = e.error();
    }
    return result;
}

std::int16_t indexRows(int fixedRows, const IndexLevels& levels, bool withLevel3) {
    // end[0] is paired with start[1] because end is indexed from level 2. Example: one fixed row,
    // level 2 from 1 to 5 and level 3 from 1 to 3 give 1 + 5 × 3 = 16 rows.
    int rows = checked16(checked16(levels.end[0] - levels.start[1]) + 1);
    if (withLevel3) {
        const int level3 = checked16(checked16(levels.end[1] - levels.start[2]) + 1);
        rows = checked16(rows * level3);
    }
    return checked16(fixedRows + rows);
}

} // namespace grid
