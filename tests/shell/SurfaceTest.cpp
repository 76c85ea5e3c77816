#include "SuiteFixture.h"
#include "platform/db/Recordset.h"
#include "shell/InputFormLink.h"
#include "shell/StatusPanelBar.h"
#include "shell/clsADRESSE.h"
#include "shell/frmINFO.h"
#include "shell/frmMAIN.h"
#include "shell/mdiAUTOSTART.h"
#include "support/DataSetFlags.h"
#include "support/ScriptedPrompts.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>
#include <optional>

namespace {

using shell::frmMAIN;

// Stands in for the input form: a name box and a save that writes the E1 row.
class StandInForm : public QWidget, public shell::InputFormLink {
public:
    // Keeps the main window by reference to reach its session's connection when saving, so the
    // form must not outlive the window.
    explicit StandInForm(frmMAIN& main) : main_(main) {
        setObjectName("mdiEINGABE");
        name_ = new QLineEdit(this);
        name_->setObjectName("txtKEN");
    }
    QWidget* window() override { return this; }
    QString txtKEN() const override { return name_->text(); }
    // AKTID is the ID the window chose. savedAs keeps it so a test can check which ID panel 8
    // picked, for example 8 when IDs 1, 3 and 7 exist.
    bool OK(std::int32_t& AKTID) override {
        savedAs = AKTID;
        if (!succeed) {
            // A refused value after the first write: nothing of it may remain.
            main_.session().cnnX()->execute("INSERT INTO E1 (ID,KEN,AKT) VALUES (?,?,true)",
                                            {vb::Variant(AKTID), vb::Variant(txtKEN())});
            // A row was written before this false, and the test at 289 expects the rows to read
            // back as before the click, so the window has to undo this insert.
            return false;
        }
        main_.session().cnnX()->execute("INSERT INTO E1 (ID,KEN,AKT) VALUES (?,?,true)",
                                        {vb::Variant(AKTID), vb::Variant(txtKEN())});
        return true;
    }
    void OEFFNEN(std::int32_t&) override {}
    void setName(const QString& name) { name_->setText(name); }

    // -1 means OK was never called.
    std::int32_t savedAs = -1;
    // Set to false to make OK report a failed save.
    bool succeed = true;

private:
    frmMAIN& main_;
    QLineEdit* name_;
};

class Surface : public ::testing::Test {
protected:
    // A failed load ends the test before it touches the window.
    void SetUp() override { ASSERT_TRUE(window.MDIForm_Load()); }
    void TearDown() override {
        // A modified session makes quitting ask about the project, so the flag is cleared before
        // mnuBEENDEN_Click.
        window.session().setModified(false);
        window.mnuBEENDEN_Click();
    }

    // Opens the stand-in form as the input form, named `name`.
    StandInForm* openForm(const QString& name) {
        // WA_DeleteOnClose frees the form when its sub window closes. enterInputMode is what shows
        // panels 8 and 9 and disables the menus, as the modes test checks.
        auto* form = new StandInForm(window);
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->setName(name);
        window.mdiArea()->addSubWindow(form)->show();
        window.enterInputMode(form);
        return form;
    }
    db::Connection& cnn() { return *window.session().cnnX(); }
    // dataSetFlags gives one string per E1 row: ID, name and "*" for the current data set or "-"
    // for the others. A Null name leaves two blanks, as in "5  -".
    QStringList rows() { return dataSetFlags(cnn()); }
    // isVisibleTo(&window) judges the panel against the main window, not against the screen.
    bool panelVisible(int panel) { return window.stbMAIN()->Panels(panel)->isVisibleTo(&window); }
    bool menuEnabled(const char* menu) { return window.menuItem(menu)->isEnabled(); }

