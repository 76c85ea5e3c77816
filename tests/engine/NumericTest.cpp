// The routines shared by the steps of a run: checked arithmetic, interpolation, polyline
// ordinates and the top of the triangle net.
#include "engine/Numeric.h"

#include "engine/SegmentLines.h"
#include "engine/Trap.h"
#include "support/RuntimeErrors.h"
#include "support/ScriptedPrompts.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace engine;

TEST(CheckedArithmetic, RaisesTheErrorsOfTheClassicRunTime) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        std::function<void()> call;
        int error;
    } cases[] = {
        {"x / 0", [] { divide(1, 0); }, vb::DivisionByZero},
        {"0 / 0", [] { divide(0, 0); }, vb::Overflow},
        {"-x / 0", [] { divide(-2, 0); }, vb::DivisionByZero},
        {"a quotient", [] { EXPECT_EQ(divide(1, 4), 0.25); }, 0},
        {"beyond the Single range", [] { single(1e39); }, vb::Overflow},
        {"not a number", [nan] { single(nan); }, vb::Overflow},
        {"largest Single", [] { single(std::numeric_limits<float>::max()); }, 0},
        {"beyond 16 bits", [] { integer(32768); }, vb::Overflow},
        {"lowest Integer", [] { EXPECT_EQ(integer(-32768), -32768); }, 0},
        {"root of a negative number", [] { squareRoot(-1); }, vb::InvalidProcedureCall},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf(c.call), c.error);
    }
}

TEST(CheckedArithmetic, ASparseQuotientIsTheQuotientBitForBit) {
    // Zeros of either sign over numbers of either sign, over infinity and NaN, and the failures.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double numerators[] = {0.0, -0.0, 3.0, -1e-300};
    const double denominators[] = {2.0, -2.0, 1e-310, -inf, inf, nan, 0.0, -0.0};
    for (const double n : numerators) {
        for (const double d : denominators) {
            SCOPED_TRACE(testing::Message() << n << " / " << d);
            double expected = 0, sparse = 0;
            const int error = errorOf([&] { expected = divide(n, d); });
            EXPECT_EQ(errorOf([&] { sparse = divideSparse(n, d); }), error);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(sparse), std::bit_cast<std::uint64_t>(expected));
        }
    }
}

TEST(Interpolation, GivesTheOrdinateOnTheLineThroughBothPoints) {
    EXPECT_FLOAT_EQ(INTERPOLATION(0, 10, 2.5f, 4, 8), 5.0f);
    EXPECT_FLOAT_EQ(INTERPOLATION(10, 0, 2.5f, 8, 4), 5.0f);
    EXPECT_FLOAT_EQ(INTERPOLATION(0, 10, 20, 0, 1), 2.0f); // beyond the points
    EXPECT_FLOAT_EQ(INTERPOLATIONI(0, 4, 1, 10, 30), 15.0f);
    EXPECT_FLOAT_EQ(MINIMUM(2, 2), 2.0f);
    EXPECT_FLOAT_EQ(MAXIMUM(-1, 3), 3.0f);
}

TEST(Interpolation, EqualAbscissaeShowTheMessageAndGiveZero) {
    ScriptedPrompts prompts;
    prompts->answer(ui::vbOK).answer(ui::vbOK);
    EXPECT_EQ(INTERPOLATION(3, 3, 3, 1, 2), 0.0f);
    EXPECT_EQ(INTERPOLATIONI(3, 3, 3, 1, 2), 0.0f);
    ASSERT_EQ(prompts->recorded().size(), 2u);
    for (const auto& prompt : prompts->recorded()) {
        EXPECT_EQ(prompt.text, QStringLiteral("Division durch Null!"));
        EXPECT_EQ(prompt.title, QStringLiteral("Lineare Interpolation"));
        EXPECT_EQ(prompt.buttons, ui::vbOKOnly);
    }
}

