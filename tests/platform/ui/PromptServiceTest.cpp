#include "platform/ui/PromptService.h"

#include "platform/ui/ScriptedPromptService.h"
#include "support/ScriptedPrompts.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace ui;

namespace {

// A scripted service whose failures are collected instead of failing the test.
struct Collected {
    QStringList failures;
    ScriptedPromptService service{[this](const QString& f) { failures << f; }};
};

} // namespace

TEST(ScriptedPromptService, RecordsEachPromptWithTheStyleSplitAndAnswersInOrder) {
    Collected c;
    c.service.answer(vbNo).answerInput(QStringLiteral("TE0001"));
    ScopedPromptService scope(c.service);

    EXPECT_EQ(prompts().MsgBox(QStringLiteral("Daten speichern?"),
                               vbYesNoCancel | vbQuestion | vbDefaultButton2,
                               QStringLiteral("&Beenden")),
              vbNo);
    EXPECT_EQ(prompts().InputBox(QStringLiteral("Name"), {}, QStringLiteral("neu")), "TE0001");

    ASSERT_EQ(c.service.recorded().size(), 2u);
    const Prompt& box = c.service.recorded()[0];
    EXPECT_EQ(box.kind, PromptKind::Message);
    EXPECT_EQ(box.text, "Daten speichern?");
    EXPECT_EQ(box.title, "&Beenden");
    EXPECT_EQ(box.buttons, vbYesNoCancel);
    EXPECT_EQ(box.icon, vbQuestion);
    EXPECT_EQ(box.defaultButton, vbDefaultButton2);
    const Prompt& input = c.service.recorded()[1];
    EXPECT_EQ(input.kind, PromptKind::Input);
    EXPECT_EQ(input.title, "ZAB") << "a box without a title of its own shows the program title";
    EXPECT_EQ(input.defaultText, "neu");
    EXPECT_TRUE(c.failures.isEmpty());
    EXPECT_EQ(c.service.pendingAnswers(), 0u);
}

TEST(ScriptedPromptService, ReportsPromptsItCannotAnswerAndAnswersThemAsCancelled) {
    struct Case {
        const char* name;
        std::function<void(ScriptedPromptService&)> queue;
        std::function<QString()> ask; // the answer, as text
        QString expected;
    };
    const auto message = [](int style) {
        return
            [style] { return QString::number(prompts().MsgBox(QStringLiteral("Weiter?"), style)); };
    };
    const Case cases[] = {
        {"nothing queued", [](ScriptedPromptService&) {}, message(vbOKCancel),
         QString::number(vbCancel)},
        {"input answer for a message box",
         [](ScriptedPromptService& s) { s.answerInput(QStringLiteral("x")); }, message(vbYesNo),
         QString::number(vbCancel)},
        {"answer the box does not offer", [](ScriptedPromptService& s) { s.answer(vbYes); },
         message(vbOKCancel), QString::number(vbCancel)},
        {"message answer for an input box", [](ScriptedPromptService& s) { s.answer(vbOK); },
         [] { return prompts().InputBox(QStringLiteral("Weiter?"), {}, QStringLiteral("d")); },
         QString()},
        {"cancelled dialog for a message box", [](ScriptedPromptService& s) { s.cancelDialog(); },
         message(vbOKOnly), QString::number(vbCancel)},
        {"path for the colour dialog",
         [](ScriptedPromptService& s) { s.answerPath(QStringLiteral("/tmp")); },
         [] { return prompts().ShowColor(0xff0000u) ? QStringLiteral("colour") : QString(); },
         QString()},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        Collected c;
        tc.queue(c.service);
        ScopedPromptService scope(c.service);
        EXPECT_EQ(tc.ask(), tc.expected);
        ASSERT_EQ(c.failures.size(), 1);
        if (c.service.last().kind != PromptKind::Color) {
            EXPECT_TRUE(c.failures[0].contains(QStringLiteral("Weiter?")))
                << c.failures[0].toStdString();
        }
        EXPECT_EQ(c.service.pendingAnswers(), 0u) << "a misfitting answer is used up";
    }
}

TEST(ScriptedPromptService, AnswersTheCommonDialogsAndRecordsTheirRequests) {
    Collected c;
    c.service.answerPrinter({2, 3, false, 1, {}, QStringLiteral("/tmp/out.pdf")})
        .answerColor(0xff00ff00u)
        .answerPath(QStringLiteral("/daten/bild.bmp"))
        .cancelDialog();
    ScopedPromptService scope(c.service);

    PrintRequest request;
    request.flags = cdlPDPageNums;
    request.maxPage = 5;
    const auto printed = prompts().ShowPrinter(request);
    ASSERT_TRUE(printed);
    EXPECT_EQ(printed->fromPage, 2);
    EXPECT_EQ(printed->toPage, 3);
    EXPECT_FALSE(printed->allPages);
    EXPECT_EQ(prompts().ShowColor(0xff000000u), 0xff00ff00u);
    EXPECT_EQ(prompts().ShowOpen({QStringLiteral("Bild"), QStringLiteral("/daten"), {}, {}}),
              "/daten/bild.bmp");
    EXPECT_EQ(prompts().BrowseFolder(QStringLiteral("Ordner"), QStringLiteral("/")), std::nullopt);

    const auto& recorded = c.service.recorded();
    ASSERT_EQ(recorded.size(), 4u);
    EXPECT_EQ(recorded[0].kind, PromptKind::Printer);
    EXPECT_EQ(recorded[0].print.maxPage, 5);
    EXPECT_EQ(recorded[1].color, 0xff000000u);
    EXPECT_EQ(recorded[2].file.folder, "/daten");
    EXPECT_EQ(recorded[3].kind, PromptKind::Folder);
    EXPECT_TRUE(c.failures.isEmpty());
}

TEST(PromptService, WithoutAnInstalledServiceAnswersTheFirstButtonOfEachBox) {
    struct Case {
        int style;
        int answer;
    };
    const Case cases[] = {{vbOKOnly, vbOK},
                          {vbOKCancel | vbDefaultButton2, vbOK},
                          {vbAbortRetryIgnore, vbAbort},
                          {vbYesNoCancel, vbYes},
                          {vbYesNo | vbQuestion, vbYes},
                          {vbRetryCancel, vbRetry}};
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.style);
        EXPECT_EQ(prompts().MsgBox(QStringLiteral("headless"), tc.style), tc.answer);
    }
    EXPECT_EQ(prompts().InputBox(QStringLiteral("headless"), {}, QStringLiteral("vorgabe")),
              "vorgabe");
    EXPECT_EQ(prompts().ShowOpen({}), std::nullopt);
}

TEST(PromptService, ScopedServicesNestAndRestoreThePreviousOne) {
    PromptService* const outside = &prompts();
    Collected outer;
    {
        ScopedPromptService a(outer.service);
        Collected inner;
        {
            ScopedPromptService b(inner.service);
            EXPECT_EQ(&prompts(), &inner.service);
        }
        EXPECT_EQ(&prompts(), &outer.service);
    }
    EXPECT_EQ(&prompts(), outside);
}

TEST(ScriptedPrompts, FailsTheTestOnAnUnexpectedPromptAndOnUnusedAnswers) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompts scripted;
            prompts().MsgBox(QStringLiteral("Keine Schichten angegeben"), vbOKCancel);
        },
        "Keine Schichten angegeben");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompts scripted;
            scripted->answer(vbOK).answer(vbCancel);
            prompts().MsgBox(QStringLiteral("eins"), vbOKCancel);
        },
        "1 scripted answer(s) were not used");
}
