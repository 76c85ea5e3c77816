// Groundwater: the triangle net, the pore-water pressure at the slice bases with the rule Z7,
// and the pressures in the vertical sections between the slices.
#include "engine/Water.h"

#include "HandBuilt.h"
#include "support/ScriptedPrompts.h"
#include "support/Tolerances.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace {

using namespace engine;
using namespace enginetest;

TEST(Area, OfAPolygonWhateverItsOrientationAndTheValueOnEntry) {
    const std::array<float, 3> x{0, 4, 0};
    const std::array<float, 3> y{0, 0, 3};
    float F = 99;
    FLAECHE(x, y, F, 3);
    EXPECT_FLOAT_EQ(F, 6);
    const std::array<float, 3> xr{0, 0, 4};
    const std::array<float, 3> yr{0, 3, 0};
    FLAECHE(xr, yr, F, 3);
    EXPECT_FLOAT_EQ(F, 6);
    EXPECT_THROW(FLAECHE(x, y, F, 4), vb::RuntimeError);
}

// Nodes of a net: the triangle (0, 0), (10, 0), (0, 10) with the values 10, 20, 30; the square
// beside it, (10, 0) ... (20, 10), cut along its diagonal into elements 1 and 2; and element 3
// over element 1 again, on nodes of its own with the values 0.
TriangleNet net() {
    TriangleNet n;
    const float x[] = {0, 10, 0, 20, 10, 20, 10, 20, 10};
    const float y[] = {0, 0, 10, 0, 10, 10, 0, 0, 10};
    const float h[] = {10, 20, 30, 40, 50, 100, 0, 0, 0};
    n.XU.resize(0, 8);
    n.YU.resize(0, 8);
    n.HU.resize(0, 8);
    for (int i = 0; i < 9; ++i) {
        n.XU(i) = x[i];
        n.YU(i) = y[i];
        n.HU(i) = h[i];
    }
    const std::int16_t elements[][3] = {{0, 1, 2}, {1, 3, 4}, {3, 5, 4}, {6, 7, 8}};
    n.NREL.resize(0, 3, 0, 2);
    for (int e = 0; e < 4; ++e) {
        for (int c = 0; c < 3; ++c) {
            n.NREL(e, c) = elements[e][c];
        }
    }
    n.highestElement = 3;
    return n;
}

TEST(NetPoint, ThePlaneOfTheFirstElementThatHoldsThePoint) {
    const TriangleNet n = net();
    EXPECT_FLOAT_EQ(NETZPUNKT(n, 2.5f, 5), 22.5f); // 10 + x + 2y
    EXPECT_FLOAT_EQ(NETZPUNKT(n, 0, 0), 10);
    EXPECT_EQ(NETZPUNKT(n, 30, 5), 0.0f); // outside every element
    // Element 1 (20 + 2 (x - 10) + 3 y) before element 3 (0) over the same ground, also on
    // the edge element 1 shares with element 2.
    EXPECT_NEAR(NETZPUNKT(n, 12, 2), 30, tolerance::metres);
    EXPECT_NEAR(NETZPUNKT(n, 15, 5), 45, tolerance::metres);
    EXPECT_NEAR(NETZPUNKT(n, 18, 8), -60 + 5 * 18 + 6 * 8, tolerance::metres); // element 2 alone
}

TEST(NetPoint, APointJustOutsideWithinTheAreaTolerance) {
    // 2 mm below the edge of element 0 the part triangles exceed its area by 0.04 %, 6 mm below
    // by 0.12 %: the first point belongs to the element, the second to none.
    const TriangleNet n = net();
    EXPECT_NEAR(NETZPUNKT(n, 2.5f, -0.002f), 12.5 - 0.004, tolerance::metres);
    EXPECT_EQ(NETZPUNKT(n, 2.5f, -0.006f), 0.0f);
}

