#include "platform/widgets/QtPromptService.h"

#include "platform/ui/BusyCursor.h"
#include "platform/widgets/MessageBoxStyle.h"
#include "platform/widgets/PlatformHooks.h"
#include "platform/widgets/QtTranslations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace ui;

namespace {

using SB = QMessageBox::StandardButton;

// Runs `act` on the first visible top-level widget of type W as soon as it shows. Should a
// different window come up instead, it is closed after a while so the test fails, not hangs.
template <class W> void whenShown(std::function<void(W&)> act) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, ticks] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<W*>(widget); found && found->isVisible()) {
                timer->stop();
                timer->deleteLater();
                act(*found);
                return;
            }
        }
        if (++*ticks > 1000) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "the expected window never showed";
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
        }
    });
    timer->start();
}

} // namespace

TEST(MessageBoxStyle, MapsStyleCodesToButtonsIconDefaultAndEscape) {
    struct Case {
        int style;
        MessageBoxSetup expected;
    };
    const Case cases[] = {
        {vbOKOnly, {QMessageBox::NoIcon, {SB::Ok}, SB::Ok, SB::Ok}},
        {vbOKCancel | vbExclamation,
         {QMessageBox::Warning, {SB::Ok, SB::Cancel}, SB::Ok, SB::Cancel}},
        {vbYesNoCancel | vbQuestion | vbDefaultButton2,
         {QMessageBox::Question, {SB::Yes, SB::No, SB::Cancel}, SB::No, SB::Cancel}},
        // A default button beyond the box's buttons falls back to the first.
        {vbYesNo | vbInformation | vbDefaultButton3,
         {QMessageBox::Information, {SB::Yes, SB::No}, SB::Yes, SB::No}},
        {vbAbortRetryIgnore | vbCritical | vbDefaultButton3,
         {QMessageBox::Critical, {SB::Abort, SB::Retry, SB::Ignore}, SB::Ignore, SB::Abort}},
        {vbRetryCancel | vbDefaultButton2,
         {QMessageBox::NoIcon, {SB::Retry, SB::Cancel}, SB::Cancel, SB::Cancel}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.style);
        EXPECT_EQ(messageBoxSetup(tc.style), tc.expected);
        for (SB button : tc.expected.buttons) {
            EXPECT_EQ(standardButtonFor(answerFor(button)), button);
        }
    }
}

TEST(MessageBoxStyle, ConvertsClassicFileFiltersToQtFilters) {
    EXPECT_EQ(qtFileFilter("Bilder|*.bmp;*.jpg|Alle Dateien|*.*"),
              "Bilder (*.bmp *.jpg);;Alle Dateien (*)");
    EXPECT_EQ(qtFileFilter("Datenbank (*.mdb)"), "Datenbank (*.mdb)");
}

TEST(QtPromptService, ShowsAMessageBoxAndReturnsTheAnswerOfTheClickedButton) {
    QtPromptService service;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenShown<QMessageBox>([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        box.button(SB::No)->click();
    });

    const int answer = service.MsgBox("Daten speichern?", vbYesNoCancel | vbQuestion, "&Schließen");

    EXPECT_EQ(answer, vbNo);
    EXPECT_EQ(title, "&Schließen");
    EXPECT_EQ(text, "Daten speichern?");
    EXPECT_EQ(icon, QMessageBox::Question);
}

TEST(QtTranslations, StandardButtonsSpeakTheLanguageOfTheInterface) {
    const QString german = qtTranslationsFolder() + QStringLiteral("/qtbase_de.qm");
    if (!QFile::exists(german)) {
        GTEST_SKIP() << "Qt's German translations are not installed on this machine (no "
                     << german.toStdString() << "); ./run installs qt6-translations-l10n";
    }
    const struct {
        const char* language;
        bool translated;
        QStringList buttons; // Yes, No, Cancel
    } cases[] = {{"de", true, {"Ja", "Nein", "Abbrechen"}}, {"en", false, {"Yes", "No", "Cancel"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const auto translations = installQtTranslations(QString::fromLatin1(c.language));
        EXPECT_EQ(translations != nullptr, c.translated);
        QtPromptService service;
        QStringList buttons;
        whenShown<QMessageBox>([&](QMessageBox& box) {
            for (SB button : {SB::Yes, SB::No, SB::Cancel}) {
                buttons << box.button(button)->text().remove(QLatin1Char('&'));
            }
            box.button(SB::Cancel)->click();
        });
        EXPECT_EQ(service.MsgBox("Sollen die Änderungen gespeichert werden?",
                                 vbYesNoCancel | vbQuestion, "ZAB"),
                  vbCancel);
        EXPECT_EQ(buttons, c.buttons);
    }
}

TEST(QtPromptService, CentresTheBoxOnTheMainWindowWhenNoWindowIsActive) {
    QMainWindow main;
    main.setGeometry(200, 150, 900, 700);
    main.show();
    {
        // Another window took the focus and went away: no window of the program is active.
        QWidget other;
        other.show();
        QCoreApplication::processEvents();
        other.hide();
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    QtPromptService service;
    const QWidget* parent = nullptr;
    QPoint centre;
    whenShown<QMessageBox>([&](QMessageBox& box) {
        parent = box.parentWidget();
        centre = box.geometry().center();
        box.button(SB::Ok)->click();
    });

    service.MsgBox("Die Datenbank wurde gespeichert.", vbOKOnly, "");

    EXPECT_EQ(parent, &main);
    EXPECT_LE((centre - main.geometry().center()).manhattanLength(), 2);
}

TEST(QtPromptService, PrintDialogWorksOffscreenAndReturnsThePageRange) {
    QtPromptService service;
    whenShown<QPrintDialog>([](QPrintDialog& dialog) {
        EXPECT_EQ(dialog.minPage(), 1);
        EXPECT_EQ(dialog.maxPage(), 6);
        EXPECT_EQ(dialog.printRange(), QAbstractPrintDialog::PageRange);
        dialog.accept();
    });

    PrintRequest request;
    request.flags = cdlPDPageNums;
    request.minPage = 1;
    request.maxPage = 6;
    request.fromPage = 2;
    request.toPage = 4;
    const auto choice = service.ShowPrinter(request);

    ASSERT_TRUE(choice);
    EXPECT_FALSE(choice->allPages);
    EXPECT_EQ(choice->fromPage, 2);
    EXPECT_EQ(choice->toPage, 4);
}

TEST(PlatformHooks, TheHourglassSetsAndRestoresTheOverrideCursor) {
    installQtPlatformHooks();
    {
        BusyCursor busy;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_NE(dynamic_cast<QtPromptService*>(&prompts()), nullptr);
    setPromptService(nullptr);
    setBusyCursorHandler({});
}
