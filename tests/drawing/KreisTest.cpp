// KREIS: circles and arcs cut at the margin frame, chords, arrowheads and dots.
#include "GrafikFixture.h"
#include "drawing/geometry/Arcs.h"
#include "support/Tolerances.h"

#include <QLineF>
#include <cmath>
#include <numbers>

using namespace grafiktest;

namespace {

constexpr double pi = std::numbers::pi;
constexpr double degree = pi / 180;

// Picture 200 x 100 mm with margins of 10 mm: the margin frame runs from 10 to 190 and 10 to
// 90. The world window is 0..180 x 0..80 at MX = MY = 1 unless a test asks otherwise.
class KreisTest : public GrafikTest {
protected:
    KreisTest() { picture(1, 1); }
    drawing::clsGRAFIK& picture(double OX, double OY, double M = 1) {
        return plainPicture({OX, OY, 10, 10, 10, 10, 0, 180 * M, 0, 80 * M, 0, M, M});
    }
    std::vector<draw::Arc> arcs() const { return surface.all<draw::Arc>(); }
};

} // namespace

TEST_F(KreisTest, ACircleInsideTheFrameIsDrawnWholeAtItsPaperRadius) {
    drawing::clsGRAFIK& g = picture(1, 1, 0.5);
    EXPECT_FLOAT_EQ(g.KREIS(40, 20, 1), static_cast<float>(2 * pi)); // AL2 0 comes back as 2 pi
    const auto a = arcs();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_TRUE(a[0].fullCircle);
    EXPECT_EQ(a[0].centre, QPointF(90, 50));
    EXPECT_DOUBLE_EQ(a[0].radius, 2.0);
}

TEST_F(KreisTest, MirroredAxesTurnTheArcWhetherItIsWholeOrCut) {
    drawing::clsGRAFIK& g = picture(-1, 1);
    // World x grows to the left: the world quarter 0..pi/2 is the paper's upper left quarter.
    g.KREIS(90, 40, 10, 0, static_cast<float>(pi / 2));
    auto a = arcs();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_NEAR(a[0].startAngle, pi / 2, tolerance::angleRad);
    EXPECT_NEAR(a[0].endAngle, pi, tolerance::angleRad);

    // About paper (15, 50), radius 10, cut by the left edge at 120 and 240 degrees: of the
    // quarter 90..180 degrees only 90..120 lies inside.
    surface.clear();
    g.KREIS(175, 40, 10, 0, static_cast<float>(pi / 2));
    a = arcs();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_NEAR(a[0].startAngle, 90 * degree, tolerance::angleRad);
    EXPECT_NEAR(a[0].endAngle, 120 * degree, tolerance::angleRad);
}

TEST(ArcGeometry, TheFrameCutsTheCircleIntoThePiecesInsideIt) {
    const geometry::Rect frame{10, 10, 190, 90};
    // Crossing the top and the bottom edge twice each: the left and the right part.
    auto pieces = geometry::insidePieces({100, 50}, 50, frame);
    ASSERT_TRUE(pieces);
    ASSERT_EQ(pieces->size(), 2u);
    const double a = std::atan2(40.0, 30.0) / degree; // 53.13 degrees
    EXPECT_NEAR((*pieces)[0].first / degree, 360 - a, tolerance::angleDeg);
    EXPECT_NEAR((*pieces)[0].second / degree, a, tolerance::angleDeg);
    EXPECT_NEAR((*pieces)[1].first / degree, 180 - a, tolerance::angleDeg);
    EXPECT_NEAR((*pieces)[1].second / degree, 180 + a, tolerance::angleDeg);
    // Crossing the left edge and the bottom edge twice each: from the lower left crossing to
    // the left bottom crossing, and from the right bottom crossing round to the upper left one.
    pieces = geometry::insidePieces({20, 80}, 12, frame);
    ASSERT_TRUE(pieces);
    ASSERT_EQ(pieces->size(), 2u);
    const double c = std::sqrt(44.0); // the half chords on both edges
    const auto angle = [](double dx, double up) {
        const double t = std::atan2(up, dx) / degree;
        return t < 0 ? t + 360 : t;
    };
    EXPECT_NEAR((*pieces)[0].first / degree, angle(-10, -c), tolerance::angleDeg);
    EXPECT_NEAR((*pieces)[0].second / degree, angle(-c, -10), tolerance::angleDeg);
    EXPECT_NEAR((*pieces)[1].first / degree, angle(c, -10), tolerance::angleDeg);
    EXPECT_NEAR((*pieces)[1].second / degree, angle(-10, c), tolerance::angleDeg);
    // A circle containing the frame with its centre outside has no crossings.
    EXPECT_TRUE(geometry::insidePieces({100, -200}, 400, frame)->empty());
}

