// SKALEN's stored polylines (G2_1 with their points in G2_2) and arcs (G3).
#include "GrafikFixture.h"
#include "support/Tolerances.h"

#include <numbers>

using namespace grafiktest;

namespace {

// Builds a polyline with pen style LA 1 and colour FB from (PKTNR, PX, PY) triples. The points are
// kept in the order given, so tests can store them out of order.
drawing::StoredPolyline polyline(std::vector<std::tuple<std::int16_t, float, float>> points,
                                 std::int32_t colour = 4) {
    drawing::StoredPolyline line;
    line.FB = colour;
    line.LA = 1;
    for (const auto& [number, x, y] : points) {
        line.points.push_back({number, x, y});
    }
    return line;
}

// Picture 200 x 100 mm, margins 10 mm, one world unit per mm: world (X, Y) at (10 + X, 90 - Y).
class StoredItemsTest : public GrafikTest {
protected:
    StoredItemsTest() { settings({1, 1, 10, 10, 10, 10, 0, 180, 0, 80, 0, 1, 1}); }
    // Draws without axes under a pen set through LINIENEINSTELLUNGEN, then runs SKALEN, which
    // draws the items the tests stored under 11.
    void draw() {
        drawing::clsGRAFIK& g = make();
        noAxes(g);
        g.LINIENEINSTELLUNGEN(2, 0, 0x00FF00);
        g.SKALEN();
    }
};

} // namespace

// World (20, 20) maps to (30, 70) and (60, 20) maps to (70, 70). Afterwards the surface is back to
// style 0 and black, not to the pen set in draw.
TEST_F(StoredItemsTest, PolylinesAreDrawnInTheirOwnPenAndThePenIsResetAfterwards) {
    std::vector<drawing::StoredPolyline> lines = {
        polyline({}), // no points: skipped, the pen untouched
        polyline({{1, 60, 20}, {0, 20, 20}}),
    };
    lines[1].TXT = QStringLiteral("Achse");
    lines[1].LAGETEXT = 1;
    store->setPolylines(dataSet, 11, lines);
    draw();
    const auto drawn = surface.all<draw::Line>();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].from, QPointF(30, 70)); // point 0 first
    EXPECT_EQ(drawn[0].to, QPointF(70, 70));
    EXPECT_EQ(drawn[0].pen.style, 1);
    EXPECT_EQ(drawn[0].pen.colour, qRgb(128, 0, 0));
    ASSERT_EQ(surface.all<draw::TextRun>().size(), 1u);
    EXPECT_EQ(surface.drawStyle(), 0);
    EXPECT_EQ(surface.foreColor(), qRgb(0, 0, 0));
}

// The first polyline jumps from point 0 to point 2, so it is not drawn and the box is answered OK.
// The second polyline, at world y 30, appears at 90 - 30 = 60.
TEST_F(StoredItemsTest, PointNumbersWithAGapShowTheSkalenBoxAndTheNextPolylineIsDrawn) {
    store->setPolylines(dataSet, 11,
                        {polyline({{0, 0, 10}, {2, 20, 10}}), polyline({{0, 0, 30}, {1, 40, 30}})});
    prompts->answer(ui::vbOK);
    draw();
    EXPECT_EQ(prompts->last().title, "Skalen");
    EXPECT_TRUE(prompts->last().text.startsWith(QStringLiteral("VB-Fehler:9\n")));
    const auto drawn = surface.all<draw::Line>();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].from.y(), 60);
}

// Stored angles of 90 and 180 degrees become pi/2 and pi radians. Angles that are both 0 draw a
// full circle.
TEST_F(StoredItemsTest, ArcsTakeTheirAnglesInDegrees) {
    drawing::StoredArc arc;
    arc.MPX = 90;
    arc.MPY = 40;
    arc.R = 10;
    arc.AL1 = 90;
    arc.AL2 = 180;
    arc.FB = 1;
    drawing::StoredArc full = arc;
    full.AL1 = 0;
    full.AL2 = 0;
    store->setArcs(dataSet, 11, {arc, full});
    draw();
    const auto arcs = surface.all<draw::Arc>();
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_FALSE(arcs[0].fullCircle);
    EXPECT_NEAR(arcs[0].startAngle, std::numbers::pi / 2, tolerance::angleRad);
    EXPECT_NEAR(arcs[0].endAngle, std::numbers::pi, tolerance::angleRad);
    EXPECT_EQ(arcs[0].pen.colour, qRgb(0, 0, 128));
    EXPECT_TRUE(arcs[1].fullCircle);
}
