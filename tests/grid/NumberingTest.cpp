// The running numbers of one, two and three index levels.
#include "grid/Numbering.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using grid::IndexLevels;

// The numbers of the rows as "a/b/c" texts, as many levels as are numbered.
std::vector<std::string> texts(const grid::Numbers& numbers, int levels) {
    std::vector<std::string> result;
    for (const auto& row : numbers.rows) {
        std::string text;
        for (int l = 0; l < levels; ++l) {
            // Only the first levels entries of each row are joined, so a row holding 1, 2 and 0
            // gives "1/2" when two levels are numbered.
            text += (l > 0 ? "/" : "") + std::to_string(row[std::size_t(l)]);
        }
        result.push_back(text);
    }
    return result;
}

// Builds index levels from the column of each level, where -1 means that level has no column, the
// start of each level and the end values of levels 2 and 3.
IndexLevels levels(std::array<int, 3> columns, std::array<std::int16_t, 3> start,
                   std::array<std::int16_t, 2> end) {
    IndexLevels l;
    l.column = columns;
    l.start = start;
    l.end = end;
    return l;
}

TEST(Numbering, counts_like_an_odometer_over_one_two_and_three_levels) {
    struct Case {
        const char* name;
        IndexLevels levels;
        int rows;
        std::vector<std::string> expected;
    };
    // Each case is traced like an odometer: with level 2 running from 1 to 3, the row after "1/3"
    // wraps level 2 back to its start and advances level 1, giving "2/1".
    const Case cases[] = {
        {"one level from 0", levels({0, -1, -1}, {0, 0, 0}, {0, 0}), 3, {"0", "1", "2"}},
        {"one level from 5", levels({0, -1, -1}, {5, 0, 0}, {0, 0}), 3, {"5", "6", "7"}},
        {"two levels, level 2 from 1 to 3",
         levels({0, 1, -1}, {1, 1, 0}, {3, 0}),
         5,
         {"1/1", "1/2", "1/3", "2/1", "2/2"}},
        {"the end value is written before the wrap",
         levels({0, 1, -1}, {0, 0, 0}, {2, 0}),
         4,
         {"0/0", "0/1", "0/2", "1/0"}},
        {"three levels, ends 1 and 1",
         levels({0, 1, 2}, {0, 0, 0}, {1, 1}),
         6,
         {"0/0/0", "0/0/1", "0/1/0", "0/1/1", "1/0/0", "1/0/1"}},
        {"level 3 without level 2 is not numbered",
         levels({0, -1, 2}, {0, 0, 0}, {1, 1}),
         3,
         {"0", "1", "2"}},
        {"no level-1 column: nothing", levels({-1, 1, 2}, {0, 0, 0}, {1, 1}), 3, {}},
        {"no data rows", levels({0, 1, -1}, {0, 0, 0}, {2, 0}), 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const grid::Numbers numbers = grid::numberRows(c.rows, c.levels);
        EXPECT_EQ(texts(numbers, c.levels.count()), c.expected);
        // None of these cases may end in an error, not even those that number nothing.
        EXPECT_FALSE(numbers.error);
    }
}

TEST(Numbering, a_counter_passing_32767_stops_with_overflow_after_the_rows_numbered) {
    // From 32766, five rows would need 32768, past the 16-bit limit, so only the first two rows
    // are numbered and the error is Overflow.
    const grid::Numbers one = grid::numberRows(5, levels({0, -1, -1}, {32766, 0, 0}, {0, 0}));
    EXPECT_EQ(texts(one, 1), std::vector<std::string>({"32766", "32767"}));
    ASSERT_TRUE(one.error);
    EXPECT_EQ(one.error->number, vb::Overflow);

    // Level 1 advanced by a wrap of level 2.
    const grid::Numbers two = grid::numberRows(9, levels({0, 1, -1}, {32767, 0, 0}, {1, 0}));
    // Level 2 ends at 1, so the third row would wrap it and push level 1 past 32767.
    EXPECT_EQ(texts(two, 2), std::vector<std::string>({"32767/0", "32767/1"}));
    ASSERT_TRUE(two.error);
}

TEST(Numbering, the_row_count_of_the_ranges_is_sixteen_bit_arithmetic) {
    const IndexLevels l = levels({0, 1, 2}, {0, 0, 0}, {2, 1});
    // Level 2 runs 0 to 2, which is three rows, and the true flag multiplies in level 3's two
    // rows; the first argument is added to the total.
    EXPECT_EQ(grid::indexRows(1, l, false), 1 + 3);
    EXPECT_EQ(grid::indexRows(1, l, true), 1 + 3 * 2);
    try {
        // A level 2 end of 999 gives 1000 rows and a level 3 end of 99 gives 100, so 100000 rows,
        // which cannot fit in 32767 and must throw Overflow.
        grid::indexRows(1, levels({0, 1, 2}, {0, 0, 0}, {999, 99}), true);
        ADD_FAILURE() << "100000 rows fit no 16-bit count";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), vb::Overflow);
    }
}

} // namespace
