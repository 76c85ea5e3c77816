#include "cad/CadExport.h"
#include "dialogs/OptionDialogs.h"
#include "digitise/DigitisingInput.h"
#include "platform/env/Environment.h"
#include "platform/vb/NumberLocale.h"
#include "platform/widgets/PlatformHooks.h"
#include "platform/widgets/QtTranslations.h"
#include "profiles/ProfileHook.h"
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
    auto chains = std::make_unique<shell::PageChains>(window);
    profiles::installProfiles(chains->registry().hooks());
    // The picture option dialogs of the pages (cross-section, force polygon, page layout).
    const auto optionDialogs =
        dialogs::installOptionDialogs(chains->registry(), [&window] { window.mnuHILFE_Click(); });
    // The graphic digitising input over input page 1.
    const auto digitising = digitise::DigitisingInput::install(chains->registry(), &window);
    // Panel 14: the cross-section exported into a drawing file.
    cad::installCadExport(chains->registry().hooks(), cad::programContext());
    window.setPages(std::move(chains));
    if (!window.MDIForm_Load()) {
        return 0;
    }
    return app.exec();
}
