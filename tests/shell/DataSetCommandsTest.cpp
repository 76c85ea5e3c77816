// The file menu's data-set commands and the data-set list dialog.
#include "DataSetRows.h"
#include "ShellWindow.h"
#include "data/DataSet.h"
#include "samples/SampleDataSets.h"
#include "samples/Templates.h"
#include "shell/StatusPanelBar.h"
#include "shell/frmAUSWAHL.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

using shell::frmAUSWAHL;

// No members are added to ShellWindow; the fixture only gives these tests their own suite name.
class DataSetCommands : public ShellWindow {};

TEST_F(DataSetCommands, open_shows_the_list_again_until_exactly_one_data_set_is_current) {
    installStandIns();
    addRow(1, "B", false);
    addRow(2, "C", false);
    addRow(3, "", false); // unnamed: listed under a placeholder
    // Each script is used for one showing of the list, in order. The first chooses nothing, which
    // gives "no current data set". The second chooses B while row 3 is made current as well, which
    // gives two current sets. The third chooses the placeholder, which is row 3.
    dialogs.then(choose(""))
        .then([&](QDialog& d) {
            choose("B")(d);
            // Made current behind the list's back.
            cnn().execute("UPDATE E1 SET AKT=true WHERE ID=3");
        })
        .then(choose("(ohne Namen)"));
    // OK to each message shows the list again; Cancel would end the command, as the next test
    // shows.
    prompts->answer(ui::vbOK).answer(ui::vbOK);
    window.mnuOEFFNEN_Click();

    EXPECT_EQ(dialogs.shown, QStringList(3, "Datei/Öffnen"));
    ASSERT_EQ(prompts->recorded().size(), 2u);
    EXPECT_EQ(prompts->recorded()[0].text, "Es gibt keinen aktuellen Datensatz!");
    EXPECT_EQ(prompts->recorded()[1].text, "Es kann nur ein aktueller Datensatz geöffnet werden!");
    for (const ui::Prompt& p : prompts->recorded()) {
        EXPECT_EQ(p.title, "Öffnen");
        EXPECT_EQ(p.style, ui::vbOKCancel | ui::vbExclamation);
    }
    // The unnamed data set was chosen under its placeholder the last time and is opened.
    EXPECT_EQ(opened, std::vector<std::int32_t>{3});
    // Input mode: the form is shown, panels 8 and 9 are visible and the File, Evaluate and Extras
    // menus are disabled.
    EXPECT_NE(window.inputForm(), nullptr);
    EXPECT_TRUE(panelVisible(8));
    EXPECT_TRUE(panelVisible(9));
    for (const char* menu : {"mnuDATEI", "mnuAUSWERTEN", "mnuEXTRAS"}) {
        EXPECT_FALSE(enabled(menu)) << menu;
    }
    // Opening alone does not mark the session as changed.
    EXPECT_FALSE(window.session().modified());
    // Panel 9 closes the form and ends input mode.
    window.stbMAIN_PanelClick(9);
    EXPECT_EQ(window.inputForm(), nullptr);
    EXPECT_TRUE(enabled("mnuDATEI"));
}