    // Declared first, so the settings, user, locale and program folder point into the temporary
    // suite before frmMAIN is built. Members are destroyed in reverse order, so the window goes
    // before the suite.
    Suite suite;
    ScriptedPrompts prompts;
    // Replaces every pause with a function that returns at once.
    env::ScopedSleeper noPause{[](int) {}};
    frmMAIN window;
};

TEST_F(Surface, panel_8_gives_a_new_name_the_highest_id_plus_one) {
    // With an empty E1 the highest ID is 0, so Damm is saved as 1.
    openForm("Damm")->savedAs = -1;
    window.stbMAIN_PanelClick(8);
    EXPECT_EQ(rows(), QStringList{"1 Damm *"});
    // With 3 and 7 added, the highest ID is 7. After the save, rows 1, 3 and 7 are all unmarked
    // and only 8 is current.
    cnn().execute("INSERT INTO E1 (ID,KEN,AKT) VALUES (3,'A',true),(7,'B',false)");
    StandInForm* form = openForm("Einschnitt");
    window.stbMAIN_PanelClick(8);
    EXPECT_EQ(form->savedAs, 8); // ID 4 is free, but the highest plus one is taken
    EXPECT_EQ(rows(), (QStringList{"1 Damm -", "3 A -", "7 B -", "8 Einschnitt *"}));
    // A new name overwrites nothing, so no question is shown.
    EXPECT_TRUE(prompts->recorded().empty());
    EXPECT_TRUE(window.session().modified());
    EXPECT_EQ(window.stbMAIN()->Panels(6)->Text(), "Einschnitt");
    EXPECT_FALSE(panelVisible(8));
    EXPECT_EQ(window.inputForm(), nullptr);
}

TEST_F(Surface, panel_8_asks_before_it_overwrites_a_name_that_differs_only_in_case) {
    cnn().execute("INSERT INTO E1 (ID,KEN,AKT) VALUES (4,'Damm',false),(5,'Hang',true)");
    // The window's name look-up ignores letter case, so "DAMM" finds the stored "Damm" and asks.
    openForm("DAMM");
    prompts->answer(ui::vbNo);
    window.stbMAIN_PanelClick(8);
    EXPECT_EQ(prompts->last().text, "Soll der vorhandene Datensatz DAMM überschrieben werden?");
    EXPECT_EQ(prompts->last().title, "OK");
    EXPECT_EQ(prompts->last().buttons, ui::vbYesNo);
    EXPECT_EQ(rows(), (QStringList{"4 Damm -", "5 Hang *"})); // No writes nothing
    // After No the form stays in input mode and the session stays unmodified.
    EXPECT_TRUE(panelVisible(8));
    EXPECT_NE(window.inputForm(), nullptr);
    EXPECT_FALSE(window.session().modified());

    // After Yes the typed letter case replaces the stored one.
    prompts->answer(ui::vbYes);
    window.stbMAIN_PanelClick(8);
    // The data set keeps its ID and is now the only current one.
    EXPECT_EQ(rows(), (QStringList{"4 DAMM *", "5 Hang -"}));
    EXPECT_TRUE(window.session().modified());
}

TEST_F(Surface, panel_8_unmarks_every_other_data_set_by_id_namesakes_and_unnamed_ones_too) {
    // Un-marking by name would leave a second data set of the saved name current, and every data
    // set without a name (its Null name equals no name and differs from none).
    const struct {
        const char* name;
        const char* before; // E1 rows (ID, KEN, AKT)
        const char* form;   // the name in the form
        std::optional<int> overwrite;
        QStringList after;
    } cases[] = {
        {"over a name that two data sets share",
         "(4,'Damm',false),(5,NULL,true),(6,'Damm',true),(7,'Hang',true)",
         "Damm",
         ui::vbYes,
         {"4 Damm *", "5  -", "6 Damm -", "7 Hang -"}},
        {"a new data set without a name",
         "(2,NULL,true),(5,'Hang',true)",
         "",
         std::nullopt,
         {"2  -", "5 Hang -", "6  *"}},
    };
    // Each case starts from an emptied E1 holding only its own rows. Opening a form again leaves
    // input mode after every save, as 285 checks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cnn().execute("DELETE FROM E1");
        cnn().execute(QStringLiteral("INSERT INTO E1 (ID,KEN,AKT) VALUES ") + c.before);
        openForm(QString::fromUtf8(c.form));
        // Prompts pile up across cases, so the count is taken before each click.
        const std::size_t asked = prompts->recorded().size();
        if (c.overwrite) {
            prompts->answer(*c.overwrite);
        }
        window.stbMAIN_PanelClick(8);
        // Only a name that matches a stored one asks. The unnamed new data set gets ID 6 (highest
        // 5 plus one) without a question.
        EXPECT_EQ(prompts->recorded().size(), asked + (c.overwrite ? 1u : 0u));
        EXPECT_EQ(rows(), c.after);
        EXPECT_EQ(window.inputForm(), nullptr);
    }
}

