// The segment lines of the layer polygons, height lines, loads and construction elements.
#include "engine/SegmentLines.h"

#include "engine/Trap.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

Polylines polyline(std::initializer_list<std::array<float, 2>> points) {
    Polylines lines;
    lines.size(0, int(points.size()) - 1);
    lines.highestPoint(0) = std::int16_t(points.size() - 1);
    int j = 0;
    for (const auto& point : points) {
        lines.X(0, j) = point[0];
        lines.Y(0, j++) = point[1];
    }
    return lines;
}

TEST(SegmentLines, PolygonSegmentsThroughTheirPoints) {
    Polylines ground = polyline({{0, 10}, {10, 10}, {20, 0}});
    Trap trap;
    fillPolygonSegments(ground, 0, trap);
    EXPECT_FLOAT_EQ(ground.slope(0, 1), 0.0f);
    EXPECT_FLOAT_EQ(ground.intercept(0, 1), 10.0f);
    EXPECT_FLOAT_EQ(ground.slope(0, 2), -1.0f);
    EXPECT_FLOAT_EQ(ground.intercept(0, 2), 20.0f);
    EXPECT_EQ(trap.errorCount(), 0);
}

TEST(SegmentLines, VerticalPolygonSegmentShowsTheErrorBoxAndOkGoesOn) {
    const struct {
        const char* name;
        std::array<float, 2> second;
        int error;
    } cases[] = {
        {"vertical segment", {0, 4}, vb::DivisionByZero},
        {"repeated point", {0, 10}, vb::Overflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Polylines ground = polyline({{0, 10}, c.second, {10, 0}});
        ScriptedPrompts prompts;
        prompts->answer(ui::vbOK);
        Trap trap;
        fillPolygonSegments(ground, 0, trap);
        ASSERT_EQ(prompts->recorded().size(), 1u);
        const auto& box = prompts->last();
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("VB-Fehler:%1\n").arg(c.error)))
            << box.text.toStdString();
        EXPECT_EQ(box.buttons, ui::vbOKCancel);
        EXPECT_EQ(box.icon, ui::vbExclamation);
        EXPECT_FALSE(trap.left());
        // The failed slope stays 0 and the intercept is computed from it; the next segment is
        // computed as usual.
        EXPECT_FLOAT_EQ(ground.slope(0, 1), 0.0f);
        EXPECT_FLOAT_EQ(ground.intercept(0, 1), c.second[1]);
        EXPECT_FLOAT_EQ(ground.slope(0, 2), (c.second[1] - 0.0f) / (0.0f - 10.0f));
    }
}

TEST(SegmentLines, CancelAtTheErrorBoxLeavesTheStep) {
    Polylines ground = polyline({{0, 10}, {0, 4}, {10, 0}});
    ScriptedPrompts prompts;
    prompts->answer(ui::vbCancel);
    Trap trap;
    fillPolygonSegments(ground, 0, trap);
    EXPECT_TRUE(trap.left());
    EXPECT_TRUE(trap.cancelled());
    EXPECT_FLOAT_EQ(ground.slope(0, 2), 0.0f); // nothing after Cancel
}

TEST(SegmentLines, HeightLinesPassOverVerticalSegments) {
    Polylines water = polyline({{0, 10}, {0, 8}, {10, 6}});
    fillHeightLineSegments(water);
    EXPECT_FLOAT_EQ(water.slope(0, 1), 0.0f);
    EXPECT_FLOAT_EQ(water.intercept(0, 1), 0.0f);
    EXPECT_FLOAT_EQ(water.slope(0, 2), -0.2f);
    EXPECT_FLOAT_EQ(water.intercept(0, 2), 8.0f);
}

TEST(SegmentLines, LoadLinesAndIntensities) {
    Table<Load> loads(0, 1);
    loads(0).X3 = 2;
    loads(0).Y3 = 4;
    loads(0).X5 = 6;
    loads(0).Y5 = 6;
    loads(0).P1[0] = 10;
    loads(0).P2[0] = 30;
    loads(1).X3 = loads(1).X5 = 3; // a load of no width keeps 0
    loads(1).P1[0] = 5;
    LoadLines lines;
    lines.size(1);
    Trap trap;
    fillLoadLines(loads, 1, lines, trap);
    EXPECT_FLOAT_EQ(lines.slope(0), 0.5f);
    EXPECT_FLOAT_EQ(lines.intercept(0), 3.0f);
    // The intensity is 10 at x = 2 and 30 at x = 6.
    EXPECT_FLOAT_EQ(lines.intensitySlope(0, 0), 5.0f);
    EXPECT_FLOAT_EQ(lines.intensityIntercept(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(lines.intensitySlope(0, 1), 0.0f);
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(lines.intensitySlope(1, t), 0.0f);
        EXPECT_EQ(lines.intensityIntercept(1, t), 0.0f);
    }
    EXPECT_EQ(lines.slope(1), 0.0f);
    EXPECT_EQ(lines.intercept(1), 0.0f);
    EXPECT_EQ(trap.errorCount(), 0);
}

TEST(SegmentLines, ElementLinesWithTheirAngle) {
    Table<Element> elements(0, 1);
    elements(0).X4 = 0;
    elements(0).Y4 = 2;
    elements(0).X9 = 4;
    elements(0).Y9 = 6;
    elements(1).X4 = elements(1).X9 = 5; // vertical: refused by the save, fails here
    elements(1).Y4 = 1;
    elements(1).Y9 = 3;
    ElementLines lines;
    lines.size(1);
    ScriptedPrompts prompts;
    prompts->answer(ui::vbOK);
    Trap trap;
    fillElementLines(elements, 1, lines, trap);
    EXPECT_FLOAT_EQ(lines.slope(0), 1.0f);
    EXPECT_FLOAT_EQ(lines.intercept(0), 2.0f);
    EXPECT_FLOAT_EQ(lines.angle(0), 0.7853982f);
    EXPECT_EQ(lines.slope(1), 0.0f);
    EXPECT_FLOAT_EQ(lines.intercept(1), 1.0f);
    EXPECT_EQ(lines.angle(1), 0.0f);
}

} // namespace
