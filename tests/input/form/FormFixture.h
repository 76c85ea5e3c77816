// The input form on a project of its own, shown and active offscreen, with scripted prompts, a
// recording main window and the German locale (decimal comma, language code 3).
#pragma once

#include "data/MainWindowCommands.h"
#include "data/ProjectContext.h"
#include "input/form/mdiEINGABE.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/TextBox.h"
#include "platform/db/Connection.h"
#include "platform/vb/NumberLocale.h"
#include "samples/Templates.h"
#include "support/Printers.h"
#include "support/ScriptedPrompts.h"
#include "support/WindowClicks.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace formtest {

inline const vb::NumberLocale german{QLatin1Char(','), QStringLiteral("de")};
inline const vb::NumberLocale english{QLatin1Char('.'), QStringLiteral("en")};

// The main window's commands as the form calls them.
class RecordingMainWindow : public data::MainWindowCommands {
public:
    void stbMAIN_PanelClick(int panel) override { calls << QStringLiteral("panel %1").arg(panel); }
    void mnuBEENDEN_Click() override { calls << QStringLiteral("quit"); }
    QStringList calls;
};

class FormTest : public ::testing::Test {
protected:
    FormTest() {
        project = QDir(dir.path()).filePath(QStringLiteral("TE0001.00"));
        QDir().mkpath(project);
        samples::copyTemplate(QStringLiteral("ZAB.mdb"), projectFile(QStringLiteral("ZAB.mdb")));
        context.workingCopy = db::Connection::open(projectFile(QStringLiteral("ZAB.mdb")));
        context.projectsFolder = dir.path();
        context.project = QStringLiteral("TE0001.00");
    }

    QString projectFile(const QString& name) const { return QDir(project).filePath(name); }

    // Makes the form, loads it and shows it as the active window.
    input::mdiEINGABE& load() {
        form = std::make_unique<input::mdiEINGABE>();
        form->Form_Load();
        EXPECT_TRUE(showActive(*form));
        return *form;
    }

    // The control of that name on the form (the first of a control array).
    template <class Control = controls::TextBox> Control& control(const char* name) const {
        auto* c = form->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }

    QTemporaryDir dir;
    QString project;
    data::SimpleProjectContext context;
    data::ScopedProjectContext scopedContext{context};
    vb::ScopedNumberLocale locale{german};
    RecordingMainWindow mainWindow;
    data::ScopedMainWindowCommands scopedMainWindow{mainWindow};
    ScriptedPrompts prompts;
    std::unique_ptr<input::mdiEINGABE> form;
};

} // namespace formtest