TEST_F(Surface, a_save_that_fails_leaves_the_data_set_and_the_form_as_they_were) {
    cnn().execute("INSERT INTO E1 (ID,KEN,AKT) VALUES (4,'Damm',true)");
    StandInForm* form = openForm("Damm");
    // OK will write its row and then report failure. Yes answers the overwrite question for
    // "Damm".
    form->succeed = false;
    prompts->answer(ui::vbYes);
    window.stbMAIN_PanelClick(8);
    EXPECT_EQ(rows(), QStringList{"4 Damm *"});
    // After the failed save the form stays the input form, panel 9 stays shown and the session is
    // not marked modified.
    EXPECT_EQ(window.inputForm(), form);
    EXPECT_TRUE(panelVisible(9));
    EXPECT_FALSE(window.session().modified());
}

TEST_F(Surface, panel_9_discards_the_input) {
    openForm("Damm");
    // Panel 9 closes the form without calling OK, so E1 stays empty.
    window.stbMAIN_PanelClick(9);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(window.inputForm(), nullptr);
    EXPECT_FALSE(panelVisible(8));
    EXPECT_FALSE(panelVisible(9));
    EXPECT_TRUE(menuEnabled("mnuDATEI"));
}

TEST_F(Surface, panel_8_without_an_input_form_does_nothing) {
    // There is no input form, so the click reaches no OK and changes nothing.
    window.stbMAIN_PanelClick(8);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_FALSE(window.session().modified());
}

TEST_F(Surface, the_modes_show_their_panels_and_disable_their_menus) {
    struct Mode {
        const char* name;
        std::function<void()> enter;
        std::vector<int> panels;
        bool file, evaluate, extras;
    };
    StandInForm* form = nullptr;
    // The modes run in order and each one starts from the state the one before left. "back to the
    // start page" clicks panel 9 on the form that "input form" opened.
    const Mode modes[] = {
        {"start page", [] {}, {}, true, true, true},
        {"input form", [&] { form = openForm("X"); }, {8, 9}, false, false, false},
        {"back to the start page", [&] { window.stbMAIN_PanelClick(9); }, {}, true, true, true},
        {"pages", [&] { window.enterPagesMode(); }, {10, 11, 12, 13, 14, 15}, false, true, true},
        {"pages closed", [&] { window.leavePagesMode(); }, {}, true, true, true},
    };
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        mode.enter();
        for (int panel = 1; panel <= 15; ++panel) {
            // Panels 1 to 7 show in every mode. Any other panel shows only when the mode lists it.
            const bool expected = panel <= 7 || std::find(mode.panels.begin(), mode.panels.end(),
                                                          panel) != mode.panels.end();
            EXPECT_EQ(panelVisible(panel), expected) << "panel " << panel;
        }
        EXPECT_EQ(menuEnabled("mnuDATEI"), mode.file);
        EXPECT_EQ(menuEnabled("mnuAUSWERTEN"), mode.evaluate);
        EXPECT_EQ(menuEnabled("mnuEXTRAS"), mode.extras);
    }
}

