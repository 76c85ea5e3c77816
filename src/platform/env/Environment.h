#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace env {

// The user's login name in upper case; "UNBEK." when it cannot be read. Asks the system on
// every call (the password database for the effective user, then $USER).
QString userName();

// The user's language and decimal separator.
struct LocaleInfo {
    QString language;         // ISO 639 code: "de", "en", "fr"; "en" for the C/POSIX locale
    QString decimalSeparator; // "," or "."
    bool operator==(const LocaleInfo&) const = default;
};
LocaleInfo userLocale();

// The folder of the executable.
QString programFolder();

// The clock and the pause, both replaceable in tests.
QDateTime now();
void sleepMs(int milliseconds);

// Scope guards that replace a source for their lifetime and then restore the previous one.

// Replaces the login name as the system would report it; userName() still upper-cases it, and
// an empty name stands for a name that cannot be read.
class ScopedUserName {
public:
    explicit ScopedUserName(QString loginName);
    ~ScopedUserName();
    ScopedUserName(const ScopedUserName&) = delete;
    ScopedUserName& operator=(const ScopedUserName&) = delete;

private:
    std::optional<QString> previous_;
};

class ScopedUserLocale {
public:
    explicit ScopedUserLocale(LocaleInfo locale);
    ~ScopedUserLocale();
    ScopedUserLocale(const ScopedUserLocale&) = delete;
    ScopedUserLocale& operator=(const ScopedUserLocale&) = delete;

private:
    std::optional<LocaleInfo> previous_;
};

class ScopedProgramFolder {
public:
    explicit ScopedProgramFolder(QString folder);
    ~ScopedProgramFolder();
    ScopedProgramFolder(const ScopedProgramFolder&) = delete;
    ScopedProgramFolder& operator=(const ScopedProgramFolder&) = delete;

private:
    std::optional<QString> previous_;
};

class ScopedClock {
public:
    using Clock = std::function<QDateTime()>;
    explicit ScopedClock(Clock clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock previous_;
};

class ScopedSleeper {
public:
    using Sleeper = std::function<void(int milliseconds)>;
    explicit ScopedSleeper(Sleeper sleeper);
    ~ScopedSleeper();
    ScopedSleeper(const ScopedSleeper&) = delete;
    ScopedSleeper& operator=(const ScopedSleeper&) = delete;

private:
    Sleeper previous_;
};

} // namespace env
