#include "dialogs/OptionCheck.h"

#include "input/form/FieldChecks.h"
#include "platform/ui/PromptService.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/NumberLocale.h"

namespace dialogs {

namespace {

// The text with its points read as the locale's decimal character.
QString withLocaleDecimal(QString text) {
    const QChar decimal = vb::numberLocale().decimal;
    if (decimal != QLatin1Char('.')) {
        text.replace(QLatin1Char('.'), decimal);
    }
    return text;
}

} // namespace

std::optional<double> optionNumber(const QString& text) {
    return vb::parseNumber(withLocaleDecimal(text));
}

float optionSingle(const QString& text) {
    const std::optional<double> number = optionNumber(text);
    if (!number) {
        vb::raise(vb::TypeMismatch);
    }
    return vb::CSng(*number);
}

bool PRUEFEN(QString& text, float lower, float upper, bool wholeNumber, bool date,
             const QString& title, int language) {
    text = vb::Trim(text);
    QString checked = date ? text : withLocaleDecimal(text);
    const std::optional<input::FieldMessage> refusal =
        input::checkField(checked, lower, upper, wholeNumber, date, language == 1 ? 1 : 3);
    if (!refusal) {
        return true;
    }
    if (language == 3) {
        ui::prompts().MsgBox(refusal->text, ui::vbOKOnly | ui::vbExclamation, title);
    } else if (language == 1) {
        ui::prompts().MsgBox(refusal->text, refusal->style, title);
    }
    return false;
}

} // namespace dialogs
