// Ground hatching and level triangles.
#include "drawing/geometry/Ground.h"

#include "GrafikFixture.h"
#include "support/Tolerances.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

using namespace grafiktest;

namespace {

// Picture 200 x 100 mm without margins at the given scales, y up (or down), the window's
// corner (0, 0) at the picture's bottom-left corner (top-left for y down).
class GroundTest : public GrafikTest {
protected:
    drawing::clsGRAFIK& picture(double MX, double MY, double OY = 1) {
        return plainPicture({1, OY, 0, 0, 0, 0, 0, 200 * MX, 0, 100 * MY, 0, MX, MY});
    }
    std::vector<QLineF> drawn() const {
        std::vector<QLineF> result;
        for (const draw::Line& l : surface.all<draw::Line>()) {
            result.emplace_back(l.from, l.to);
        }
        return result;
    }
};

} // namespace

TEST_F(GroundTest, TheHatchingIsABandOfDiamondsUnderTheGroundLine) {
    drawing::clsGRAFIK& g = picture(1, 1);
    g.GELAENDESCHRAFFUR(3, 60, 1.5f, 3, 0, 0);
    const auto strokes = drawn();
    ASSERT_EQ(strokes.size(), 18u);
    double right = 0, bottom = 0;
    for (const QLineF& s : strokes) {
        EXPECT_NEAR(s.length(), 1.5, tolerance::pageMm);
        EXPECT_NEAR(std::fmod(s.angle(), 90.0), 45.0, tolerance::angleDeg); // 45 or 135 degrees
        right = std::max({right, s.x1(), s.x2()});
        bottom = std::max({bottom, s.y1(), s.y2()});
    }
    // The ground point (3, 60) lies at paper (3, 40).
    EXPECT_NEAR(right - 3, 12.73, tolerance::quoted(2));
    EXPECT_NEAR(bottom - 40, 2.12, tolerance::quoted(2));
    EXPECT_EQ(strokes.front().p1(), QPointF(3, 40));

    surface.clear();
    g.GELAENDESCHRAFFUR(3, 60, 1.5f, 0, 0, 0);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(GroundTest, StrokesAreWorldUnitsLongOrMillimetresWithKo2) {
    struct Case {
        const char* name;
        double OY;
        std::int16_t KO;
        double length;
        double below; // direction of the band on paper: +1 down
    };
    const Case cases[] = {
        {"world units at 0.5 per mm", 1, 0, 3.0, 1},
        {"millimetres", 1, 2, 1.5, 1},
        {"millimetres with y down: still under the line", -1, 2, 1.5, 1},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        drawing::clsGRAFIK& g = picture(0.5, 0.5, tc.OY);
        g.GELAENDESCHRAFFUR(10, 10, 1.5f, 1, 0, tc.KO);
        const auto strokes = drawn();
        ASSERT_EQ(strokes.size(), 6u);
        EXPECT_NEAR(strokes[0].length(), tc.length, tolerance::pageMm);
        EXPECT_GT((strokes[0].y2() - strokes[0].y1()) * tc.below, 0.0);
    }
}

TEST(LevelTriangle, LevelLineTriangleAndWaterLines) {
    const auto s = geometry::levelTriangle({50, 50}, 2, 0, 1, 0);
    ASSERT_EQ(s.size(), 2u + 3u + 4u);
    const auto near = [](geometry::Point p, double x, double y) {
        return std::fabs(p.x - x) < tolerance::pageMm && std::fabs(p.y - y) < tolerance::pageMm;
    };
    // The level line, 4 mm centred on the point.
    EXPECT_TRUE(near(s[0].to, 52, 50));
    EXPECT_TRUE(near(s[1].to, 48, 50));
    // The triangle stands on its apex, its top edge 4 mm long 2 mm above the line.
    EXPECT_TRUE(near(s[2].to, 48, 48));
    EXPECT_TRUE(near(s[3].to, 52, 48));
    EXPECT_TRUE(near(s[4].to, 50, 50));
    // Water lines: 3 mm at 0.5 mm below, 1 mm at 1 mm below.
    EXPECT_TRUE(near(s[5].to, 48.5, 50.5) && near(s[6].to, 51.5, 50.5));
    EXPECT_TRUE(near(s[7].to, 49.5, 51) && near(s[8].to, 50.5, 51));

    struct Case {
        int GW, VOLL;
        std::size_t strokes;
    };
    for (const Case& tc : {Case{0, 3, 5 + 68}, Case{0, 1, 5 + 34}, Case{0, 4, 5}, Case{2, 0, 5}}) {
        SCOPED_TRACE(testing::Message() << "GW " << tc.GW << ", VOLL " << tc.VOLL);
        EXPECT_EQ(geometry::levelTriangle({0, 0}, 2, 0, tc.GW, tc.VOLL).size(), tc.strokes);
    }
    // Filling strokes fan out from the apex to the top edge, the left half first.
    const auto filled = geometry::levelTriangle({0, 0}, 2, 0, 0, 3);
    EXPECT_TRUE(near(filled[5].from, 0, 0));
    EXPECT_NEAR(filled[5].to.y, -2, tolerance::pageMm);
    EXPECT_LT(filled[5].to.x, 0);
    EXPECT_GT(filled[6].to.x, 0);
    // A quarter turn clockwise on paper: the level line runs downwards.
    EXPECT_TRUE(near(geometry::levelTriangle({0, 0}, 2, 90, 0, 0)[0].to, 0, 2));
}

TEST_F(GroundTest, TheLevelTriangleLeavesItsSizeInMillimetresInTheCallersVariable) {
    drawing::clsGRAFIK& g = picture(0.05, 0.05);
    float DH = 0.1f;
    g.KOTENDREIECK(5, 2.5f, DH, 0, 0, 0);
    EXPECT_FLOAT_EQ(DH, 2.0f);
    const double first = drawn()[0].length();
    surface.clear();
    g.KOTENDREIECK(5, 2.5f, DH, 0, 0, 0); // the millimetres taken as world units again
    EXPECT_NEAR(drawn()[0].length(), 20 * first, tolerance::pageMm);
}
