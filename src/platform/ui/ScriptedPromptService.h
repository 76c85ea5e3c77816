#pragma once

#include "platform/ui/PromptService.h"

#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace ui {

enum class PromptKind { Message, Input, Printer, Color, Open, Save, Folder };

// One prompt as the program asked it.
struct Prompt {
    PromptKind kind = PromptKind::Message;
    QString text;  // message or input prompt
    QString title; // box title (the program title when the caller gave none), dialog title
    int style = vbOKOnly;
    int buttons = vbOKOnly;
    int icon = 0;
    int defaultButton = vbDefaultButton1;
    QString defaultText;     // input box
    PrintRequest print;      // print dialog
    std::uint32_t color = 0; // colour dialog: the initial colour
    FileRequest file;        // open, save and folder dialogs (folder: title and folder)

    // One line for failure messages: kind, text, title and the box's parts.
    QString describe() const;
};

// A prompt service for tests: records every prompt and answers from a queue.
//
// Each prompt takes the next queued answer. A prompt that finds the queue empty, an answer of
// another kind, or a message answer that the box's buttons do not offer, is reported to the
// failure callback with a description of the prompt, and answered as if cancelled (vbCancel,
// the empty text, nullopt). Such an answer is used up all the same.
class ScriptedPromptService : public PromptService {
public:
    using FailureHandler = std::function<void(const QString&)>;

    explicit ScriptedPromptService(FailureHandler onFailure);

    // Queue answers, in the order the prompts will come.
    ScriptedPromptService& answer(int messageAnswer);
    ScriptedPromptService& answerInput(const QString& text);
    ScriptedPromptService& answerPrinter(const PrintChoice& choice);
    ScriptedPromptService& answerColor(std::uint32_t rgb);
    // A path for an open, save or folder dialog.
    ScriptedPromptService& answerPath(const QString& path);
    // Cancels whichever common dialog comes next.
    ScriptedPromptService& cancelDialog();

    const std::vector<Prompt>& recorded() const { return recorded_; }
    const Prompt& last() const { return recorded_.back(); }
    // Answers queued but not used yet.
    std::size_t pendingAnswers() const { return queue_.size(); }
    void clear();

protected:
    int showMessage(const QString& prompt, int style, const QString& title) override;
    QString showInput(const QString& prompt, const QString& title,
                      const QString& defaultText) override;
    std::optional<PrintChoice> showPrinter(const PrintRequest& request) override;
    std::optional<std::uint32_t> showColor(std::uint32_t initial) override;
    std::optional<QString> showOpen(const FileRequest& request) override;
    std::optional<QString> showSave(const FileRequest& request) override;
    std::optional<QString> showFolder(const QString& title, const QString& startFolder) override;

private:
    struct MessageAnswer {
        int value;
    };
    struct InputAnswer {
        QString text;
    };
    struct PathAnswer {
        QString path;
    };
    struct ColorAnswer {
        std::uint32_t rgb;
    };
    struct CancelAnswer {};
    using Answer = std::variant<MessageAnswer, InputAnswer, PrintChoice, ColorAnswer, PathAnswer,
                                CancelAnswer>;

    // Records the prompt and takes the next answer; nullopt (after reporting) when the queue is
    // empty.
    std::optional<Answer> take(Prompt prompt);
    void fail(const QString& reason);
    std::optional<QString> pathFor(Prompt prompt);

    FailureHandler onFailure_;
    std::vector<Prompt> recorded_;
    std::deque<Answer> queue_;
};

} // namespace ui
