#include "platform/draw/Encoding.h"

#include "platform/draw/Fonts.h"

#include <QFontInfo>
#include <gtest/gtest.h>

TEST(Encoding, TheSymbolFaceShowsLatinLettersAsGreek) {
    struct Case {
        char latin;
        char16_t shown;
    };
    const Case cases[] = {
        {'g', 0x03B3}, // gamma
        {'j', 0x03D5}, // the straight phi
        {'f', 0x03C6}, // the curly phi
        {'J', 0x03D1}, // the script theta
        {'D', 0x0394}, // capital delta
        {'s', 0x03C3}, {'t', 0x03C4}, {'m', 0x03BC},
        {'c', 0x03C7}, {'k', 0x03BA}, {'1', '1'}, // digits stay
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.latin);
        EXPECT_EQ(draw::fromSymbolFont(QChar(tc.latin)).unicode(), tc.shown);
    }
    EXPECT_EQ(draw::fromSymbolFont(QChar(0xB0)), QChar(0xB0)); // degree sign
    EXPECT_EQ(draw::displayText("gj", {QStringLiteral("Symbol")}), QString::fromUtf8("γϕ"));
    EXPECT_EQ(draw::displayText("gj", {QStringLiteral("Arial")}), "gj");
}

TEST(Encoding, CharacterCodesAreWindows1252) {
    EXPECT_EQ(draw::fromWindows1252(176), QChar(0xB0));
    EXPECT_EQ(draw::fromWindows1252(0x80), QChar(0x20AC));
    EXPECT_EQ(draw::fromWindows1252(65), QChar('A'));
    EXPECT_EQ(draw::toWindows1252(QChar(0x20AC)), 0x80);
    EXPECT_FALSE(draw::toWindows1252(QChar(0x03B3)));
    EXPECT_EQ(draw::windows1252RoundTrip(QString::fromUtf8("Höhe γ €")),
              QString::fromUtf8("Höhe ? €"));
}

TEST(Fonts, ClassicNamesComeFromTheLiberationFiles) {
    struct Case {
        const char* asked;
        const char* family;
    };
    const Case cases[] = {{"Arial", "Liberation Sans"},
                          {"Symbol", "Liberation Sans"},
                          {"Helvetica", "Liberation Sans"},
                          {"Times New Roman", "Liberation Serif"},
                          {"Courier New", "Liberation Mono"}};
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.asked);
        draw::Font font;
        font.name = QString::fromLatin1(tc.asked);
        EXPECT_EQ(QFontInfo(draw::layoutFont(font)).family(), tc.family);
    }
}
