#include "engine/Trap.h"

#include "platform/ui/ErrorBox.h"
#include "platform/ui/PromptService.h"

namespace engine {

QString errorBoxText(const vb::Error& error) {
    return QStringLiteral("VB-Fehler:") + QString::number(error.number) + QLatin1Char('\n') +
           error.description(vb::Language::German);
}

int showErrorBox(const vb::Error& error) {
    return ui::prompts().MsgBox(errorBoxText(error), ui::vbOKCancel | ui::vbExclamation);
}

void Trap::failed(std::exception_ptr exception) {
    ++errorCount_;
    const vb::Error error = ui::errorOf(exception);
    if ((box_ ? box_(error) : showErrorBox(error)) != ui::vbOK) {
        left_ = true;
        cancelled_ = true;
    }
}

} // namespace engine
