// The trial surfaces: centre rows and the grid of a quadrilateral, the radii of the trial
// circles, the displaced prisms.
#include "engine/TrialSurfaces.h"

#include "engine/Numeric.h"
#include "engine/Trap.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using namespace engine;

// The square (0, 0), (10, 0), (10, 10), (0, 10) as corners 1 to 4, radii growing by corner.
CentreInHand square() {
    CentreInHand c;
    c.Z8 = 4;
    c.corners = {Corner{0, 0, 10, 20}, Corner{10, 0, 11, 21}, Corner{10, 10, 12, 22},
                 Corner{0, 10, 13, 23}};
    return c;
}

TEST(Grid, PointJKOfTheQuadrilateral) {
    const struct {
        std::int16_t J, K;
        float x, y;
    } cases[] = {{0, 0, 0, 0}, {0, 1, 5, 0}, {1, 0, 0, 5}, {2, 2, 10, 10}, {1, 2, 10, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "J " << c.J << " K " << c.K);
        CentreInHand centre = square();
        centre.J = c.J;
        centre.K = c.K;
        Trap trap;
        interpolateGridPoint(centre, 2, trap);
        EXPECT_FLOAT_EQ(centre.XM, c.x);
        EXPECT_FLOAT_EQ(centre.YM, c.y);
    }
    // The radii the same way: corner 1 at (0, 0), corner 3 at (2, 2).
    CentreInHand centre = square();
    centre.J = 2;
    centre.K = 2;
    Trap trap;
    interpolateGridPoint(centre, 2, trap);
    EXPECT_FLOAT_EQ(centre.RK, 12.0f);
    EXPECT_FLOAT_EQ(centre.RG, 22.0f);
}

TEST(Grid, NoSubdivisionShowsTheErrorBoxForEachValueAndKeepsTheFourthCorner) {
    ScriptedPrompts prompts;
    for (int i = 0; i < 4; ++i) {
        prompts->answer(ui::vbOK);
    }
    CentreInHand centre = square();
    centre.XM = 0; // as read with the fourth corner
    centre.YM = 10;
    centre.RK = 13;
    centre.RG = 23;
    Trap trap;
    interpolateGridPoint(centre, 0, trap);
    EXPECT_EQ(trap.errorCount(), 4);
    EXPECT_FLOAT_EQ(centre.XM, 0);
    EXPECT_FLOAT_EQ(centre.YM, 10);
    EXPECT_FLOAT_EQ(centre.RK, 13);
    EXPECT_FLOAT_EQ(centre.RG, 23);
    // ... and the grid has this one point.
    EXPECT_FALSE(nextGridPoint(centre, 0));
    EXPECT_EQ(centre.Z8, 0);
}

TEST(Grid, WalksKFastestAndIsDoneAfterTheLastPoint) {
    CentreInHand centre = square();
    std::vector<std::pair<int, int>> points{{centre.J, centre.K}};
    while (nextGridPoint(centre, 2)) {
        points.emplace_back(centre.J, centre.K);
    }
    const std::vector<std::pair<int, int>> expected{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1},
                                                    {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    EXPECT_EQ(points, expected);
    EXPECT_EQ(centre.Z8, 0); // the next centre reads the next row
}

Input withRows(const std::vector<CentreRow>& rows) {
    Input in;
    in.centreRows.resize(0, int(rows.size()) - 1);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        in.centreRows(int(r)) = rows[r];
    }
    return in;
}

TEST(CentreRows, CornersArePassedOverUntilTheFourth) {
    const Input in = withRows({{1, 1, 5, 6, 2, 0, 0, 0, 0},
                               {0, 0, 10, 20, 0, 0, 0, 0, 1},
                               {10, 0, 11, 21, 0, 0, 0, 0, 2},
                               {10, 10, 12, 22, 0, 0, 0, 0, 3},
                               {0, 10, 13, 23, 4, 0, 0, 0, 4}});
    CentreInHand centre;
    Trap trap;
    int r = 0;
    EXPECT_TRUE(readCentreRows(in, r, centre, trap)); // row 0: a single centre
    EXPECT_EQ(r, 0);
    EXPECT_EQ(centre.Z8, 0);
    EXPECT_FLOAT_EQ(centre.XM, 1);
    EXPECT_EQ(centre.IT, 2);

    r = 1;
    EXPECT_TRUE(readCentreRows(in, r, centre, trap));
    EXPECT_EQ(r, 4); // the corner rows have no centre number of their own
    EXPECT_EQ(centre.Z8, 4);
    EXPECT_EQ(centre.IT, 4); // the fourth corner's row
    EXPECT_FLOAT_EQ(centre.corners[1].x, 10);
    EXPECT_FLOAT_EQ(centre.corners[2].RG, 22);
    // While the grid is walked no row is read.
    EXPECT_FALSE(readCentreRows(in, r, centre, trap));
    EXPECT_EQ(r, 4);
}

TEST(CentreRows, CornersWithoutAFourthReadOnPastTheLastRow) {
    const Input in = withRows({{0, 0, 10, 20, 3, 0, 0, 0, 1}, {10, 0, 11, 21, 3, 0, 0, 0, 2}});
    CentreInHand centre;
    Trap trap;
    int r = 0;
    EXPECT_TRUE(readCentreRows(in, r, centre, trap));
    EXPECT_EQ(r, 2);
    EXPECT_EQ(centre.Z8, 0);
    EXPECT_FLOAT_EQ(centre.XM, 0);
    EXPECT_FLOAT_EQ(centre.RK, 0);
    EXPECT_EQ(centre.IT, 0);
}

