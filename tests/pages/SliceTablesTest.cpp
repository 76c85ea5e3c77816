// The cells of the tables of result pages 4 and 5 from stored values, without a database:
// which quantities show "-" under which switches, the pore-water forces on the bases, the
// boundary row of local mobilisation, and the rows of sections, points, elements and their
// intersections.
#include "pages/Page4Tables.h"
#include "pages/Page5Tables.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using vb::Variant;

// The value every table puts in a cell whose quantity the switches leave out; the tests compare
// cells against it by equality, so its type must match what the table code stores.
const Variant dash("-");

// Stored rows of a table with one key: column → value per number.
using Row = std::map<QString, Variant>;
// Turns a map of stored rows into the lookup the table functions read from: a number without a
// row, or a row without the column, yields an empty Variant. The lambda holds the map by
// reference, so the map must outlive every call; here the maps are globals or locals that outlive
// the call they are passed to.
pages::StoredValue from(const std::map<int, Row>& rows) {
    return [&rows](const char* column, int number) {
        const auto row = rows.find(number);
        if (row == rows.end()) {
            return Variant();
        }
        // The map is keyed by QString, so the column name asked for is converted before the
        // lookup.
        const auto value = row->second.find(QString::fromLatin1(column));
        return value == row->second.end() ? Variant() : value->second;
    };
}

// Wraps the expected number as a float Variant so it compares equal to the float values the rows
// hold; f(100) is a float 100, not an int.
Variant f(float value) {
    return Variant(value);
}

// Slice 0 Coulomb with loads, one construction-element force and everything else; slice 1 Mohr
// without element forces; no row for slice 2.
const std::map<int, Row> slices1 = {
    {0,
     {{"STRNR", Variant(std::int16_t(0))},
      {"CM", Variant(std::int16_t(1))},
      {"C", f(5.5f)},
      {"G", f(100)},
      {"BQ", f(0.2f)},
      {"WV", f(3)},
      {"WH", f(4)},
      {"US", f(7)},
      {"PV", f(10)},
      {"PH", f(1)},
      {"PVA", f(2)},
      {"BV", f(8)},
      {"BH", f(9)}}},
    {1,
     {{"STRNR", Variant(std::int16_t(1))},
      {"CM", Variant(std::int16_t(2))},
      {"C", f(6)},
      {"G", f(50)},
      {"BQ", f(0.1f)},
      {"WV", f(1)},
      {"WH", f(2)},
      {"US", f(3)},
      {"PV", f(0)},
      {"PH", f(0)},
      {"BV", f(4)},
      {"BH", f(5)}}},
};

