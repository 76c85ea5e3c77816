#include "platform/env/Environment.h"

#include <QCoreApplication>
#include <QLocale>
#include <QThread>
#include <pwd.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace env {

namespace {

std::optional<QString> userNameOverride;
std::optional<LocaleInfo> localeOverride;
std::optional<QString> programFolderOverride;
ScopedClock::Clock clockOverride;
ScopedSleeper::Sleeper sleeperOverride;

QString systemLoginName() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_name && *found->pw_name) {
        return QString::fromLocal8Bit(found->pw_name);
    }
    return qEnvironmentVariable("USER");
}

} // namespace

QString userName() {
    const QString name = userNameOverride ? *userNameOverride : systemLoginName();
    if (name.trimmed().isEmpty()) {
        return QStringLiteral("UNBEK.");
    }
    return name.toUpper();
}

LocaleInfo userLocale() {
    if (localeOverride) {
        return *localeOverride;
    }
    const QLocale system = QLocale::system();
    // The C/POSIX locale of a bare system speaks English.
    const QString language = system.language() == QLocale::C
                                 ? QStringLiteral("en")
                                 : QLocale::languageToCode(system.language());
    return {language, system.decimalPoint()};
}

QString programFolder() {
    if (programFolderOverride) {
        return *programFolderOverride;
    }
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

QDateTime now() {
    return clockOverride ? clockOverride() : QDateTime::currentDateTime();
}

void sleepMs(int milliseconds) {
    if (sleeperOverride) {
        sleeperOverride(milliseconds);
    } else if (milliseconds > 0) {
        QThread::msleep(static_cast<unsigned long>(milliseconds));
    }
}

ScopedUserName::ScopedUserName(QString loginName)
    : previous_(std::exchange(userNameOverride, std::move(loginName))) {}
ScopedUserName::~ScopedUserName() {
    userNameOverride = std::move(previous_);
}

ScopedUserLocale::ScopedUserLocale(LocaleInfo locale)
    : previous_(std::exchange(localeOverride, std::move(locale))) {}
ScopedUserLocale::~ScopedUserLocale() {
    localeOverride = std::move(previous_);
}

ScopedProgramFolder::ScopedProgramFolder(QString folder)
    : previous_(std::exchange(programFolderOverride, std::move(folder))) {}
ScopedProgramFolder::~ScopedProgramFolder() {
    programFolderOverride = std::move(previous_);
}

ScopedClock::ScopedClock(Clock clock) : previous_(std::exchange(clockOverride, std::move(clock))) {}
ScopedClock::~ScopedClock() {
    clockOverride = std::move(previous_);
}

ScopedSleeper::ScopedSleeper(Sleeper sleeper)
    : previous_(std::exchange(sleeperOverride, std::move(sleeper))) {}
ScopedSleeper::~ScopedSleeper() {
    sleeperOverride = std::move(previous_);
}

} // namespace env