TEST_F(DataSetCommands, open_ends_without_a_form_when_the_user_gives_up) {
    installStandIns();
    addRow(1, "B", false);
    struct Case {
        const char* name;
        DialogScripts::Script script;
        std::optional<int> answer; // to "Es gibt keinen aktuellen Datensatz!"
    };
    // There are three ways to give up. Cancel at the message after choosing nothing, Abbrechen in
    // the list, and the list's close box. Only the first needs a scripted answer.
    const Case cases[] = {
        {"Cancel at the message", choose(""), ui::vbCancel},
        {"Abbrechen in the list", pressAbbrechen(), std::nullopt},
        {"close box of the list", closeBox(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.then(c.script);
        if (c.answer) {
            prompts->answer(*c.answer);
        }
        window.mnuOEFFNEN_Click();
        EXPECT_TRUE(opened.empty());
        EXPECT_EQ(window.inputForm(), nullptr);
        EXPECT_FALSE(panelVisible(8));
        EXPECT_TRUE(enabled("mnuDATEI"));
    }
    EXPECT_EQ(window.Tag(), "O"); // the close box answers nothing
}

// Rows with ID 0 or below are left out of the list and never touched: after choosing D they are
// still current. Every listed row except D, the unnamed row 5 included, loses its flag.
TEST_F(DataSetCommands, select_makes_the_chosen_data_set_the_only_current_one_by_its_id) {
    addRow(4, "B", true, "Böschung");
    addRow(2, "C", true);
    addRow(9, "D", true);
    addRow(3, "E", false);
    addRow(5, "", true);   // unnamed
    addRow(0, "Z", true);  // ID 0
    addRow(-1, "Y", true); // ID below 0
    dialogs.then([&](QDialog& d) {
        auto* list = d.findChild<QListWidget*>("lstKEN");
        QStringList names;
        for (int i = 0; i < list->count(); ++i) {
            names << list->item(i)->text();
        }
        // The placeholder of the unnamed row sorts before every name.
        EXPECT_EQ(names, (QStringList{"(ohne Namen)", "B", "C", "D", "E"}));
        // Of several current data sets the last one by name is selected.
        ASSERT_EQ(list->selectedItems().size(), 1);
        EXPECT_EQ(list->selectedItems().front()->text(), "D");
        choose("D")(d);
    });
    window.mnuAUSWAHL_Click();
    EXPECT_EQ(dialogs.shown, QStringList{"Datei/Auswahl"});
    // rows() gives "ID name flag" ordered by ID, with * for current and - for not current; an
    // unnamed row shows two spaces.
    EXPECT_EQ(rows(), (QStringList{"-1 Y *", "0 Z *", "2 C -", "3 E -", "4 B -", "5  -", "9 D *"}));
    // The list's answer reaches the window's Tag as "OK".
    EXPECT_EQ(window.Tag(), "OK");
    EXPECT_TRUE(window.session().modified());
    // Panel 6 of the status bar names the current data set.
    EXPECT_EQ(window.stbMAIN()->Panels(6)->Text(), "D");
}

TEST_F(DataSetCommands, select_pairs_each_entry_with_its_own_row_whatever_the_letter_case) {
    // The database orders names without regard to case and umlauts; the list keeps that order,
    // and the choice reaches the row of the chosen name.
    addRow(1, "b", false);
    addRow(2, "C", true);
    addRow(3, "Arm", false);
    addRow(4, "Ärger", false);
    dialogs.then([&](QDialog& d) {
        auto* list = d.findChild<QListWidget*>("lstKEN");
        QStringList names;
        for (int i = 0; i < list->count(); ++i) {
            names << list->item(i)->text();
        }
        // Case and umlauts are ignored in the order. "Ärger" compares as "Arger" and comes before
        // "Arm" (g before m); "b" comes before "C".
        EXPECT_EQ(names, (QStringList{"Ärger", "Arm", "b", "C"}));
        choose("b")(d);
    });
    window.mnuAUSWAHL_Click();
    // Row 1 is made current although "b" is third in the list, so entries are matched to rows by
    // their own ID and not by position. C loses its flag.
    EXPECT_EQ(rows(), (QStringList{"1 b *", "2 C -", "3 Arm -", "4 Ärger -"}));
    EXPECT_EQ(window.stbMAIN()->Panels(6)->Text(), "b");
}

TEST_F(DataSetCommands, select_cancelled_changes_nothing) {
    addRow(1, "B", true);
    addRow(2, "C", false);
    // Abbrechen and the close box both leave the list without OK.
    for (auto script : {pressAbbrechen(), closeBox()}) {
        dialogs.then([&](QDialog& d) {
            // Only the selection changes; the dialog is left without OK.
            d.findChild<QListWidget*>("lstKEN")->setCurrentRow(1);
            script(d);
        });
        window.mnuAUSWAHL_Click();
        // The flags are as before although the selection moved to C.
        EXPECT_EQ(rows(), (QStringList{"1 B *", "2 C -"}));
        EXPECT_FALSE(window.session().modified());
    }
}

TEST_F(DataSetCommands, the_list_shows_comments_as_tool_tips_and_names_its_mode) {
    addRow(1, "A", false, "erster Kommentar");
    addRow(2, "B", false, "zweiter Kommentar");
    addRow(3, "C", false);
    QString tag = "L";
    // The arguments are the connection, the language (3 German, 1 English, per the table below)
    // and the tag through which the dialog answers. Mode "L" gives the delete caption.
    frmAUSWAHL dialog(window.session().cnnX(), 3, tag);
    EXPECT_EQ(dialog.windowTitle(), "Datei/Löschen");
    EXPECT_EQ(dialog.lstKEN()->selectedItems().size(), 0); // no current data set
    EXPECT_EQ(dialog.lstKEN()->toolTip(), "");
    const struct {
        int row;
        const char* toolTip;
    } clicks[] = {{0, "erster Kommentar"}, {1, "zweiter Kommentar"}, {2, ""}};
    // Moving to a row puts that data set's comment into the list's tool tip; a row without a
    // comment clears it.
    for (const auto& click : clicks) {
        dialog.lstKEN()->setCurrentRow(click.row);
        EXPECT_EQ(dialog.lstKEN()->toolTip(), click.toolTip) << click.row;
    }
    // Esc is the Abbrechen button.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Esc writes "Abbrechen" into the tag, the same answer as the button.
    QCoreApplication::sendEvent(&dialog, &esc);
    EXPECT_EQ(tag, "Abbrechen");

    const struct {
        const char* mode;
        int language;
        const char* caption;
        const char* cancel;
    } modes[] = {{"A", 3, "Datei/Auswahl", "Abbrechen"},
                 {"O", 3, "Datei/Öffnen", "Abbrechen"},
                 {"A", 1, "File/Select", "Cancel"},
                 {"O", 1, "File/Open", "Cancel"},
                 {"L", 1, "File/Delete", "Cancel"}};
    // The mode letter and the language choose the caption and the cancel text; OK reads the same
    // in both languages and every mode lists all three rows.
    for (const auto& m : modes) {
        tag = m.mode;
        frmAUSWAHL d(window.session().cnnX(), m.language, tag);
        EXPECT_EQ(d.windowTitle(), m.caption);
        EXPECT_EQ(d.cmdABBRECHEN()->text(), m.cancel);
        EXPECT_EQ(d.cmdOK()->text(), "OK");
        EXPECT_EQ(d.lstKEN()->count(), 3);
    }
}

TEST_F(DataSetCommands, the_list_leaves_out_the_placeholder_row_and_names_an_unnamed_data_set) {
    addRow(0, "Z", true);
    addRow(1, "", false);
    QString tag = "A";
    // The only current row is ID 0, which is left out, so nothing is selected. OK still answers
    // "OK" but changes no flag.
    frmAUSWAHL dialog(window.session().cnnX(), 3, tag);
    ASSERT_EQ(dialog.lstKEN()->count(), 1);
    EXPECT_EQ(dialog.lstKEN()->item(0)->text(), "(ohne Namen)");
    dialog.cmdOK()->click();
    EXPECT_EQ(tag, "OK");
    EXPECT_EQ(rows(), (QStringList{"0 Z *", "1  -"}));
}

TEST_F(DataSetCommands, delete_removes_the_data_set_from_every_table) {
    const std::int32_t damm = data::writeDataSet(cnn(), samples::homogeneousEmbankment());
    const std::int32_t cutting = data::writeDataSet(cnn(), samples::layeredCutting());
    // Both data sets get a row in every table. With 35 tables holding rows, deleting Damm has to
    // reach all of them while the cutting's rows must stay as they were.
    fillEveryTable(cnn(), damm);
    fillEveryTable(cnn(), cutting);
    addRow(7, "", false); // without a name
    const QStringList cuttingRows = rowCounts(cnn(), cutting);
    ASSERT_EQ(rowCounts(cnn(), damm).size(), 35); // something in every table
    // Row 7 is made current beside the chosen Damm. Delete then asks once for each current data
    // set.
    dialogs.then([&](QDialog& d) {
        choose("Damm")(d);
        cnn().execute("UPDATE E1 SET AKT=true WHERE ID=7"); // current beside it
    });
    // OK deletes Damm; Cancel keeps the unnamed row 7, still current.
    prompts->answer(ui::vbOK).answer(ui::vbCancel);
    window.mnuLOESCHEN_Click();

    ASSERT_EQ(prompts->recorded().size(), 2u);
    EXPECT_EQ(prompts->recorded()[0].text, "Datensatz Damm wird gelöscht!");
    EXPECT_EQ(prompts->recorded()[1].text, "Datensatz (ohne Namen) wird gelöscht!");
    EXPECT_EQ(prompts->recorded()[0].title, "Löschen");
    EXPECT_EQ(prompts->recorded()[0].style, ui::vbOKCancel | ui::vbExclamation);
    EXPECT_TRUE(rowCounts(cnn(), damm).isEmpty());
    EXPECT_EQ(rowCounts(cnn(), cutting), cuttingRows);
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("%1 Einschnitt -").arg(cutting), "7  *"}));
    // Panel 6 is cleared after a delete.
    EXPECT_EQ(window.stbMAIN()->Panels(6)->Text(), "");
    EXPECT_TRUE(window.session().modified());
}

