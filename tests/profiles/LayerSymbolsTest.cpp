// The symbols inside a layer and the state marks beside it, on the sheet.
#include "profiles/LayerSymbols.h"

#include "platform/vb/Error.h"

#include <gtest/gtest.h>

namespace {

using profiles::placeSymbols;
using profiles::placeWaves;

profiles::ProfileRandom seeded(std::uint32_t seed) {
    profiles::ProfileRandom r;
    r.setSeedSource([seed] { return seed; });
    r.reseed();
    return r;
}

TEST(LayerSymbols, random_whole_numbers_stay_within_their_bounds_and_reach_both) {
    auto random = seeded(3);
    std::array<int, 10> seen{};
    for (int i = 0; i < 2000; ++i) {
        const std::int16_t v = random.ZUFALLSWERT(3, 12);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 12);
        ++seen[std::size_t(v - 3)];
        EXPECT_EQ(random.ZUFALLSWERT(0, 0), 0);
    }
    for (int n : seen) {
        EXPECT_GT(n, 100); // about 200 each
    }
    EXPECT_THROW(random.ZUFALLSWERT(-20000, 20000), vb::RuntimeError);
}

TEST(LayerSymbols, pairs_down_the_middle_stop_at_the_first_that_does_not_fit) {
    auto random = seeded(1);
    // Stones 1.2 mm: the first left symbol would reach 2.64 mm below the top.
    EXPECT_TRUE(placeSymbols(QStringLiteral("X"), 0, 0, 5, 2, 1.2f, random).empty());
    EXPECT_EQ(placeSymbols(QStringLiteral("X"), 0, 0, 5, 2.7f, 1.2f, random).size(), 1u);

    // Silt: the first pair 1.8 and 4.2 mm below the top, 0.96 mm large, 1 mm beside the middle.
    auto u = placeSymbols(QStringLiteral("U"), 10, 20, 15, 25.5f, 1.2f, random);
    ASSERT_EQ(u.size(), 2u);
    EXPECT_FLOAT_EQ(u[0].x, 11.5f);
    EXPECT_NEAR(u[0].y, 21.8f, 1e-5);
    EXPECT_FLOAT_EQ(u[1].x, 13.5f);
    EXPECT_NEAR(u[1].y, 24.2f, 1e-5);
    EXPECT_FLOAT_EQ(u[0].size, 0.96f);
    EXPECT_TRUE(u[0].keepsRoundness);
    // The left one fits, the right one does not: the row ends with the left one alone.
    EXPECT_EQ(placeSymbols(QStringLiteral("T"), 10, 20, 15, 25.3f, 1.2f, random).size(), 1u);
    // Depths out of order on the sheet.
    EXPECT_TRUE(placeSymbols(QStringLiteral("U"), 10, 30, 15, 20, 1.2f, random).empty());

    // A CAD drawing at 0.3 units per mm: 0.36 units large, still 1 unit beside the middle.
    auto cad = placeSymbols(QStringLiteral("H"), 0, 0, 1.5f, 10, 0.36f, random);
    ASSERT_GE(cad.size(), 2u);
    EXPECT_FLOAT_EQ(cad[0].x, -0.25f);
    EXPECT_FLOAT_EQ(cad[1].x, 1.75f);
    EXPECT_FLOAT_EQ(cad[0].size, 0.8f * 0.36f);
}

TEST(LayerSymbols, gravel_is_scattered_band_by_band_and_differs_from_seed_to_seed) {
    auto random = seeded(7);
    // 20 mm of gravel: bands of 8, 8 and 3.4 mm from 0.6 mm below the top.
    const auto g = placeSymbols(QStringLiteral("G"), 0, 0, 5, 20, 1.2f, random);
    // A symbol on the line between two bands counts for both.
    const std::array<std::pair<float, float>, 3> bands{{{0.6f, 8.6f}, {8.6f, 16.6f}, {16.6f, 20}}};
    std::array<int, 3> perBand{};
    for (const auto& s : g) {
        EXPECT_GE(s.x, 0.6f);
        EXPECT_LE(s.x, 0.6f + 3.8f + 1e-5f);
        EXPECT_TRUE(s.keepsRoundness);
        bool inside = false;
        for (std::size_t b = 0; b < bands.size(); ++b) {
            if (s.y >= bands[b].first - 1e-5f && s.y <= bands[b].second + 1e-5f) {
                ++perBand[b];
                inside = true;
            }
        }
        EXPECT_TRUE(inside) << s.y;
    }
    EXPECT_GE(g.size(), 12u);
    EXPECT_LE(g.size(), 39u);
    for (int n : perBand) {
        EXPECT_GE(n, 4);
    }
    auto other = seeded(8);
    const auto h = placeSymbols(QStringLiteral("G"), 0, 0, 5, 20, 1.2f, other);
    bool differs = g.size() != h.size();
    for (std::size_t i = 0; !differs && i < g.size(); ++i) {
        differs = g[i].x != h[i].x || g[i].y != h[i].y;
    }
    EXPECT_TRUE(differs);

    // Composite gravels and sands hand on no roundness.
    auto sand = seeded(7);
    const auto s = placeSymbols(QStringLiteral("mS"), 0, 0, 5, 6.3f, 1.2f, sand);
    EXPECT_GE(s.size(), 8u);
    EXPECT_LE(s.size(), 16u);
    EXPECT_FALSE(s[0].keepsRoundness);
    EXPECT_FALSE(placeSymbols(QStringLiteral("gG"), 0, 0, 5, 6, 1.2f, sand)[0].keepsRoundness);
}