TEST(CentreRows, ACodeBeyondFourIsASingleCentreAndTheNextRowFollows) {
    const Input in = withRows({{1, 2, 10, 10, 0, 0, 0, 0, 7}, {3, 4, 10, 10, 0, 0, 0, 0, 0}});
    CentreInHand centre;
    Trap trap;
    int r = 0;
    EXPECT_TRUE(readCentreRows(in, r, centre, trap));
    EXPECT_FLOAT_EQ(centre.XM, 1);
    r = 1;
    EXPECT_TRUE(readCentreRows(in, r, centre, trap));
    EXPECT_FLOAT_EQ(centre.XM, 3);
}

TEST(Radii, FromSmallestToLargestOrThroughTheFixedPoint) {
    CentreInHand c;
    c.RK = 10;
    c.RG = 20;
    c.IT = 4;
    std::vector<float> radii;
    for (int i = 0; i <= c.IT; ++i) {
        radii.push_back(trialRadius(c, i));
    }
    EXPECT_EQ(radii, (std::vector<float>{10, 12.5f, 15, 17.5f, 20}));

    c.IT = 0;
    EXPECT_FLOAT_EQ(trialRadius(c, 0), 10);

    c.IT = 4;
    c.PKTK = 1;
    c.XM = 0;
    c.YM = 10;
    c.XPKT = 6;
    c.YPKT = 2;
    for (int i = 0; i <= c.IT; ++i) {
        EXPECT_FLOAT_EQ(trialRadius(c, i), 10);
    }
    EXPECT_FLOAT_EQ(sweepRadius(c.RK, c.RG, c.IT, 2), 15); // a search takes the radius range
}

TEST(Radii, TrialRecordsGrowWithEveryCentreAndStopAtTheLimit) {
    EXPECT_EQ(enlargedTrialRecords(50, 4), 254); // (50 + 1) * 5 - 1
    std::int32_t K = 50;
    for (int centre = 0; centre < 20; ++centre) {
        K = enlargedTrialRecords(K, 9);
    }
    EXPECT_EQ(K, std::numeric_limits<std::int32_t>::max());
}

// Four points, shifted in two steps by (2, -1) with points 1 to NE fixed.
PrismRow fourPoints(std::int16_t NE) {
    PrismRow row;
    row.AN = 4;
    row.XPG.resize(0, 3);
    row.YPG.resize(0, 3);
    const float x[] = {0, 4, 8, 12};
    const float y[] = {10, 6, 6, 12};
    for (int j = 0; j < 4; ++j) {
        row.XPG(j) = x[j];
        row.YPG(j) = y[j];
    }
    row.IT = 2;
    row.DEX = 2;
    row.DEY = -1;
    row.PKTK = 1;
    row.NA = 1;
    row.NE = NE;
    return row;
}

TEST(Prisms, PointsOutsideTheFixedRangeMoveByTheirShareOfTheShift) {
    const PrismRow row = fourPoints(2);
    TrialPrism prism;
    sizePrism(prism, 3);
    const struct {
        int i;
        float dx, dy;
    } cases[] = {{0, 0, 0}, {1, 1, -0.5f}, {2, 2, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.i);
        Trap trap;
        displacePrism(row, c.i, prism, trap);
        const PrismPolygon& p = prism.polygon;
        EXPECT_EQ(p.last, 3);
        EXPECT_FLOAT_EQ(p.X(0), 0 + c.dx);
        EXPECT_FLOAT_EQ(p.Y(0), 10 + c.dy);
        EXPECT_FLOAT_EQ(p.X(1), 4);
        EXPECT_FLOAT_EQ(p.X(2), 8);
        EXPECT_FLOAT_EQ(p.X(3), 12 + c.dx);
        EXPECT_FLOAT_EQ(p.Y(3), 12 + c.dy);
        // The recorded displacement is that of the last point.
        EXPECT_FLOAT_EQ(prism.dx, c.dx);
        EXPECT_FLOAT_EQ(prism.dy, c.dy);
        // Segment 3 through the displaced points.
        const float slope = (12 + c.dy - 6) / (12 + c.dx - 8);
        EXPECT_FLOAT_EQ(p.slope(3), slope);
        EXPECT_FLOAT_EQ(p.intercept(3), 6 - slope * 8);
    }

    // With the last point fixed too, every trial records no displacement.
    const PrismRow lastFixed = fourPoints(3);
    Trap trap;
    displacePrism(lastFixed, 2, prism, trap);
    EXPECT_FLOAT_EQ(prism.polygon.X(0), 2);
    EXPECT_FLOAT_EQ(prism.polygon.X(3), 12);
    EXPECT_FLOAT_EQ(prism.dx, 0);
    EXPECT_FLOAT_EQ(prism.dy, 0);
}

TEST(Prisms, AVerticalSegmentKeepsTheLineItHadAfterOk) {
    PrismRow row = fourPoints(2);
    TrialPrism prism;
    sizePrism(prism, 3);
    Trap first;
    displacePrism(row, 0, prism, first); // segment 2 of the stored polygon: slope 0, through 6
    row.XPG(2) = 4; // now a vertical segment from point 1 (4, 6) to point 2 (4, 8)
    row.YPG(2) = 8;
    ScriptedPrompts prompts;
    prompts->answer(ui::vbOK);
    Trap trap;
    displacePrism(row, 0, prism, trap);
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_EQ(prompts->recorded()[0].text, QStringLiteral("VB-Fehler:11\nDivision durch Null"));
    EXPECT_FLOAT_EQ(prism.polygon.slope(2), 0);
    EXPECT_FLOAT_EQ(prism.polygon.intercept(2), 8);
}

} // namespace
