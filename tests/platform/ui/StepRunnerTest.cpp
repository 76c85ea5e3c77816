#include "platform/ui/StepRunner.h"

#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <vector>

using namespace ui;

TEST(StepRunner, OkAtTheErrorBoxGoesOnAndCancelLeavesTheProcedure) {
    struct Case {
        const char* name;
        int answer;
        std::vector<int> ran;
        bool left;
    };
    const Case cases[] = {
        {"OK goes on with the next step", vbOK, {1, 3, 4}, false},
        {"Cancel leaves the procedure", vbCancel, {1}, true},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        ScriptedPrompts scripted;
        scripted->answer(tc.answer);
        std::vector<int> ran;
        StepRunner run(ErrorBoxStyle::english(QStringLiteral("ZAB")));

        const bool goesOn = run.run({
            [&] { ran.push_back(1); },
            [&] {
                vb::raise(vb::DivisionByZero);
                ran.push_back(2); // never reached: the rest of a failed step is skipped
            },
            [&] { ran.push_back(3); },
        });
        run.step([&] { ran.push_back(4); });

        EXPECT_EQ(ran, tc.ran);
        EXPECT_EQ(goesOn, !tc.left);
        EXPECT_EQ(run.left(), tc.left);
        EXPECT_EQ(run.cancelled(), tc.left);
        EXPECT_EQ(run.errorCount(), 1);
        ASSERT_TRUE(run.lastError());
        EXPECT_EQ(run.lastError()->number, vb::DivisionByZero);
        EXPECT_EQ(scripted->last().text, "VB-Error: 11\nDivision by zero");
        EXPECT_EQ(scripted->last().title, "ZAB");
    }
}

TEST(StepRunner, AnyExceptionShowsTheStandardBoxAsError5) {
    ScriptedPrompts scripted;
    scripted->answer(vbOK);
    StepRunner run(ErrorBoxStyle::german(QStringLiteral("Skalen")));
    EXPECT_TRUE(run.step([] { throw std::out_of_range("Index 7 fehlt"); }));
    EXPECT_EQ(scripted->last().text, "VB-Fehler: 5\nIndex 7 fehlt");
    EXPECT_EQ(scripted->last().buttons, vbOKCancel);
    EXPECT_EQ(scripted->last().icon, vbExclamation);
}

TEST(StepRunner, AStepCanLeaveTheProcedureAfterItsOwnMessage) {
    ScriptedPrompts scripted;
    scripted->answer(vbOK);
    StepRunner run(ErrorBoxStyle::german(QStringLiteral("ZAB")));
    bool later = false;

    const bool goesOn = run.run({
        [&] {
            prompts().MsgBox(QStringLiteral("Kein Datensatz aktuell"), vbExclamation);
            return run.leave();
        },
        [&] { later = true; },
    });
    EXPECT_FALSE(run.step([&] { later = true; }));

    EXPECT_FALSE(goesOn);
    EXPECT_FALSE(later);
    EXPECT_TRUE(run.left());
    EXPECT_FALSE(run.cancelled());
    EXPECT_EQ(run.errorCount(), 0);
}

TEST(StepRunner, AFailedValueStepLeavesTheTargetAsItWas) {
    ScriptedPrompts scripted;
    scripted->answer(vbOK);
    StepRunner run(ErrorBoxStyle::german(QStringLiteral("Laden")));
    QString project = QStringLiteral("alt");
    int count = 0;

    EXPECT_TRUE(run.assign(project, []() -> QString { vb::raise(vb::NoCurrentRecord); }));
    EXPECT_TRUE(run.assign(count, [] { return 7; }));
    EXPECT_EQ(run.value([] { return 2.5; }), 2.5);

    EXPECT_EQ(project, "alt");
    EXPECT_EQ(count, 7);
    EXPECT_EQ(run.errorCount(), 1);
}

TEST(StepRunner, QuietErrorsLeaveWithoutABox) {
    ScriptedPrompts scripted; // any box would fail the test
    StepRunner run(ErrorBoxStyle::english(QStringLiteral("Drucken")));
    run.leaveQuietlyOn({380, vb::CancelSelected});
    bool later = false;
    run.step([] { vb::raise(vb::CancelSelected); });
    run.step([&] { later = true; });
    EXPECT_FALSE(later);
    EXPECT_TRUE(run.left());
    EXPECT_EQ(run.lastError()->number, vb::CancelSelected);
}

TEST(StepRunner, StepTellsWhetherTheProcedureGoesOnAndValueWhetherTheStepRanThrough) {
    struct Case {
        const char* name;
        int answer;
        bool goesOn;
    };
    const Case cases[] = {
        {"OK: the procedure goes on without the failed step's value", vbOK, true},
        {"Cancel: the procedure is left", vbCancel, false},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        ScriptedPrompts scripted;
        scripted->answer(tc.answer);
        // A procedure with a message of its own, as the transfers and the pore-pressure step
        // have; the title is the program's.
        StepRunner run(ErrorBoxStyle::ownMessage(
            [](const vb::Error& error) {
                return QStringLiteral("Fehler bei der Berechnung: ") +
                       error.description(vb::Language::German);
            },
            {}, vbOKCancel));

        EXPECT_EQ(run.step([] { vb::raise(vb::DivisionByZero); }), tc.goesOn);
        EXPECT_EQ(scripted->last().text, "Fehler bei der Berechnung: Division durch Null");
        EXPECT_EQ(scripted->last().title, applicationTitle);
        EXPECT_EQ(scripted->last().icon, 0);
        if (tc.goesOn) {
            scripted->answer(vbOK);
            EXPECT_FALSE(run.value([]() -> int { vb::raise(vb::Overflow); }));
        }
        // A step after Cancel is not run at all.
        EXPECT_EQ(run.value([] { return 4; }), tc.goesOn ? std::optional<int>(4) : std::nullopt);
        EXPECT_EQ(run.errorCount(), tc.goesOn ? 2 : 1);
    }
}
