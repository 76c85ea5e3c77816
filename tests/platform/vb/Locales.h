#pragma once

#include "platform/vb/Error.h"
#include "platform/vb/NumberLocale.h"
#include "support/Printers.h"
#include "support/RuntimeErrors.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace vbtest {

inline const vb::NumberLocale german{QLatin1Char(','), QStringLiteral("de")};
inline const vb::NumberLocale english{QLatin1Char('.'), QStringLiteral("en")};

inline QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace vbtest