TEST_F(Surface, the_pressed_look_follows_the_mouse_and_the_click_raises_the_panel_again) {
    openForm("X");
    shell::StatusPanel* panel9 = window.stbMAIN()->Panels(9);
    // Lays the bar out so panel9->x() is its real position. The press at x()+2 then lands inside
    // panel 9.
    window.stbMAIN()->adjustSize();
    window.stbMAIN_MouseDown(panel9->x() + 2);
    EXPECT_EQ(panel9->bevel(), shell::StatusPanel::Bevel::Inset);
    // Only the panel under the mouse looks pressed.
    EXPECT_EQ(window.stbMAIN()->Panels(8)->bevel(), shell::StatusPanel::Bevel::Raised);
    window.stbMAIN_PanelClick(9);
    EXPECT_EQ(panel9->bevel(), shell::StatusPanel::Bevel::Raised);
}

TEST_F(Surface, the_help_menu_offers_the_documents_that_lie_beside_the_program) {
    // Each call runs the ? menu's click again, which sets the items from the files lying in the
    // program folder at that moment.
    const auto enabled = [&] {
        window.mnuFRAGEZEICHEN_Click();
        return std::tuple{menuEnabled("mnuHILFE"), menuEnabled("mnuREADME"),
                          menuEnabled("mnuHINWEISE"), menuEnabled("mnuINFO")};
    };
    EXPECT_EQ(enabled(), std::tuple(false, false, false, true));
    // The file is named in lower case and is still found.
    QFile help(suite.programFolder() + "/zab.HTML"); // letter case does not matter
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    EXPECT_EQ(enabled(), std::tuple(true, false, false, true));
    // The notes document enables only mnuHINWEISE. mnuINFO is enabled throughout.
    QFile notes(suite.programFolder() + "/ZAB_H.odt");
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    EXPECT_EQ(enabled(), std::tuple(true, false, true, true));
    // The readme's page of the help window alone offers it too.
    QFile readme(suite.programFolder() + "/ZAB_ReadMe.html");
    ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
    readme.close();
    EXPECT_EQ(enabled(), std::tuple(true, true, true, true));
}

