// Load areas with their stored load scale, and the section-force symbols.
#include "drawing/geometry/Loads.h"

#include "GrafikFixture.h"
#include "support/Tolerances.h"

#include <QLineF>
#include <cmath>

using namespace grafiktest;
using drawing::G0Column;

namespace {

// Picture 200 x 100 mm, margins 10 mm, one world unit per mm, the window -90..90 x -40..40:
// world (0, 0) lies at paper (100, 50).
class LoadsTest : public GrafikTest {
protected:
    drawing::clsGRAFIK& picture(double OX = 1, double OY = 1, double MSP = 0) {
        store->set(dataSet, 11, G0Column::MSP, MSP);
        return plainPicture({OX, OY, 10, 10, 10, 10, -90, 90, -40, 40, 0, 1, 1});
    }
    std::vector<QLineF> drawn(QRgb colour) const {
        std::vector<QLineF> result;
        for (const draw::Line& l : surface.all<draw::Line>()) {
            if (l.pen.colour == colour) {
                result.emplace_back(l.from, l.to);
            }
        }
        return result;
    }
    static constexpr QRgb lightRed = qRgb(255, 0, 0);
    static constexpr QRgb red = qRgb(128, 0, 0);
};

geometry::LoadValues loads(float p00, float p01, float p10 = 0, float p11 = 0, float p20 = 0,
                           float p21 = 0, float p30 = 0, float p31 = 0) {
    return {{{p00, p01}, {p10, p11}, {p20, p21}, {p30, p31}}};
}

} // namespace

TEST_F(LoadsTest, TheFirstLoadAreaFixesTheScaleItsLargerResultantDrawn15MmLong) {
    drawing::clsGRAFIK& g = picture();
    g.LASTFLAECHEN({-20, 20}, {0, 0}, loads(30, 60), 10);
    EXPECT_FLOAT_EQ(static_cast<float>(written(G0Column::MSP)), 4.0f);
    const auto permanent = drawn(lightRed);
    // The segment, 11 arrows of a line and a three-stroke head each, the outer edge.
    ASSERT_EQ(permanent.size(), 1u + 11u * 4u + 1u);
    EXPECT_NEAR(permanent[0].length(), 40, tolerance::pageMm);
    EXPECT_NEAR(permanent[1].length(), 7.5, tolerance::pageMm);
    EXPECT_NEAR(permanent[1 + 10 * 4].length(), 15, tolerance::pageMm);
    EXPECT_NEAR(std::min(permanent[1].y1(), permanent[1].y2()), 50 - 7.5,
                tolerance::pageMm); // above it
    // The non-permanent layer of zero loads lies on the permanent layer's edge.
    EXPECT_EQ(drawn(red).size(), 11u * 4u + 1u);

    // A later area of the picture keeps the stored scale, however large its loads.
    surface.clear();
    g.LASTFLAECHEN({-20, 20}, {0, 0}, loads(120, 120), 10);
    EXPECT_NEAR(drawn(lightRed)[1].length(), 30, tolerance::pageMm);
    EXPECT_EQ(store->writes().size(), 1u);
}

TEST_F(LoadsTest, HorizontalLoadsOfBothLayersPointTheSameWayInEveryAxisDirection) {
    struct Case {
        double OX;
        double permanentEdge, variableEdge; // paper x of the two outer edges
    };
    // A vertical segment at world x = 40: paper x 140, or 60 with x growing to the left.
    for (const Case& tc : {Case{1, 160, 180}, Case{-1, 40, 20}}) {
        SCOPED_TRACE(tc.OX);
        drawing::clsGRAFIK& g = picture(tc.OX, 1, 1);
        g.LASTFLAECHEN({40, 40}, {-20, 20}, loads(0, 0, 20, 20, 0, 0, 20, 20), 5);
        EXPECT_NEAR(drawn(lightRed).back().x1(), tc.permanentEdge, tolerance::pageMm);
        EXPECT_NEAR(drawn(red).back().x1(), tc.variableEdge, tolerance::pageMm);
    }
}

TEST_F(LoadsTest, LoadsThatGiveNoScaleOrNoIntervalsDrawNoArrowsAndNoBox) {
    drawing::clsGRAFIK& g = picture();
    g.LASTFLAECHEN({-20, 20}, {0, 0}, loads(0, 0), 10);
    EXPECT_EQ(surface.all<draw::Line>().size(), 1u); // the loaded segment only
    EXPECT_EQ(written(G0Column::MSP), 0.0);

    surface.clear();
    g.LASTFLAECHEN({-20, 20}, {0, 0}, loads(30, 60), 0);
    // The segment and the two layers' edges; no arrow.
    EXPECT_EQ(surface.all<draw::Line>().size(), 3u);
    for (const draw::Line& l : surface.all<draw::Line>()) {
        EXPECT_TRUE(std::isfinite(l.to.x()) && std::isfinite(l.to.y()));
    }
}

TEST_F(LoadsTest, ASectionForceIsADoubleArrowAcrossADowelAndBesideAnAnchor) {
    drawing::clsGRAFIK& g = picture();
    struct Case {
        std::int16_t TYP, SY;
        QLineF symbol;
        std::size_t lines;
    };
    const Case cases[] = {
        {1, 1, QLineF(105, 46, 105, 54), 8},       // across, through the midpoint
        {2, 1, QLineF(101, 48.75, 109, 48.75), 8}, // along, 1.25 mm to its left (above)
        {3, 0, QLineF(), 1},                       // the element only
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.TYP);
        surface.clear();
        g.SCHNITTKRAFT(0, 0, 10, 0, 8, tc.TYP, tc.SY);
        const auto lines = drawn(qRgb(0, 128, 0));
        ASSERT_EQ(lines.size(), tc.lines);
        EXPECT_NEAR(lines[0].length(), 10, tolerance::pageMm);
        if (tc.lines > 1) {
            const QLineF s = lines[1].x1() <= lines[1].x2() && lines[1].y1() <= lines[1].y2()
                                 ? lines[1]
                                 : QLineF(lines[1].p2(), lines[1].p1());
            EXPECT_NEAR(s.x1(), tc.symbol.x1(), tolerance::pageMm);
            EXPECT_NEAR(s.y1(), tc.symbol.y1(), tolerance::pageMm);
            EXPECT_NEAR(s.x2(), tc.symbol.x2(), tolerance::pageMm);
            EXPECT_NEAR(s.y2(), tc.symbol.y2(), tolerance::pageMm);
        }
    }
}
