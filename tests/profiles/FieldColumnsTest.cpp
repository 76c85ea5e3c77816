// The geometry of the field-test columns apart from drawing: row and label levels, rounded
// maxima, step tables, the value scale's format, factor and ticks, the column's x.
#include "profiles/FieldColumns.h"

#include <gtest/gtest.h>

namespace {

using profiles::PictureValues;

PictureValues picture(float MY, std::int16_t OY) {
    PictureValues p;
    p.XMIN = 10;
    p.XMAX = 110;
    p.MX = 0.5f;
    p.MY = MY;
    p.OY = OY;
    return p;
}

TEST(FieldLevels, labels_keep_one_spacing_below_the_label_above) {
    // One pitch of SG 8 is 3.2 mm; at 0.1 m per mm that is 0.32 m.
    struct Case {
        const char* what;
        std::vector<float> depths;
        std::vector<float> labels; // depth of each label, m
        std::int16_t OY;
    };
    const Case cases[] = {
        {"rows far apart stay at their depth", {1.0f, 2.0f}, {1.0f, 2.0f}, 1},
        {"two rows 0.1 m apart: one pitch", {1.0f, 1.1f}, {1.0f, 1.32f}, 1},
        {"the same with the y axis down", {1.0f, 1.1f}, {1.0f, 1.32f}, -1},
        {"a first row near the head: one pitch below the head", {0.1f}, {0.32f}, 1},
        {"a pushed label pushes the next", {1.0f, 1.1f, 1.4f}, {1.0f, 1.32f, 1.64f}, 1},
        {"a gap in I1 reads depth 0: the label still one pitch lower",
         {1.0f, 0.0f, 2.0f},
         {1.0f, 1.32f, 2.0f},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PictureValues p = picture(0.1f, c.OY);
        const float s = float(p.depthSign());
        const std::vector<float> spacing(c.depths.size(), 3.2f);
        const auto l = profiles::fieldLevels(c.depths, spacing, 50.0f, p);
        ASSERT_EQ(l.label.size(), c.labels.size());
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            EXPECT_NEAR(l.row[i], 50.0f + s * c.depths[i], 1e-5) << i;
            EXPECT_NEAR(l.label[i], 50.0f + s * c.labels[i], 1e-4) << i;
        }
    }
}

TEST(FieldLevels, rounding_up_and_step_tables) {
    struct Case {
        float m, k, rounded;
    };
    const Case cases[] = {{25, 10, 30},          {30, 10, 30},       {0, 10, 0},
                          {12.5f, 5, 15},        {15, 5, 15},        {7.3f, 5, 10},
                          {0.07f, 0.1f, 0.1f},   {2.2f, 1, 3},       {250, 100, 300},
                          {1234, 100, 1300},     {100.5f, 100, 200}, {-4, 10, 0},
                          {3.0e30f, 10, 3.0e30f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(profiles::roundedUp(c.m, c.k), c.rounded) << c.m << " by " << c.k;
    }
    const profiles::StepLimit table[] = {{10, 2}, {50, 10}};
    EXPECT_EQ(profiles::stepFor(10, table, 20), 2);
    EXPECT_EQ(profiles::stepFor(10.5f, table, 20), 10);
    EXPECT_EQ(profiles::stepFor(51, table, 20), 20);
}

TEST(ValueScale, format_factor_and_ticks) {
    const std::pair<float, const char*> formats[] = {
        {0, "0.00000"}, {0.0001f, "0.00000"}, {0.001f, "0.0000"}, {0.01f, "0.000"}, {0.05f, "0.00"},
        {0.1f, "0.00"}, {0.5f, "0.0"},        {1, "0.0"},         {40, "0"}};
    for (const auto& [v, format] : formats) {
        EXPECT_EQ(profiles::scaleFormat(v), QString::fromLatin1(format)) << v;
    }

    // 0 to 40 over 20 mm every 10: five ticks 5 mm apart (MX 0.5 world units per mm).
    auto t = profiles::scaleTicks(3, 0, 40, 10, 20, 0.5f);
    EXPECT_FLOAT_EQ(t.f, 2);
    ASSERT_EQ(t.x.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_NEAR(t.x[k], 3 + 2.5f * float(k), 1e-5);
    }
    // 0 to 300 every 100 over 20 mm: four ticks 20 / 3 mm apart, 15 per mm.
    t = profiles::scaleTicks(0, 0, 300, 100, 20, 1);
    EXPECT_FLOAT_EQ(t.f, 15);
    ASSERT_EQ(t.x.size(), 4u);
    EXPECT_NEAR(t.x[3], 20, 1e-4);
    // A range not above 0: factor 0, one tick at the start; no step, no ticks; far too many
    // steps, no ticks.
    t = profiles::scaleTicks(3, 0, 0, 10, 20, 1);
    EXPECT_EQ(t.f, 0);
    EXPECT_EQ(t.x, std::vector<float>{3});
    t = profiles::scaleTicks(3, 0, -5, 10, 20, 1);
    EXPECT_EQ(t.f, 0);
    t = profiles::scaleTicks(3, 0, 40, 0, 20, 1);
    EXPECT_FLOAT_EQ(t.f, 2);
    EXPECT_TRUE(t.x.empty());
    t = profiles::scaleTicks(3, 0, 3.0e30f, 20000, 25, 1);
    EXPECT_TRUE(t.x.empty());
    t = profiles::scaleTicks(3, 0, 40, 10, 0, 1);
    EXPECT_EQ(t.f, 0);
}

TEST(FieldLevels, the_column_stands_at_x_or_in_the_middle_on_the_screen) {
    const PictureValues p = picture(0.1f, 1);
    EXPECT_EQ(profiles::columnX(7.5f, true, p), 7.5f);
    EXPECT_EQ(profiles::columnX(std::nullopt, true, p), 60.0f);
    EXPECT_EQ(profiles::columnX(std::nullopt, false, p), 0.0f);
}

} // namespace