TEST(SurfaceDocuments, readme_and_notes_show_in_the_help_window_or_open_with_the_desktop) {
    Suite suite;
    ScriptedPrompts prompts;
    QStringList opened;
    QStringList helped;
    bool desktopWorks = true;
    // The hooks stand in for the desktop and the help window. openDocument records the path and
    // returns desktopWorks, and showHelp records "path|title". No real application is started.
    frmMAIN window({}, {.openDocument =
                            [&](const QString& path) {
                                opened << path;
                                return desktopWorks;
                            },
                        .showHelp = [&](const QString& path,
                                        const QString& title) { helped << path + "|" + title; }});
    ASSERT_TRUE(window.MDIForm_Load());
    const auto touch = [&](const char* name) {
        QFile file(suite.programFolder() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    // Only the word-processor document: the desktop's application opens it.
    touch("ZAB.odt");
    window.mnuREADME_Click();
    EXPECT_EQ(opened, QStringList{suite.programFolder() + "/ZAB.odt"});
    // A desktop without such a program (no office suite): where the document lies, no error.
    desktopWorks = false;
    prompts->answer(ui::vbOK);
    window.mnuREADME_Click();
    EXPECT_EQ(prompts->last().title, "?/ReadMe");
    EXPECT_EQ(prompts->last().text, "Kein Programm des Desktops öffnet das Dokument " +
                                        suite.programFolder() + "/ZAB.odt.");
    // A document that went away after the menu opened names itself.
    prompts->answer(ui::vbOK);
    // ZAB_H.odt was never created, so the click finds no file and reports error 53 under the
    // menu's title.
    window.mnuHINWEISE_Click();
    EXPECT_EQ(prompts->last().title, "?/Hinweise");
    EXPECT_EQ(prompts->last().text, "VB-Error: 53\nDas Dokument " + suite.programFolder() +
                                        "/ZAB_H.odt kann nicht geöffnet werden: die Datei "
                                        "existiert nicht.");
    // With their pages beside the program, both show in the help window, the desktop is not
    // asked, and nothing is said.
    touch("ZAB_ReadMe.html");
    touch("ZAB_Hinweise.html");
    // Counts the messages so far, to show that the two pages add none.
    const std::size_t boxes = prompts->recorded().size();
    opened.clear();
    window.mnuREADME_Click();
    window.mnuHINWEISE_Click();
    EXPECT_EQ(helped, (QStringList{suite.programFolder() + "/ZAB_ReadMe.html|?/ReadMe",
                                   suite.programFolder() + "/ZAB_Hinweise.html|?/Hinweise"}));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(prompts->recorded().size(), boxes);
    for (const auto& box : prompts->recorded()) {
        EXPECT_FALSE(box.text.contains("429")) << box.text.toStdString();
    }
    window.mnuBEENDEN_Click();
}

TEST(SurfaceStartPage, shows_the_title_page_in_the_language_of_the_window) {
    // A fresh Suite and window are built on each pass, so each window starts under that pass's
    // locale ("." as decimal separator for en, "," for de).
    for (const char* language : {"de", "en"}) {
        SCOPED_TRACE(language);
        const bool english = QLatin1String(language) == QLatin1String("en");
        Suite suite({.language = language});
        ScriptedPrompts prompts;
        frmMAIN window;
        ASSERT_TRUE(window.MDIForm_Load());
        // The start page has to exist right after the load.
        const shell::mdiAUTOSTART* start = window.startPage();
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->lblTITEL()->text(), "Morvask");
        EXPECT_EQ(start->lblUNTERTITEL()->text(), "");
        EXPECT_EQ(start->lblVERSION()->text(), "Version September 2003");
        EXPECT_EQ(start->lblKOPF(0)->text(), "Talvero");
        EXPECT_TRUE(
            start->lblKOPF(2)->text().startsWith(english ? "Chairman: " : "Vorsitzender: "));
        EXPECT_TRUE(start->lblKOPF(3)->text().startsWith(english ? "Phone: " : "Telefon: "));
        EXPECT_FALSE(start->pgbBERECHNEN()->isVisibleTo(window.startPage()));
        EXPECT_EQ(start->pgbBERECHNEN()->maximum(), 100);
        // The title stands centred, the version text and the bar at the left.
        const int w = window.mdiArea()->viewport()->width();
        constexpr int onePixel = 1; // halves of odd widths round
        EXPECT_NEAR(start->lblTITEL()->x() + start->lblTITEL()->width() / 2, w / 2, onePixel);
        EXPECT_EQ(start->lblVERSION()->x(), shell::pixels(200));
        EXPECT_EQ(start->pgbBERECHNEN()->width(), shell::pixels(w * 15 / 4.0));

        // The about box repeats the start page's program block.
        shell::frmINFO info(window.session().SPRACHE(), start);
        EXPECT_EQ(info.windowTitle(), english ? "Info of ZAB" : "Info zu ZAB");
        EXPECT_EQ(info.lblQOR(0)->text(), "Talvero");
        EXPECT_EQ(info.lblQOR(1)->text(),
                  english ? "Geotechnical software" : "Geotechnische Software");
        EXPECT_EQ(info.lblQOR(2)->text(), ", ");
        EXPECT_TRUE(info.lblQOR(4)->text().startsWith(english ? "Phone: " : "Telefon: "));
        EXPECT_EQ(info.lblINFO(0)->text(), "Talvero");
        EXPECT_EQ(info.lblINFO(1)->text(), "Morvask");
        EXPECT_EQ(info.lblINFO(3)->text(), "(ZAB.exe)");
        EXPECT_EQ(info.lblINFO(4)->text(), "Version September 2003");
        EXPECT_EQ(info.cmdSCHLIESSEN()->text(), english ? "Done" : "Schließen");
        // Each pass quits its window before its Suite is destroyed at the end of the pass.
        window.mnuBEENDEN_Click();
    }
}

TEST(SurfaceAddress, other_language_codes_leave_the_language_texts_empty) {
    // Code 2 is neither of the codes the window uses, and each language text comes back empty.
    const shell::clsADRESSE address(2);
    EXPECT_EQ(address.FIRMA1(), "");
    EXPECT_EQ(address.FIRMA2(), "");
    EXPECT_EQ(address.PLZ(), "");
}

} // namespace
