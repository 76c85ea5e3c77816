// The point symbols and figures of the CAD drawing object, on a document in
// memory (CadFixture: plot box (10, 10)-(110, 60), 1 world unit a mm).
#include "cad/CadFixture.h"
#include "cad/DxfAudit.h"
#include "support/ScriptedPrompts.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace {

using cad::Point;

constexpr double mm = 1e-4;

bool near(Point a, Point b) {
    return std::abs(a.x - b.x) < mm && std::abs(a.y - b.y) < mm;
}

// Whether a line with these ends (either way round) is among `lines`.
bool hasLine(const std::vector<cad::Line>& lines, Point a, Point b) {
    return std::any_of(lines.begin(), lines.end(), [&](const cad::Line& l) {
        return (near(l.from, a) && near(l.to, b)) || (near(l.from, b) && near(l.to, a));
    });
}

// ---- Point symbols ------------------------------------------------------------------------

TEST_F(CadFixture, PointSymbolsHaveTheirShapesAndFills) {
    ScriptedPrompts prompts;
    auto g = object();
    drawing::Drawing& d = *g; // called through the drawing interface, as the borehole drawer does
    g->LINIENEINSTELLUNGEN(0, 0, 5); // colour index 6
    const int colour = g->currentColour();

    d.SYMBOLE(100, 50, 5);
    auto lines = all<cad::Line>();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(hasLine(lines, {99.3, 49.67}, {100.7, 49.67}));
    EXPECT_TRUE(hasLine(lines, {100.7, 49.67}, {100, 50.67}));
    EXPECT_TRUE(hasLine(lines, {99.3, 49.67}, {100, 50.67}));
    document.entities().clear();

    d.SYMBOLE(100, 50, -2, 2);
    lines = all<cad::Line>();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(hasLine(lines, {99, 51}, {101, 51}));
    EXPECT_TRUE(hasLine(lines, {99, 51}, {100, 49}));
    EXPECT_TRUE(hasLine(lines, {101, 51}, {100, 49}));
    ASSERT_EQ(all<cad::Hatch>().size(), 1u);
    EXPECT_EQ(all<cad::Hatch>()[0].boundary.size(), 3u);
    document.entities().clear();

    d.SYMBOLE(100, 50, -1, 1.25f);
    ASSERT_EQ(all<cad::Circle>().size(), 1u);
    EXPECT_EQ(all<cad::Circle>()[0].radius, 1.25);
    ASSERT_EQ(all<cad::Hatch>().size(), 1u);
    ASSERT_TRUE(all<cad::Hatch>()[0].circle);
    EXPECT_EQ(all<cad::Hatch>()[0].circle->radius, 1.25);
    for (const cad::Entity& e : document.entities()) {
        EXPECT_EQ(e.pen.colour, colour);
    }
    document.entities().clear();

    // The filled square keeps the current colour index as it is.
    d.SYMBOLE(100, 50, 1);
    ASSERT_EQ(all<cad::Hatch>().size(), 1u);
    EXPECT_EQ(document.entities().back().pen.colour, colour);
    EXPECT_EQ(all<cad::Line>().size(), 4u);
    document.entities().clear();

    // Figures without a shape, and sizes of 0 for the sized ones, draw nothing.
    for (const auto& [figure, size] :
         std::vector<std::pair<std::int16_t, float>>{{7, 0}, {8, 0}, {-3, 0}, {-1, 0}, {-2, 0}}) {
        d.SYMBOLE(100, 50, figure, size);
        EXPECT_TRUE(document.entities().empty()) << figure;
    }
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(CadFixture, PointSymbolStrokesAreCutAtThePlotBoxCirclesAreNot) {
    auto g = object();
    g->SYMBOLE(10.2f, 30, 0);
    const auto lines = all<cad::Line>();
    ASSERT_EQ(lines.size(), 4u);
    for (const cad::Line& l : lines) {
        EXPECT_GE(std::min(l.from.x, l.to.x), 10.0 - mm);
    }
    EXPECT_TRUE(hasLine(lines, {10.2, 30}, {10.95, 29.25}));
    EXPECT_TRUE(hasLine(lines, {10.2, 30}, {10, 29.8}));
    document.entities().clear();
    g->SYMBOLE(10.2f, 30, 3);
    ASSERT_EQ(all<cad::Circle>().size(), 1u);
    EXPECT_EQ(all<cad::Circle>()[0].radius, 0.5);
    EXPECT_NEAR(all<cad::Circle>()[0].centre.x, 10.2, mm);
    EXPECT_EQ(all<cad::Hatch>().size(), 1u);
}

TEST_F(CadFixture, FilledSymbolsReadBackAsSolidHatches) {
    const auto python = ezdxfPython();
    if (!python) {
        GTEST_SKIP() << "python3-ezdxf is not installed";
    }
    auto g = object();
    g->SYMBOLE(50, 30, 3);
    g->SYMBOLE(60, 30, -1, 1.25f);
    g->SYMBOLE(70, 30, -2, 2);
    g->SYMBOLE(80, 30, 1);
    document.mirrorAboutXAxis();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("symbols.dxf"));
    document.writeDxf(file);
    const QJsonObject read = auditDxf(*python, file);
    EXPECT_TRUE(read[QStringLiteral("errors")].toArray().isEmpty());
    const QJsonObject counts = read[QStringLiteral("counts")].toObject();
    EXPECT_EQ(counts[QStringLiteral("HATCH")].toInt(), 4);
    EXPECT_EQ(counts[QStringLiteral("CIRCLE")].toInt(), 2);
    EXPECT_EQ(counts[QStringLiteral("LINE")].toInt(), 7);
}

} // namespace