TEST(NetPoint, AnElementWithoutAreaShowsTheMessageAndGivesZero) {
    TriangleNet n = net();
    n.XU(2) = 10; // element 0 now has two corners at (10, 0): no area
    n.YU(2) = 0;
    ScriptedPrompts prompts;
    prompts->answer(ui::vbOK);
    EXPECT_EQ(NETZPUNKT(n, 15, 5), 0.0f);
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_EQ(prompts->recorded()[0].text,
              QStringLiteral("Fehler bei der Berechnung der Netzpunkte!\nDivision durch Null"));
    EXPECT_EQ(prompts->recorded()[0].buttons, ui::vbOKOnly);
}

TEST(NetPoint, TheStripsOfTheNetFindWhatEveryElementGives) {
    // A net of 30 x 12 jittered nodes (vertical edges where a column keeps its abscissa), each
    // cell cut into two triangles, then an element over the first ones again and a sliver that
    // may have no area in Singles, which every strip must hold.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> jitter(-0.3f, 0.3f);
    constexpr int nx = 30, ny = 12;
    TriangleNet n;
    const int nodes = nx * ny + 6;
    n.XU.resize(0, nodes - 1);
    n.YU.resize(0, nodes - 1);
    n.HU.resize(0, nodes - 1);
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const int k = j * nx + i;
            n.XU(k) = 2.0f * float(i) + (i % 3 == 0 ? 0.0f : jitter(random));
            n.YU(k) = 1.5f * float(j) + jitter(random);
            n.HU(k) = 20.0f + 0.1f * float(i) - 0.3f * float(j);
        }
    }
    const float extra[6][3] = {{1, 1, 7},  {9, 1, 8},   {1, 8, 9},
                               {0, 17, 3}, {40, 17, 3}, {20, 17.4f, 3}};
    for (int k = 0; k < 6; ++k) {
        n.XU(nx * ny + k) = extra[k][0];
        n.YU(nx * ny + k) = extra[k][1];
        n.HU(nx * ny + k) = extra[k][2];
    }
    std::vector<std::array<int, 3>> elements;
    for (int j = 0; j + 1 < ny; ++j) {
        for (int i = 0; i + 1 < nx; ++i) {
            const int k = j * nx + i;
            elements.push_back({k, k + 1, k + nx});
            elements.push_back({k + 1, k + nx + 1, k + nx});
        }
    }
    elements.push_back({nx * ny, nx * ny + 1, nx * ny + 2});
    elements.push_back({nx * ny + 3, nx * ny + 4, nx * ny + 5});
    n.NREL.resize(0, int(elements.size()) - 1, 0, 2);
    for (std::size_t e = 0; e < elements.size(); ++e) {
        for (int c = 0; c < 3; ++c) {
            n.NREL(int(e), c) = std::int16_t(elements[e][std::size_t(c)]);
        }
    }
    n.highestElement = int(elements.size()) - 1;
    const TriangleNet whole = n;
    indexNet(n);
    ASSERT_TRUE(netElementsNear(n, 30));
    EXPECT_LT(netElementsNear(n, 30)->size(), elements.size() / 5);
    EXPECT_FALSE(netElementsNear(whole, 30));

    // Abscissae on the node columns and between them, outside the net and not a number;
    // ordinates inside, on the sliver and outside.
    std::vector<float> xs = {
        -5, -0.01f, 0, 58, 58.01f, 70, 1e30f, -1e30f, std::numeric_limits<float>::quiet_NaN()};
    for (int i = 0; i < 200; ++i) {
        xs.push_back(-1.0f + 60.0f * float(i) / 199.0f);
    }
    for (int i = 0; i < nx; ++i) {
        xs.push_back(n.XU(i));
    }
    for (const float x : xs) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        for (const float limit : {1e6f, 9.0f}) {
            ASSERT_EQ(std::bit_cast<std::uint32_t>(NETZKANTE(n, x, limit)),
                      std::bit_cast<std::uint32_t>(NETZKANTE(whole, x, limit)));
        }
        for (const float y : {-1.0f, 0.2f, 4.3f, 9.99f, 16.5f, 17.05f, 30.0f}) {
            ASSERT_EQ(std::bit_cast<std::uint32_t>(NETZPUNKT(n, x, y)),
                      std::bit_cast<std::uint32_t>(NETZPUNKT(whole, x, y)))
                << "y = " << y;
        }
    }
}

