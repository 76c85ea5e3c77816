// The calculation run's loops, progress values and error box, driven by scripted phases.
#include "engine/RunLoop.h"

#include "platform/ui/Progress.h"
#include "support/RecordedProgress.h"
#include "support/ScriptedPrompts.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

using namespace engine;

// Phases that log what the loop asks of them; a test sets the plan, the trial surfaces per
// centre, what follows each centre, and faults to raise.
class ScriptedPhases : public RunPhases {
public:
    RunPlan runPlan;
    bool inputRead = true;
    int lastTrial = 0;
    std::function<AfterCentre(const RunState&)> after = [](const RunState&) {
        return AfterCentre::RowDone;
    };
    std::map<QString, int> faults; // phase name -> error number raised once
    Flow safety = Flow::Next;
    Flow critical = Flow::Next;
    QStringList log;
    RunState last;

    // The comma operator logs the phase first and then returns the flag; with inputRead false the
    // run stops before the preparation step, so the recorded progress is only the initial 0.
    bool EINLESEN() override { return note("input"), inputRead; }
    bool ZUFALLSVARIABLEN() override { return note("preparation"), true; }
    RunPlan plan() const override { return runPlan; }
    void beginCentre(RunState& s) override {
        note(QStringLiteral("centre r%1 NRG%2").arg(s.r).arg(s.NRG));
    }
    // The same index is handed back for every centre. 4 gives trial surfaces 0 to 4, and -1 leaves
    // the surface loop without any iteration.
    int lastTrialSurface(const RunState&) override { return lastTrial; }
    Flow formTrialSurface(RunState& s) override {
        note(QStringLiteral("surface %1").arg(s.i));
        return Flow::Next;
    }
    void sampleStep(RunState& s) override { note(QStringLiteral("sample %1").arg(s.k)); }
    Flow safetyFactor(RunState&) override { return note("safety"), safety; }
    AfterCentre endCentre(RunState& s) override {
        // The state is copied on each centre's end, so after the run it holds the counters of the
        // last centre (surfaceNumber, NRG, NREM).
        last = s;
        return after(s);
    }
    Flow criticalSurface(RunState&) override { return note("critical"), critical; }
    void PROBABILISTIK(RunState&) override { note("probabilistic"); }
    void release() override { note("release"); }

    // Only the phases named in `log` lines are logged; a fault is raised on the first call.
    void note(const QString& what) {
        log << what;
        const auto fault = faults.find(what);
        if (fault != faults.end()) {
            const int number = fault->second;
            faults.erase(fault);
            vb::raise(number);
        }
    }
    void note(const char* what) { note(QString::fromLatin1(what)); }
};

// Each call uses a fresh recorder, so the returned values belong to this run only; `result` is
// written only when a pointer is given.
std::vector<float> run(ScriptedPhases& phases, bool* result = nullptr) {
    RecordedProgress progress;
    const bool r = runCalculation(phases, progress);
    if (result != nullptr) {
        *result = r;
    }
    return progress.values;
}

TEST(RunLoop, DeterministicRunWalksTheRowsAndSetsTheSurfaceProgress) {
    ScriptedPhases phases;
    phases.runPlan.highestTrialNumber = 1; // rows 0 and 1
    phases.runPlan.trialRecords = 50;
    phases.lastTrial = 4; // IT = 4: five trial circles per centre
    bool result = false;
    const auto progress = run(phases, &result);
    EXPECT_TRUE(result);
    // Int(1 / 52 * 90) = 1 after each surface of centre 0, Int(2 / 52 * 90) = 3 for centre 1.
    EXPECT_EQ(progress, (std::vector<float>{0, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 95, 100}));
    // Two centres of five surfaces each give 10; NRG counts centres from 0, so the second is 1.
    EXPECT_EQ(phases.last.surfaceNumber, 10);
    EXPECT_EQ(phases.last.NRG, 1);
    EXPECT_EQ(phases.log.count(QStringLiteral("safety")), 10); // one sample per surface
    EXPECT_EQ(phases.log.mid(0, 4),
              (QStringList{"input", "preparation", "centre r0 NRG0", "surface 0"}));
    EXPECT_EQ(phases.log.mid(phases.log.size() - 3),
              (QStringList{"critical", "probabilistic", "release"}));
}

TEST(RunLoop, ProbabilisticRunExaminesTheFirstSurfaceOfACentre) {
    ScriptedPhases phases;
    phases.runPlan.probabilistic = true;
    phases.runPlan.samples = 200;
    phases.lastTrial = 4;
    bool result = false;
    const auto progress = run(phases, &result);
    EXPECT_TRUE(result);
    // The 200 samples give 1 initial value, 199 sample values and 2 closing values. Each sample
    // step adds 90 / 200 = 0.45, so value 199 is 199 * 0.45 = 89.55.
    ASSERT_EQ(progress.size(), 1u + 199u + 2u);
    EXPECT_FLOAT_EQ(progress[1], 0.45f);
    EXPECT_FLOAT_EQ(progress[2], 0.9f);
    EXPECT_FLOAT_EQ(progress[199], 89.55f);
    EXPECT_EQ(phases.log.count(QStringLiteral("surface 0")), 1);
    EXPECT_EQ(phases.log.count(QStringLiteral("surface 1")), 0);
    EXPECT_EQ(phases.log.count(QStringLiteral("safety")), 200);
    // Only surface 0 is formed, so the counter never advances past it.
    EXPECT_EQ(phases.last.surfaceNumber, 0);
}