TEST(LayerSymbols, no_symbols_for_other_codes_or_a_size_that_is_not_above_zero) {
    auto random = seeded(1);
    for (const char* code : {"Ko", "L\u00f6", "Mu", "A", "y", ""}) {
        EXPECT_TRUE(placeSymbols(QString::fromUtf8(code), 0, 0, 5, 20, 1.2f, random).empty())
            << code;
    }
    // A CAD drawing whose MX is 0: the loops would never move on.
    for (const char* code : {"X", "U", "G", "S"}) {
        EXPECT_TRUE(placeSymbols(QString::fromLatin1(code), 0, 0, 0, 20, 0.0f, random).empty());
        EXPECT_TRUE(placeSymbols(QString::fromLatin1(code), 0, 0, 5, 20, -1.0f, random).empty());
        EXPECT_TRUE(placeSymbols(QString::fromLatin1(code), 0, 0, 5, NAN, 1.2f, random).empty());
    }
    // Far out on the sheet a band of 8 mm no longer moves a float on: the loop still ends.
    EXPECT_LE(placeSymbols(QStringLiteral("G"), 0, 1e9f, 5, 2e9f, 1.2f, random).size(), 13u);
    EXPECT_EQ(profiles::fillingOf(QStringLiteral("Mu")), profiles::Filling::Text);
    EXPECT_EQ(profiles::fillingOf(QStringLiteral("A")), profiles::Filling::Text);
}

TEST(LayerSymbols, waves_fill_the_layer_with_whole_waves) {
    struct Case {
        float height;
        std::size_t waves;
        float R;
    };
    // Column 5 mm wide: R starts at 0.5 mm; 1 mm holds half a wave (none), 3 mm 1.5 (two).
    const Case cases[] = {{1, 0, 0}, {3, 2, 0.375f}, {10, 5, 0.5f}, {2, 1, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        const auto we = placeWaves(10, 20, 5, 20 + c.height, false);
        ASSERT_EQ(we.size(), 2 * c.waves);
        for (const auto& arc : we) {
            EXPECT_FLOAT_EQ(arc.R, c.R);
            EXPECT_FLOAT_EQ(arc.x, 10 - 1.4f * c.R);
            // Inside the layer from its top to its bottom.
            EXPECT_GE(arc.y - arc.R, 20 - 1e-5f);
            EXPECT_LE(arc.y + arc.R, 20 + c.height + 1e-4f);
        }
        if (!we.empty()) {
            EXPECT_FLOAT_EQ(we.front().y - we.front().R, 20.0f);
            EXPECT_NEAR(we.back().y + we.back().R, 20 + c.height, 1e-4);
            EXPECT_FLOAT_EQ(we[0].from, 1.5707963f);
            EXPECT_FLOAT_EQ(we[0].to, 4.712389f);
            EXPECT_FLOAT_EQ(we[1].from, 4.712389f);
        }
        // Two lines: the outer one 0.8 R further out, both down to the bottom.
        const auto br = placeWaves(10, 20, 5, 20 + c.height, true);
        ASSERT_EQ(br.size(), 4 * c.waves);
        if (!br.empty()) {
            EXPECT_FLOAT_EQ(br[1].x, 10 - 2.2f * c.R);
            EXPECT_NEAR(br.back().y + br.back().R, 20 + c.height, 1e-4);
        }
    }
    EXPECT_TRUE(placeWaves(10, 20, 0, 30, true).empty());
    EXPECT_TRUE(placeWaves(10, 20, 5, NAN, true).empty());
    EXPECT_TRUE(placeWaves(10, 30, 5, 20, false).empty());
}

TEST(LayerSymbols, line_marks_of_the_states) {
    using S = std::vector<std::int16_t>;
    EXPECT_EQ(profiles::stateLineStyles(QStringLiteral("lo")), (S{2}));
    EXPECT_EQ(profiles::stateLineStyles(QStringLiteral("md")), (S{2, 2}));
    EXPECT_EQ(profiles::stateLineStyles(QStringLiteral("di")), (S{2, 0}));
    EXPECT_EQ(profiles::stateLineStyles(QStringLiteral("sd")), (S{2, 0, 2}));
    EXPECT_EQ(profiles::stateLineStyles(QStringLiteral("ha")), (S{0}));
    EXPECT_EQ(profiles::stateLineStyles(QStringLiteral("fe")), (S{0, 0}));
    EXPECT_EQ(profiles::stateLineStyles(QStringLiteral("st")), (S{1}));
    EXPECT_TRUE(profiles::stateLineStyles(QStringLiteral("we")).empty());
}

} // namespace
