#include "platform/env/Settings.h"

#include "platform/vb/FileError.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <utility>

namespace env {

namespace {

std::optional<QString> folderOverride;

// QSettings keeps its own per-process idea of where user settings live, fixed at the first
// use. Naming the file explicitly makes every call follow the folder in force.
QSettings open(const QString& app) {
    return QSettings(settingsFile(app), QSettings::IniFormat);
}

// The stored spelling of a name among the candidates, matched without regard to case; the
// name itself when none matches.
QString storedName(const QStringList& candidates, const QString& name) {
    if (candidates.contains(name)) {
        return name;
    }
    for (const QString& candidate : candidates) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0) {
            return candidate;
        }
    }
    return name;
}

// Opens the section's group in its stored spelling and returns the key's stored spelling.
QString enter(QSettings& settings, const QString& section, const QString& key) {
    settings.beginGroup(storedName(settings.childGroups(), section));
    return storedName(settings.childKeys(), key);
}

} // namespace

QString settingsFolder() {
    return folderOverride ? *folderOverride
                          : QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString settingsFile(const QString& app) {
    return settingsFolder() + QLatin1Char('/') + app + QLatin1Char('/') + app +
           QStringLiteral(".ini");
}

QString GetSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue) {
    QSettings settings = open(app);
    const QString storedKey = enter(settings, section, key);
    const QVariant value = settings.value(storedKey);
    if (!value.isValid()) {
        return defaultValue;
    }
    // An unquoted value with commas reads as a list; the setting is the whole text.
    if (value.userType() == QMetaType::QStringList) {
        return value.toStringList().join(QLatin1Char(','));
    }
    return value.toString();
}

void SaveSetting(const QString& app, const QString& section, const QString& key,
                 const QString& value) {
    QSettings settings = open(app);
    const QString storedKey = enter(settings, section, key);
    settings.setValue(storedKey, value);
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        const QString file = settingsFile(app);
        vb::raiseFileError(vb::PathFileAccessError, file,
                           vb::Phrase{QStringLiteral("The settings file %1 cannot be written"),
                                      QStringLiteral("Die Einstellungsdatei %1 kann nicht "
                                                     "geschrieben werden")}
                               .arg(file));
    }
}

ScopedSettingsFolder::ScopedSettingsFolder(QString folder)
    : previous_(std::exchange(folderOverride, std::move(folder))) {}

ScopedSettingsFolder::~ScopedSettingsFolder() {
    folderOverride = std::move(previous_);
}

} // namespace env