TEST(RunLoop, GridPointsAndSearchesContinueTheCentreLoop) {
    ScriptedPhases phases;
    phases.runPlan.highestTrialNumber = 3;
    phases.lastTrial = -1; // no trial surface: only the loops
    int centres = 0;
    // Trace for row 0: the first call makes centres 1 (< 3, NextCentre), the second makes 2
    // (NextCentre), and the third makes 3 (RowDone). NRG keeps counting across rows, so rows 1 to
    // 3 get NRG 3 to 5.
    phases.after = [&](const RunState& s) {
        // Row 0 is a grid of three points; rows 1 to 3 single centres.
        return s.r == 0 && ++centres < 3 ? AfterCentre::NextCentre : AfterCentre::RowDone;
    };
    bool result = false;
    run(phases, &result);
    EXPECT_TRUE(result);
    EXPECT_EQ(phases.log.filter(QStringLiteral("centre")),
              (QStringList{"centre r0 NRG0", "centre r0 NRG1", "centre r0 NRG2", "centre r1 NRG3",
                           "centre r2 NRG4", "centre r3 NRG5"}));

    ScriptedPhases search;
    search.runPlan.optimisation = true;
    search.runPlan.highestTrialNumber = 5;
    search.lastTrial = -1;
    int calls = 0;
    // NextCentre repeats row 0 with NRG still 0, NextSearch moves on to row 1, and EndSearch ends
    // the search there, leaving NREM at 1.
    search.after = [&](const RunState&) {
        ++calls;
        return calls == 1   ? AfterCentre::NextCentre
               : calls == 2 ? AfterCentre::NextSearch
                            : AfterCentre::EndSearch;
    };
    run(search, &result);
    EXPECT_TRUE(result);
    EXPECT_EQ(search.log.filter(QStringLiteral("centre")),
              (QStringList{"centre r0 NRG0", "centre r0 NRG0", "centre r1 NRG0"}));
    EXPECT_EQ(search.last.NREM, 1);
}

TEST(RunLoop, ErrorBoxOkGoesOnWithTheNextStepAndCancelEndsTheRun) {
    for (const int answer : {ui::vbOK, ui::vbCancel}) {
        SCOPED_TRACE(answer);
        ScriptedPrompts prompts;
        prompts->answer(answer);
        ScriptedPhases phases;
        // The fault is raised inside the first sample step, before that surface's safety step is
        // reached.
        phases.faults[QStringLiteral("sample 0")] = vb::DivisionByZero;
        bool result = true;
        const auto progress = run(phases, &result);
        ASSERT_EQ(prompts->recorded().size(), 1u);
        EXPECT_EQ(prompts->last().text, QStringLiteral("VB-Fehler:11\nDivision durch Null"));
        EXPECT_EQ(prompts->last().style, ui::vbOKCancel | ui::vbExclamation);
        EXPECT_EQ(prompts->last().title, ui::applicationTitle);
        if (answer == ui::vbOK) {
            EXPECT_TRUE(result);
            EXPECT_TRUE(phases.log.contains(QStringLiteral("safety")));
            EXPECT_EQ(progress.back(), 100.0f);
        } else {
            // Cancel ends the run at once, so the run never reaches the safety step or the
            // release.
            EXPECT_FALSE(result);
            EXPECT_FALSE(phases.log.contains(QStringLiteral("safety")));
            EXPECT_FALSE(phases.log.contains(QStringLiteral("release")));
        }
    }
}

TEST(RunLoop, EarlyEndsLeaveTheResultFalse) {
    const struct {
        const char* name;
        std::function<void(ScriptedPhases&)> setUp;
        std::vector<float> progress;
    } cases[] = {
        {"input cancelled", [](ScriptedPhases& p) { p.inputRead = false; }, {0}},
        {"run check in the safety factor", [](ScriptedPhases& p) { p.safety = Flow::EndRun; }, {0}},
        {"check at the end of a centre",
         [](ScriptedPhases& p) { p.after = [](const RunState&) { return AfterCentre::EndRun; }; },
         {0, 1}},
        {"no critical surface, Cancel",
         [](ScriptedPhases& p) { p.critical = Flow::EndRun; },
         {0, 1, 95}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPhases phases;
        phases.runPlan.trialRecords = 50;
        c.setUp(phases);
        bool result = true;
        EXPECT_EQ(run(phases, &result), c.progress);
        EXPECT_FALSE(result);
    }
}

TEST(RunLoop, ProgressValues) {
    EXPECT_EQ(surfaceProgress(0, 50), 1.0f); // Int(1 / 52 * 90)
    // Index 51 gives 52 / 52 * 90 = 90. Index 57 gives 58 / 52 * 90 = 100.38, cut to 100. Index 58
    // gives 102, so no value is returned.
    EXPECT_EQ(surfaceProgress(51, 50), 90.0f);
    EXPECT_EQ(surfaceProgress(57, 50), 100.0f);
    EXPECT_EQ(surfaceProgress(58, 50), std::nullopt); // above 100: the bar keeps its value
    EXPECT_FLOAT_EQ(sampleProgress(1, 200), 0.45f);
    // k * 90 beyond 16 and 32 bits.
    EXPECT_FLOAT_EQ(sampleProgress(400, 1000), 36.0f);
    // 40000000 * 90 = 3.6e9 exceeds a 32-bit int, and 400 * 90 = 36000 exceeds 16 bits. The
    // expected 36 and 72 are simply k / n * 90.
    EXPECT_FLOAT_EQ(sampleProgress(40000000, 50000000), 72.0f);
}

} // namespace
