#include "platform/ui/PromptService.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace ui {

std::vector<int> answersOf(int style) {
    switch (buttonsOf(style)) {
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    default:
        return {vbOK};
    }
}

bool offersAnswer(int style, int answer) {
    const auto answers = answersOf(style);
    return std::find(answers.begin(), answers.end(), answer) != answers.end();
}

int firstAnswer(int style) {
    return answersOf(style).front();
}

namespace {

const QString& titleOrProgram(const QString& title) {
    return title.isEmpty() ? applicationTitle : title;
}

void writeLine(const QString& line) {
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

PromptService*& installed() {
    static PromptService* service = nullptr;
    return service;
}

} // namespace

namespace {
HelpHandler& currentHelpHandler() {
    static HelpHandler handler;
    return handler;
}
} // namespace

const HelpHandler& helpHandler() { return currentHelpHandler(); }

ScopedHelpHandler::ScopedHelpHandler(HelpHandler handler)
    : previous_(std::exchange(currentHelpHandler(), std::move(handler))) {}

ScopedHelpHandler::~ScopedHelpHandler() { currentHelpHandler() = std::move(previous_); }

int PromptService::MsgBox(const QString& prompt, int style, const QString& title) {
    return showMessage(prompt, style, titleOrProgram(title));
}

QString PromptService::InputBox(const QString& prompt, const QString& title,
                                const QString& defaultText) {
    return showInput(prompt, titleOrProgram(title), defaultText);
}

std::optional<PrintChoice> PromptService::ShowPrinter(const PrintRequest& request) {
    return showPrinter(request);
}

std::optional<std::uint32_t> PromptService::ShowColor(std::uint32_t initial) {
    return showColor(initial);
}

std::optional<QString> PromptService::ShowOpen(const FileRequest& request) {
    return showOpen(request);
}

std::optional<QString> PromptService::ShowSave(const FileRequest& request) {
    return showSave(request);
}

std::optional<QString> PromptService::BrowseFolder(const QString& title,
                                                   const QString& startFolder) {
    return showFolder(title, startFolder);
}

int ConsolePromptService::showMessage(const QString& prompt, int style, const QString& title) {
    const int answer = firstAnswer(style);
    writeLine(QStringLiteral("[%1] %2 -> %3").arg(title, prompt).arg(answer));
    return answer;
}

QString ConsolePromptService::showInput(const QString& prompt, const QString& title,
                                        const QString& defaultText) {
    writeLine(QStringLiteral("[%1] %2 -> \"%3\"").arg(title, prompt, defaultText));
    return defaultText;
}

std::optional<PrintChoice> ConsolePromptService::showPrinter(const PrintRequest&) {
    writeLine(QStringLiteral("print dialog -> cancelled"));
    return std::nullopt;
}

std::optional<std::uint32_t> ConsolePromptService::showColor(std::uint32_t) {
    writeLine(QStringLiteral("colour dialog -> cancelled"));
    return std::nullopt;
}

std::optional<QString> ConsolePromptService::showOpen(const FileRequest& request) {
    writeLine(QStringLiteral("[%1] open dialog -> cancelled").arg(request.title));
    return std::nullopt;
}

std::optional<QString> ConsolePromptService::showSave(const FileRequest& request) {
    writeLine(QStringLiteral("[%1] save dialog -> cancelled").arg(request.title));
    return std::nullopt;
}

std::optional<QString> ConsolePromptService::showFolder(const QString& title, const QString&) {
    writeLine(QStringLiteral("[%1] folder dialog -> cancelled").arg(title));
    return std::nullopt;
}

PromptService& prompts() {
    if (PromptService* service = installed()) {
        return *service;
    }
    static ConsolePromptService console;
    return console;
}

PromptService* setPromptService(PromptService* service) {
    return std::exchange(installed(), service);
}

ScopedPromptService::ScopedPromptService(PromptService& service)
    : previous_(setPromptService(&service)) {}

ScopedPromptService::~ScopedPromptService() {
    setPromptService(previous_);
}

} // namespace ui