// Choosing nothing deletes nothing and asks nothing, yet the session is marked as changed and
// panel 6 shows "-".
TEST_F(DataSetCommands, delete_with_nothing_current_asks_nothing_but_counts_as_a_change) {
    addRow(1, "B", false);
    dialogs.then(choose(""));
    window.mnuLOESCHEN_Click();
    EXPECT_TRUE(prompts->recorded().empty());
    EXPECT_EQ(rows(), QStringList{"1 B -"});
    EXPECT_EQ(window.stbMAIN()->Panels(6)->Text(), "-");
    EXPECT_TRUE(window.session().modified());
}

TEST_F(DataSetCommands, new_shows_an_empty_input_form_and_keeps_the_current_flags) {
    installStandIns();
    addRow(1, "B", true, "Böschung");
    // Panel 6 is filled from the current data set B first, so the checks below show New replacing
    // it with "-" and an empty tool tip.
    window.STATUSDATENSATZ();
    window.mnuNEU_Click();
    ASSERT_NE(window.inputForm(), nullptr);
    EXPECT_TRUE(opened.empty()); // no data set loaded
    EXPECT_EQ(window.stbMAIN()->Panels(6)->Text(), "-");
    EXPECT_EQ(window.stbMAIN()->Panels(6)->ToolTipText(), "");
    EXPECT_TRUE(panelVisible(8));
    EXPECT_FALSE(enabled("mnuAUSWERTEN"));
    // B keeps its current flag: New clears no flags.
    EXPECT_EQ(rows(), QStringList{"1 B *"});
    EXPECT_FALSE(window.session().modified());
}

