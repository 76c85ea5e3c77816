#pragma once

#include <QString>
#include <optional>

namespace env {

// Per-user application settings: one INI file per application in the user's configuration
// folder ($XDG_CONFIG_HOME, else ~/.config), <folder>/<app>/<app>.ini, one group per section.
// Application "Karnolt", section "Extras", key "Datenbankpfad" is the value the frame program
// writes for us.
//
// Every call reads the file again, so a value that another program changed while we run is
// seen at the next read. Section and key names match without regard to letter case, as they
// always have; a new key keeps the spelling it was saved with.

// The value, or defaultValue when the file, the section or the key is missing.
QString GetSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue = {});
// Writes the value (creating folder and file); error 75 when the file cannot be written.
void SaveSetting(const QString& app, const QString& section, const QString& key,
                 const QString& value);

// The configuration folder in force and the settings file of an application.
QString settingsFolder();
QString settingsFile(const QString& app);

// Puts the configuration folder somewhere else for the lifetime of the guard (tests, the demo
// installation). Without a guard the folder follows $XDG_CONFIG_HOME at every call.
class ScopedSettingsFolder {
public:
    explicit ScopedSettingsFolder(QString folder);
    ~ScopedSettingsFolder();
    ScopedSettingsFolder(const ScopedSettingsFolder&) = delete;
    ScopedSettingsFolder& operator=(const ScopedSettingsFolder&) = delete;

private:
    std::optional<QString> previous_;
};

} // namespace env