// Four layers between the polygons at 20, 14, 10, 6, 0 (layer q between polygons q, q + 1).
Input fourLayers(std::int16_t Z1, std::int16_t NA1, std::int16_t NA2, std::int16_t NA3) {
    Input in = layeredInput({{{-50, 20}, {50, 20}},
                             {{-50, 14}, {50, 14}},
                             {{-50, 10}, {50, 10}},
                             {{-50, 6}, {50, 6}},
                             {{-50, 0}, {50, 0}}});
    in.Z1 = Z1;
    in.NA1 = NA1;
    in.NA2 = NA2;
    in.NA3 = NA3;
    return in;
}

TEST(BasePressure, ByTheWaterLevelOfTheLayerAtTheBase) {
    const struct {
        const char* name;
        std::int16_t Z1, NA1, NA2, NA3;
        float yS;
        float u;
    } cases[] = {
        {"one line, layer 0", 1, 0, 3, 3, 16, 0},     // the base above line 1 (12)
        {"one line, layer 1", 1, 0, 3, 3, 11, 10},    // (12 - 11) * 10
        {"one line, layer 3", 1, 0, 3, 3, 4, 80},     // (12 - 4) * 10
        {"one line, above NA1", 1, 2, 3, 3, 11, 0},   // layer 1 < NA1
        {"one line, below NA3", 1, 0, 3, 2, 4, 0},    // layer 3 > NA3
        {"one line, NA2 unset", 1, 0, 0, 3, 8, 40},   // the transition needs two lines
        {"two lines, above NA2", 3, 0, 2, 3, 11, 10}, // line 1 at 12
        {"two lines, transition", 3, 0, 2, 3, 8, 30}, // mid-depth of layer 2: hw = 11
        {"two lines, below NA2", 3, 0, 2, 3, 4, 60},  // line 2 at 10
        {"two lines, above NA1", 3, 1, 2, 3, 16, 0},  // layer 0 < NA1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Input in = fourLayers(c.Z1, c.NA1, c.NA2, c.NA3);
        const SliceGeometry g = column({20, 14, 10, 6, 0}, c.yS, 12, 10);
        EXPECT_FLOAT_EQ(basePorePressure(in, g, 0), c.u);
    }
}

TEST(BasePressure, FlowParallelToTheSlopeAndNegativePressures) {
    // Line 1 at 12, the base at 8: u = 40; with the ground rising at 20 degrees over the
    // slice's right-hand boundary u = 40 cos^2 20 = 35.32.
    Input in = layeredInput(
        {{{0, 15}, {10, float(15 + 10 * std::tan(20 * degrees))}}, {{0, -10}, {10, -10}}});
    in.Z1 = 1;
    in.NA3 = 5;
    const SliceGeometry g = column({16, -10}, 8, 12, 0, 4, 2);
    EXPECT_FLOAT_EQ(basePorePressure(in, g, 0), 40);
    in.Z1 = 2;
    EXPECT_NEAR(basePorePressure(in, g, 0), 35.32, tolerance::quoted(2));

    // The base above the water level: negative only with Z11 = 1.
    const SliceGeometry dry = column({16, -10}, 13, 12, 0, 4, 2);
    in.Z1 = 1;
    EXPECT_EQ(basePorePressure(in, dry, 0), 0);
    in.Z11 = 1;
    EXPECT_FLOAT_EQ(basePorePressure(in, dry, 0), -10);
}

TEST(BasePressure, FromTheTriangleNet) {
    Input in = layeredInput({{{-50, 20}, {50, 20}}, {{-50, -10}, {50, -10}}});
    in.Z1 = 5;
    in.net = net();
    const SliceGeometry inside = column({20, -10}, 5, 0, 0, 1.5f, 2); // x = 2.5: head 22.5
    EXPECT_FLOAT_EQ(basePorePressure(in, inside, 0), (22.5f - 5) * 10);
    const SliceGeometry outside = column({20, -10}, 5, 0, 0, 30, 2);
    EXPECT_EQ(basePorePressure(in, outside, 0), 0);
}

