// POLYGON and its rules: point selection, labels, arrowheads, plot modes, symbols, colours, the
// base point and the logarithms of copies.
#include "GrafikFixture.h"
#include "drawing/Palette.h"
#include "drawing/geometry/Polyline.h"

#include <QLineF>

using namespace grafiktest;
using geometry::Point;
using geometry::Segment;

namespace {

std::vector<std::pair<QPointF, QPointF>> strokes(const std::vector<Segment>& segments) {
    std::vector<std::pair<QPointF, QPointF>> result;
    for (const Segment& s : segments) {
        result.emplace_back(QPointF(s.from.x, s.from.y), QPointF(s.to.x, s.to.y));
    }
    return result;
}

std::vector<std::pair<QPointF, QPointF>> lines(const draw::RecordingSurface& s) {
    std::vector<std::pair<QPointF, QPointF>> result;
    for (const draw::Line& l : s.all<draw::Line>()) {
        result.emplace_back(l.from, l.to);
    }
    return result;
}

// Picture 200 x 100 mm, margins 10 mm, one world unit per mm: world (X, Y) lies at paper
// (10 + X, 90 - Y); the margin frame runs from 10 to 190 and from 10 to 90.
class PolygonTest : public GrafikTest {
protected:
    PolygonTest() { plainPicture({1, 1, 10, 10, 10, 10, 0, 180, 0, 80, 0, 1, 1}); }
};

} // namespace

TEST(PolylineRules, SelectionValuesPickTheirPoints) {
    struct Case {
        int value, N;
        std::vector<int> points;
    };
    const Case cases[] = {
        {0, 5, {}},
        {-1, 5, {0}},
        {1, 5, {4}},
        {2, 2, {0, 1}},
        {2, 1, {0}},
        {3, 11, {0, 5, 10}},
        {4, 11, {0, 3, 6, 9}},
        {10, 5, {0, 1, 2, 3, 4}},
        {-3, 4, {0, 1, 2, 3}},
        {3, 1, {0}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << "value " << tc.value << ", N " << tc.N);
        EXPECT_EQ(geometry::selectedPoints(tc.value, tc.N), tc.points);
    }
}

TEST(PolylineRules, LabelsStandOnTheirSegmentOrBesideTheirPoint) {
    const std::vector<Point> slope = {{10, 50}, {30, 50}, {60, 20}, {60, 5}};
    struct Case {
        int LAGETEXT;
        Point anchor;
        int angle, ARX, ARY;
    };
    const Case cases[] = {
        {0, {60, 12.5}, 90, 1, 2}, // a vertical last segment: the label stands at 90 degrees
        {5, {20, 50}, 0, 1, 2},    // first segment
        {10, {45, 35}, 45, 1, 2},  // middle segment: points 1 and 2 of four
        {3, {62, 5}, 0, 0, 1},     // 2 mm right of the last point
        {9, {8, 50}, 0, 2, 1},     // 2 mm left of the first point
        {12, {58, 5}, 0, 2, 2},    // above left of the last point
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.LAGETEXT);
        const auto label = geometry::labelPlacement(tc.LAGETEXT, slope);
        ASSERT_TRUE(label);
        EXPECT_DOUBLE_EQ(label->anchor.x, tc.anchor.x);
        EXPECT_DOUBLE_EQ(label->anchor.y, tc.anchor.y);
        EXPECT_EQ(label->angle, tc.angle);
        EXPECT_EQ(label->ARX, tc.ARX);
        EXPECT_EQ(label->ARY, tc.ARY);
    }
    // Drawn right to left, a segment gives the angle it has left to right.
    EXPECT_EQ(geometry::segmentAngle({30, 50}, {10, 30}),
              geometry::segmentAngle({10, 30}, {30, 50}));
    // One point: no segment labels, the point labels at it; unknown places give none.
    const std::vector<Point> one = {{40, 40}};
    EXPECT_FALSE(geometry::labelPlacement(0, one));
    EXPECT_FALSE(geometry::labelPlacement(10, one));
    EXPECT_TRUE(geometry::labelPlacement(1, one));
    EXPECT_FALSE(geometry::labelPlacement(15, slope));
}

TEST(PolylineRules, ArrowheadsGoWhereTheCodeSays) {
    using Pairs = std::vector<std::pair<int, int>>;
    EXPECT_EQ(geometry::polylineArrows(1, 4), (Pairs{{2, 3}}));
    EXPECT_EQ(geometry::polylineArrows(2, 4), (Pairs{{1, 0}}));
    EXPECT_EQ(geometry::polylineArrows(3, 4), (Pairs{{2, 3}, {1, 0}}));
    EXPECT_EQ(geometry::polylineArrows(5, 3), (Pairs{{1, 0}, {2, 1}}));
    EXPECT_EQ(geometry::polylineArrows(6, 3), (Pairs{{0, 1}, {1, 0}, {1, 2}, {2, 1}}));
    EXPECT_TRUE(geometry::polylineArrows(1, 1).empty());
    EXPECT_TRUE(geometry::polylineArrows(7, 4).empty());
}

