// The display options of a data set: read in one go per table, absent values 0.
#include "pages/DisplayOptions.h"

#include "fixtures/CalculatedProject.h"
#include "platform/db/Connection.h"
#include "samples/SampleDataSets.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

using pages::option;

TEST(DisplayOptions, are_read_for_the_current_data_set_and_absent_ones_are_0) {
    ScriptedPrompts prompts;
    fixtures::CalculatedProject project;
    const std::int32_t id = project.add(samples::homogeneousEmbankment());
    auto& cnn = project.connection();
    // BO5 is set to NULL so the read can show that a NULL column comes back as 0 while still
    // holding a value.
    cnn.execute("UPDATE E10 SET BO0 = 1, BO5 = NULL, KMS = 2.5 WHERE ID = ?", {vb::Variant(id)});
    // With every A1 row removed, the data set has no A1 row at all, which is the case checked just
    // below.
    cnn.execute("DELETE FROM A1");
    pages::DisplayOptions options = pages::readDisplayOptions();
    EXPECT_EQ(option(options.E10.BO0), 1);
    EXPECT_EQ(option(options.E10.BO5), 0);
    ASSERT_TRUE(options.E10.BO5.has_value()); // every column holds its value
    EXPECT_EQ(option(options.E10.KMS), 2.5f);
    // No A1 row yet: every result option is off.
    EXPECT_EQ(option(options.A1.BO70), 0);
    EXPECT_EQ(option(options.A1.KMEV), 0.0f);

    // Only some A1 columns are given; the second read has to pick up BO70, BO78 and DEF from this
    // new row.
    cnn.execute("INSERT INTO A1 (ID, BONEU, BO70, BO78, DEF) VALUES (?, 0, 1, 3, 0.25)",
                {vb::Variant(id)});
    // The options are read again because the value read earlier does not follow later changes to
    // the table.
    options = pages::readDisplayOptions();
    EXPECT_EQ(option(options.A1.BO70), 1);
    EXPECT_EQ(option(options.A1.BO78), 3);
    EXPECT_EQ(option(options.A1.DEF), 0.25f);
    // Neither read showed a message, since every column could be read.
    EXPECT_TRUE(prompts->recorded().empty());
}

// One column of E10 is made unreadable, and the other columns of the same row must still be read.
TEST(DisplayOptions, a_column_that_cannot_be_read_reads_0_after_its_message) {
    ScriptedPrompts prompts;
    fixtures::CalculatedProject project;
    const std::int32_t id = project.add(samples::homogeneousEmbankment());
    auto& cnn = project.connection();
    cnn.execute("UPDATE E10 SET BO1 = 1, KMSV = 4 WHERE ID = ?", {vb::Variant(id)});
    // Dropping MV leaves E10 readable except for this one column.
    cnn.execute("ALTER TABLE E10 DROP COLUMN MV");
    // The scripted OK answers the message that the unreadable column raises during the read.
    prompts->answer(ui::vbOK);
    const pages::DisplayOptions options = pages::readDisplayOptions();
    EXPECT_EQ(prompts->last().title, "Datenfehler");
    EXPECT_TRUE(prompts->last().text.contains("Spalte MV der Tabelle E10"));
    EXPECT_EQ(option(options.E10.MV), 0.0f);
    // BO1 and KMSV still read their values, so the failed column does not end the reading of the
    // table.
    EXPECT_EQ(option(options.E10.BO1), 1);
    EXPECT_EQ(option(options.E10.KMSV), 4.0f);
}

} // namespace
