#include "platform/vb/NumberLocale.h"

#include <optional>

namespace vb {

namespace {
std::optional<NumberLocale>& current() {
    static std::optional<NumberLocale> locale;
    return locale;
}
} // namespace

NumberLocale NumberLocale::from(const QLocale& locale) {
    NumberLocale result;
    const QString decimal = locale.decimalPoint();
    result.decimal = decimal.isEmpty() ? QLatin1Char('.') : decimal.front();
    const QString name = locale.name(); // "de_DE"
    result.language = name.section(QLatin1Char('_'), 0, 0);
    return result;
}

const NumberLocale& numberLocale() {
    auto& locale = current();
    if (!locale) {
        locale = NumberLocale::from(QLocale::system());
    }
    return *locale;
}

void setNumberLocale(const NumberLocale& locale) {
    current() = locale;
}

ScopedNumberLocale::ScopedNumberLocale(const NumberLocale& locale) : previous_(numberLocale()) {
    setNumberLocale(locale);
}

ScopedNumberLocale::~ScopedNumberLocale() {
    setNumberLocale(previous_);
}

} // namespace vb
