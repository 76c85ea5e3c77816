// The point symbols, polylines, axes and figures of the CAD drawing object, on a document in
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

bool samePoint(Point a, Point b) {
    return std::abs(a.x - b.x) < mm && std::abs(a.y - b.y) < mm;
}

// Whether a line with these ends (either way round) is among `lines`.
bool hasLine(const std::vector<cad::Line>& lines, Point a, Point b) {
    return std::any_of(lines.begin(), lines.end(), [&](const cad::Line& l) {
        return (samePoint(l.from, a) && samePoint(l.to, b)) ||
               (samePoint(l.from, b) && samePoint(l.to, a));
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

namespace {

// ---- Polylines ----------------------------------------------------------------------------

// x positions of the vertical lines among `lines`, ascending, each once.
std::vector<double> verticalXs(const std::vector<cad::Line>& lines) {
    std::vector<double> xs;
    for (const cad::Line& l : lines) {
        if (std::abs(l.from.x - l.to.x) < mm && std::none_of(xs.begin(), xs.end(), [&](double x) {
                return std::abs(x - l.from.x) < mm;
            })) {
            xs.push_back(l.from.x);
        }
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

TEST_F(CadFixture, PolylinePlotModesDrawTheScreensOutlines) {
    auto g = object(false);
    // World x 0..100 on paper 10..110, y 0..50 on paper 60..10.
    const std::vector<float> X{0, 10, 30};
    const std::vector<float> Y{10, 20, 30};
    g->setEPTYP(1);
    g->POLYGON(X, Y);
    EXPECT_EQ(verticalXs(all<cad::Line>()), (std::vector<double>{5, 15, 30, 50}));
    const auto bars = all<cad::Line>();

    document.entities().clear();
    g->setEPTYP(2);
    g->POLYGON(X, Y);
    const auto lying = all<cad::Line>();
    document.entities().clear();
    g->setEPTYP(7);
    g->POLYGON(X, Y);
    const auto seven = all<cad::Line>();
    ASSERT_EQ(seven.size(), lying.size());
    for (std::size_t i = 0; i < seven.size(); ++i) {
        EXPECT_TRUE(samePoint(seven[i].from, lying[i].from) && samePoint(seven[i].to, lying[i].to));
    }

    // Mode 9 draws no line but its symbols; mode 3 draws points inside the box only.
    document.entities().clear();
    g->setEPTYP(9);
    g->POLYGON(X, Y, -5, 2);
    EXPECT_EQ(all<cad::Line>().size(), 12u); // three open squares
    document.entities().clear();
    auto clipped = object(true);
    clipped->setEPTYP(3);
    clipped->POLYGON(std::vector<float>{0, 10, 100, 120}, std::vector<float>{10, 10, 10, 10});
    ASSERT_EQ(all<cad::PointMark>().size(), 1u); // on the edge and outside: skipped
    EXPECT_NEAR(all<cad::PointMark>()[0].at.x, 20, mm);
}

TEST_F(CadFixture, PolylineFlagsSymbolsNumbersLabelsAndColours) {
    ScriptedPrompts prompts;
    auto g = object();
    const std::vector<float> X{10, 20, 30};
    const std::vector<float> Y{10, 20, 30};
    const std::vector<std::int16_t> flags{1, 0};
    g->POLYGON(X, Y, 0, 0, 0, {}, 0, 0, false, std::span<const std::int16_t>(flags));
    ASSERT_EQ(all<cad::Line>().size(), 1u);
    EXPECT_TRUE(hasLine(all<cad::Line>(), {20, 50}, {30, 40}));

    // Symbols by PSIT: the chosen points' crosses (four strokes each).
    struct Case {
        std::int16_t PSIT;
        int points;
        std::vector<double> xs; // paper x of the symbols' centres
    };
    for (const Case& c : {Case{3, 5, {20, 40, 60}}, Case{3, 4, {20, 40}}, Case{2, 1, {20}}}) {
        document.entities().clear();
        std::vector<float> xs, ys;
        for (int i = 0; i < c.points; ++i) {
            xs.push_back(10.0f + 10.0f * static_cast<float>(i));
            ys.push_back(25.0f);
        }
        g->setEPTYP(9);
        g->POLYGON(xs, ys, c.PSIT, 4);
        std::vector<double> centres;
        for (const cad::Circle& circle : all<cad::Circle>()) {
            centres.push_back(circle.centre.x);
        }
        EXPECT_EQ(centres, c.xs) << c.PSIT << " on " << c.points;
    }
    g->setEPTYP(0);

    // The number of the last point at (x + 1, y - 1); the label along the last segment.
    document.entities().clear();
    const std::vector<float> five{0, 10, 20, 30, 40};
    g->POLYGON(five, five, 0, 0, 1, QStringLiteral("Achse"), 0);
    const auto texts = all<cad::MText>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "4");
    EXPECT_NEAR(texts[0].insertion.x, 51, mm);
    EXPECT_NEAR(texts[0].insertion.y, 19, mm);
    EXPECT_EQ(texts[1].text, "Achse");
    EXPECT_NEAR(texts[1].rotation, std::numbers::pi / 4, 1e-6);

    // FARBEN with symbol 3 draws in colour index 1 and gives the colour back; a symbol number
    // without a colour keeps the current index.
    document.entities().clear();
    g->LINIENEINSTELLUNGEN(0, 0, 5); // index 6
    g->POLYGON(X, Y, 0, 3, 0, {}, 0, 0, true);
    for (const cad::Entity& e : document.entities()) {
        EXPECT_EQ(e.pen.colour, 1);
    }
    EXPECT_EQ(g->currentColour(), 6);
    document.entities().clear();
    g->POLYGON(X, Y, 0, 12, 0, {}, 0, 0, true);
    for (const cad::Entity& e : document.entities()) {
        EXPECT_EQ(e.pen.colour, 6);
    }
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(CadFixture, PolylineOnLogarithmicAxesLeavesTheCallersArrays) {
    store->set(3, 11, C::XMIN, 1);
    store->set(3, 11, C::XMAX, 100);
    store->set(3, 11, C::MX, 0.02);
    auto g = bare();
    g->setESKTX(1);
    g->setELXMIN(std::nullopt);
    g->setELYMIN(std::nullopt);
    g->setEAXEX(0);
    g->setEAXEY(0);
    g->SKALEN(-1);
    std::vector<float> X{1, 10, 100};
    const std::vector<float> Y{10, 10, 10};
    g->POLYGON(X, Y);
    g->POLYGON(X, Y);
    EXPECT_EQ(X, (std::vector<float>{1, 10, 100}));
    const auto lines = all<cad::Line>();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(samePoint(lines[2].from, lines[0].from)); // the second call draws the same line
    EXPECT_NEAR(lines[0].from.x, 10, mm);
    EXPECT_NEAR(lines[1].to.x, 110, mm);
}

} // namespace

namespace {

// ---- Picture settings and axes ------------------------------------------------------------

// The fixture's picture with the x axis chosen from data: bounds (0, 10, 20, 50, 100), spans
// (10, 20, 50, 100) with 10 tick intervals, 5 grid and 2 label intervals for every span.
class CadAxes : public CadFixture {
protected:
    std::unique_ptr<cad::clsAGRAFIK> axes(std::vector<float> data, std::int16_t NR = -1) {
        auto g = bare();
        g->setEBOXMIN(true);
        g->setEBOXMAX(true);
        g->setELXMIN({0, 10, 20, 50, 100});
        g->setELXDIFF({10, 20, 50, 100});
        g->setELXIT({10, 10, 10, 10});
        g->setELXGIT({5, 5, 5, 5});
        g->setELXZL({2, 2, 2, 2});
        g->setELYMIN(std::nullopt); // y as stored
        g->setEAXEY(0);
        g->setETEXTX(QStringLiteral("x [m]"));
        store->set(3, 11, C::MX, 0);
        g->SKALEN(NR, data);
        return g;
    }
    // A logarithmic x axis over [lo, hi] on an empty drawing, its labels in the format given.
    std::unique_ptr<cad::clsAGRAFIK> logAxis(float lo, float hi, const QString& format) {
        document.entities().clear();
        store->set(3, 11, C::XMIN, lo);
        store->set(3, 11, C::XMAX, hi);
        store->set(3, 11, C::MX, 0);
        auto g = bare();
        g->setESKTX(1);
        g->setELXMIN({lo, hi});
        g->setELXDIFF({1});
        g->setELXIT({1});
        g->setELXGIT({1});
        g->setELXZL({1});
        g->setELYMIN(std::nullopt);
        g->setEAXEY(0);
        g->setESKZX(format);
        g->SKALEN(-1);
        return g;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const cad::MText& t : all<cad::MText>()) {
            out.push_back(t.text);
        }
        return out;
    }
};

TEST_F(CadAxes, WindowChosenFromTheDataAndWrittenBack) {
    axes({3, 37});
    EXPECT_EQ(store->value(3, 11, C::XMIN), 0.0);
    EXPECT_EQ(store->value(3, 11, C::XMAX), 50.0);
    EXPECT_EQ(store->value(3, 11, C::MX), 0.5); // 50 over the 100 mm between the margins
    document.entities().clear();
    axes({3, 160});
    EXPECT_EQ(store->value(3, 11, C::XMAX), 100.0);

    // Choosing only: the window is stored, nothing is drawn.
    document.entities().clear();
    axes({3, 37}, 1);
    EXPECT_EQ(store->value(3, 11, C::XMAX), 50.0);
    EXPECT_TRUE(document.entities().empty());
}

TEST_F(CadAxes, LinearAxisHasTicksGridLabelsAndCaption) {
    ScriptedPrompts prompts;
    auto g = axes({3, 37});
    // Axis line, 11 ticks 1.5 mm down, grid lines at the ticks 0, 2, ..., 10 across the window.
    const auto lines = all<cad::Line>();
    int ticks = 0, grid = 0;
    for (const cad::Line& l : lines) {
        const double length = std::hypot(l.to.x - l.from.x, l.to.y - l.from.y);
        if (std::abs(length - 1.5) < mm) {
            ++ticks;
        } else if (std::abs(length - 50) < mm && std::abs(l.from.x - l.to.x) < mm) {
            ++grid;
        }
    }
    EXPECT_EQ(ticks, 11);
    EXPECT_EQ(grid, 6);
    EXPECT_EQ(texts(), (std::vector<std::string>{"0", "25", "50", "x [m]"}));
    const auto mtexts = all<cad::MText>();
    EXPECT_NEAR(mtexts[0].insertion.y, 62, mm); // 2 mm below the axis at the bottom edge
    EXPECT_NEAR(mtexts[3].insertion.y, 66, mm); // the caption 6 mm below
    EXPECT_NEAR(mtexts[3].insertion.x, 60, mm);
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(CadAxes, LogarithmicAxisSearchesDecadesFromMinusTenAndLabelsItsGrid) {
    // The first decade above 1e-15 that this drawing looks at is 10^-10.
    auto g = logAxis(1e-15f, 100, QStringLiteral("#0."));
    ASSERT_GE(g->xTicks().t.size(), 2u);
    EXPECT_EQ(g->xTicks().t[1], -10.0f);
    // Labels at the grid lines: powers of ten without the trailing point.
    g = logAxis(1, 200, QStringLiteral("#0."));
    const auto labels = texts();
    ASSERT_GE(labels.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 3),
              (std::vector<std::string>{"1", "10", "100"}));
}

TEST_F(CadAxes, LogarithmicAxisLabelsLoseOnlyATrailingPoint) {
    struct Case {
        const char* format;
        std::vector<std::string> labels; // at 1, 10 and 100
    };
    const std::vector<Case> cases = {
        {"0.0", {"1.0", "10.0", "100.0"}}, {"0.00", {"1.00", "10.00", "100.00"}},
        {"#0.", {"1", "10", "100"}},       {"#.##", {"1", "10", "100"}},
        {"####0", {"1", "10", "100"}},     {"0.0E+00", {"1.0E+00", "1.0E+01", "1.0E+02"}},
    };
    for (const Case& c : cases) {
        const auto g = logAxis(1, 200, QString::fromLatin1(c.format));
        const auto labels = texts();
        ASSERT_GE(labels.size(), 3u) << c.format;
        EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 3), c.labels)
            << c.format;
    }
}

TEST_F(CadFixture, PictureWithoutRoomIsSkippedWithoutABox) {
    ScriptedPrompts prompts;
    store->set(3, 11, C::MX, 0);
    store->set(3, 11, C::RL, 60);
    store->set(3, 11, C::RR, 60);
    auto g = object();
    EXPECT_TRUE(g->figureSkipped());
    g->POLYGON(std::vector<float>{0, 10}, std::vector<float>{0, 10});
    g->KREIS(50, 25, 5);
    EXPECT_TRUE(document.entities().empty());
    EXPECT_TRUE(prompts->recorded().empty());
    EXPECT_EQ(store->value(3, 11, C::MX), 0.0);
}

// ---- Circles and arcs, loads ---------------------------------------------------------------

TEST_F(CadFixture, CirclesAreCutAtThePlotBoxOnlyWhileAsked) {
    ScriptedPrompts prompts;
    auto g = object();
    g->KREIS(50, 25, 10); // fits: one circle entity
    ASSERT_EQ(document.count(), 1u);
    EXPECT_EQ(all<cad::Circle>().size(), 1u);
    document.entities().clear();
    g->KREIS(50, 25, 200); // encloses the box: nothing
    EXPECT_TRUE(document.entities().empty());
    g->KREIS(-5, 25, 10); // crosses the left edge twice: the one piece inside
    ASSERT_EQ(all<cad::Arc>().size(), 1u);
    const cad::Arc arc = all<cad::Arc>()[0];
    EXPECT_NEAR(arc.radius, 10, mm);
    // The piece runs through the point right of the centre (angle 0 in the drawing's axes).
    EXPECT_TRUE(arc.startDegrees > arc.endDegrees);
    document.entities().clear();
    g->KREIS(50, 25, 53); // crosses all four sides: four pieces
    EXPECT_EQ(all<cad::Arc>().size(), 4u);
    document.entities().clear();
    auto whole = object(false);
    whole->KREIS(-50, 25, 10); // outside, not cut: drawn whole
    EXPECT_EQ(all<cad::Circle>().size(), 1u);
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(CadFixture, ArcWithADotAndAnArrowhead) {
    auto g = object();
    g->KREIS(50, 25, 10, 0.0f, static_cast<float>(std::numbers::pi / 2), 4);
    ASSERT_EQ(all<cad::Arc>().size(), 1u);
    const cad::Arc arc = all<cad::Arc>()[0];
    // The quarter from the right (paper (70, 35)) up to the top (paper (60, 25)): in the
    // drawing's own axes (y down) from 270 to 360 degrees.
    EXPECT_NEAR(arc.startDegrees, 270, 1e-3);
    EXPECT_NEAR(arc.endDegrees, 0, 1e-3);
    ASSERT_EQ(all<cad::Circle>().size(), 1u);
    EXPECT_EQ(all<cad::Circle>()[0].radius, 0.5);
    EXPECT_TRUE(samePoint(all<cad::Circle>()[0].centre, {70, 35}));
    EXPECT_EQ(all<cad::Line>().size(), 3u); // the arrowhead at the top
}

TEST_F(CadFixture, LoadAreasStoreTheirScaleInTheSettings) {
    auto g = object();
    geometry::LoadValues P{};
    P[0] = {30, 30};
    g->LASTFLAECHEN({10, 90}, {20, 20}, P, 10);
    EXPECT_EQ(store->value(3, 11, C::MSP), 2.0);
    // The segment, 11 arrows of three strokes and a line each, the edge through the tails.
    int arrows = 0;
    for (const cad::Line& l : all<cad::Line>()) {
        if (std::abs(l.from.x - l.to.x) < mm && std::abs(std::abs(l.to.y - l.from.y) - 15) < mm) {
            ++arrows;
        }
    }
    EXPECT_EQ(arrows, 11);
}

} // namespace
