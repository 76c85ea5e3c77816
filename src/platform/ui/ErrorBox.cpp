#include "platform/ui/ErrorBox.h"

#include <new>

namespace ui {

QString errorBoxText(const vb::Error& error, ErrorPrefix prefix) {
    const bool german = prefix == ErrorPrefix::German;
    return (german ? QStringLiteral("VB-Fehler: ") : QStringLiteral("VB-Error: ")) +
           QString::number(error.number) + QLatin1Char('\n') +
           error.description(german ? vb::Language::German : vb::Language::English);
}

int showErrorBox(const vb::Error& error, const ErrorBoxStyle& style) {
    return prompts().MsgBox(errorBoxText(error, style.prefix), style.style, style.title);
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
