#pragma once

#include "platform/vb/Error.h"

#include <QString>
#include <exception>
#include <utility>

namespace drawing {

// How a drawing member writes the start of its error box. The members differ, and their texts
// are kept character for character:
enum class BoxPrefix {
    Standard, // "VB-Fehler: 11" newline description
    NoBlank,  // "VB-Fehler:11" newline description
    Blank,    // "VB-Fehler 11" newline description
    Numbered, // "VB-Fehler: " newline "FehlerNr. 11" newline description
    // The same in English, with the English description (the table class):
    EnglishStandard, // "VB-Error: 11" newline description
    EnglishNoBlank,  // "VB-Error:11" newline description
    EnglishBlank,    // "VB-Error 11" newline description
};

QString memberErrorText(const vb::Error& error, BoxPrefix prefix);

// The error rule of a drawing member: it runs its statements as steps; a step that fails shows
// the member's error box (OK and Cancel, exclamation icon, the member's title) and OK goes on
// with the next step, Cancel leaves the member: no later step runs.
//
//     MemberSteps run(QStringLiteral("Pfeil"), BoxPrefix::Standard);
//     run.step([&] { ... });
//     if (!run.step([&] { ... })) { ... the step failed or the member was left ... }
class MemberSteps {
public:
    MemberSteps(QString title, BoxPrefix prefix) : title_(std::move(title)), prefix_(prefix) {}

    // Runs the step unless the member was left; true when it ran to its end.
    template <class F> bool step(F&& f) {
        if (left_) {
            return false;
        }
        try {
            f();
            return true;
        } catch (...) {
            failed(std::current_exception());
        }
        return false;
    }

    // Leaves the member without a box (its own "Exit Sub").
    void leave() { left_ = true; }
    bool left() const { return left_; }
    int errorCount() const { return errors_; }

private:
    void failed(std::exception_ptr exception);

    QString title_;
    BoxPrefix prefix_;
    bool left_ = false;
    int errors_ = 0;
};

} // namespace drawing
