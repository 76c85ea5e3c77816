// Scripted answers for the prompts of the code under test.
//
//     ScriptedPrompts prompts;
//     prompts->answer(ui::vbCancel).answerInput("TE0001");
//     ... code under test ...
//     EXPECT_EQ(prompts->recorded().at(0).text, "...");
//
// Installs a ScriptedPromptService for its lifetime. An unexpected prompt (or an answer that
// does not fit it) fails the test; so do answers still queued when the object goes away.
#pragma once

#include "platform/ui/ScriptedPromptService.h"

#include <gtest/gtest.h>

class ScriptedPrompts {
public:
    ScriptedPrompts()
        : service_([](const QString& message) { ADD_FAILURE() << message.toStdString(); }),
          scope_(service_) {}

    ~ScriptedPrompts() {
        if (service_.pendingAnswers() > 0) {
            ADD_FAILURE() << service_.pendingAnswers() << " scripted answer(s) were not used";
        }
    }

    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    ui::ScriptedPromptService& service() { return service_; }
    ui::ScriptedPromptService* operator->() { return &service_; }

private:
    ui::ScriptedPromptService service_;
    ui::ScopedPromptService scope_;
};