TEST(Interpolation, IntegerDifferencesBeyondSixteenBitsOverflow) {
    EXPECT_EQ(errorOf([] { INTERPOLATIONI(-32768, 32767, 0, 0, 1); }), vb::Overflow);
    EXPECT_EQ(errorOf([] { INTERPOLATIONI(0, 32767, -32768, 0, 1); }), vb::Overflow);
}

// Polyline 0: (0, 10), (10, 10), (20, 0); polyline 1, shorter: (-5, 1), (5, 3).
Polylines twoPolylines() {
    Polylines lines;
    lines.size(1, 2);
    const float points[2][3][2] = {{{0, 10}, {10, 10}, {20, 0}}, {{-5, 1}, {5, 3}, {0, 0}}};
    lines.highestPoint(0) = 2;
    lines.highestPoint(1) = 1;
    for (int p = 0; p <= 1; ++p) {
        for (int j = 0; j <= lines.highestPoint(p); ++j) {
            lines.X(p, j) = points[p][j][0];
            lines.Y(p, j) = points[p][j][1];
        }
    }
    Trap trap;
    fillPolygonSegments(lines, 1, trap);
    return lines;
}

TEST(Ordinate, ReadsThePolylineOnTheSegmentThatEnclosesX) {
    const Polylines lines = twoPolylines();
    const struct {
        int p;
        float x;
        float y;
        int segment;
    } cases[] = {
        {0, 0, 10, 1}, {0, 10, 10, 1}, // an inner point belongs to the segment on its left
        {0, 15, 5, 2}, {0, 20, 0, 2},  {0, 25, 0, 0}, {0, -0.5f, 0, 0},
        {1, 0, 2, 1},  {1, -5, 1, 1},  {1, 6, 0, 0}, // beyond its own points, though the
                                                     // table is wider
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "polyline " << c.p << " at x = " << c.x);
        EXPECT_EQ(segmentAt(lines, c.p, c.x), c.segment);
        EXPECT_FLOAT_EQ(ORDINATE(lines, c.p, c.x), c.y);
    }
}

TEST(Ordinate, AWalkAlongAPolylineFindsWhatTheSearchFinds) {
    // Polylines that rise, with a vertical segment (its line left 0, as the height lines leave
    // it), that turn back (the first enclosing segment is then not the lower bound of x), and
    // of one point.
    const std::vector<std::vector<std::array<float, 2>>> shapes = {
        {{0, 10}, {10, 10}, {20, 0}, {30, 4}},
        {{0, 0}, {5, 1}, {5, 3}, {10, 3}},
        {{0, 0}, {10, 5}, {4, 8}, {20, 8}},
        {{3, 3}},
    };
    Polylines lines;
    lines.size(int(shapes.size()) - 1, 3);
    for (std::size_t p = 0; p < shapes.size(); ++p) {
        lines.highestPoint(int(p)) = std::int16_t(shapes[p].size() - 1);
        for (std::size_t j = 0; j < shapes[p].size(); ++j) {
            lines.X(int(p), int(j)) = shapes[p][j][0];
            lines.Y(int(p), int(j)) = shapes[p][j][1];
        }
    }
    fillHeightLineSegments(lines);
    // The abscissae of slices (centre and boundary by turns), then backwards, on the points
    // themselves, jumps, outside, and NaNs that must not leave the walk stranded.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<float> xs;
    for (int k = 0; k < 40; ++k) {
        xs.push_back(-2.25f + 0.8f * float(k) + 0.4f);
        xs.push_back(-2.25f + 0.8f * float(k + 1));
    }
    for (const float x : {30.0f, 20.0f, 10.0f, 5.0f, 4.0f,  0.0f, -1.0f, 25.0f, 1.0f,  nan,
                          3.0f,  12.0f, nan,   nan,  40.0f, 2.0f, 5.0f,  5.0f,  10.0f, 0.0f}) {
        xs.push_back(x);
    }
    for (int p = 0; p < int(shapes.size()); ++p) {
        SegmentWalk walk(lines, p);
        for (const float x : xs) {
            SCOPED_TRACE(testing::Message() << "polyline " << p << " at x = " << x);
            ASSERT_EQ(walk.segmentAt(x), segmentAt(lines, p, x));
            ASSERT_EQ(std::bit_cast<std::uint32_t>(walk.ordinate(x)),
                      std::bit_cast<std::uint32_t>(ORDINATE(lines, p, x)));
        }
    }
    // A polyline the tables do not hold raises in the step that asks, as the search does.
    SegmentWalk missing(lines, int(shapes.size()));
    EXPECT_EQ(errorOf([&] { missing.ordinate(1); }), vb::SubscriptOutOfRange);
}