TEST(ArcGeometry, APieceKeepsWhatLiesOnTheRequestedArc) {
    struct Case {
        const char* name;
        double a, b, S, E;
        std::vector<std::pair<double, double>> parts; // degrees
    };
    const Case cases[] = {
        {"the requested gap inside the piece: two parts",
         330,
         30,
         10,
         350,
         {{330, 350}, {370, 390}}},
        {"a piece inside the gap is skipped", 355, 5, 10, 350, {}},
        {"a piece inside the requested arc is whole", 40, 80, 10, 350, {{40, 80}}},
        {"a piece running past the end", 300, 340, 10, 320, {{300, 320}}},
        {"a piece starting before the start", 350, 40, 10, 320, {{370, 400}}},
        {"touching only an end is outside", 320, 340, 10, 320, {}},
        {"the whole circle keeps the piece", 300, 20, 90, 90, {{300, 380}}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        const auto parts =
            geometry::arcOverlap(tc.a * degree, tc.b * degree, tc.S * degree, tc.E * degree);
        ASSERT_EQ(parts.size(), tc.parts.size());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // A turn is the single-precision 2 pi, a hundred-thousandth of a degree off.
            EXPECT_NEAR(parts[i].first / degree, tc.parts[i].first, tolerance::angleDeg);
            EXPECT_NEAR(parts[i].second / degree, tc.parts[i].second, tolerance::angleDeg);
        }
    }
}

TEST_F(KreisTest, AFrameInsideTheCircleOrACircleAroundItDrawsNothing) {
    grafik->KREIS(100, 50, 200, 0, 0, 4, false, 0);   // centre inside: not even the dot
    grafik->KREIS(100, -300, 450, 0, 0, 0, false, 0); // centre outside, no crossings
    EXPECT_TRUE(surface.primitives().empty());
}

TEST_F(KreisTest, ACircleExactlyThroughACornerIsDrawnAsChordsWithoutAMessage) {
    // Through the corner (10, 10), which neither edge counts as a crossing: about (15, 19) the
    // one crossing left cannot be paired; about (5, 30) no crossing is left although the arc
    // from the corner down to (10, 50) lies inside.
    struct Case {
        float x, y, rr;
        std::size_t crossings;
    };
    for (const Case& tc : {Case{15, 19, 106, 1}, Case{5, 30, 425, 0}}) {
        SCOPED_TRACE(testing::Message() << tc.x << ", " << tc.y);
        surface.clear();
        const float r = std::sqrt(tc.rr);
        ASSERT_EQ(geometry::frameCrossings({tc.x, tc.y}, r, {10, 10, 190, 90}).size(),
                  tc.crossings);
        grafik->KREIS(tc.x, tc.y, r, 0, 0, 0, false, 0);
        EXPECT_TRUE(arcs().empty());
        const auto chords = surface.all<draw::Line>();
        EXPECT_GT(chords.size(), 3u); // the chords inside the frame, cut at its edges
        for (const draw::Line& l : chords) {
            EXPECT_GE(std::min(l.from.x(), l.to.x()), 10.0);
            EXPECT_GE(std::min(l.from.y(), l.to.y()), 10.0);
        }
    }
}

TEST_F(KreisTest, ChordModeDrawsTenDegreeChordsCutAtTheFrame) {
    grafik->KREIS(100, 50, 20, 0, 0, 0, true, 0);
    EXPECT_EQ(surface.all<draw::Line>().size(), 36u);
    surface.clear();
    grafik->KREIS(100, 50, 20, 0, static_cast<float>(25 * degree), 0, true, 0);
    const auto chords = surface.all<draw::Line>();
    ASSERT_EQ(chords.size(), 3u); // 10, 10 and 5 degrees
    EXPECT_NEAR(QLineF(chords[2].from, chords[2].to).length(), 2 * 20 * std::sin(2.5 * degree),
                tolerance::pageMm);
}

TEST_F(KreisTest, AShortArcGetsAShorterArrowheadAndTheFillIsResetAfterwards) {
    // A quarter arc of paper radius 2 mm is about 3.14 mm long: the arrowhead becomes 1.57 mm.
    surface.setFillStyle(draw::FillSolid);
    grafik->KREIS(100, 50, 2, 0, static_cast<float>(pi / 2), 1, false, 0);
    const auto sides = surface.all<draw::Line>();
    ASSERT_EQ(sides.size(), 3u);
    const double L = pi / 2;
    EXPECT_NEAR(QLineF(sides[1].from, sides[1].to).length(), 2 * L * std::tan(15 * degree),
                tolerance::pageMm);
    // The tip is the arc's end, at the top of the circle.
    EXPECT_NEAR(sides[0].from.x(), 100, tolerance::pageMm);
    EXPECT_NEAR(sides[0].from.y(), 48, tolerance::pageMm);
    EXPECT_EQ(surface.fillStyle(), draw::FillTransparent);
    EXPECT_EQ(surface.fillColor(), qRgb(255, 255, 255));
}

TEST_F(KreisTest, TheDotAtTheStartIsDrawnAlsoOutsideTheFrame) {
    // About (100, 5), radius 20: the start at 0 degrees lies at (120, 5), above the frame.
    grafik->LINIENEINSTELLUNGEN(0, 0, 0x0000FF);
    grafik->KREIS(100, 5, 20, 0, static_cast<float>(pi), 4, false, 0);
    const auto a = arcs();
    ASSERT_FALSE(a.empty());
    const draw::Arc& dot = a.back();
    EXPECT_TRUE(dot.fullCircle);
    EXPECT_EQ(dot.centre, QPointF(120, 5));
    EXPECT_DOUBLE_EQ(dot.radius, 0.5);
    EXPECT_EQ(dot.fill, qRgb(255, 0, 0));
}
