// Export and import of data sets between the working copy and another project's database.
#include "DataSetRows.h"
#include "ShellWindow.h"
#include "data/DataSet.h"
#include "samples/SampleDataSets.h"
#include "samples/Templates.h"
#include "shell/FolderList.h"
#include "shell/frmEXPIMP.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>

namespace {

using shell::frmEXPIMP;

// Returns the sample with its E1 name and current flag replaced; the sample arrives by value, so
// the caller's object is left unchanged.
data::DataSet named(data::DataSet set, const QString& name, bool current) {
    set.E1.KEN = name;
    set.E1.AKT = current;
    return set;
}

// Test fixture that opens frmEXPIMP on the ShellWindow's session and reads back, after closing,
// the tag each dialog was given.
class ExportImport : public ShellWindow {
protected:
    // Options reach the ShellWindow unchanged; ExportImportEnglish uses them to switch the
    // language to English.
    explicit ExportImport(const SuiteOptions& options = {}) : ShellWindow(options) {}

    // Another project beside the current one, with an empty project database.
    std::shared_ptr<db::Connection> externalProject(const QString& folderName) {
        // The folder is created before the template is copied into it. A folder name may contain a
        // dot, as in DAMM.2024, and the dialog's title drops the part from the last dot.
        const QString folder = suite.projectsFolder() + "/" + folderName;
        QDir().mkpath(folder);
        samples::copyTemplate("ZAB.mdb", folder + "/ZAB.mdb");
        return db::Connection::open(folder + "/ZAB.mdb");
    }
    QString folderOf(const std::shared_ptr<db::Connection>& cnn) {
        // The folder of the connection's database file, which is the path dirEXP has to be set to
        // for the dialog to open that project.
        return QFileInfo(cnn->path()).absolutePath();
    }
    std::unique_ptr<frmEXPIMP> openDialog() {
        // Every call builds a fresh dialog on the window's session with the fixture's current tag,
        // so a test can reset tag between dialogs.
        return std::make_unique<frmEXPIMP>(window.session(), tag);
    }
    static QStringList texts(const QListWidget* list) {
        // Item texts in list order; an empty widget gives an empty list, which the tests use for
        // "no project open".
        QStringList out;
        for (int i = 0; i < list->count(); ++i) {
            out << list->item(i)->text();
        }
        return out;
    }
    // Selects the entries whose data set has one of the names.
    static void select(QListWidget* list, const QStringList& names) {
        // Clearing first means that only the given names end up selected. An entry matches by its
        // exact text or by the name followed by " (", the form used when a comment is shown:
        // "Damm" selects "Damm (Homogener Damm, …)" but not "Dammbau (…)". Names that match no
        // entry select nothing.
        list->clearSelection();
        for (int i = 0; i < list->count(); ++i) {
            const QString text = list->item(i)->text();
            for (const QString& name : names) {
                if (text == name || text.startsWith(name + " (")) {
                    list->item(i)->setSelected(true);
                }
            }
        }
    }
    // Each E1 row becomes "ID name flag" in ID order, with "*" for a current data set and "-"
    // otherwise, e.g. "9 Alt *".
    static QStringList e1(db::Connection& cnn) {
        QStringList out;
        auto rs = cnn.query("SELECT ID, KEN, AKT FROM E1 ORDER BY ID");
        for (; !rs.isEOF(); rs.MoveNext()) {
            out << QStringLiteral("%1 %2 %3")
                       .arg(rs.value(0).toLong())
                       .arg(rs.value(1).toString())
                       .arg(rs.value(2).toBoolean() ? "*" : "-");
        }
        return out;
    }

