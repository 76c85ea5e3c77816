#pragma once

#include "platform/ui/ErrorBox.h"
#include "platform/vb/Error.h"

#include <concepts>
#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <type_traits>
#include <utility>

namespace ui {

// What a step tells the procedure: go on with the next step, or leave the procedure (the
// procedure's own "Exit Sub" after its own message, not an error).
enum class Flow { Next, Leave };

// A callable that can be a step: it returns nothing or a Flow.
template <class F>
concept StepFunction = std::invocable<F&> &&
    (std::is_void_v<std::invoke_result_t<F&>> || std::is_same_v<std::invoke_result_t<F&>, Flow>);

// One step of a procedure, for StepRunner::run().
class Step {
public:
    // Implicit, so that a list of lambdas reads as a list of steps.
    template <StepFunction F>
    Step(F f)
        : run_([f = std::move(f)]() mutable {
              if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
                  f();
                  return Flow::Next;
              } else {
                  return f();
              }
          }) {}

    Flow operator()() const { return run_(); }

private:
    std::function<Flow()> run_;
};

// Runs a procedure as a list of steps with the program's error rule: a step that fails shows
// the procedure's error box; OK goes on with the next step, Cancel leaves the procedure, and no
// later step runs. The step size is the caller's choice: one statement where the statements
// after a failure must still run, a block where they must not.
//
// The box is the procedure's ErrorBoxStyle: the standard text in the prefix form and language
// the procedure has always used, its title and buttons, or a message of its own.
//
//     ui::StepRunner run(ui::ErrorBoxStyle::english(ui::applicationTitle));
//     run.step([&] { openArchive(); });
//     run.step([&] {
//         if (!hasAdminRow()) {
//             ui::prompts().MsgBox(message, ui::vbExclamation);
//             return run.leave();
//         }
//         return ui::Flow::Next;
//     });
//     run.assign(project, [&] { return readProject(); });
//     if (const auto scale = run.value([&] { return computeScale(); })) {
//         draw(*scale); // only when the scale was computed
//     }
//     return !run.left();
//
// Every step runs only while the procedure goes on, so a step after Cancel or leave() is
// skipped without a word. Any exception counts as a failure (see errorOf).
//
// step(), run() and assign() return whether the procedure goes on: true also after a failure
// answered with OK. Where what follows needs the step to have run to its end, the step returns
// what it made and value() gives it only then.
class StepRunner {
public:
    explicit StepRunner(ErrorBoxStyle style);

    // Runs one step; returns whether the procedure goes on.
    template <class F> bool step(F&& f) {
        using Result = std::invoke_result_t<F&>;
        static_assert(std::is_void_v<Result> || std::is_same_v<Result, Flow>,
                      "a step returns nothing or a Flow; use value() or assign() for results");
        if (left_) {
            return false;
        }
        try {
            if constexpr (std::is_void_v<Result>) {
                f();
            } else if (f() == Flow::Leave) {
                left_ = true;
            }
        } catch (...) {
            failed(std::current_exception());
        }
        return !left_;
    }

    // Runs the steps in order until one leaves the procedure; returns whether it goes on.
    bool run(std::initializer_list<Step> steps);

    // A step with a result: the value, or nothing when the step failed (whatever the answer
    // at the error box) or the procedure was already left.
    template <class F>
    auto value(F&& f) -> std::optional<std::remove_cvref_t<std::invoke_result_t<F&>>> {
        static_assert(!std::is_void_v<std::invoke_result_t<F&>>,
                      "use step() for steps without a result");
        if (left_) {
            return std::nullopt;
        }
        try {
            return f();
        } catch (...) {
            failed(std::current_exception());
        }
        return std::nullopt;
    }

    // target = f(), where a failure leaves target as it was; returns whether the procedure
    // goes on.
    template <class T, class F> bool assign(T& target, F&& f) {
        if (auto result = value(std::forward<F>(f))) {
            target = std::move(*result);
        }
        return !left_;
    }

    // Leaves the procedure from inside a step or between steps: no later step runs.
    Flow leave() {
        left_ = true;
        return Flow::Leave;
    }

    // Errors with these numbers leave the procedure without a box (for example 380 and 32755,
    // which some commands pass over in silence).
    StepRunner& leaveQuietlyOn(std::initializer_list<int> numbers);

    // True once the procedure was left: by Cancel at the error box, by a quiet error or by
    // leave().
    bool left() const { return left_; }
    // True when the user answered Cancel at an error box.
    bool cancelled() const { return cancelled_; }
    int errorCount() const { return errorCount_; }
    const std::optional<vb::Error>& lastError() const { return lastError_; }
    const ErrorBoxStyle& style() const { return style_; }

private:
    void failed(std::exception_ptr exception);

    ErrorBoxStyle style_;
    std::set<int> quiet_;
    bool left_ = false;
    bool cancelled_ = false;
    int errorCount_ = 0;
    std::optional<vb::Error> lastError_;
};

} // namespace ui
