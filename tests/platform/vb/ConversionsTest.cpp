#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/NumberLocale.h"

#include <gtest/gtest.h>

namespace {

using vb::Variant;

const vb::NumberLocale german{QLatin1Char(','), QStringLiteral("de")};
const vb::NumberLocale english{QLatin1Char('.'), QStringLiteral("en")};

TEST(CStr, single_gives_at_most_seven_significant_digits) {
    struct Case {
        float value;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {12.5f, "12.5", "12,5"},         {0.1f, "0.1", "0,1"},
        {1.0f / 3.0f, "0.3333333", "0,3333333"}, {12345678.0f, "1.234568E+07", "1,234568E+07"},
        {0.0001f, "0.0001", "0,0001"},   {0.00001f, "1E-05", "1E-05"},
        {-2.5f, "-2.5", "-2,5"},         {1000000.0f, "1000000", "1000000"},
        {0.0f, "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        {
            vb::ScopedNumberLocale guard(english);
            EXPECT_EQ(vb::CStr(c.value), QString::fromUtf8(c.english));
        }
        vb::ScopedNumberLocale guard(german);
        EXPECT_EQ(vb::CStr(c.value), QString::fromUtf8(c.german));
    }
}

} // namespace