TEST_F(DataSetCommands, new_and_open_without_an_input_form_show_the_error_box_only) {
    addRow(1, "B", true);
    dialogs.then(choose("B"));
    prompts->answer(ui::vbOK).answer(ui::vbOK);
    window.mnuNEU_Click();
    window.mnuOEFFNEN_Click();
    ASSERT_EQ(prompts->recorded().size(), 2u);
    EXPECT_EQ(prompts->recorded()[0].title, "Neu");
    EXPECT_EQ(prompts->recorded()[1].title, "Öffnen");
    for (const ui::Prompt& p : prompts->recorded()) {
        EXPECT_TRUE(p.text.startsWith("VB-Error: 429\n")) << p.text.toStdString();
    }
    EXPECT_EQ(window.inputForm(), nullptr);
    EXPECT_FALSE(panelVisible(8));
    EXPECT_TRUE(enabled("mnuDATEI"));
}

TEST_F(DataSetCommands, export_import_counts_as_a_change_when_the_channel_says_ok) {
    addRow(1, "B", true);
    // Closing the export/import dialog leaves its answer channel, the window's Tag, as the earlier
    // list left it.
    const auto closeExpImp = [](QDialog& d) {
        d.findChild<QPushButton*>("cmdSCHLIESSEN")->click();
    };
    // Abbrechen in an earlier list leaves "Abbrechen" in the channel: no change.
    dialogs.then(pressAbbrechen()).then(closeExpImp);
    window.mnuAUSWAHL_Click();
    window.mnuEXPIMP_Click();
    EXPECT_FALSE(window.session().modified());
    // An earlier OK stays in the channel, so the dialog counts as a change even when no
    // external project was opened.
    dialogs.then(choose("B")).then(closeExpImp);
    window.mnuAUSWAHL_Click();
    // Choosing in the list already marks a change (see the select test), so the flag is reset to
    // show the dialog setting it again.
    window.session().setModified(false);
    window.mnuEXPIMP_Click();
    EXPECT_TRUE(window.session().modified());
    EXPECT_EQ(dialogs.shown.last(), "Export/Import");
    // After the dialog the File, Evaluate and Extras menus are enabled again.
    for (const char* menu : {"mnuDATEI", "mnuAUSWERTEN", "mnuEXTRAS"}) {
        EXPECT_TRUE(enabled(menu)) << menu;
    }
}

} // namespace