TEST(Ordinate, PrismOrdinateOutsideThePolygonIsAFault) {
    PrismPolygon prism;
    prism.last = 2;
    prism.X = Table<float>(0, 4, 0.0f); // wider than the prism in hand, as after a larger one
    prism.Y = Table<float>(0, 4, 0.0f);
    prism.slope = Table<float>(1, 4, 0.0f);
    prism.intercept = Table<float>(1, 4, 0.0f);
    const float points[3][2] = {{0, 0}, {10, -5}, {20, 0}};
    for (int j = 0; j <= 2; ++j) {
        prism.X(j) = points[j][0];
        prism.Y(j) = points[j][1];
    }
    prism.slope(1) = -0.5f;
    prism.slope(2) = 0.5f;
    prism.intercept(2) = -10.0f;
    EXPECT_FLOAT_EQ(ORDINATE1(prism, 5), -2.5f);
    EXPECT_FLOAT_EQ(ORDINATE1(prism, 10), -5.0f);
    EXPECT_FLOAT_EQ(ORDINATE1(prism, 15), -2.5f);
    EXPECT_EQ(errorOf([&] { ORDINATE1(prism, 25); }), vb::SubscriptOutOfRange);
}

TriangleNet net(std::initializer_list<std::array<float, 2>> nodes,
                std::initializer_list<std::array<std::int16_t, 3>> triangles) {
    TriangleNet n;
    n.XU.resize(0, int(nodes.size()) - 1);
    n.YU.resize(0, int(nodes.size()) - 1);
    int i = 0;
    for (const auto& node : nodes) {
        n.XU(i) = node[0];
        n.YU(i++) = node[1];
    }
    n.NREL.resize(0, int(triangles.size()) - 1, 0, 2);
    n.highestElement = int(triangles.size()) - 1;
    int e = 0;
    for (const auto& t : triangles) {
        for (int c = 0; c < 3; ++c) {
            n.NREL(e, c) = t[std::size_t(c)];
        }
        ++e;
    }
    return n;
}

TEST(NetEdge, HighestEdgeBelowTheLimit) {
    // A triangle with the vertical edge (5, 2)-(5, 8) and its third corner at (9, 5).
    const TriangleNet triangle = net({{5, 2}, {5, 8}, {9, 5}}, {{0, 1, 2}});
    EXPECT_FLOAT_EQ(NETZKANTE(triangle, 5, 10), 8.0f);
    EXPECT_FLOAT_EQ(NETZKANTE(triangle, 5, 7), 2.0f); // the top end is not below the limit
    EXPECT_FLOAT_EQ(NETZKANTE(triangle, 7, 10), 6.5f);
    EXPECT_FLOAT_EQ(NETZKANTE(triangle, 9, 10), 5.0f);
    EXPECT_FLOAT_EQ(NETZKANTE(triangle, 10, 10), 0.0f); // outside the net
}

TEST(NetEdge, NetBelowZeroGivesZero) {
    const TriangleNet below = net({{0, -10}, {10, -10}, {5, -2}}, {{0, 1, 2}});
    for (const float x : {0.0f, 2.5f, 5.0f, 10.0f}) {
        EXPECT_EQ(NETZKANTE(below, x, 1e6f), 0.0f) << x;
    }
}

TEST(NetEdge, CornerOutsideTheNodesIsAFault) {
    const TriangleNet broken = net({{0, 0}, {10, 0}, {5, 5}}, {{0, 1, 7}});
    EXPECT_EQ(errorOf([&] { NETZKANTE(broken, 5, 10); }), vb::SubscriptOutOfRange);
}

} // namespace