TEST(ExcessPressure, TheLargerOfBothOrBoth) {
    EXPECT_FLOAT_EQ(excessPorePressure(200, 2, 0.5f), 50);
    const struct {
        std::int16_t Z7;
        float u, du, uAfter, duAfter;
    } cases[] = {
        {0, 40, 50, 0, 50},  // the excess pressure is larger
        {0, 40, 30, 40, 0},  // the pore-water pressure is larger
        {0, 40, 40, 40, 0},  // equal: the pore-water pressure
        {1, 40, 50, 40, 50}, // superposition
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Z7 " << c.Z7 << " u " << c.u << " du " << c.du);
        float u = c.u, du = c.du;
        applyZ7(c.Z7, u, du);
        EXPECT_EQ(u, c.uAfter);
        EXPECT_EQ(du, c.duAfter);
    }
}

// Two slices of width 2 from x = 0 with the inner boundary at x = 2: ground at 10, layer
// boundaries below as given, the slip surface at `slip`, height line 1 at `level`.
struct Section {
    Input in;
    SliceGeometry g;
    SliceWater w;
};
Section section(const std::vector<float>& polygons, float slip, float level) {
    std::vector<Points> lines;
    for (float y : polygons) {
        lines.push_back({{-10, y}, {10, y}});
    }
    Section s{layeredInput(lines), {}, {}};
    s.in.BVERF = 2;
    s.in.Z1 = 1;
    s.in.NA3 = 5;
    s.g.n = 2;
    s.g.b = 2;
    s.g.size(2, int(polygons.size()) - 1);
    for (std::size_t p = 0; p < polygons.size(); ++p) {
        s.g.Yb(0, int(p)) = polygons[p];
    }
    s.g.ySB(0) = slip;
    s.g.Wr(0, 0) = level;
    s.w.size(2, true, int(polygons.size()));
    return s;
}

TEST(Sections, HydrostaticPressureDownToTheSlipSurface) {
    Section s = section({10, -20}, 4, 8);
    PORENWASSERDRUCK(s.in, s.g, s.w);
    // The ground, the water table, the slip surface.
    EXPECT_FLOAT_EQ(s.w.yV(0, 0), 10);
    EXPECT_FLOAT_EQ(s.w.yV(0, 1), 8);
    EXPECT_FLOAT_EQ(s.w.yV(0, 2), 4);
    EXPECT_FLOAT_EQ(s.w.uV(0, 0), 0); // -20 without negative pressures
    EXPECT_FLOAT_EQ(s.w.uV(0, 2), 40);
    EXPECT_FLOAT_EQ(s.w.W(0), 80); // 10 * 4^2 / 2
    EXPECT_FLOAT_EQ(s.w.W(-1), 0);
    EXPECT_FLOAT_EQ(s.w.W(1), 0);

    // No section for the methods without interslice forces.
    for (const std::int16_t method : {1, 3}) {
        Section none = section({10, -20}, 4, 8);
        none.in.BVERF = method;
        PORENWASSERDRUCK(none.in, none.g, none.w);
        EXPECT_EQ(none.w.W(0), 0);
        EXPECT_EQ(none.w.yV(0, 2), 0);
    }
}

TEST(Sections, ExcessPressureFromTheTotalStress) {
    Section s = section({10, -20}, 4, 8);
    s.in.Z2 = 1;
    s.in.layers(0).BQ = 0.5f;
    PORENWASSERDRUCK(s.in, s.g, s.w);
    // sigma: 2 m to the water table of unit weight 18 above water, then 4 m to the slip
    // surface of unit weight 20 below it.
    EXPECT_FLOAT_EQ(s.w.duO(0, 1), 18);
    EXPECT_FLOAT_EQ(s.w.duU(0, 1), 18);
    EXPECT_FLOAT_EQ(s.w.duO(0, 2), 58);
    EXPECT_FLOAT_EQ(s.w.duU(0, 2), 0);
    EXPECT_FLOAT_EQ(s.w.uV(0, 2), 0); // the larger of u = 40 and du = 58
    EXPECT_FLOAT_EQ(s.w.W(0), 18 + 76 * 2);
}

