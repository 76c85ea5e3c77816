#pragma once

#include "platform/ui/PromptService.h"
#include "platform/vb/Error.h"

#include <QString>
#include <exception>

namespace ui {

// The prefix of the standard error box; it also picks the language of the description.
enum class ErrorPrefix {
    English, // "VB-Error: "
    German,  // "VB-Fehler: "
};

// "VB-Error: 53" / "VB-Fehler: 53", a line break and the description in the prefix's language.
QString errorBoxText(const vb::Error& error, ErrorPrefix prefix);

// How a procedure shows its errors: the prefix, the title naming the place (menu caption, page,
// method) and the box style. Most places use OK and Cancel with the exclamation icon; a few use
// OK alone or no icon.
struct ErrorBoxStyle {
    ErrorPrefix prefix = ErrorPrefix::German;
    QString title;
    int style = vbOKCancel | vbExclamation;

    static ErrorBoxStyle english(const QString& title) { return {ErrorPrefix::English, title}; }
    static ErrorBoxStyle german(const QString& title) { return {ErrorPrefix::German, title}; }
};

// Shows the standard error box through the current prompt service; returns the answer.
int showErrorBox(const vb::Error& error, const ErrorBoxStyle& style);

// The run-time error that an exception stands for: a RuntimeError its own error, bad_alloc
// "Out of memory" (7), any other exception error 5 with its what() as the description.
vb::Error errorOf(std::exception_ptr exception);

} // namespace ui
