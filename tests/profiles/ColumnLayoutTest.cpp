// Where the parts of a soil column go: rectangles, level labels, description slots, texts.
#include "profiles/ColumnLayout.h"

#include "platform/vb/NumberLocale.h"

#include <gtest/gtest.h>

namespace {

using profiles::ColumnOptions;
using profiles::Layer;
using profiles::layoutColumn;
using profiles::PictureValues;

std::vector<Layer> depths(std::initializer_list<float> TUKS) {
    std::vector<Layer> layers;
    for (float t : TUKS) {
        Layer l;
        l.TUKS = t;
        l.HPTB1 = QStringLiteral("U");
        layers.push_back(l);
    }
    return layers;
}

vb::NumberLocale point() {
    vb::NumberLocale l;
    l.decimal = QLatin1Char('.');
    return l;
}

TEST(ColumnLayout, the_column_is_five_mm_wide_and_the_pitch_follows_the_font) {
    const PictureValues p{0, 100, 0.2f, 0.1f, -1};
    for (const auto& [SG, W] : {std::pair<std::int16_t, float>{6, 2.4f}, {8, 3.2f}}) {
        ColumnOptions o;
        o.x0 = 30;
        o.SG = SG;
        const auto c = layoutColumn(depths({1}), o, p);
        EXPECT_FLOAT_EQ(c.W, W);
        EXPECT_FLOAT_EQ(c.pitch, W * 0.1f);
        EXPECT_FLOAT_EQ(c.x1, 31.0f);
    }
}

TEST(ColumnLayout, labels_of_thin_layers_spread_one_pitch_apart_in_both_axis_directions) {
    // W * MY = 0.24 m: three 0.1 m layers under a thick one, then a thick one again.
    const auto layers = depths({2.0f, 2.1f, 2.2f, 2.3f, 5.0f});
    struct Case {
        std::int16_t OY;
        float EYB;
        std::vector<float> t;
    };
    const Case cases[] = {
        // y axis down: depth runs to larger y.
        {-1, 0.0f, {2.0f, 2.24f, 2.48f, 2.72f, 5.0f}},
        // y axis up: depth runs to smaller y.
        {1, 10.0f, {8.0f, 7.76f, 7.52f, 7.28f, 5.0f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.OY);
        ColumnOptions o;
        o.SG = 6;
        o.EYB = k.EYB;
        const auto c = layoutColumn(layers, o, {0, 100, 0.1f, 0.1f, k.OY});
        ASSERT_EQ(c.layers.size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_NEAR(c.layers[i].t, k.t[i], 1e-5) << i;
        }
        EXPECT_FLOAT_EQ(c.layers[1].top, c.layers[0].bottom);
    }
    // A first layer thinner than the pitch puts its label one pitch below the head.
    ColumnOptions o;
    o.SG = 6;
    const auto c = layoutColumn(depths({0.1f}), o, {0, 100, 0.1f, 0.1f, -1});
    EXPECT_FLOAT_EQ(c.layers[0].t, 0.24f);
}

TEST(ColumnLayout, a_description_slot_grows_by_a_line_for_each_colour_and_remark_line) {
    // Thin layers, so every slot stands below the previous one: d(i) - d(i-1) = D(i) * MY.
    auto layers = depths({0.1f, 0.2f, 0.3f, 0.4f});
    layers[1].FARBE = QStringLiteral("RAL1002");
    layers[2].FARBE = QStringLiteral("RAL1004");
    layers[2].BEMS = QStringLiteral("nass");
    layers[3].BEMS = QStringLiteral("trocken");
    ColumnOptions o;
    o.SG = 6;
    o.BFV = 1;
    o.BEMV = 1;
    const auto c = layoutColumn(layers, o, {0, 100, 0.1f, 0.1f, -1});
    const float W = 2.4f;
    const float expected[] = {1.7f * W, 2.7f * W, 3.7f * W, 2.7f * W};
    float previous = 0.0f;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(c.layers[i].d - previous, expected[i] * 0.1f, 1e-5) << i;
        // The description at the top of its slot, its lines one pitch apart below it.
        EXPECT_NEAR(c.layers[i].description.y, previous, 1e-5) << i;
        for (std::size_t k = 0; k < c.layers[i].lines.size(); ++k) {
            EXPECT_NEAR(c.layers[i].lines[k].y, previous + float(k + 1) * c.pitch, 1e-5);
        }
        previous = c.layers[i].d;
    }
    ASSERT_EQ(c.layers[2].lines.size(), 2u);
    EXPECT_EQ(c.layers[2].lines[0].text, QStringLiteral("goldgelb (RAL1004)"));
    EXPECT_EQ(c.layers[2].lines[1].text, QStringLiteral("nass"));

    // Without the switches the texts take no room.
    o.BFV = 0;
    o.BEMV = 0;
    const auto plain = layoutColumn(layers, o, {0, 100, 0.1f, 0.1f, -1});
    EXPECT_NEAR(plain.layers[2].d - plain.layers[1].d, 1.7f * W * 0.1f, 1e-5);
    EXPECT_TRUE(plain.layers[2].lines.empty());

    // One line above the middle of the slot.
    o.ARV = true;
    const auto middle = layoutColumn(layers, o, {0, 100, 0.1f, 0.1f, -1});
    const float delta = middle.layers[1].d - middle.layers[0].d;
    EXPECT_NEAR(middle.layers[1].description.y, middle.layers[1].d - (W * 0.1f + delta / 2), 1e-5);
}

TEST(ColumnLayout, texts_of_a_layer) {
    struct Case {
        Layer layer;
        std::int16_t BUV;
        const char* text;
    };
    const auto layer = [](const char* h1, const char* h2, const char* nebb, const char* zust,
                          std::int16_t BS) {
        Layer l;
        l.HPTB1 = QString::fromUtf8(h1);
        l.HPTB2 = QString::fromUtf8(h2);
        l.NEBB = QString::fromUtf8(nebb);
        l.ZUST = QString::fromUtf8(zust);
        l.BS = BS;
        return l;
    };
    const Case cases[] = {
        {layer("G", "", "s, u'", "md", 2), 1, "(G, s, u', md) 2"},
        {layer("G", "", "s, u'", "md", 2), 0, "(G, s, u', md) "},
        {layer("G", "S", "", "", 5), 1, "(G, S) "},
        {layer("G", "S", "", "", 0), 1, "G, S"},
        {layer("", "", "u", "", 0), 0, ", u"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(profiles::descriptionText(c.layer, c.BUV), QString::fromUtf8(c.text));
    }

    const std::pair<const char*, const char*> rounds[] = {
        {"ka", "kantig"},     {"ka* ", "kantig"}, {"ka' ", "kantig"},
        {"ka*", ""},          {"ge", "gerundet"}, {"ge* ", "gerundet"},
        {"ge' ", "gerundet"}, {"Ka", ""},         {"", ""}};
    for (const auto& [code, word] : rounds) {
        EXPECT_EQ(profiles::roundnessWord(QString::fromUtf8(code)), QString::fromUtf8(word))
            << code;
    }
    const std::pair<const char*, const char*> states[] = {
        {"st md", "md"}, {"ha", "ha"}, {"br, we", "br"}, {"MD", ""}, {"", ""}, {"weich", "we"}};
    for (const auto& [zust, code] : states) {
        EXPECT_EQ(profiles::stateCode(QString::fromUtf8(zust)), QString::fromUtf8(code)) << zust;
    }
}

TEST(ColumnLayout, levels_or_depths_in_the_locale) {
    ColumnOptions o;
    o.EH = 312.5f;
    o.SG = 6;
    const PictureValues p{0, 100, 0.1f, 0.1f, 1};
    {
        vb::ScopedNumberLocale locale(point());
        auto c = layoutColumn(depths({2.25f}), o, p);
        EXPECT_EQ(c.layers[0].label, QStringLiteral("310.25"));
        EXPECT_EQ(c.headValue, QStringLiteral("312.50"));
        EXPECT_EQ(c.axisLabel, QStringLiteral("z"));
        o.EOPTH = true;
        EXPECT_EQ(layoutColumn(depths({2.25f}), o, p).axisLabel, QStringLiteral("NN"));
        o.ETAV = true;
        c = layoutColumn(depths({2.25f}), o, p);
        EXPECT_EQ(c.layers[0].label, QStringLiteral("2.25"));
        EXPECT_EQ(c.headValue, QStringLiteral("0.00"));
        EXPECT_EQ(c.axisLabel, QStringLiteral("z"));
        o.ETAV = false;
    }
    vb::NumberLocale comma = point();
    comma.decimal = QLatin1Char(',');
    vb::ScopedNumberLocale locale(comma);
    EXPECT_EQ(layoutColumn(depths({2.25f}), o, p).layers[0].label, QStringLiteral("310,25"));
}

TEST(ColumnLayout, footnotes_keep_their_numbers_and_a_column_that_is_not_finite_is_marked) {
    ColumnOptions o;
    o.SG = 6;
    o.x0 = 10;
    o.BUV = 1;
    o.ELBU = {QStringLiteral("verlehmt"), QString(), QStringLiteral("Wasserzutritt")};
    const auto c = layoutColumn(depths({1, 2}), o, {0, 100, 0.1f, 0.1f, -1});
    ASSERT_EQ(c.footnotes.size(), 2u);
    EXPECT_EQ(c.footnotes[0].text, QStringLiteral("1: verlehmt"));
    EXPECT_EQ(c.footnotes[1].text, QStringLiteral("3: Wasserzutritt"));
    EXPECT_FLOAT_EQ(c.footnotes[0].x, 13.0f);
    EXPECT_NEAR(c.footnotes[0].y, c.layers[1].d + c.pitch, 1e-5);
    EXPECT_NEAR(c.footnotes[1].y, c.layers[1].d + 2 * c.pitch, 1e-5);
    EXPECT_TRUE(c.finite);

    EXPECT_FALSE(layoutColumn(depths({1, NAN}), o, {0, 100, 0.1f, 0.1f, -1}).finite);
    EXPECT_FALSE(layoutColumn(depths({1}), o, {0, 100, INFINITY, 0.1f, -1}).finite);
}

} // namespace
