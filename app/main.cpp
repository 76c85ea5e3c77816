#include "cad/CadExport.h"
#include "platform/env/Environment.h"
#include "platform/vb/NumberLocale.h"
#include "platform/widgets/PlatformHooks.h"
#include "platform/widgets/QtTranslations.h"
#include "shell/EngineCalculation.h"
#include "shell/InputForms.h"
#include "shell/PageChains.h"
#include "shell/ShellTexts.h"
#include "shell/frmMAIN.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZAB"));
    ui::installQtPlatformHooks();

    // Conversions between text and number follow the user's locale.
    const env::LocaleInfo locale = env::userLocale();
    vb::NumberLocale numbers;
    numbers.language = locale.language;
    if (!locale.decimalSeparator.isEmpty()) {
        numbers.decimal = locale.decimalSeparator.front();
    }
    vb::setNumberLocale(numbers);
    // Qt's standard buttons and dialogs speak the language of the interface.
    const auto qtTexts = ui::installQtTranslations(
        shell::languageCode(locale.language) == 1 ? QStringLiteral("en") : QStringLiteral("de"));

    shell::frmMAIN window;
    window.setInputForms(std::make_unique<shell::InputForms>());
    window.setCalculations(std::make_unique<shell::EngineCalculations>());
    auto pages = std::make_unique<shell::PageChains>(window);
    // Panel 14: the cross-section exported into a drawing file.
    cad::installCadExport(pages->registry().hooks(), cad::programContext());
    window.setPages(std::move(pages));
    if (!window.MDIForm_Load()) {
        return 0;
    }
    return app.exec();
}