// The first argument 2 gives three rows, slices 0 to 2, so slice 2 appears in the table although
// slices1 holds no row for it.
TEST(SliceTable1, shows_what_the_calculation_took_into_account_and_dashes_the_rest) {
    struct Expect {
        int column;
        Variant slice0, slice1;
    };
    struct Case {
        const char* name;
        pages::SliceSwitches z;
        std::vector<Expect> cells;
    };
    // Default switches form the "nothing" case; every other case changes only the switch, or the
    // two switches, its name says.
    pages::SliceSwitches surfaceWater;
    surfaceWater.Z1 = -1;
    pages::SliceSwitches excess;
    excess.Z2 = 1;
    pages::SliceSwitches loads;
    loads.Z3 = 1;
    pages::SliceSwitches elements;
    elements.Z4 = 1;
    pages::SliceSwitches both = loads;
    both.Z4 = 1;
    pages::SliceSwitches quake;
    quake.Z5 = 1;
    // Worked through slice 0: with loads and elements column 15 shows PV 10 plus PVA 2, that is
    // 12; with elements alone only PVA 2, and slice 1 has no PVA, so it shows a dash. With excess
    // pore pressure column 11 shows BQ 0.2 and column 19 US 7.
    const Case cases[] = {
        {"nothing",
         {},
         {{11, dash, dash},
          {13, dash, dash},
          {19, dash, dash},
          {15, dash, dash},
          {16, dash, dash},
          {17, dash, dash},
          {18, dash, dash}}},
        {"surface water only",
         surfaceWater,
         {{13, f(3), f(1)}, {14, f(4), f(2)}, {19, dash, dash}, {11, dash, dash}}},
        {"excess pore pressure without groundwater",
         excess,
         {{13, dash, dash}, {14, dash, dash}, {11, f(0.2f), f(0.1f)}, {19, f(7), f(3)}}},
        {"loads only", loads, {{15, f(10), f(0)}, {16, f(1), f(0)}}},
        {"elements only", elements, {{15, f(2), dash}, {16, dash, dash}}},
        {"loads and elements", both, {{15, f(12), f(0)}, {16, f(1), f(0)}}},
        {"earthquake", quake, {{17, f(8), f(4)}, {18, f(9), f(5)}}},
    };
    // Each case checks only the columns it lists; the failure-condition cells below are checked
    // for every case, since no switch changes them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const drawing::CellArray cells = pages::sliceCells1(2, c.z, from(slices1));
        ASSERT_EQ(cells.columns(), 20);
        ASSERT_EQ(cells.rows(), 3);
        for (const Expect& e : c.cells) {
            SCOPED_TRACE(e.column);
            EXPECT_EQ(cells(e.column, 0), e.slice0);
            EXPECT_EQ(cells(e.column, 1), e.slice1);
        }
        // The failure condition: Coulomb with its cohesion; Mohr, and a slice without a row,
        // with "-".
        EXPECT_EQ(cells(2, 0), Variant("C"));
        // Column 10 holds the cohesion C of the Coulomb slice, CM 1.
        EXPECT_EQ(cells(10, 0), f(5.5f));
        // Slice 1 has CM 2 and slice 2 has no row; both show "M" and a dashed cohesion, so a
        // missing row is treated like a Mohr slice.
        for (int s : {1, 2}) {
            EXPECT_EQ(cells(2, s), Variant("M"));
            EXPECT_EQ(cells(10, s), dash);
        }
        // The slice without a row leaves its number and column 12 empty rather than dashed.
        EXPECT_TRUE(cells(0, 2).isEmpty());
        EXPECT_TRUE(cells(12, 2).isEmpty());
    }
}

// Slice 0 with a level base and element forces, slice 1 at 60 degrees without them.
const std::map<int, Row> slices2 = {
    {0,
     {{"STRNR", Variant(std::int16_t(0))},
      {"NS", f(50)},
      {"U", f(10)},
      {"DEU", f(4)},
      {"TH", f(0)},
      {"SNZSS", f(3)},
      {"SNZS", f(2.5f)},
      {"EH", f(5)},
      {"EV", f(6)},
      {"DE", f(7)},
      {"CH", f(8)},
      {"KA", f(9)},
      {"MY", f(0.5f)},
      {"MYB", f(0.6f)}}},
    {1,
     {{"STRNR", Variant(std::int16_t(1))},
      {"NS", f(40)},
      {"U", f(10)},
      {"DEU", f(4)},
      {"TH", f(60)},
      {"EH", f(1)},
      {"EV", f(2)},
      {"DE", f(3)},
      {"CH", f(4)},
      {"KA", f(5)},
      {"MY", f(0.4f)}}},
};

// Builds switches for one method: RR 1 runs along x, the direction with no boundary row, and Z4 0
// means no construction elements; all other switches keep their defaults.
pages::SliceSwitches method(std::int16_t BVERF, std::int16_t RR = 1, std::int16_t Z4 = 0) {
    pages::SliceSwitches z;
    z.BVERF = BVERF;
    z.RR = RR;
    z.Z4 = Z4;
    return z;
}

