#include "platform/ui/ScriptedPromptService.h"

#include <utility>

namespace ui {

namespace {

QString kindName(PromptKind kind) {
    switch (kind) {
    case PromptKind::Message:
        return QStringLiteral("MsgBox");
    case PromptKind::Input:
        return QStringLiteral("InputBox");
    case PromptKind::Printer:
        return QStringLiteral("print dialog");
    case PromptKind::Color:
        return QStringLiteral("colour dialog");
    case PromptKind::Open:
        return QStringLiteral("open dialog");
    case PromptKind::Save:
        return QStringLiteral("save dialog");
    case PromptKind::Folder:
        return QStringLiteral("folder dialog");
    }
    return {};
}

bool isDialog(PromptKind kind) {
    return kind != PromptKind::Message && kind != PromptKind::Input;
}

} // namespace

QString Prompt::describe() const {
    QString line = kindName(kind);
    if (!text.isEmpty()) {
        line += QStringLiteral(" \"%1\"").arg(text);
    }
    line += QStringLiteral(" titled \"%1\"").arg(title);
    if (kind == PromptKind::Message) {
        line += QStringLiteral(" (buttons %1, icon %2, default button %3)")
                    .arg(buttons)
                    .arg(icon)
                    .arg(defaultButton);
    }
    return line;
}

ScriptedPromptService::ScriptedPromptService(FailureHandler onFailure)
    : onFailure_(std::move(onFailure)) {}

ScriptedPromptService& ScriptedPromptService::answer(int messageAnswer) {
    queue_.push_back(MessageAnswer{messageAnswer});
    return *this;
}

ScriptedPromptService& ScriptedPromptService::answerInput(const QString& text) {
    queue_.push_back(InputAnswer{text});
    return *this;
}

ScriptedPromptService& ScriptedPromptService::answerPrinter(const PrintChoice& choice) {
    queue_.push_back(choice);
    return *this;
}

ScriptedPromptService& ScriptedPromptService::answerColor(std::uint32_t rgb) {
    queue_.push_back(ColorAnswer{rgb});
    return *this;
}

ScriptedPromptService& ScriptedPromptService::answerPath(const QString& path) {
    queue_.push_back(PathAnswer{path});
    return *this;
}

ScriptedPromptService& ScriptedPromptService::cancelDialog() {
    queue_.push_back(CancelAnswer{});
    return *this;
}

void ScriptedPromptService::clear() {
    recorded_.clear();
    queue_.clear();
}

void ScriptedPromptService::fail(const QString& reason) {
    if (onFailure_) {
        onFailure_(reason + QStringLiteral(": ") + recorded_.back().describe());
    }
}

std::optional<ScriptedPromptService::Answer> ScriptedPromptService::take(Prompt prompt) {
    recorded_.push_back(std::move(prompt));
    if (queue_.empty()) {
        fail(QStringLiteral("unexpected prompt"));
        return std::nullopt;
    }
    Answer next = std::move(queue_.front());
    queue_.pop_front();
    if (std::holds_alternative<CancelAnswer>(next) && !isDialog(recorded_.back().kind)) {
        fail(QStringLiteral("a cancelled dialog was queued for"));
        return std::nullopt;
    }
    return next;
}

int ScriptedPromptService::showMessage(const QString& prompt, int style, const QString& title) {
    Prompt p;
    p.kind = PromptKind::Message;
    p.text = prompt;
    p.title = title;
    p.style = style;
    p.buttons = buttonsOf(style);
    p.icon = iconOf(style);
    p.defaultButton = defaultButtonOf(style);
    const auto next = take(std::move(p));
    if (!next) {
        return vbCancel;
    }
    const auto* answer = std::get_if<MessageAnswer>(&*next);
    if (!answer) {
        fail(QStringLiteral("an answer of another kind was queued for"));
        return vbCancel;
    }
    if (!offersAnswer(style, answer->value)) {
        fail(QStringLiteral("answer %1 is not a button of").arg(answer->value));
        return vbCancel;
    }
    return answer->value;
}

QString ScriptedPromptService::showInput(const QString& prompt, const QString& title,
                                         const QString& defaultText) {
    Prompt p;
    p.kind = PromptKind::Input;
    p.text = prompt;
    p.title = title;
    p.buttons = vbOKCancel;
    p.defaultText = defaultText;
    const auto next = take(std::move(p));
    if (!next) {
        return {};
    }
    if (const auto* answer = std::get_if<InputAnswer>(&*next)) {
        return answer->text;
    }
    fail(QStringLiteral("an answer of another kind was queued for"));
    return {};
}

std::optional<PrintChoice> ScriptedPromptService::showPrinter(const PrintRequest& request) {
    Prompt p;
    p.kind = PromptKind::Printer;
    p.print = request;
    const auto next = take(std::move(p));
    if (!next || std::holds_alternative<CancelAnswer>(*next)) {
        return std::nullopt;
    }
    if (const auto* choice = std::get_if<PrintChoice>(&*next)) {
        return *choice;
    }
    fail(QStringLiteral("an answer of another kind was queued for"));
    return std::nullopt;
}

std::optional<std::uint32_t> ScriptedPromptService::showColor(std::uint32_t initial) {
    Prompt p;
    p.kind = PromptKind::Color;
    p.color = initial;
    const auto next = take(std::move(p));
    if (!next || std::holds_alternative<CancelAnswer>(*next)) {
        return std::nullopt;
    }
    if (const auto* answer = std::get_if<ColorAnswer>(&*next)) {
        return answer->rgb;
    }
    fail(QStringLiteral("an answer of another kind was queued for"));
    return std::nullopt;
}

std::optional<QString> ScriptedPromptService::pathFor(Prompt prompt) {
    const auto next = take(std::move(prompt));
    if (!next || std::holds_alternative<CancelAnswer>(*next)) {
        return std::nullopt;
    }
    if (const auto* answer = std::get_if<PathAnswer>(&*next)) {
        return answer->path;
    }
    fail(QStringLiteral("an answer of another kind was queued for"));
    return std::nullopt;
}

std::optional<QString> ScriptedPromptService::showOpen(const FileRequest& request) {
    Prompt p;
    p.kind = PromptKind::Open;
    p.title = request.title;
    p.file = request;
    return pathFor(std::move(p));
}

std::optional<QString> ScriptedPromptService::showSave(const FileRequest& request) {
    Prompt p;
    p.kind = PromptKind::Save;
    p.title = request.title;
    p.file = request;
    return pathFor(std::move(p));
}

std::optional<QString> ScriptedPromptService::showFolder(const QString& title,
                                                         const QString& startFolder) {
    Prompt p;
    p.kind = PromptKind::Folder;
    p.title = title;
    p.file.title = title;
    p.file.folder = startFolder;
    return pathFor(std::move(p));
}

} // namespace ui
