// clsBERECHNEN on the project database: the run from the input to its end, the error box of
// the preparation step, and the run's transaction.
#include "EngineFixture.h"
#include "engine/clsBERECHNEN.h"
#include "platform/ui/Progress.h"
#include "support/RecordedProgress.h"

#include <vector>

namespace {

using namespace enginetest;

class Calculation : public EngineTest {};

TEST_F(Calculation, SampleDataSetsRunToTheirEnd) {
    for (const data::DataSet& sample : samples::demoDataSets()) {
        SCOPED_TRACE(sample.E1.KEN.toStdString());
        store(tensionAllowed(sample));
        RecordedProgress progress;
        engine::clsBERECHNEN run(&progress, 7);
        EXPECT_TRUE(run.BERECHNUNG());
        ASSERT_FALSE(progress.values.empty());
        EXPECT_EQ(progress.values.front(), 0.0f);
        EXPECT_EQ(progress.values.back(), 100.0f);
        EXPECT_TRUE(prompts->recorded().empty());
        EXPECT_FALSE(project().inTransaction());
    }
}

TEST_F(Calculation, PreparationStepShowsItsErrorBox) {
    // A vertical construction element (the input form refuses it): its line has no slope.
    // (A vertical step in a layer polygon ends the run with its own message instead.)
    data::DataSet set = slope();
    set.E2.Z4 = 1;
    set.E9 = {samples::elements::dowel({4, 20}, {4, 2}, 100, 10)};
    for (const int answer : {ui::vbOK, ui::vbCancel}) {
        SCOPED_TRACE(answer);
        store(set);
        prompts->clear();
        prompts->answer(answer);
        RecordedProgress progress;
        engine::clsBERECHNEN run(&progress, 7);
        EXPECT_EQ(run.BERECHNUNG(), answer == ui::vbOK);
        EXPECT_EQ(promptTexts(), QStringList{QStringLiteral("VB-Fehler:11\nDivision durch Null")});
        EXPECT_EQ(progress.values.back(), answer == ui::vbOK ? 100.0f : 0.0f);
        EXPECT_FALSE(project().inTransaction());
    }
}

TEST_F(Calculation, NoProjectDatabaseShowsTheTableErrorsAndEnds) {
    // Without a working copy every table object shows its creation error; the guarded read of
    // the largest slice number then ends the run.
    data::SimpleProjectContext none;
    data::ScopedProjectContext noneScope(none);
    // 28 table objects, then 32 reads of E2 and E15 whose failure is not examined, then the
    // guarded read.
    const int boxes = 28 + 29 + 3 + 1;
    for (int i = 0; i < boxes; ++i) {
        prompts->answer(ui::vbOK);
    }
    engine::clsBERECHNEN run;
    EXPECT_FALSE(run.BERECHNUNG());
    ASSERT_EQ(prompts->recorded().size(), std::size_t(boxes));
    EXPECT_EQ(prompts->recorded().back().title, QStringLiteral("Datenfehler"));
    EXPECT_TRUE(prompts->recorded().back().text.contains(QStringLiteral("ANSTRMAX")));
}

} // namespace