// BVERF 1 and 3 dash the interslice columns 10 to 12; 2, 4, 5 and 6 show them; only 5 and 6 also
// show the local mobilisation columns 13 and 14.
TEST(SliceTable2, the_method_decides_the_interslice_and_mobilisation_columns) {
    // The boundary forces go only into a boundary row, which RR 1 never produces, so none of 11,
    // 12, 13 may appear here.
    const pages::BoundaryForces boundary{f(11), f(12), f(13)};
    const std::vector<int> interslice = {10, 11, 12};
    const std::vector<int> local = {13, 14};
    const std::vector<int> elementMobilisation = {16, 17};
    struct Case {
        pages::SliceSwitches z;
        bool interslice, local;
    };
    for (const Case c : {Case{method(1), false, false}, Case{method(3), false, false},
                         Case{method(2), true, false}, Case{method(4), true, false},
                         Case{method(5), true, true}, Case{method(6), true, true}}) {
        SCOPED_TRACE(c.z.BVERF);
        // Last slice 1 gives two rows; the third argument is the slice width b, which counts only
        // once pore pressures are switched on.
        const drawing::CellArray cells = pages::sliceCells2(1, c.z, 2, boundary, from(slices2));
        ASSERT_EQ(cells.rows(), 2); // in the x direction: no boundary row
        for (int r = 0; r < 2; ++r) {
            for (int column : interslice) {
                EXPECT_EQ(cells(column, r) == dash, !c.interslice) << column;
            }
            for (int column : local) {
                EXPECT_EQ(cells(column, r) == dash, !c.local) << column;
            }
            // Without construction elements, no mobilisation of theirs.
            for (int column : elementMobilisation) {
                // Slice 0 holds MYB, yet with Z4 0 columns 16 and 17 stay dashed.
                EXPECT_EQ(cells(column, r), dash);
            }
            // Z1 and Z2 keep their defaults, so the pore-water force columns are dashed whatever U
            // and DEU hold.
            EXPECT_EQ(cells(2, r), dash); // no groundwater
            EXPECT_EQ(cells(3, r), dash); // no excess pore pressure
        }
        // Column 15 shows MY of slice 1, 0.4, under every method.
        EXPECT_EQ(cells(15, 1), f(0.4f));
    }
}

// With RR -1 and BVERF 5 or 6 a first row holds only the boundary forces in columns 10 to 12 and
// leaves every other column empty; the slices move down one row, so slice 0 is in row 1 and slice
// 1's EH of 1 in row 2.
TEST(SliceTable2, local_mobilisation_against_x_begins_with_the_boundary_row) {
    const pages::BoundaryForces boundary{f(11), f(12), f(13)};
    for (const std::int16_t BVERF : {5, 6}) {
        SCOPED_TRACE(BVERF);
        const drawing::CellArray against =
            pages::sliceCells2(1, method(BVERF, -1), 2, boundary, from(slices2));
        ASSERT_EQ(against.rows(), 3);
        for (int column = 0; column < 18; ++column) {
            const Variant& cell = against(column, 0);
            switch (column) {
            case 10:
                EXPECT_EQ(cell, f(11));
                break;
            case 11:
                EXPECT_EQ(cell, f(12));
                break;
            case 12:
                EXPECT_EQ(cell, f(13));
                break;
            default:
                EXPECT_TRUE(cell.isEmpty()) << column;
            }
        }
        EXPECT_EQ(against(0, 1), Variant(std::int16_t(0)));
        EXPECT_EQ(against(10, 2), f(1));
        // The same call along x has no boundary row, and slice 0 comes first again.
        const drawing::CellArray along =
            pages::sliceCells2(1, method(BVERF, 1), 2, boundary, from(slices2));
        ASSERT_EQ(along.rows(), 2);
        EXPECT_EQ(along(0, 0), Variant(std::int16_t(0)));
    }
    // Other methods never have it, whatever the direction.
    EXPECT_EQ(pages::sliceCells2(1, method(2, -1), 2, boundary, from(slices2)).rows(), 2);
}

// Worked numbers with b 2: slice 0 lies level, so U 10 gives 10 * 2 / cos 0 = 20 and DEU 4 gives
// 8; slice 1 at 60 degrees divides by cos 60 = 0.5, giving 40 and 16, compared within a tolerance
// because the result passes through float and cosine.
TEST(SliceTable2, pore_pressures_become_forces_on_the_base_and_missing_element_values_dashes) {
    pages::SliceSwitches z = method(6, 1, 1);
    z.Z1 = 1;
    z.Z2 = 1;
    const float b = 2.0f;
    const drawing::CellArray cells = pages::sliceCells2(2, z, b, {}, from(slices2));
    // A level base: u * b exactly; at 60 degrees twice that.
    EXPECT_EQ(cells(2, 0).toDouble(), 20.0);
    EXPECT_EQ(cells(3, 0).toDouble(), 8.0);
    EXPECT_NEAR(cells(2, 1).toDouble(), 40.0, 1e-5);
    EXPECT_NEAR(cells(3, 1).toDouble(), 16.0, 1e-5);
    // A slice without a row: no pressure, a force of 0.
    EXPECT_EQ(cells(2, 2).toDouble(), 0.0);
    // The element values are stored only where they are not 0.
    EXPECT_EQ(cells(6, 0), f(3));
    // Column 7 has no stored value in slice 0's row, so it reads empty and shows as a dash, while
    // columns 6 and 8 show SNZSS 3 and SNZS 2.5.
    EXPECT_EQ(cells(7, 0), dash);
    EXPECT_EQ(cells(8, 0), f(2.5f));
    EXPECT_EQ(cells(16, 0), f(0.6f));
    EXPECT_EQ(cells(17, 0), dash);
    for (int column : {6, 7, 8, 9, 16, 17}) {
        EXPECT_EQ(cells(column, 1), dash) << column;
    }
}

