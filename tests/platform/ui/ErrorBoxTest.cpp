#include "platform/ui/ErrorBox.h"

#include "platform/vb/FileError.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

using namespace ui;

TEST(ErrorBox, TextIsPrefixNumberLineBreakAndTheDescriptionInThePrefixLanguage) {
    struct Case {
        ErrorPrefix prefix;
        vb::Error error;
        QString expected;
    };
    const Case cases[] = {
        {ErrorPrefix::English, vb::errorFor(53), QStringLiteral("VB-Error: 53\nFile not found")},
        {ErrorPrefix::German, vb::errorFor(53),
         QStringLiteral("VB-Fehler: 53\nDatei nicht gefunden")},
        // A description given in one language only is shown under either prefix.
        {ErrorPrefix::German,
         {5, QStringLiteral("disk on fire"), {}},
         QStringLiteral("VB-Fehler: 5\ndisk on fire")},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.expected.toStdString());
        EXPECT_EQ(errorBoxText(tc.error, tc.prefix), tc.expected);
    }
}

TEST(ErrorBox, AFileErrorIsToldInTheLanguageOfTheInterfaceInAVbErrorBox) {
    const vb::FileError file(70, QStringLiteral("/p/ZAB.mdb"),
                             {QStringLiteral("The file /p/ZAB.mdb cannot be deleted"),
                              QStringLiteral("Die Datei /p/ZAB.mdb kann nicht gelöscht werden")},
                             vb::reasonForNumber(70));
    for (const vb::Language language : {vb::Language::German, vb::Language::English}) {
        setInterfaceLanguage(language);
        const QString told = language == vb::Language::German
                                 ? QStringLiteral("Die Datei /p/ZAB.mdb kann nicht gelöscht "
                                                  "werden: Zugriff verweigert.")
                                 : QStringLiteral("The file /p/ZAB.mdb cannot be deleted: "
                                                  "permission denied.");
        EXPECT_EQ(errorBoxText(file.error(), ErrorPrefix::English), "VB-Error: 70\n" + told);
        // The German-only windows tell it in German.
        EXPECT_EQ(errorBoxText(file.error(), ErrorPrefix::German),
                  QStringLiteral("VB-Fehler: 70\nDie Datei /p/ZAB.mdb kann nicht gelöscht werden: "
                                 "Zugriff verweigert."));
        // Any other run-time error keeps the language of its prefix.
        EXPECT_EQ(errorBoxText(vb::errorFor(70), ErrorPrefix::English),
                  QStringLiteral("VB-Error: 70\nPermission denied"));
        EXPECT_EQ(errorBoxText(vb::errorFor(70), ErrorPrefix::German),
                  QStringLiteral("VB-Fehler: 70\nZugriff verweigert"));
    }
    EXPECT_EQ(interfaceLanguage(), vb::Language::English);
}

TEST(ErrorBox, EveryPrefixFormInBothLanguages) {
    struct Case {
        ErrorPrefix prefix;
        PrefixForm form;
        QString expected;
    };
    const Case cases[] = {
        {ErrorPrefix::German, PrefixForm::Standard,
         QStringLiteral("VB-Fehler: 11\nDivision durch Null")},
        {ErrorPrefix::German, PrefixForm::NoBlank,
         QStringLiteral("VB-Fehler:11\nDivision durch Null")},
        {ErrorPrefix::German, PrefixForm::Blank,
         QStringLiteral("VB-Fehler 11\nDivision durch Null")},
        {ErrorPrefix::German, PrefixForm::Numbered,
         QStringLiteral("VB-Fehler: \nFehlerNr. 11\nDivision durch Null")},
        {ErrorPrefix::English, PrefixForm::Standard,
         QStringLiteral("VB-Error: 11\nDivision by zero")},
        {ErrorPrefix::English, PrefixForm::NoBlank,
         QStringLiteral("VB-Error:11\nDivision by zero")},
        {ErrorPrefix::English, PrefixForm::Blank, QStringLiteral("VB-Error 11\nDivision by zero")},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.expected.toStdString());
        EXPECT_EQ(errorBoxText(vb::errorFor(11), tc.prefix, tc.form), tc.expected);
        // The style shows the same text.
        EXPECT_EQ(ErrorBoxStyle::standard(tc.prefix, QStringLiteral("Skalen"), tc.form)
                      .text(vb::errorFor(11)),
                  tc.expected);
    }
}

TEST(ErrorBox, AStyleWithAMessageOfItsOwnBuildsItFromTheErrorWhenItShows) {
    ScriptedPrompts scripted;
    scripted->answer(vbOK);
    int place = 1;
    const ErrorBoxStyle style = ErrorBoxStyle::ownMessage(
        [&](const vb::Error& error) {
            return QStringLiteral("Stelle %1: %2").arg(place).arg(error.number);
        },
        QStringLiteral("Datenfehler"), vbOKOnly);
    place = 2;

    EXPECT_EQ(showErrorBox(vb::errorFor(9), style), vbOK);
    const Prompt& box = scripted->last();
    EXPECT_EQ(box.text, "Stelle 2: 9");
    EXPECT_EQ(box.title, "Datenfehler");
    EXPECT_EQ(box.buttons, vbOKOnly);
    EXPECT_EQ(box.icon, 0);
}

TEST(ErrorBox, ShowsTheBoxWithTheCallersTitleAndStyleAndReturnsTheAnswer) {
    struct Case {
        ErrorBoxStyle style;
        int answer;
        int buttons;
        int icon;
    };
    const Case cases[] = {
        {ErrorBoxStyle::german(QStringLiteral("Seite 2 - Krafteck")), vbCancel, vbOKCancel,
         vbExclamation},
        {{ErrorPrefix::English, QStringLiteral("&Export-Import"), vbOKCancel}, vbOK, vbOKCancel, 0},
        {{ErrorPrefix::English, QStringLiteral("Info"), vbOKOnly | vbExclamation},
         vbOK,
         vbOKOnly,
         vbExclamation},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.style.title.toStdString());
        ScriptedPrompts scripted;
        scripted->answer(tc.answer);
        EXPECT_EQ(showErrorBox(vb::errorFor(11), tc.style), tc.answer);
        const Prompt& box = scripted->last();
        EXPECT_EQ(box.title, tc.style.title);
        EXPECT_EQ(box.buttons, tc.buttons);
        EXPECT_EQ(box.icon, tc.icon);
        EXPECT_EQ(box.text, errorBoxText(vb::errorFor(11), tc.style.prefix));
    }
}

TEST(ErrorBox, EveryExceptionStandsForARunTimeError) {
    const auto errorFrom = [](auto thrower) {
        try {
            thrower();
        } catch (...) {
            return errorOf(std::current_exception());
        }
        return vb::Error{};
    };
    EXPECT_EQ(errorFrom([] { vb::raise(3021); }), vb::errorFor(3021));
    EXPECT_EQ(errorFrom([] { throw std::bad_alloc(); }), vb::errorFor(7));
    EXPECT_EQ(errorFrom([] { throw std::runtime_error("Spalte fehlt"); }),
              (vb::Error{5, QStringLiteral("Spalte fehlt"), QStringLiteral("Spalte fehlt")}));
    EXPECT_EQ(errorFrom([] { throw 42; }), vb::errorFor(5));
}
