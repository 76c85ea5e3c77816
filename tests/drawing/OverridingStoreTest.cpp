// Settings given in memory for one drawing: read in place of the stored ones, written in memory,
// and nothing of them reaches the store beneath.
#include "drawing/MemoryPictureStore.h"
#include "drawing/OverridingPictureStore.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

using drawing::G0Column;

namespace {

TEST(OverridingStore, answers_its_settings_from_memory_and_passes_the_others_on) {
    auto beneath = std::make_shared<drawing::MemoryPictureStore>();
    beneath->setCurrentDataSet(3);
    beneath->set(3, 11, G0Column::MX, 0.25);
    beneath->set(3, 11, G0Column::XMIN, -5);
    beneath->set(3, 13, G0Column::MX, 0.5);
    drawing::OverridingPictureStore store(beneath);
    store.setOverride(11, G0Column::MX, 1);
    store.setOverride(11, G0Column::MY, 1);

    EXPECT_EQ(store.currentDataSet(), 3);
    const G0Column columns[] = {G0Column::XMIN, G0Column::MX, G0Column::MY, G0Column::RL};
    double values[] = {9, 9, 9, 9};
    ASSERT_TRUE(store.readG0(3, 11, columns, values));
    EXPECT_EQ(std::vector<double>(std::begin(values), std::end(values)),
              (std::vector<double>{-5, 1, 1, 0}));
    double other[] = {9};
    const G0Column mx[] = {G0Column::MX};
    ASSERT_TRUE(store.readG0(3, 13, mx, other));
    EXPECT_EQ(other[0], 0.5); // another picture keeps its own scale

    // A scale computed during the drawing stays in memory; other settings are stored.
    ASSERT_TRUE(store.writeG0(3, 11, G0Column::MY, 2));
    ASSERT_TRUE(store.writeG0(3, 11, G0Column::XMAX, 40));
    ASSERT_TRUE(store.readG0(3, 11, columns, values));
    EXPECT_EQ(values[2], 2);
    ASSERT_EQ(beneath->writes().size(), 1u);
    EXPECT_EQ(beneath->writes().front().column, G0Column::XMAX);
    EXPECT_EQ(beneath->value(3, 11, G0Column::MX), 0.25);
}

TEST(OverridingStore, a_failing_read_beneath_fails_with_its_message) {
    ScriptedPrompts prompts;
    prompts->answer(ui::vbOK);
    auto beneath = std::make_shared<drawing::MemoryPictureStore>();
    beneath->failReads(true);
    drawing::OverridingPictureStore store(beneath);
    store.setOverride(11, G0Column::MX, 1);
    const G0Column columns[] = {G0Column::MX, G0Column::XMIN};
    double values[] = {7, 8};
    EXPECT_FALSE(store.readG0(1, 11, columns, values));
    EXPECT_EQ(prompts->last().title, "Datenfehler");
    EXPECT_TRUE(prompts->last().text.contains("Spalte XMIN"));
    // Alone, the overridden columns never reach the store beneath.
    const G0Column scales[] = {G0Column::MX};
    EXPECT_TRUE(store.readG0(1, 11, scales, values));
    EXPECT_EQ(values[0], 1);
}

} // namespace
