#pragma once

#include "platform/ui/PromptService.h"
#include "platform/vb/Error.h"

#include <QString>
#include <exception>
#include <functional>

namespace ui {

// The prefix of the standard error box and the language of the description. "VB-Fehler" is the
// prefix of the German-only windows: they describe in German. "VB-Error" boxes describe in
// English, except the failures of the file and database layer (vb::FileError), which they tell
// in the language of the interface.
enum class ErrorPrefix {
    English, // "VB-Error"
    German,  // "VB-Fehler"
};

// The language of the interface, which the start-up settles from the locale; English until
// then (tools and tests without a main window).
vb::Language interfaceLanguage();
void setInterfaceLanguage(vb::Language language);

// How the number follows the prefix. Most procedures write the standard form; a few have always
// written one of the others, and their texts are kept character for character:
enum class PrefixForm {
    Standard, // "VB-Fehler: 11" newline description
    NoBlank,  // "VB-Fehler:11" newline description
    Blank,    // "VB-Fehler 11" newline description (a blank in place of the colon)
    Numbered, // "VB-Fehler: " newline "FehlerNr. 11" newline description
};

// The text of the standard error box: prefix and number in the given form, a line break and the
// description (see ErrorPrefix for its language).
QString errorBoxText(const vb::Error& error, ErrorPrefix prefix,
                     PrefixForm form = PrefixForm::Standard);

// A message of a procedure's own in place of the standard text, built from the error.
using ErrorMessage = std::function<QString(const vb::Error&)>;

// How a procedure shows its errors: the prefix and its form, the title naming the place (menu
// caption, page, method; empty: the program title) and the box style. Most places use OK and
// Cancel with the exclamation icon; a few use OK alone or no icon. A procedure with a message of
// its own sets `message`; the prefix and its form are then unused.
struct ErrorBoxStyle {
    ErrorPrefix prefix;
    QString title;
    int style;
    PrefixForm form;
    ErrorMessage message;

    // Implicit, so that a style can be written as {prefix, title, style}.
    ErrorBoxStyle(ErrorPrefix prefix = ErrorPrefix::German, QString title = {},
                  int style = vbOKCancel | vbExclamation, PrefixForm form = PrefixForm::Standard,
                  ErrorMessage message = {})
        : prefix(prefix), title(std::move(title)), style(style), form(form),
          message(std::move(message)) {}

    // The standard text with OK, Cancel and the exclamation icon.
    static ErrorBoxStyle standard(ErrorPrefix prefix, const QString& title,
                                  PrefixForm form = PrefixForm::Standard) {
        return {prefix, title, vbOKCancel | vbExclamation, form, {}};
    }
    static ErrorBoxStyle english(const QString& title, PrefixForm form = PrefixForm::Standard) {
        return standard(ErrorPrefix::English, title, form);
    }
    static ErrorBoxStyle german(const QString& title, PrefixForm form = PrefixForm::Standard) {
        return standard(ErrorPrefix::German, title, form);
    }
    // A message of the procedure's own, with the title and box style given.
    static ErrorBoxStyle ownMessage(ErrorMessage message, const QString& title = {},
                                    int style = vbOKCancel | vbExclamation) {
        return {ErrorPrefix::German, title, style, PrefixForm::Standard, std::move(message)};
    }

    // The text the box shows for the error.
    QString text(const vb::Error& error) const;
};

// Shows the error box of that style through the current prompt service; returns the answer.
int showErrorBox(const vb::Error& error, const ErrorBoxStyle& style);

// The run-time error that an exception stands for: a RuntimeError its own error, bad_alloc
// "Out of memory" (7), any other exception error 5 with its what() as the description.
vb::Error errorOf(std::exception_ptr exception);

} // namespace ui