TEST(PlotModes, EachModeDrawsItsStrokesInOrder) {
    using S = std::vector<std::pair<QPointF, QPointF>>;
    const std::vector<Point> three = {{10, 50}, {20, 40}, {30, 45}};
    const std::vector<Point> lying = {{50, 10}, {40, 20}, {45, 30}};
    const std::vector<Point> one = {{10, 50}};
    struct Case {
        const char* name;
        int mode;
        std::vector<Point> points;
        Point base;
        S expected;
    };
    const Case cases[] = {
        {"mode 1: bars centred on the points, closed down to the base line",
         1,
         three,
         {0, 60},
         {{{5, 60}, {5, 50}},
          {{5, 50}, {15, 50}},
          {{20, 40}, {15, 40}},
          {{20, 40}, {25, 40}},
          {{15, 50}, {15, 40}},
          {{25, 40}, {25, 45}},
          {{25, 45}, {35, 45}},
          {{35, 45}, {35, 60}}}},
        {"mode 2: the same lying, from the base x",
         2,
         lying,
         {60, 0},
         {{{60, 5}, {50, 5}},
          {{50, 5}, {50, 15}},
          {{40, 20}, {40, 15}},
          {{40, 20}, {40, 25}},
          {{50, 15}, {40, 15}},
          {{40, 25}, {45, 25}},
          {{45, 25}, {45, 35}},
          {{45, 35}, {60, 35}}}},
        {"mode 8: steps at the half-way heights",
         8,
         {{10, 50}, {20, 40}},
         {0, 0},
         {{{0, 50}, {10, 50}},
          {{10, 50}, {10, 45}},
          {{10, 45}, {20, 45}},
          {{20, 45}, {20, 40}},
          {{20, 40}, {0, 40}}}},
        {"mode 4 with one point: opening and closing strokes",
         4,
         one,
         {0, 60},
         {{{0, 60}, {0, 50}}, {{0, 50}, {10, 50}}, {{10, 50}, {10, 60}}}},
        {"mode 5 with one point",
         5,
         one,
         {0, 60},
         {{{0, 60}, {10, 60}}, {{10, 60}, {10, 50}}, {{10, 50}, {0, 50}}}},
        {"mode 6 with one point: the opening stroke only", 6, one, {0, 60}, {{{0, 60}, {10, 50}}}},
        {"mode 1 needs two points", 1, one, {0, 60}, {}},
        {"mode 7 needs two points", 7, one, {60, 0}, {}},
        {"mode 3 draws pixels, not strokes", 3, three, {0, 60}, {}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        EXPECT_EQ(strokes(geometry::plotStrokes(tc.mode, tc.points, tc.base)), tc.expected);
    }
}

TEST_F(PolygonTest, LogarithmsAreTakenOfCopiesAndTheCallersArraysStay) {
    // x from 1 to 1000 on a logarithmic axis: three decades over 150 mm.
    settings({1, 1, 10, 10, 10, 10, 1, 1000, 0, 80, 0, 0.02, 1});
    drawing::clsGRAFIK& g = make();
    noAxes(g);
    g.setESKTX(1);
    g.SKALEN();
    surface.clear();
    const std::vector<float> xs = {-5, 10, 100};
    const std::vector<float> ys = {40, 40, 40};
    g.POLYGON(xs, ys);
    g.POLYGON(xs, ys); // a second draw of the same arrays draws the same line
    const auto drawn = lines(surface);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].first, QPointF(10, 50)); // a value of 0 or less at the decade 1
    EXPECT_EQ(drawn[1].second, QPointF(110, 50));
    EXPECT_EQ(drawn[3], drawn[1]);
    EXPECT_EQ(xs, (std::vector<float>{-5, 10, 100}));
}

TEST_F(PolygonTest, SymbolsStandOnlyInsideTheFrameOrOnItsEdgeAndDotsOnlyStrictlyInside) {
    const std::vector<float> xs = {0, 90, -0.01f};
    const std::vector<float> ys = {40, 40, 40};
    grafik->POLYGON(xs, ys, -2, 2);
    const auto boxes = surface.all<draw::Box>();
    ASSERT_EQ(boxes.size(), 2u); // the point on the left edge keeps its symbol
    EXPECT_EQ(boxes[0].rect.center(), QPointF(10, 50));
    // The line to the point a hair outside is still drawn up to the edge.
    EXPECT_EQ(lines(surface).back().first, QPointF(10, 50));

    surface.clear();
    grafik->setEPTYP(3);
    grafik->POLYGON(std::vector<float>{0, 90, 180}, std::vector<float>{40, 40, 80}, 1, 4);
    const auto dots = surface.all<draw::Dot>();
    ASSERT_EQ(dots.size(), 1u); // points on the edge get no dot
    EXPECT_EQ(dots[0].at, QPointF(100, 50));
    EXPECT_TRUE(lines(surface).empty());
    EXPECT_EQ(surface.all<draw::Arc>().size(), 1u); // the last point's symbol, on the corner
}

