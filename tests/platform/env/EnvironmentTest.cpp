#include "platform/env/Environment.h"

#include <gtest/gtest.h>
#include <vector>

using namespace env;

TEST(Environment, UserNameIsTheLoginNameInUpperCaseOrUnbekWhenUnreadable) {
    EXPECT_EQ(userName(), userName().toUpper());
    {
        ScopedUserName name(QStringLiteral("müller"));
        EXPECT_EQ(userName(), "MÜLLER");
        {
            ScopedUserName unreadable(QString{});
            EXPECT_EQ(userName(), "UNBEK.");
        }
        EXPECT_EQ(userName(), "MÜLLER");
    }
}

TEST(Environment, UserLocaleCanBeReplaced) {
    const LocaleInfo system = userLocale();
    EXPECT_FALSE(system.language.isEmpty());
    EXPECT_FALSE(system.decimalSeparator.isEmpty());
    {
        ScopedUserLocale french({QStringLiteral("fr"), QStringLiteral(",")});
        EXPECT_EQ(userLocale(), (LocaleInfo{QStringLiteral("fr"), QStringLiteral(",")}));
    }
    EXPECT_EQ(userLocale(), system);
}

TEST(Environment, ProgramFolderClockAndSleeperCanBeReplaced) {
    const QDateTime fixed(QDate(2024, 3, 1), QTime(8, 30));
    std::vector<int> slept;
    {
        ScopedProgramFolder folder(QStringLiteral("/opt/suite/ZAB"));
        ScopedClock clock([&] { return fixed; });
        ScopedSleeper sleeper([&](int ms) { slept.push_back(ms); });
        EXPECT_EQ(programFolder(), "/opt/suite/ZAB");
        EXPECT_EQ(now(), fixed);
        sleepMs(1500);
    }
    EXPECT_EQ(slept, std::vector<int>{1500});
    EXPECT_NE(programFolder(), "/opt/suite/ZAB");
    EXPECT_NE(now(), fixed);
}