// The screen test's right table ends of 231 and 223 are each 2.5 more than the widths 228.5 and
// 220.5 checked here.
TEST(SliceTables, are_as_wide_as_their_columns) {
    EXPECT_EQ(pages::sliceTable1().columns.size(), 20u);
    EXPECT_DOUBLE_EQ(pages::sliceTable1().width(), 228.5);
    EXPECT_EQ(pages::sliceTable2().columns.size(), 18u);
    EXPECT_DOUBLE_EQ(pages::sliceTable2().width(), 220.5);
    EXPECT_DOUBLE_EQ(pages::poreTable().width(), 90);
    EXPECT_DOUBLE_EQ(pages::elementTable().width(), 135);
    EXPECT_DOUBLE_EQ(pages::stressTable().width(), 80);
    // Pressures are in kN/m².
    for (const pages::TableDescription& table : {pages::poreTable(), pages::stressTable()}) {
        // Columns 3 and 4 of both the pore and the stress table carry the pressure unit string.
        for (std::size_t c = 3; c < 5; ++c) {
            EXPECT_EQ(table.columns[c].unit, "[kN/m{h,1}2]") << table.title.toStdString();
        }
    }
}

// Stored rows of a table with two keys.
using PairRows = std::map<std::pair<int, int>, Row>;
// The two-key lookup works like the one-key one: an empty Variant for a missing pair or column,
// and the map held by reference, so it must outlive the calls.
pages::PairValue from(const PairRows& rows) {
    return [&rows](const char* column, int outer, int inner) {
        const auto row = rows.find({outer, inner});
        if (row == rows.end()) {
            return Variant();
        }
        const auto value = row->second.find(QString::fromLatin1(column));
        return value == row->second.end() ? Variant() : value->second;
    };
}

// The numbers of a stored row as its cells of the first two columns would hold them.
Row numbered(int outer, int inner, const char* first, const char* second) {
    // Y encodes both numbers so a cell shows which stored row it came from: section 1, point 2
    // gives 1.2.
    return {{first, Variant(std::int16_t(outer))},
            {second, Variant(std::int16_t(inner))},
            {"Y", f(float(outer) + float(inner) / 10)}};
}