TEST_F(PolygonTest, ColoursBySymbolNumberHoldForTheCallAndTheColourComesBack) {
    struct Case {
        std::int16_t PSTYP;
        QRgb line;
        std::size_t symbols;
    };
    const QRgb before = qRgb(0, 128, 128);
    const Case cases[] = {
        {3, qRgb(128, 0, 0), 2}, // red, filled discs
        {7, qRgb(0, 0, 0), 0},   // black and no symbol
        {8, before, 0},          // the colour stays, no symbol
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.PSTYP);
        surface.clear();
        grafik->LINIENEINSTELLUNGEN(0, 0, drawing::paletteColour(3));
        grafik->POLYGON(std::vector<float>{20, 60}, std::vector<float>{20, 20}, 2, tc.PSTYP, 0, {},
                        0, 0, true);
        EXPECT_EQ(surface.all<draw::Line>().at(0).pen.colour, tc.line);
        EXPECT_EQ(surface.all<draw::Arc>().size(), tc.symbols);
        EXPECT_EQ(surface.foreColor(), before);
    }
}

TEST_F(PolygonTest, NumbersLabelsAndArrowheadsFollowTheLine) {
    grafik->POLYGON(std::vector<float>{20, 40, 40}, std::vector<float>{20, 20, 60}, 0, 0, 1,
                    QStringLiteral("Wand"), 0, 1);
    const auto texts = surface.all<draw::TextRun>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "2"); // PNR 1: only the last point's number
    EXPECT_EQ(texts[0].topLeft, QPointF(51, 29));
    EXPECT_EQ(texts[1].text, "Wand");
    EXPECT_EQ(texts[1].angle, 90);             // on the vertical last segment
    EXPECT_EQ(lines(surface).size(), 2u + 3u); // two segments, one arrowhead
}

TEST_F(PolygonTest, SegmentFlagsDrawOnlyTheSegmentsMarked1) {
    const std::vector<std::int16_t> flags = {1, -1, 0, 1};
    grafik->POLYGON(std::vector<float>{0, 10, 20, 30, 40}, std::vector<float>(5, 40), 0, 0, 0, {},
                    0, 0, false, flags);
    const auto drawn = lines(surface);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0], std::make_pair(QPointF(10, 50), QPointF(20, 50)));
    EXPECT_EQ(drawn[1], std::make_pair(QPointF(40, 50), QPointF(50, 50)));
}

TEST_F(PolygonTest, ShortYOrFlagsShowThePolygonBoxAndNothingIsReadBeyondThem) {
    prompts->answer(ui::vbOK);
    grafik->POLYGON(std::vector<float>{0, 10, 20, 30}, std::vector<float>{40, 40}, 0, 0, 0, {}, 0,
                    1);
    EXPECT_EQ(prompts->last().title, "Polygon");
    EXPECT_TRUE(prompts->last().text.startsWith(QStringLiteral("VB-Fehler: 9\n")));
    // The two points that have both coordinates are drawn, with their arrowhead.
    EXPECT_EQ(lines(surface).size(), 1u + 3u);

    surface.clear();
    prompts->answer(ui::vbCancel);
    const std::vector<std::int16_t> flags = {1};
    grafik->LINIENEINSTELLUNGEN(0, 0, drawing::paletteColour(5));
    grafik->POLYGON(std::vector<float>{0, 10, 20}, std::vector<float>(3, 40), 2, 1, 0, {}, 0, 0,
                    true, flags);
    EXPECT_EQ(prompts->recorded().size(), 2u);
    EXPECT_EQ(lines(surface).size(), 1u);              // the flagged segment before the box
    EXPECT_TRUE(surface.all<draw::Box>().empty());     // Cancel left before the symbols
    EXPECT_EQ(surface.foreColor(), qRgb(128, 0, 128)); // and the colour came back
}

TEST_F(PolygonTest, BarsStandOnTheWindowsLowerEdgeOrOnTheGivenBasePoint) {
    grafik->setEPTYP(1);
    const std::vector<float> xs = {20, 30};
    const std::vector<float> ys = {40, 50};
    grafik->POLYGON(xs, ys);
    EXPECT_EQ(lines(surface).front().second, QPointF(25, 90)); // YMIN's paper y
    surface.clear();
    grafik->POLYGON(xs, ys, 0, 0, 0, {}, 0, 0, false, std::nullopt, geometry::WorldPoint{0, 20});
    EXPECT_EQ(lines(surface).front().second, QPointF(25, 70));
}
