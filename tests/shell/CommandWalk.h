// Every command of the main window while it has no working copy, and what such a window must
// look like: shared by the tests of damaged databases and of the start-up faults.
#pragma once

#include "SuiteFixture.h"
#include "shell/StatusPanelBar.h"
#include "shell/frmMAIN.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace walk {

// The commands that work on the working copy.
inline const char* const workingCopyCommands[] = {"mnuNEU",       "mnuOEFFNEN",     "mnuAUSWAHL",
                                                  "mnuEXPIMP",    "mnuLOESCHEN",    "mnuSPEICHERN",
                                                  "mnuAUSWERTEN", "mnuKOMPRIMIEREN"};

// Window hooks that open no window of their own: documents and help are recorded, every dialog
// fails the test.
inline shell::MainWindowHooks quietHooks(QStringList& documents) {
    return {.openDocument =
                [&documents](const QString& path) {
                    documents << path;
                    return true;
                },
            .showHelp = [&documents](const QString& path, const QString&) { documents << path; },
            .showModal =
                [](QDialog& dialog) {
                    ADD_FAILURE() << "dialog " << dialog.windowTitle().toStdString();
                }};
}

// The help documents lie beside the program, so that the help commands have nothing to report
// either.
inline void addDocuments(const Suite& suite) {
    for (const char* name : {"ZAB.html", "ZAB.odt", "ZAB_H.odt"}) {
        QFile document(suite.programFolder() + "/" + name);
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    }
}

// Every command of the main window while it has no working copy: the menus as the user
// reaches them (a disabled item does nothing), the keys of the menu bar, then every handler as
// a script would reach it, and every status-bar panel. None may show anything.
inline void walkEveryCommand(shell::frmMAIN& window) {
    for (QAction* action : window.actions()) {
        const QString name = action->objectName();
        if (name != "mnuSCHLIESSEN" && name != "mnuBEENDEN" && name != "mnuINFO") {
            action->trigger();
        }
    }
    for (const auto& [menu, item] :
         {std::pair{Qt::Key_D, Qt::Key_N}, std::pair{Qt::Key_D, Qt::Key_S},
          std::pair{Qt::Key_A, Qt::Key_N}, std::pair{Qt::Key_X, Qt::Key_K}}) {
        QTest::keyClick(&window, menu, Qt::AltModifier);
        if (QWidget* popup = QApplication::activePopupWidget()) {
            QTest::keyClick(popup, item);
        }
        while (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    }
    window.mnuNEU_Click();
    window.mnuOEFFNEN_Click();
    window.mnuAUSWAHL_Click();
    window.mnuEXPIMP_Click();
    window.mnuLOESCHEN_Click();
    window.mnuAUSWERTEN_Click();
    window.mnuEINGABEGRAFIK_Click();
    window.mnuBERECHNEN_Click();
    window.mnuNEUBERECHNEN_Click();
    window.mnuSPEICHERN_Click();
    window.mnuKOMPRIMIEREN_Click();
    window.mnuFRAGEZEICHEN_Click();
    window.mnuHILFE_Click();
    window.mnuREADME_Click();
    window.mnuHINWEISE_Click();
    // The about box, closed as soon as it shows.
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) {
                dialog->reject();
            }
        }
    });
    window.mnuINFO_Click();
    window.STATUSDATENSATZ();
    for (int panel = 1; panel <= 15; ++panel) {
        window.stbMAIN_PanelClick(panel);
    }
}

inline void expectWithoutWorkingCopy(shell::frmMAIN& window) {
    EXPECT_FALSE(window.session().hasConnection());
    for (const char* item : workingCopyCommands) {
        EXPECT_FALSE(window.menuItem(item)->isEnabled()) << item;
    }
    for (const char* item : {"mnuDATEI", "mnuSCHLIESSEN", "mnuBEENDEN", "mnuINFO"}) {
        EXPECT_TRUE(window.menuItem(item)->isEnabled()) << item;
    }
    EXPECT_EQ(window.stbMAIN()->Panels(6)->Text(), "-");
}

} // namespace walk