TEST(Sections, WaterAboveTheGroundAddsNoExcessPressure) {
    // 2 m of water on the ground: it is in the pore-water pressure of the height line, and the
    // excess pressure follows from the soil's stress alone.
    Section s = section({10, -20}, 4, 12);
    s.in.Z2 = 1;
    s.in.Z7 = 1;
    s.in.layers(0).BQ = 0.5f;
    PORENWASSERDRUCK(s.in, s.g, s.w);
    EXPECT_FLOAT_EQ(s.w.uV(0, 0), 20);
    EXPECT_FLOAT_EQ(s.w.duO(0, 0), 0);
    EXPECT_FLOAT_EQ(s.w.duU(0, 0), 0);
    EXPECT_FLOAT_EQ(s.w.yV(0, 1), 4); // no water table inside the section
    // Below the water the unit weight below water: 6 * 20.
    EXPECT_FLOAT_EQ(s.w.duO(0, 1), 6 * 20 * 0.5f);
    EXPECT_FLOAT_EQ(s.w.uV(0, 1), 80);
}

TEST(Sections, LayerBoundariesOnTheWay) {
    // Two layers, the boundary at 6 above the slip surface at 4; dry.
    Section s = section({10, 6, -20}, 4, -30);
    s.in.Z2 = 1;
    s.in.Z7 = 1;
    s.in.layers(0).BQ = 0.5f;
    s.in.layers(1).BQ = 1;
    s.in.design(1).gammaAbove = 20;
    PORENWASSERDRUCK(s.in, s.g, s.w);
    EXPECT_FLOAT_EQ(s.w.yV(0, 1), 6);
    // 4 m of layer 0 above the boundary, with B of layer 0 above and B of layer 1 below it.
    EXPECT_FLOAT_EQ(s.w.duO(0, 1), 4 * 18 * 0.5f);
    EXPECT_FLOAT_EQ(s.w.duU(0, 1), 4 * 18 * 1.0f);
    EXPECT_FLOAT_EQ(s.w.yV(0, 2), 4);
    EXPECT_FLOAT_EQ(s.w.duO(0, 2), (72 + 2 * 20) * 1.0f);
    EXPECT_EQ(s.w.yV(0, 3), 0); // the slip surface ended the section
}

TEST(Sections, OnTheTriangleNet) {
    // At x = 2 the net reaches up to 8 (its edge from (10, 0) to (0, 10)); the ground point
    // moves down onto it, the slip surface point keeps its place. Heads 10 + x + 2y.
    Section s = section({10, -20}, 4, 0);
    s.in.Z1 = 5;
    s.in.net = net();
    PORENWASSERDRUCK(s.in, s.g, s.w);
    EXPECT_FLOAT_EQ(s.w.yV(0, 0), 8);
    EXPECT_FLOAT_EQ(s.w.uV(0, 0), (28 - 8) * 10);
    EXPECT_FLOAT_EQ(s.w.yV(0, 1), 4);
    EXPECT_FLOAT_EQ(s.w.uV(0, 1), (20 - 4) * 10);
    EXPECT_FLOAT_EQ(s.w.W(0), (200 + 160) * 4 / 2);
}

TEST(Sections, ErrorsShowTheirOwnMessage) {
    // The slip surface below the lowest polygon at the section: the walk runs out of layers.
    Section s = section({10, 5}, 4, -30);
    ScriptedPrompts prompts;
    prompts->answer(ui::vbCancel);
    PORENWASSERDRUCK(s.in, s.g, s.w);
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_EQ(prompts->recorded()[0].text,
              QStringLiteral("Fehler bei der Berechnung des Porenwasserdrucks!\nJX = 0; II = 1; "
                             "IP = 0"));
    EXPECT_EQ(prompts->recorded()[0].buttons, ui::vbOKCancel);
    EXPECT_FLOAT_EQ(s.w.yV(0, 1), 5); // as far as filled
}

} // namespace
