#pragma once

#include <QString>
#include <array>

namespace shell {

// The program's own names: its title (message boxes, the working copy's file name), the
// product name and the product family shown as the window caption.
inline const QString programTitle = QStringLiteral("ZAB");
inline const QString productName = QStringLiteral("Morvask");
inline const QString windowCaption = QStringLiteral("Talvero");
inline const QString frameProgramTitle = QStringLiteral("Karnolt");

// One item of the main window's menus. An empty English caption keeps the German one.
struct MenuItemText {
    const char* object; // objectName of the action or menu
    const char* parent; // objectName of the menu it sits in; "" for the menu bar
    const char* german;
    const char* english;
    int helpId; // help context number; 0 when the item has none
    bool enabled;
    bool submenu; // a menu of its own (menu-bar menus and the tools submenu)
};

// The menus in their order; a caption "-" is a separator.
extern const std::array<MenuItemText, 33> menuItemTexts;

// The status bar's panels 1 to 15 with their design texts and tool tips and the English
// replacements for language code 1 (empty: keep the German value).
struct PanelText {
    const char* german;
    const char* germanToolTip;
    const char* english;
    const char* englishToolTip;
};
extern const std::array<PanelText, 15> panelTexts;

// The text of panel 1: the project folder, shortened from the left to its last 20 characters at a
// folder separator and marked with " ... ", followed by a separator.
QString shortenedFolderText(const QString& folder);

// The language code from the user's ISO language: "en" gives 1 (English), anything else 3.
int languageCode(const QString& isoLanguage);

} // namespace shell