// Traced: section 0 takes rows 0 to 2; section 1 runs from point 0 to its largest point 2, so its
// missing point 1 becomes the empty row 4; section 2 has largest point -1 and still takes one
// empty row, row 6; section 3 takes row 7, eight rows in all.
TEST(PoreTable, lists_every_section_from_point_0_to_its_last_and_nothing_after) {
    // Section 0 with points 0-2, section 1 without point 1, section 2 without rows, section 3
    // with point 0.
    PairRows rows;
    for (const auto& [section, point] : {std::pair{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {3, 0}}) {
        rows[{section, point}] = numbered(section, point, "STRNR", "PKTNR");
    }
    const std::map<int, int> largest = {{0, 2}, {1, 2}, {3, 0}};
    const auto largestPoint = [&](int section) {
        const auto found = largest.find(section);
        return found == largest.end() ? -1 : found->second;
    };
    // The first argument 3 is the last section number, so sections 0 to 3 are listed.
    const drawing::CellArray cells = pages::poreCells(3, largestPoint, from(rows));
    ASSERT_EQ(cells.columns(), 6);
    ASSERT_EQ(cells.rows(), 8);
    const std::vector<std::pair<int, int>> shown = {{0, 0},   {0, 1}, {0, 2},   {1, 0},
                                                    {-1, -1}, {1, 2}, {-1, -1}, {3, 0}};
    for (int r = 0; r < 8; ++r) {
        SCOPED_TRACE(r);
        // A placeholder row must be empty in all six columns, not dashed.
        if (shown[r].first < 0) {
            for (int c = 0; c < 6; ++c) {
                EXPECT_TRUE(cells(c, r).isEmpty());
            }
            continue;
        }
        EXPECT_EQ(cells(0, r), Variant(std::int16_t(shown[r].first)));
        EXPECT_EQ(cells(1, r), Variant(std::int16_t(shown[r].second)));
        EXPECT_EQ(cells(2, r), f(float(shown[r].first) + float(shown[r].second) / 10));
    }

    // No rows at all: one row without values.
    const drawing::CellArray none = pages::poreCells(
        0, [](int) { return -1; }, from(PairRows{}));
    ASSERT_EQ(none.rows(), 1);
    EXPECT_TRUE(none(0, 0).isEmpty());
}

TEST(ElementTable, lists_the_intersections_of_every_element_in_order) {
    // Element 0 cuts twice, element 1 three times, element 2 not at all.
    PairRows rows;
    const std::map<int, int> cuts = {{0, 2}, {1, 3}, {2, 0}};
    for (const auto& [element, count] : cuts) {
        for (int j = 0; j < count; ++j) {
            rows[{element, j}] = {{"NRGL", Variant(std::int32_t(100 + 10 * element + j))}};
        }
    }
    // Here the count 3 covers elements 0 to 2, the keys of cuts; element 2 cuts nowhere and adds
    // no row, so the rows are 2 + 3 + 0 = 5.
    const drawing::CellArray cells = pages::elementCells(
        3, [&](int element) { return cuts.at(element); }, from(rows));
    ASSERT_EQ(cells.columns(), 9);
    ASSERT_EQ(cells.rows(), 5);
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}};
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        const auto [element, j] = expected[std::size_t(r)];
        EXPECT_EQ(cells(0, r).toLong(), element);
        EXPECT_EQ(cells(1, r).toLong(), j);
        // NRGL is 100 + 10 * element + cut, so element 1, cut 2 must show 112.
        EXPECT_EQ(cells(2, r), Variant(std::int32_t(100 + 10 * element + j)));
        EXPECT_TRUE(cells(3, r).isEmpty()); // not stored: no value
    }

    // Neither zero elements nor three elements whose cut counts are all 0 leave the table without
    // a row: both give one empty row.
    for (const int elements : {0, 3}) {
        SCOPED_TRACE(elements);
        const drawing::CellArray none = pages::elementCells(
            elements, [](int) { return 0; }, from(rows));
        ASSERT_EQ(none.rows(), 1);
        EXPECT_TRUE(none(0, 0).isEmpty());
    }
}

// Traced for slice 1: Z1 0 or -1 dash u, while Z1 1 or 5 show U 5; Z2 1 shows DEU 2, Z2 0 a dash;
// the two switches act independently, so Z1 -1 with Z2 1 shows the excess without u.
TEST(StressTable, shows_u_with_height_lines_its_excess_when_on_and_n_on_mohr_slices) {
    const std::map<int, Row> slices = {
        {0,
         {{"STRNR", Variant(std::int16_t(0))},
          {"SIS", f(20)},
          {"U", f(3)},
          {"DEU", f(1)},
          {"CM", Variant(std::int16_t(1))},
          {"NSI", Variant(std::int16_t(4))}}},
        {1,
         {{"STRNR", Variant(std::int16_t(1))},
          {"SIS", f(30)},
          {"U", f(5)},
          {"DEU", f(2)},
          {"CM", Variant(std::int16_t(2))},
          {"NSI", Variant(std::int16_t(7))}}},
    };
    struct Case {
        std::int16_t Z1, Z2;
        bool u, excess;
    };
    for (const Case c : {Case{0, 0, false, false}, Case{-1, 1, false, true},
                         Case{1, 0, true, false}, Case{5, 1, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.Z1 << " " << c.Z2);
        // Last slice 2 gives three rows; slice 2 has no stored row.
        const drawing::CellArray cells = pages::stressCells(2, c.Z1, c.Z2, from(slices));
        ASSERT_EQ(cells.rows(), 3);
        EXPECT_EQ(cells(3, 1), c.u ? f(5) : dash);
        EXPECT_EQ(cells(4, 1), c.excess ? f(2) : dash);
        // n on the Mohr slice only; the slice without a row is not Mohr.
        EXPECT_EQ(cells(5, 0), dash);
        EXPECT_EQ(cells(5, 1), Variant(std::int16_t(7)));
        EXPECT_EQ(cells(5, 2), dash);
        // The slice without a row leaves column 1 empty rather than dashed.
        EXPECT_TRUE(cells(1, 2).isEmpty());
    }
}

} // namespace