    // Starts with a value the dialog never writes, so a test can tell whether closing changed it
    // to "OK".
    QString tag = "A";
};

TEST_F(ExportImport, opens_on_the_projects_folder_and_names_the_project_chosen_there) {
    addRow(1, "X", false); // no comment: an empty pair of parentheses
    addRow(2, "M", false); // never listed
    // Stored under ID 3 with its comment, so the list shows it as "Damm (…)".
    data::writeDataSet(cnn(), samples::homogeneousEmbankment(), 3);
    auto external = externalProject("DAMM.2024");
    auto dialog = openDialog();
    EXPECT_EQ(dialog->windowTitle(), "Export/Import");
    EXPECT_EQ(dialog->fraIMP()->title(), "Aktuelles Projekt: HANG01");
    EXPECT_EQ(dialog->fraEXP()->title(), "Externes Projekt");
    EXPECT_EQ(dialog->cmdSCHLIESSEN()->text(), "Schließen");
    // The dialog starts on the projects folder, which holds no project database, so nothing opens
    // and the external list stays empty.
    EXPECT_EQ(dialog->dirEXP()->Path(), suite.projectsFolder());
    EXPECT_EQ(texts(dialog->lstIMP()),
              (QStringList{"Damm (Homogener Damm, Böschung 1:2, Mittelpunktraster)", "X ()"}));
    EXPECT_TRUE(texts(dialog->lstEXP()).isEmpty());
    // Nothing to copy to or from before a project is open.
    EXPECT_FALSE(dialog->cmdEXP()->isEnabled());
    EXPECT_FALSE(dialog->cmdIMP()->isEnabled());

    // Choosing a folder with a project database opens it; an E1 without rows is listed as the
    // single entry "<leer>".
    dialog->dirEXP()->setPath(folderOf(external));
    EXPECT_TRUE(dialog->BOEXTERN());
    EXPECT_EQ(dialog->fraEXP()->title(), "Projekt DAMM"); // without the part from the last dot
    EXPECT_EQ(texts(dialog->lstEXP()), QStringList{"<leer>"});
    EXPECT_TRUE(dialog->cmdEXP()->isEnabled());
    EXPECT_TRUE(dialog->cmdIMP()->isEnabled());
    dialog->cmdSCHLIESSEN()->click();
    // Closing with an external project open writes "OK" to the tag and closes that project.
    EXPECT_EQ(tag, "OK");
    EXPECT_FALSE(dialog->BOEXTERN());
    // Opening and closing alone writes nothing into the external database.
    EXPECT_FALSE(external->scalar("SELECT count(*) FROM E1").toBoolean());
}

TEST_F(ExportImport, closing_without_an_external_project_leaves_the_channel_alone) {
    auto dialog = openDialog();
    // The saved project database beside the working copy is not the working copy itself, so it may
    // be opened as an external project.
    dialog->dirEXP()->setPath(suite.projectFolder()); // the current project's saved database
    EXPECT_TRUE(dialog->BOEXTERN());
    EXPECT_EQ(dialog->fraEXP()->title(), "Projekt HANG01");
    dialog->show();
    dialog->close(); // the close box
    EXPECT_EQ(tag, "OK");
    // The second dialog never opens a project, so after it closes the reset value must still be in
    // the tag.
    tag = "Abbrechen";
    auto other = openDialog();
    other->show();
    other->close();
    EXPECT_EQ(tag, "Abbrechen");
}

TEST_F(ExportImport, export_gives_consecutive_new_ids_and_asks_about_names_present) {
    const std::int32_t damm =
        data::writeDataSet(cnn(), named(samples::homogeneousEmbankment(), "Damm", true));
    data::writeDataSet(cnn(), named(samples::layeredCutting(), "Einschnitt", false));
    const std::int32_t prism =
        data::writeDataSet(cnn(), named(samples::prismaticSlip(), "Prisma", false));
    // Rows in every table make the row-count comparison below cover each table of a data set.
    fillEveryTable(cnn(), damm);
    struct Case {
        const char* folder;
        int answer;
        QStringList copied; // rows of the target's E1 afterwards
    };
    // The target already holds IDs 4 and 9, so copies continue from the highest ID: Damm becomes
    // 10 and Prisma 11. "Einschnitt" counts as present despite the lowercase "einschnitt" and is
    // never copied. OK carries on with the next entry, while Cancel stops after the clash, so
    // Prisma is left out.
    const Case cases[] = {
        {"OK", ui::vbOK, {"4 einschnitt -", "9 Alt *", "10 Damm *", "11 Prisma -"}},
        {"CANCEL", ui::vbCancel, {"4 einschnitt -", "9 Alt *", "10 Damm *"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        auto external = externalProject(c.folder);
        external->execute("INSERT INTO E1 (ID,KEN,AKT) VALUES (4,'einschnitt',false),"
                          "(9,'Alt',true)");
        auto dialog = openDialog();
        dialog->dirEXP()->setPath(folderOf(external));
        select(dialog->lstIMP(), {"Damm", "Einschnitt", "Prisma"});
        prompts->answer(c.answer);
        dialog->cmdEXP()->click();

        // One prompt only: Damm and Prisma raise no clash.
        ASSERT_EQ(prompts->recorded().size(), 1u);
        EXPECT_EQ(prompts->last().text, "Datensatz Einschnitt ist bereits vorhanden!");
        EXPECT_EQ(prompts->last().style, ui::vbOKCancel | ui::vbExclamation);
        EXPECT_EQ(prompts->last().title, "ZAB");
        prompts->clear();
        EXPECT_EQ(e1(*external), c.copied);
        // The whole data set arrives, values unchanged, the results and the current flag too.
        EXPECT_EQ(rowCounts(*external, 10), rowCounts(cnn(), damm));
        EXPECT_EQ(data::readDataSet(*external, 10), data::readDataSet(cnn(), damm));
        // Prisma is compared only in the OK case, the only case in which it was copied.
        if (c.copied.size() == 4) {
            EXPECT_EQ(data::readDataSet(*external, 11), data::readDataSet(cnn(), prism));
        }
        // Only the target's list is filled anew.
        EXPECT_EQ(dialog->lstEXP()->count(), c.copied.size());
        EXPECT_EQ(dialog->lstIMP()->selectedItems().size(), 3);
    }
}

// The external IDs 17 and 23 are not carried over: the empty working copy numbers its imports 1
// and 2, in the order of the imports.
TEST_F(ExportImport, import_keeps_the_current_flag_and_starts_an_empty_project_at_id_1) {
    auto external = externalProject("ALT");
    data::writeDataSet(*external, named(samples::homogeneousEmbankment(), "Damm", true), 17);
    data::writeDataSet(*external, named(samples::monteCarloEmbankment(), "Monte-Carlo", true), 23);
    auto dialog = openDialog();
    dialog->dirEXP()->setPath(folderOf(external));
    select(dialog->lstEXP(), {"Damm"});
    dialog->cmdIMP()->click();
    EXPECT_EQ(rows(), QStringList{"1 Damm *"});
    select(dialog->lstEXP(), {"Monte-Carlo"});
    dialog->cmdIMP()->click();
    EXPECT_EQ(rows(), (QStringList{"1 Damm *", "2 Monte-Carlo *"})); // two current now
    EXPECT_EQ(rowCounts(cnn(), 2), rowCounts(*external, 23));
    EXPECT_EQ(dialog->lstIMP()->count(), 2);
    // No names clash, so the import asks nothing.
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(ExportImport, the_empty_entry_copies_nothing) {
    auto external = externalProject("LEER");
    external->execute("INSERT INTO E1 (ID,KEN) VALUES (1,'M'),(2,NULL)"); // neither is listed
    auto dialog = openDialog();
    dialog->dirEXP()->setPath(folderOf(external));
    ASSERT_EQ(texts(dialog->lstEXP()), QStringList{"<leer>"});
    // The "<leer>" entry carries ID 0, and selecting it copies nothing in either direction.
    EXPECT_EQ(dialog->lstEXP()->item(0)->data(frmEXPIMP::idRole).toInt(), 0);
    dialog->lstEXP()->item(0)->setSelected(true);
    dialog->cmdIMP()->click();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(texts(dialog->lstIMP()), QStringList{"<leer>"});
    // The working copy's own "<leer>" exports nothing either.
    dialog->lstIMP()->item(0)->setSelected(true);
    dialog->cmdEXP()->click();
    // Still the two rows inserted above: exporting "<leer>" adds no E1 row.
    EXPECT_EQ(external->scalar("SELECT count(*) FROM E1").toLong(), 2);
}

TEST_F(ExportImport, the_working_copy_is_never_opened_as_an_external_project) {
    data::writeDataSet(cnn(), samples::homogeneousEmbankment());
    const QString own = QFileInfo(suite.workingCopy()).absolutePath();
    const QString link = suite.root() + "/verweis";
    // A symbolic link to the working copy's folder has to be recognised as well as the folder
    // itself.
    ASSERT_TRUE(QFile::link(own, link));
    auto external = externalProject("ALT");
    auto dialog = openDialog();
    // Neither path opens a project, so the list stays empty and export stays disabled.
    for (const QString& folder : {own, link}) {
        SCOPED_TRACE(folder.toStdString());
        dialog->dirEXP()->setPath(folder);
        EXPECT_FALSE(dialog->BOEXTERN());
        EXPECT_TRUE(texts(dialog->lstEXP()).isEmpty());
        EXPECT_FALSE(dialog->cmdEXP()->isEnabled());
    }
    // With a project open, choosing the working copy's folder empties the list but keeps the
    // project open and named: an export still goes there.
    dialog->dirEXP()->setPath(folderOf(external));
    dialog->dirEXP()->setPath(link);
    EXPECT_TRUE(dialog->BOEXTERN());
    EXPECT_EQ(dialog->fraEXP()->title(), "Projekt ALT");
    EXPECT_TRUE(texts(dialog->lstEXP()).isEmpty());
    select(dialog->lstIMP(), {"Damm"});
    dialog->cmdEXP()->click();
    // The project opened before is still the target, and the export lands there as ID 1.
    EXPECT_EQ(e1(*external), QStringList{"1 Damm *"});
}

TEST_F(ExportImport, values_keep_their_column_names_in_a_database_with_another_layout) {
    const std::int32_t damm = data::writeDataSet(cnn(), samples::homogeneousEmbankment());
    auto external = externalProject("ANDERS");
    // An older layout: columns in another order, presets missing, one column of its own.
    external->execute("DROP TABLE E1");
    external->execute("CREATE TABLE E1 (ID INT32 NOT NULL PRIMARY KEY, AKT BOOLEAN NOT NULL "
                      "DEFAULT 0, KOM TEXT COLLATE NOCASE, EXTRA INT16 DEFAULT 7, KEN TEXT "
                      "COLLATE NOCASE)");
    auto dialog = openDialog();
    dialog->dirEXP()->setPath(folderOf(external));
    select(dialog->lstIMP(), {"Damm"});
    dialog->cmdEXP()->click();
    // Values are matched to columns by name, not by position. EXTRA, which the source does not
    // have, keeps its default of 7.
    auto rs = external->query("SELECT ID, KEN, KOM, AKT, EXTRA FROM E1");
    ASSERT_FALSE(rs.isEOF());
    EXPECT_EQ(rs.value(0).toLong(), 1);
    EXPECT_EQ(rs.value(1).toString(), "Damm");
    EXPECT_EQ(rs.value(2).toString(), "Homogener Damm, Böschung 1:2, Mittelpunktraster");
    EXPECT_TRUE(rs.value(3).toBoolean());
    EXPECT_EQ(rs.value(4).toLong(), 7);
    EXPECT_EQ(rowCounts(*external, 1), rowCounts(cnn(), damm));
}

TEST_F(ExportImport, a_data_set_arrives_whole_or_not_at_all) {
    const std::int32_t damm = data::writeDataSet(cnn(), samples::homogeneousEmbankment());
    fillEveryTable(cnn(), damm);
    auto external = externalProject("ALT");
    // Rows that a deletion left behind under the ID the copy will take.
    external->execute("INSERT INTO E1 (ID,KEN) VALUES (3,'Alt')");
    external->execute("INSERT INTO G0 (ID,IDOBJEKT) VALUES (4,5),(4,6)");
    auto dialog = openDialog();
    dialog->dirEXP()->setPath(folderOf(external));
    select(dialog->lstIMP(), {"Damm"});
    dialog->cmdEXP()->click();
    // Equal counts show that the stray G0 rows under ID 4 were gone before the copy went in.
    EXPECT_EQ(rowCounts(*external, 4), rowCounts(cnn(), damm));

    // A target that refuses the rows of the last table of the copy: the error box, and
    // nothing of the data set stays behind.
    auto broken = externalProject("DEFEKT");
    // The trigger aborts every insert into G3, so the copy fails only after the earlier tables
    // have been written.
    broken->execute("CREATE TRIGGER voll BEFORE INSERT ON G3 BEGIN SELECT RAISE(ABORT, 'voll'); "
                    "END");
    dialog->dirEXP()->setPath(folderOf(broken));
    prompts->answer(ui::vbOK);
    dialog->cmdEXP()->click();
    EXPECT_EQ(prompts->last().title, "Export/Import");
    EXPECT_EQ(prompts->last().style, ui::vbOKCancel);
    EXPECT_TRUE(prompts->last().text.startsWith("VB-Error: "))
        << prompts->last().text.toStdString();
    // Nothing from the earlier tables stays behind: the failed copy leaves every checked table
    // empty.
    EXPECT_TRUE(e1(*broken).isEmpty());
    for (const char* table : {"E2", "A1", "G0", "G2_2"}) {
        EXPECT_EQ(broken->scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toLong(), 0)
            << table;
    }
    // The target list is refilled after the failure and still shows the empty project.
    EXPECT_EQ(texts(dialog->lstEXP()), QStringList{"<leer>"});

    // A database without one of the tables of a data set is no project to copy into: it is
    // refused when it is chosen, and the project opened before stays.
    auto lacking = externalProject("OHNE");
    lacking->execute("DROP TABLE G3");
    prompts->answer(ui::vbOK);
    dialog->dirEXP()->setPath(folderOf(lacking));
    EXPECT_EQ(prompts->last().text,
              "Die Datenbank " + lacking->path() + " ist beschädigt oder keine Projektdatenbank.");
    EXPECT_EQ(prompts->last().title, "Export/Import");
    // The refused database is not taken over; the connection still points at the project opened
    // before.
    EXPECT_EQ(dialog->cnnEXP()->path(), broken->path());
}

class ExportImportEnglish : public ExportImport {
protected:
    // Same fixture with the English texts; the tests below check only the captions.
    ExportImportEnglish() : ExportImport({.language = "en"}) {}
};

TEST_F(ExportImportEnglish, shows_the_english_captions) {
    auto external = externalProject("ALT");
    auto dialog = openDialog();
    EXPECT_EQ(dialog->fraIMP()->title(), "Selected Projekt: HANG01");
    EXPECT_EQ(dialog->fraEXP()->title(), "External Project");
    EXPECT_EQ(dialog->cmdSCHLIESSEN()->text(), "Quit");
    dialog->dirEXP()->setPath(folderOf(external));
    EXPECT_EQ(dialog->fraEXP()->title(), "Project ALT");
}

} // namespace
