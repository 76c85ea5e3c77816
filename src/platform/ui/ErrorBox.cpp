#include "platform/ui/ErrorBox.h"

#include <new>

namespace ui {

namespace {

vb::Language interfaceLanguageInForce = vb::Language::English;

} // namespace

vb::Language interfaceLanguage() {
    return interfaceLanguageInForce;
}

void setInterfaceLanguage(vb::Language language) {
    interfaceLanguageInForce = language;
}

QString errorBoxText(const vb::Error& error, ErrorPrefix prefix, PrefixForm form) {
    const bool german = prefix == ErrorPrefix::German;
    const QString start = german ? QStringLiteral("VB-Fehler") : QStringLiteral("VB-Error");
    const QString number = QString::number(error.number);
    QString head;
    switch (form) {
    case PrefixForm::Standard:
        head = start + QStringLiteral(": ") + number;
        break;
    case PrefixForm::NoBlank:
        head = start + QLatin1Char(':') + number;
        break;
    case PrefixForm::Blank:
        head = start + QLatin1Char(' ') + number;
        break;
    case PrefixForm::Numbered:
        head = start + QStringLiteral(": \n") +
               (german ? QStringLiteral("FehlerNr. ") : QStringLiteral("ErrorNo. ")) + number;
        break;
    }
    // A "VB-Fehler" box belongs to a German-only window. A "VB-Error" box belongs to a window of
    // either language: what the file and database layer tell the user follows the interface.
    const vb::Language language = german                   ? vb::Language::German
                                  : error.followsInterface ? interfaceLanguage()
                                                           : vb::Language::English;
    return head + QLatin1Char('\n') + error.description(language);
}

QString ErrorBoxStyle::text(const vb::Error& error) const {
    return message ? message(error) : errorBoxText(error, prefix, form);
}

int showErrorBox(const vb::Error& error, const ErrorBoxStyle& style) {
    return prompts().MsgBox(style.text(error), style.style, style.title);
}

vb::Error errorOf(std::exception_ptr exception) {
    if (!exception) {
        return vb::errorFor(vb::InvalidProcedureCall);
    }
    try {
        std::rethrow_exception(exception);
    } catch (const vb::RuntimeError& e) {
        return e.error();
    } catch (const std::bad_alloc&) {
        return vb::errorFor(vb::OutOfMemory);
    } catch (const std::exception& e) {
        const QString text = QString::fromLocal8Bit(e.what());
        if (text.isEmpty()) {
            return vb::errorFor(vb::InvalidProcedureCall);
        }
        return {vb::InvalidProcedureCall, text, text};
    } catch (...) {
        return vb::errorFor(vb::InvalidProcedureCall);
    }
}

} // namespace ui
