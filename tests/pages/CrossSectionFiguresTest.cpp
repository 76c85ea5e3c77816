// What the cross-section of result page 1 works out before drawing: default scales, search
// paths, prism vectors and marks, diagram points, iso levels, contour pieces, quadrilateral.
#include "pages/CrossSectionFigures.h"

#include "drawing/geometry/Numbers.h"
#include "support/Tolerances.h"

#include <gtest/gtest.h>

namespace {

using namespace pages::section;
using pages::ResultPage1Data;

// Absolute tolerance for every EXPECT_NEAR on world coordinates below; its value comes from
// tolerance::metres, and the name says nothing about millimetres on paper.
constexpr double mm = tolerance::metres; // world positions of a few metres, as Singles

// Slices with right edges at XR, the entry point of the critical surface at x = 0.
ResultPage1Data slices(std::vector<float> XR) {
    // Only the tables that defaultScales reads are sized here. Tests then set single entries, so
    // every other slice value is whatever resize leaves in it.
    ResultPage1Data d;
    // NS is the index of the last slice: {6, 8, 11, 13} gives NS = 3.
    const int NS = int(XR.size()) - 1;
    d.BVERF = 1;
    // XR runs from -1 like the page's table, but only 0..NS are filled. The left edge of slice 0
    // comes from XA(0), as the width tests show: XA(0) = 0.5 and XR(0) = 4.5 give a width of 4.
    d.XR.resize(-1, NS);
    for (int i = 0; i <= NS; ++i) {
        d.XR(i) = XR[std::size_t(i)];
    }
    // Every per-slice value that feeds a diagram scale is sized to the slice count, so a test can
    // raise one scale by setting one entry.
    for (auto* t : {&d.EH, &d.EV, &d.SIS, &d.U, &d.DEU, &d.PVA, &d.PHA}) {
        t->resize(0, NS);
    }
    d.XA.resize(0, 0);
    // The entry point at x = 0 makes slice 0 exactly XR(0) wide.
    d.XA(0) = 0.0f;
    // One course force and single-entry element and section tables, so the element and section
    // loops have something to index without adding a value.
    d.SHHH.resize(0, 0);
    d.ZSS.resize(0, 0, 0, 0);
    d.U_A5.resize(0, 0, 0, 0);
    d.DEUO.resize(0, 0, 0, 0);
    d.DEUU.resize(0, 0, 0, 0);
    // A column range of 0 to -1 leaves both load tables with four rows and no load, so MSP falls
    // back to its floor.
    d.P1.resize(0, 3, 0, -1);
    d.P2.resize(0, 3, 0, -1);
    return d;
}

TEST(DefaultScales, measure_the_diagrams_against_the_widest_slice_after_the_first) {
    // Slice 0 is 6 wide but is not counted. The widest of slices 1 to 3 is 3, and it becomes BMAX,
    // the divisor of every diagram scale checked here.
    ResultPage1Data d = slices({6, 8, 11, 13}); // widths 6 (slice 0), 2, 3, 2
    d.EH(2) = 30;
    d.SIS(1) = 60;
    d.U(3) = 50;
    d.DEU(3) = 25;
    const DiagramScales s = defaultScales(d);
    EXPECT_EQ(s.BMAX, 3.0f);
    EXPECT_FLOAT_EQ(s.KMEV, 30.0f / 3);
    EXPECT_FLOAT_EQ(s.SPMG, 75.0f / 3); // u + du beats the effective stress
    EXPECT_FLOAT_EQ(s.SPMUS, 3.0f * 1 / (2 * 3));
    // With no element force and no load, KMS and MSP take the values left when nothing raises
    // them. The element and load tests use the same divisors, 10 and 15, on real values.
    EXPECT_FLOAT_EQ(s.KMS, 0.1f);
    EXPECT_FLOAT_EQ(s.MSP, 1.0f / 15);
}

TEST(DefaultScales, earth_pressures_start_at_the_boundary_force_with_local_mobilisation) {
    struct Case {
        const char* name;
        std::int16_t BVERF;
        float boundary;
        float largestSlice;
        float expected;
    };
    const Case cases[] = {
        {"Bishop: at least 1", 2, 0, 0.5f, 1.0f},
        {"Bishop: the largest EH", 2, 0, 40, 40},
        {"local mobilisation: the boundary force rules", 5, 80, 40, 80},
        {"local mobilisation: a small boundary force is no floor", 5, 0.25f, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three slices of width 2 each give BMAX 2, so every expected value in the table is
        // halved.
        ResultPage1Data d = slices({2, 4, 6});
        d.BVERF = c.BVERF;
        // EH gets an entry at index -1, the boundary force. Only the local-mobilisation cases
        // (BVERF 5) let it raise the scale, and even then it sets no floor when it is small.
        d.EH.resize(-1, 2);
        d.EH(-1) = c.boundary;
        d.EH(1) = c.largestSlice;
        EXPECT_FLOAT_EQ(defaultScales(d).KMEV, c.expected / 2);
    }
}

TEST(DefaultScales, a_single_slice_is_measured_against_its_own_width) {
    ResultPage1Data d = slices({4.5f});
    d.XA(0) = 0.5f;
    d.SIS(0) = 20;
    // 4.5 - 0.5 = 4. With a single slice there is no slice after the first, so its own width is
    // used.
    EXPECT_EQ(defaultScales(d).BMAX, 4.0f);
    // SIS 20 over width 4 gives SPMG 5.
    EXPECT_FLOAT_EQ(defaultScales(d).SPMG, 5.0f);
    d.XA(0) = 4.5f; // no width at all: 1
    EXPECT_EQ(defaultScales(d).BMAX, 1.0f);
}

TEST(DefaultScales, a_load_raises_the_scale_by_its_start_or_else_its_end) {
    struct Case {
        const char* name;
        std::vector<std::array<float, 4>> loads; // start 0, start 2, end 0, end 2
        float expected;
    };
    const Case cases[] = {
        {"the start raised it, the larger end is not compared", {{4, 6, 12, 8}}, 10.0f / 15},
        {"the start did not, the end does", {{0.5f, 0, 12, 8}}, 20.0f / 15},
        {"a second load's start", {{4, 6, 12, 8}, {11, 0, 0, 0}}, 11.0f / 15},
        {"no load above 1", {{0.5f, 0.25f, 0, 0}}, 1.0f / 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultPage1Data d = slices({2, 4});
        const int last = int(c.loads.size()) - 1;
        d.P1.resize(0, 3, 0, last);
        d.P2.resize(0, 3, 0, last);
        // Rows 0 and 2 of a load column are summed. Case one has a start of 4 + 6 = 10 and MSP
        // 10/15. The end, 12 + 8 = 20, is read only when the start did not raise the running
        // value, as case two shows.
        for (int k = 0; k <= last; ++k) {
            const auto& l = c.loads[std::size_t(k)];
            d.P1(0, k) = l[0];
            d.P1(2, k) = l[1];
            d.P2(0, k) = l[2];
            d.P2(2, k) = l[3];
        }
        // The running value starts at 1, so the last case, with a start of 0.75 and an end of 0,
        // stays at 1/15.
        EXPECT_FLOAT_EQ(defaultScales(d).MSP, c.expected);
    }
}

TEST(DefaultScales, element_forces_take_the_largest_course_value_or_slice_force) {
    ResultPage1Data d = slices({2, 4});
    d.SHHH.resize(0, 1);
    d.SHHH(1) = 250;
    d.ZSS.resize(0, 2, 0, 1);
    d.ZSS(2, 1) = 30;
    d.PVA(1) = 30;
    d.PHA(1) = 40; // 50 in all
    // Both scales divide a maximum by 10. SHHH 250 gives KMS 25, and the slice force hypot(30, 40)
    // = 50 gives KMSV 5. The course value 30 is below either maximum, so it changes neither.
    const DiagramScales s = defaultScales(d);
    EXPECT_FLOAT_EQ(s.KMS, 25.0f);
    EXPECT_FLOAT_EQ(s.KMSV, 5.0f);
}

TEST(SearchPaths, end_where_the_numbers_rise_except_before_the_last_circle) {
    struct Case {
        const char* name;
        std::vector<pages::int16> NREM;
        std::vector<SurfaceRange> paths;
    };
    const Case cases[] = {
        {"a single circle makes no path", {1}, {}},
        {"1 1 2: the rise before the last circle ends nothing", {1, 1, 2}, {{0, 2}}},
        {"1 2 2 2: circle 0 alone, then 1 to 3", {1, 2, 2, 2}, {{0, 0}, {1, 3}}},
        {"two paths of three", {3, 2, 1, 3, 2, 1}, {{0, 2}, {3, 5}}},
        {"falling all the way", {3, 2, 1}, {{0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each path is a SurfaceRange of first and last circle index. A path ends after circle i
        // when NREM rises at i + 1, unless i + 1 is the last circle. So {1, 2, 2, 2} splits after
        // circle 0, while {1, 1, 2} stays one path.
        EXPECT_EQ(searchPaths(c.NREM), c.paths);
    }
}

TEST(ExaminedArc, ends_its_opening_angle_after_its_start_within_one_turn) {
    const float deg = geometry::kDegree;
    // 100 + 300 = 400 degrees, taken modulo one turn, gives 40 degrees.
    EXPECT_NEAR(examinedArcEnd(100 * deg, 300), 40 * deg, tolerance::angleRad);
    EXPECT_NEAR(examinedArcEnd(200 * deg, 90), 290 * deg, tolerance::angleRad);
}

TEST(PrismVector, starts_at_the_first_free_point_or_at_the_last) {
    struct Case {
        const char* name;
        pages::int16 PKTK, NA, NE;
        std::optional<int> start;
    };
    const int n = 5;
    const Case cases[] = {
        {"nothing fixed", 0, 0, 2, 0},
        {"fixed from point 0 to 2: from point 3", 1, 0, 2, 3},
        {"every point fixed: no vector", 1, 0, 5, std::nullopt},
        {"fixed inside the polygon: from point 0", 1, 2, 3, 0},
        {"fixed beyond the last point: the last point", 1, 0, 7, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With PKTK 1 and fixing from NA = 0, the start is NE + 1 while that is below n, none when
        // NE equals n, and n when NE passes it. Fixing that starts above 0 leaves point 0 free and
        // the start.
        EXPECT_EQ(vectorStart(c.PKTK, c.NA, c.NE, n), c.start);
    }
    // fixedPoint holds only with PKTK 1 and an index from NA to NE inclusive: 2 lies within 0..2,
    // 3 does not, and PKTK 0 fixes nothing.
    EXPECT_TRUE(fixedPoint(1, 0, 2, 2));
    EXPECT_FALSE(fixedPoint(1, 0, 2, 3));
    EXPECT_FALSE(fixedPoint(0, 0, 2, 1));
}

TEST(StepMarks, cross_the_vector_at_each_inner_step) {
    // A vector of 4 m to the right in 4 steps, at 0.1 m per mm: marks at 1, 2 and 3 m, 0.15 m
    // to either side.
    const auto marks = stepMarks({10, 5}, 4, 0, 4, 0.1f);
    // Two strokes per inner step. Steps 1 to 3 of 4 give 3 × 2 = 6, in step order with the two
    // sides adjacent.
    ASSERT_EQ(marks.size(), 6u);
    for (std::size_t m = 0; m < 3; ++m) {
        for (std::size_t side = 0; side < 2; ++side) {
            const WorldStroke& s = marks[2 * m + side];
            // Step m + 1 of four along a 4 m vector lies at 10 + (m + 1) × 1 m.
            EXPECT_NEAR(s.from.x, 11.0 + double(m), mm);
            EXPECT_NEAR(s.from.y, 5.0, mm);
            EXPECT_NEAR(s.to.x, s.from.x, mm);
            EXPECT_NEAR(std::abs(s.to.y - 5.0), 0.15, mm);
        }
        // The two strokes of a step reach to opposite sides of y = 5, so their end heights sum to
        // 10.
        EXPECT_NEAR(marks[2 * m].to.y + marks[2 * m + 1].to.y, 10.0, mm);
    }
    // One step has no inner step and zero steps have none either, so both give no marks.
    EXPECT_TRUE(stepMarks({0, 0}, 4, 0, 1, 0.1f).empty());
    EXPECT_TRUE(stepMarks({0, 0}, 4, 0, 0, 0.1f).empty());
}

TEST(PiecesUnderSlices, run_from_edge_to_edge_through_the_polygon_points_between) {
    const std::vector<float> XR{4, 8, 12};
    const std::vector<float> YU{1, 2, 3};
    const std::vector<float> XP{0, 6, 8, 10, 12};
    const std::vector<float> YP{0, 1.5f, 2, 2.5f, 3};
    // Each piece runs from the previous edge point (the start for the first) to (XR(i), YU(i)) and
    // takes in the polygon points strictly between. The polygon points at x = 8 and 12 coincide
    // with edges, so they appear only as edge ends, and (0, 0) only as the start.
    const auto pieces = piecesUnderSlices({0, 0}, XR, YU, XP, YP);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0], (std::vector<WorldPoint>{{0, 0}, {4, 1}}));
    EXPECT_EQ(pieces[1], (std::vector<WorldPoint>{{4, 1}, {6, 1.5f}, {8, 2}}));
    EXPECT_EQ(pieces[2], (std::vector<WorldPoint>{{8, 2}, {10, 2.5f}, {12, 3}}));
}

TEST(Diagrams, stand_below_the_slice_base_normal_to_it) {
    // A base inclined at 30 degrees; 20 kN/m2 at 10 kN/m2 per mm and 0.5 m per mm: 1 m long.
    const float TH = 30 * geometry::kDegree;
    // 20 / 10 = 2 mm on paper, times 0.5 m per mm, is 1 m. It is laid off along (sin TH, -cos TH),
    // so x grows by sin 30° = 0.5 and y falls by cos 30°.
    const WorldPoint end = belowBase({10, 5}, TH, 20, 0.5f, 10);
    EXPECT_NEAR(end.x, 10 + 0.5, mm);
    EXPECT_NEAR(end.y, 5 - std::cos(30 * 3.14159265 / 180), mm);
}

TEST(Diagrams, the_pore_pressure_diagram_leaves_out_points_at_height_0) {
    const std::vector<SectionPoint> points{
        {10, 0, 30, 0, 0}, {10, 4, 20, 0, 0}, {10, 0, 50, 0, 0}, {10, 8, 10, 0, 0}};
    // Point 1 with u 20 lies 20 / 10 × 0.5 = 1 m right of the section, and point 3 with u 10 lies
    // 0.5 m right of it. The points at height 0 add no offset point of their own.
    const auto line = poreDiagram(points, 0.5f, 10); // 10 kN/m2 is 0.5 m
    const std::vector<WorldPoint> expected{{10, 0}, {10, 0}, {11, 4}, {11, 4}, {10.5f, 8}, {10, 8}};
    ASSERT_EQ(line.size(), expected.size());
    for (std::size_t k = 0; k < line.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(line[k].x, expected[k].x, mm);
        EXPECT_NEAR(line[k].y, expected[k].y, mm);
    }
}

TEST(Diagrams, excess_pressures_step_from_below_the_point_before_to_above_this_one) {
    const std::vector<SectionPoint> points{{0, 10, 10, 4, 6}, {0, 6, 20, 8, 2}};
    // du alone: the section line, then du above and below each point.
    auto lines = excessDiagram(points, 2, 1, 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (std::array<WorldPoint, 3>{{{0, 10}, {4, 10}, {6, 10}}}));
    EXPECT_EQ(lines[1], (std::array<WorldPoint, 3>{{{6, 10}, {8, 6}, {2, 6}}}));
    // u + du, back to the section line at the last point.
    lines = excessDiagram(points, 3, 1, 1);
    EXPECT_EQ(lines[0], (std::array<WorldPoint, 3>{{{0, 10}, {14, 10}, {16, 10}}}));
    EXPECT_EQ(lines[1], (std::array<WorldPoint, 3>{{{16, 10}, {28, 6}, {0, 6}}}));
    // The mode argument 1 draws no excess line at all.
    EXPECT_TRUE(excessDiagram(points, 1, 1, 1).empty());
}

TEST(IsoLevels, divide_the_range_or_step_by_the_spacing) {
    struct Case {
        const char* name;
        float FMIN, FMAX;
        int IT;
        float DEF;
        std::size_t count;
        float last;
    };
    const Case cases[] = {
        {"IT 15 gives 10 subdivisions", 1.0f, 2.0f, 15, 0, 11, 2.0f},
        {"IT 4", 1.0f, 2.0f, 4, 0, 5, 2.0f},
        {"IT 0: the smallest alone", 1.0f, 2.0f, 0, 0, 1, 1.0f},
        {"a spacing of 0.1 from 1.30 to 1.75", 1.30f, 1.75f, 3, 0.1f, 5, 1.7f},
        {"a spacing beyond the range: the smallest alone", 1.30f, 1.75f, 5, 1.0f, 1, 1.30f},
        {"a tiny spacing stops at twelve levels", 1.0f, 2.0f, 0, 0.001f, 12, 1.011f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A DEF above 0 sets the step, and levels rise from FMIN while they stay within FMAX, at
        // most twelve of them. With DEF 0 the range is split into IT parts, IT 15 counting as 10.
        const std::vector<float> levels = isoLevels(c.FMIN, c.FMAX, c.IT, c.DEF);
        ASSERT_EQ(levels.size(), c.count);
        EXPECT_EQ(levels.front(), c.FMIN);
        EXPECT_NEAR(levels.back(), c.last, tolerance::iteration); // a sum of up to 11 Singles
    }
    // A negative IT gives no level, not even FMIN.
    EXPECT_TRUE(isoLevels(1, 2, -1, 0).empty());
}

TEST(ContourPieces, cut_each_triangle_edge_by_edge) {
    struct Case {
        const char* name;
        float f00, f10, f01, f11, l;
        std::vector<WorldPoint> lower, upper;
    };
    // The cell (0,0) (1,0) (0,1) (1,1).
    const Case cases[] = {
        {"a level across both triangles",
         1,
         2,
         1,
         2,
         1.5f,
         {{0.5f, 0}, {0.5f, 0.5f}},
         {{0.5f, 0.5f}, {0.5f, 1}}},
        {"a corner on the level is a crossing on a lower outer edge, none in the upper",
         1,
         1.5f,
         2,
         2,
         1.5f,
         {{0, 0.5f}, {1, 0}},
         {}},
        {"a flat lower triangle adds all six corners",
         1.5f,
         1.5f,
         1.5f,
         2,
         1.5f,
         {{0, 1}, {0, 0}, {0, 0}, {1, 0}, {1, 0}, {0, 1}},
         {}},
        {"a flat upper triangle adds four",
         1,
         1.5f,
         1.5f,
         1.5f,
         1.5f,
         {{1, 0}, {1, 0}, {0, 1}},
         {{1, 0}, {1, 1}, {1, 1}, {0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GridCorner P00{0, 0, c.f00}, P10{1, 0, c.f10}, P01{0, 1, c.f01}, P11{1, 1, c.f11};
        // Crossings are linear along each edge. Between values 1 and 2, level 1.5 sits half way,
        // so edge (0,0)-(1,0) gives (0.5, 0). A corner lying on the level adds a point for each
        // edge through it, which is why flat triangles repeat corners.
        EXPECT_EQ(lowerTrianglePiece(P00, P10, P01, c.l), c.lower);
        EXPECT_EQ(upperTrianglePiece(P10, P11, P01, c.l), c.upper);
    }
}

TEST(CentreQuadrilateral, takes_the_corners_by_their_numbers_in_any_order) {
    ResultPage1Data d;
    d.Z8.resize(0, 4);
    d.XM_E12.resize(0, 4);
    d.YM_E12.resize(0, 4);
    const pages::int16 numbers[] = {0, 2, 1, 3, 4};
    for (int i = 0; i <= 4; ++i) {
        d.Z8(i) = numbers[i];
        d.XM_E12(i) = float(i);
        d.YM_E12(i) = float(10 * i);
    }
    // Corner k of the result is the entry whose Z8 is k + 1. Number 1 sits at index 2, so (2, 20)
    // comes first. The fifth point repeats the first to close the outline.
    const auto corners = centreQuadrilateral(d);
    ASSERT_TRUE(corners);
    EXPECT_EQ(*corners, (std::array<WorldPoint, 5>{{{2, 20}, {1, 10}, {3, 30}, {4, 40}, {2, 20}}}));
    d.Z8(4) = 0; // no corner 4
    // Once Z8 has lost number 4, one corner is missing and no outline is returned.
    EXPECT_FALSE(centreQuadrilateral(d));
}

} // namespace
