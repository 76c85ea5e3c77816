#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

namespace vb {

// The part of the user's locale that the run-time conversions use: the decimal character of
// CStr/CSng/CDbl/IsNumeric/Format and the language of the Boolean texts. Val always uses a point.
struct NumberLocale {
    QChar decimal = QLatin1Char('.');
    QString language = QStringLiteral("en"); // ISO 639 code

    static NumberLocale from(const QLocale& locale);
    // German texts and separators (Boolean words, date and time patterns).
    bool isGerman() const { return language == QLatin1String("de"); }
    bool operator==(const NumberLocale&) const = default;
};

// The locale in force; the system locale until something sets another.
const NumberLocale& numberLocale();
void setNumberLocale(const NumberLocale& locale);

// Sets a locale for the lifetime of the guard (tests, and the few places that convert with a
// point whatever the user's locale).
class ScopedNumberLocale {
public:
    explicit ScopedNumberLocale(const NumberLocale& locale);
    explicit ScopedNumberLocale(const QLocale& locale)
        : ScopedNumberLocale(NumberLocale::from(locale)) {}
    ~ScopedNumberLocale();
    ScopedNumberLocale(const ScopedNumberLocale&) = delete;
    ScopedNumberLocale& operator=(const ScopedNumberLocale&) = delete;

private:
    NumberLocale previous_;
};

} // namespace vb
