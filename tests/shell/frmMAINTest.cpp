#include "shell/frmMAIN.h"

#include "ShellWindow.h"
#include "SuiteFixture.h"
#include "shell/StatusPanelBar.h"
#include "support/ScriptedPrompts.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

struct Texts {
    const char* object;
    const char* german;
    const char* english;
};

// Captions as the window shows them after the start-up.
const Texts menuCaptions[] = {
    {"mnuDATEI", "&Datei", "&File"},
    {"mnuSCHLIESSEN", "&Schließen", "&Done"},
    {"mnuEINGABEGRAFIK", "&Eingabegrafik", "&Graphics of Input Data"},
    {"mnuEXTRAS", "E&xtras", "Tools"},
    {"mnuKOMPRIMIEREN", "&Komprimieren", "Compact Database"},
    {"mnuHILFE", "&Hilfe", "Help"},
    // These keep their captions in English.
    {"mnuEXPIMP", "&Export-Import", "&Export-Import"},
    {"mnuEXPINF", "Export-&Inf.system", "Export-&Inf.system"},
    {"mnuFRAGEZEICHEN", "&?", "&?"},
    {"mnuREADME", "&ReadMe", "&ReadMe"},
    {"mnuHINWEISE", "Hin&weise", "Hin&weise"},
    {"mnuINFO", "&Info", "&Info"},
};

const Texts panels[] = {
    {"8", "OK", "OK"},
    {"9", "Abbrechen", "Cancel"},
    {"10", "Anzeigen", "Show"},
    {"11", "Drucken", "Print"},
    {"12", "Kopie", "Copy"},
    {"13", "Word", "Word"},
    {"14", "AutoCAD", "AutoCAD"},
    {"15", "Schließen", "Close"},
};

TEST(frmMAIN, shows_german_or_english_captions_by_the_locale) {
    for (const char* language : {"de", "en"}) {
        SCOPED_TRACE(language);
        const bool english = QLatin1String(language) == QLatin1String("en");
        Suite suite({.language = language});
        ScriptedPrompts prompts;
        shell::frmMAIN window;
        ASSERT_TRUE(window.MDIForm_Load());
        EXPECT_EQ(window.windowTitle(), "Talvero");
        for (const Texts& t : menuCaptions) {
            SCOPED_TRACE(t.object);
            QAction* item = window.menuItem(QString::fromUtf8(t.object));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->text(), QString::fromUtf8(english ? t.english : t.german));
            // The same caption as the title of the command's boxes: no accelerator.
            const QString title = window.session().menuCaption(t.object);
            EXPECT_FALSE(title.contains(u'&') || title.contains(u'{')) << title.toStdString();
            EXPECT_EQ(title, item->text().remove(u'&'));
        }
        for (const Texts& t : panels) {
            SCOPED_TRACE(t.object);
            const shell::StatusPanel* panel = window.stbMAIN()->Panels(QString(t.object).toInt());
            EXPECT_EQ(panel->Text(), QString::fromUtf8(english ? t.english : t.german));
            EXPECT_FALSE(panel->isVisibleTo(&window)); // no command at the start
        }
        EXPECT_EQ(window.stbMAIN()->Panels(8)->ToolTipText(),
                  english ? "Save input-data" : "Eingabedaten speichern");
        EXPECT_EQ(window.stbMAIN()->Panels(13)->ToolTipText(),
                  english ? "Send current page to word"
                          : "Ausgabeseite in ein Word-Dokument übertragen");
        // The greyed items have no command behind them.
        for (const char* greyed : {"mnuEXPINF", "mnuEINGABEGRAFIK", "mnuMBERECHNEN",
                                   "mnuFBERECHNEN", "mnuVVORGABEN", "mnuWERKZEUGE"}) {
            EXPECT_FALSE(window.menuItem(QString::fromUtf8(greyed))->isEnabled()) << greyed;
        }
        // Information panels: project folder, project with editor, program, data sets.
        EXPECT_EQ(window.stbMAIN()->Panels(1)->ToolTipText(), suite.projectsFolder());
        EXPECT_EQ(window.stbMAIN()->Panels(2)->Text(), "HANG01");
        EXPECT_EQ(window.stbMAIN()->Panels(2)->ToolTipText(), "Dr. Meier");
        EXPECT_EQ(window.stbMAIN()->Panels(4)->Text(), "ZAB");
        EXPECT_EQ(window.stbMAIN()->Panels(4)->ToolTipText(), "Morvask");
        EXPECT_EQ(window.stbMAIN()->Panels(6)->Text(), "-");
        // Quit without changes: no question, the working copy goes.
        window.mnuBEENDEN_Click();
        EXPECT_FALSE(QFile::exists(suite.workingCopy()));
    }
}

TEST(frmMAIN, panel_six_names_the_current_data_sets) {
    Suite suite;
    ScriptedPrompts prompts;
    shell::frmMAIN window;
    ASSERT_TRUE(window.MDIForm_Load());
    auto& cnn = *window.session().cnnX();
    const auto panel6 = [&] {
        window.STATUSDATENSATZ();
        return std::pair{window.stbMAIN()->Panels(6)->Text(),
                         window.stbMAIN()->Panels(6)->ToolTipText()};
    };
    EXPECT_EQ(panel6(), (std::pair<QString, QString>{"-", ""}));
    cnn.execute("INSERT INTO E1 (ID,KEN,KOM,AKT) VALUES (1,'B','Böschung',true)");
    EXPECT_EQ(panel6(), (std::pair<QString, QString>{"B", "Böschung"}));
    cnn.execute("INSERT INTO E1 (ID,KEN,AKT) VALUES (2,'A',true),(3,'C',true),(4,'D',false)");
    EXPECT_EQ(panel6(), (std::pair<QString, QString>{"A,...", "A, B, C"}));
    window.mnuBEENDEN_Click();
}

class Menus : public ShellWindow {
protected:
    void SetUp() override {
        ShellWindow::SetUp();
        installStandIns();
    }
};

TEST_F(Menus, the_grafic_tools_stay_greyed_whatever_enables_the_extras_menu) {
    const auto toolsGreyed = [&] {
        for (const char* item : {"mnuWERKZEUGE", "mnuTEXT", "mnuPOLYGON", "mnuKREIS"}) {
            EXPECT_FALSE(enabled(item)) << item;
        }
        // The submenu cannot be opened either.
        const auto* tools = window.findChild<QMenu*>("mnuWERKZEUGEMenu");
        ASSERT_NE(tools, nullptr);
        EXPECT_FALSE(tools->isEnabled());
    };
    const struct {
        const char* name;
        std::function<void()> enter;
        std::function<void()> leave;
    } modes[] = {
        {"the input form, panel 9", [&] { window.mnuNEU_Click(); },
         [&] { window.stbMAIN_PanelClick(9); }},
        {"the input form, panel 8", [&] { window.mnuNEU_Click(); },
         [&] { window.stbMAIN_PanelClick(8); }},
        {"the pages, panel 15", [&] { window.enterPagesMode(); },
         [&] { window.stbMAIN_PanelClick(15); }},
        {"Export-Import", [&] { dialogs.then(closeBox()); }, [&] { window.mnuEXPIMP_Click(); }},
    };
    toolsGreyed();
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.name);
        mode.enter();
        mode.leave();
        EXPECT_TRUE(enabled("mnuEXTRAS"));
        toolsGreyed();
    }
}

} // namespace
