#pragma once

#include <QString>
#include <QTranslator>
#include <memory>

namespace ui {

// Qt's own texts (the standard buttons of the message boxes, the print, colour and file
// dialogs) in the language of the interface: loads Qt's translations for `language` (ISO 639,
// "de") from Qt's translations folder and installs them in the application until the returned
// translator is destroyed. Returns nullptr when Qt has no translations for the language there;
// English needs none.
std::unique_ptr<QTranslator> installQtTranslations(const QString& language);

// The folder Qt's translations are installed in.
QString qtTranslationsFolder();

} // namespace ui
