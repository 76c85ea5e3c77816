#include "drawing/MemberSteps.h"

#include "platform/ui/ErrorBox.h"
#include "platform/ui/PromptService.h"

namespace drawing {

QString memberErrorText(const vb::Error& error, BoxPrefix prefix) {
    const QString number = QString::number(error.number);
    const QString text = error.description(vb::Language::German);
    const QString english = error.description(vb::Language::English);
    switch (prefix) {
    case BoxPrefix::EnglishStandard:
        return ui::errorBoxText(error, ui::ErrorPrefix::English);
    case BoxPrefix::EnglishNoBlank:
        return QStringLiteral("VB-Error:") + number + QLatin1Char('\n') + english;
    case BoxPrefix::EnglishBlank:
        return QStringLiteral("VB-Error ") + number + QLatin1Char('\n') + english;
    case BoxPrefix::NoBlank:
        return QStringLiteral("VB-Fehler:") + number + QLatin1Char('\n') + text;
    case BoxPrefix::Blank:
        return QStringLiteral("VB-Fehler ") + number + QLatin1Char('\n') + text;
    case BoxPrefix::Numbered:
        return QStringLiteral("VB-Fehler: \nFehlerNr. ") + number + QLatin1Char('\n') + text;
    case BoxPrefix::Standard:
        break;
    }
    return ui::errorBoxText(error, ui::ErrorPrefix::German);
}

void MemberSteps::failed(std::exception_ptr exception) {
    ++errors_;
    const vb::Error error = ui::errorOf(exception);
    const int answer = ui::prompts().MsgBox(memberErrorText(error, prefix_),
                                            ui::vbOKCancel | ui::vbExclamation, title_);
    if (answer != ui::vbOK) {
        left_ = true;
    }
}

} // namespace drawing
