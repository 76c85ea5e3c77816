// Start-up faults: a database the program needs is missing, damaged, another program's or
// write-protected. The start-up tells it once, naming the file (followed only by the program's
// own message where it ends for want of a hand-over), and then ends or runs on without a
// project; in such a run no command and no Quit shows anything more. Offscreen.
#include "CommandWalk.h"
#include "ShellWindow.h"
#include "data/DataSet.h"
#include "data/ProjectDatabase.h"
#include "samples/SampleDataSets.h"
#include "support/DamagedDatabases.h"
#include "support/DatabaseFiles.h"
#include "support/Printers.h"
#include "support/WriteProtection.h"

#include <QDir>
#include <functional>
#include <memory>
#include <optional>

namespace {

using walk::addDocuments;
using walk::expectWithoutWorkingCopy;
using walk::quietHooks;
using walk::walkEveryCommand;

// The outcome follows MDIForm_Load. End means it returned false, NoProject means it ran without a
// connection, and Project means it ran with one.
enum class Outcome {
    End,       // the program ends before its window shows
    NoProject, // the window shows without a working copy
    Project,   // the window shows with the project's working copy
};

using FileOf = QString (*)(const Suite&);

// Each locator takes the Suite, so the path follows that installation's folders.
QString projectOf(const Suite& suite) {
    return suite.projectDatabase();
}
QString archiveOf(const Suite& suite) {
    return suite.databaseFolder() + "/ARCHIV.mdb";
}
QString defaultsOf(const Suite& suite) {
    return suite.databaseFolder() + "/VORGABE.mdb";
}
QString rootOf(const Suite& suite) {
    return suite.root();
}
// The settings file that the missing-database messages name as the source of the folder.
QString settingsFile() {
    return env::settingsFile("Karnolt");
}

// What a fault does to the installation.
using Make = std::function<void(Suite&)>;
// Used for faults that come from the suite options or the write protection alone.
const Make untouched = [](Suite&) {};
Make removed(FileOf file) {
    return [file](Suite& suite) { QFile::remove(file(suite)); };
}
// Replaces the file with raw bytes, so it no longer opens as the database the program expects.
Make overwritten(FileOf file, QByteArray bytes) {
    return [file, bytes](Suite& suite) { damaged::detail::write(file(suite), bytes); };
}
// Another program's database in the file's place.
Make foreign(FileOf file) {
    // A database with just one unrelated table, so it opens but lacks the program's tables.
    return [file](Suite& suite) {
        damaged::detail::create(file(suite), "CREATE TABLE Kunden (Nr INTEGER, Name TEXT)");
    };
}

// The prefix of the messages for files that cannot be opened or written.
const QString providerError = QStringLiteral("VB-Error: -2147467259\n");
const QString frameProgramMessage =
    QStringLiteral("Programm ZAB kann nur über das Rahmenprogramm ausgeführt werden!");

QString damagedProject(const Suite& suite) {
    return data::damagedDatabaseText(data::DatabaseRole::Project, suite.projectDatabase(), 3);
}
// Names the missing file and where its folder comes from, so the user can correct the setting.
QString missingInFolder(const QString& database) {
    return providerError + "Die Datenbank " + database +
           " kann nicht geöffnet werden: die Datei existiert nicht.\nDer Ordner kommt aus der "
           "Einstellung Datenbankpfad (Gruppe Extras) in " +
           settingsFile() + ".";
}
// A foreign archive opens but lacks ADMIN, which gives a different error code than a missing file.
QString noAdminTable(const Suite& suite) {
    return "VB-Error: -2147217900\nDie Datenbank " + archiveOf(suite) +
           " kann nicht gelesen werden: die Tabelle ADMIN fehlt.";
}

// Each fault lists the answers, messages and results that the start-up must produce for one broken
// installation.
struct Fault {
    const char* name;
    Make make;
    FileOf writeProtected; // nullptr: none
    // Queued in order, one for each message expected.
    std::vector<int> answers;
    // The messages of the start-up, in order.
    std::function<QStringList(const Suite&)> messages;
    Outcome outcome;
    // PROG of the user's row once the program ended; nullptr when the archive cannot tell.
    const char* prog;
    // Suite options, for a language or a missing ADMIN row.
    SuiteOptions options = {};
};

TEST(StartUpFaults, each_is_told_once_and_leaves_no_command_that_reports_it_again) {
    const int OK = ui::vbOK;
    const int Cancel = ui::vbCancel;
    // For the archive, OK ends the program after the frame-program message, while Cancel runs on
    // without a project. For VORGABE.mdb, OK runs with the project and Cancel without.
    const Fault faults[] = {
        {"a damaged project database",
         overwritten(projectOf, QByteArray(8192, '\x5a')),
         nullptr,
         {OK},
         [](const Suite& s) { return QStringList{damagedProject(s)}; },
         Outcome::NoProject,
         "Karnolt"},
        {"another program's database as the project database",
         foreign(projectOf),
         nullptr,
         {OK},
         [](const Suite& s) { return QStringList{damagedProject(s)}; },
         Outcome::NoProject,
         "Karnolt"},
        {"no project database",
         removed(projectOf),
         nullptr,
         {OK},
         [](const Suite& s) {
             // Removing the project database leaves the run without a connection, reported with
             // this message.
             return QStringList{providerError + "Die Projektdatenbank " + s.projectDatabase() +
                                " kann nicht geöffnet werden: die Datei existiert nicht."};
         },
         Outcome::NoProject,
         "Karnolt"},
        {"no folder for the working copy",
         untouched,
         rootOf,
         {OK},
         [](const Suite& s) {
             // The write-protected root keeps the BENUTZER folder for the working copy from being
             // made.
             return QStringList{"VB-Error: 70\nDer Ordner " + s.root() +
                                "/BENUTZER kann nicht angelegt werden: Zugriff verweigert."};
         },
         Outcome::NoProject,
         "Karnolt"},
        {"no ARCHIV.mdb, OK",
         removed(archiveOf),
         nullptr,
         {OK, OK},
         [](const Suite& s) {
             // The second OK dismisses the frame-program message before the program ends.
             return QStringList{missingInFolder(archiveOf(s)), frameProgramMessage};
         },
         Outcome::End,
         nullptr},
        {"no ARCHIV.mdb, Cancel",
         removed(archiveOf),
         nullptr,
         {Cancel},
         [](const Suite& s) { return QStringList{missingInFolder(archiveOf(s))}; },
         Outcome::NoProject,
         nullptr},
        {"no ARCHIV.mdb, English",
         removed(archiveOf),
         nullptr,
         {OK, OK},
         [](const Suite& s) {
             // The English texts for both messages.
             return QStringList{providerError + "The database " + archiveOf(s) +
                                    " cannot be opened: the file does not exist.\nThe folder "
                                    "comes from the setting Datenbankpfad (group Extras) in " +
                                    settingsFile() + ".",
                                "Program ZAB can used only via the frame program!"};
         },
         Outcome::End,
         nullptr,
         {.language = "en"}},
        {"no database folder in the settings",
         [](Suite&) { env::SaveSetting("Karnolt", "Extras", "Datenbankpfad", ""); },
         nullptr,
         {OK, OK},
         [](const Suite&) {
             // With the setting empty, the archive path is just the file name under the root.
             return QStringList{providerError +
                                    "Die Datenbank /ARCHIV.mdb kann nicht geöffnet werden: die "
                                    "Datei existiert nicht.\nDie Einstellung Datenbankpfad "
                                    "(Gruppe Extras) in " +
                                    settingsFile() + " nennt keinen Ordner.",
                                frameProgramMessage};
         },
         Outcome::End,
         "Karnolt"},
        {"a damaged ARCHIV.mdb",
         overwritten(archiveOf, "[Extras]\nDatenbankpfad=/daten\n"),
         nullptr,
         {OK, OK},
         [](const Suite& s) {
             // The archive holds settings text instead of a database.
             return QStringList{providerError + "Die Datenbank " + archiveOf(s) +
                                    " kann nicht geöffnet werden: die Datei ist keine Datenbank.",
                                frameProgramMessage};
         },
         Outcome::End,
         nullptr},
        {"another program's database as ARCHIV.mdb, OK",
         foreign(archiveOf),
         nullptr,
         {OK, OK},
         [](const Suite& s) {
             // OK to the missing ADMIN table ends the program like a missing archive does.
             return QStringList{noAdminTable(s), frameProgramMessage};
         },
         Outcome::End,
         nullptr},
        {"another program's database as ARCHIV.mdb, Cancel",
         foreign(archiveOf),
         nullptr,
         {Cancel},
         [](const Suite& s) { return QStringList{noAdminTable(s)}; },
         Outcome::NoProject,
         nullptr},
        {"ARCHIV.mdb without the user's ADMIN row",
         untouched,
         nullptr,
         {OK},
         [](const Suite&) { return QStringList{frameProgramMessage}; },
         Outcome::End,
         "",
         {.adminRow = false}},
        {"a write-protected ARCHIV.mdb",
         untouched,
         archiveOf,
         {OK},
         [](const Suite& s) {
             // A write-protected archive is reported once, and the start still runs with the
             // project.
             return QStringList{providerError + "In die Datenbank " + archiveOf(s) +
                                " kann nicht geschrieben werden: die Datei ist schreibgeschützt."};
         },
         Outcome::Project,
         "Karnolt"},
        {"no VORGABE.mdb, OK",
         removed(defaultsOf),
         nullptr,
         {OK},
         [](const Suite& s) { return QStringList{missingInFolder(defaultsOf(s))}; },
         Outcome::Project,
         "Karnolt"},
        {"no VORGABE.mdb, Cancel",
         removed(defaultsOf),
         nullptr,
         {Cancel},
         [](const Suite& s) { return QStringList{missingInFolder(defaultsOf(s))}; },
         Outcome::NoProject,
         "Karnolt"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        Suite suite(fault.options);
        addDocuments(suite);
        fault.make(suite);
        // The protection lasts until the end of the iteration, so it covers the load, the walk and
        // the Quit.
        std::optional<WriteProtection> protection;
        if (fault.writeProtected != nullptr) {
            protection.emplace(fault.writeProtected(suite));
        }
        ScriptedPrompts prompts;
        for (const int answer : fault.answers) {
            prompts->answer(answer);
        }
        QStringList documents;
        QStringList shown;
        {
            // The window lives in its own block, so it is destroyed before the total message count
            // is checked.
            shell::frmMAIN window({}, quietHooks(documents));
            const bool running = window.MDIForm_Load();
            // At this point only the start-up's messages have been recorded.
            for (const ui::Prompt& prompt : prompts->recorded()) {
                shown << prompt.text;
                EXPECT_EQ(prompt.title, "ZAB");
                EXPECT_EQ(prompt.icon, ui::vbExclamation);
            }
            EXPECT_EQ(shown, fault.messages(suite));
            EXPECT_EQ(running, fault.outcome != Outcome::End);
            if (running) {
                EXPECT_EQ(window.session().hasConnection(), fault.outcome == Outcome::Project);
                if (fault.outcome == Outcome::NoProject) {
                    // Without a project, every command must run without a message, which the count
                    // after the block confirms.
                    expectWithoutWorkingCopy(window);
                    walkEveryCommand(window);
                }
                // Quit must close the window as well, and it must do so silently.
                window.mnuBEENDEN_Click();
                EXPECT_FALSE(window.isVisible());
            } else {
                EXPECT_FALSE(window.isVisible());
            }
        }
        // Nothing after the start-up's messages: no command, no Quit.
        EXPECT_EQ(prompts->recorded().size(), std::size_t(shown.size()));
        // Without a project no working copy may exist, even after the window has closed.
        if (fault.outcome != Outcome::Project) {
            EXPECT_FALSE(QFile::exists(suite.workingCopy()));
        }
        // Left unchecked where the archive cannot be read.
        if (fault.prog != nullptr) {
            EXPECT_EQ(suite.prog(), QString::fromUtf8(fault.prog));
        }
    }
}

// A write-protected project folder makes the save and the Yes at the exit fail with the same
// refusal, and the program stays. Once the folder is writable again, that Yes saves and ends.
TEST(StartUpFaults,
     a_write_protected_project_folder_is_named_at_save_and_the_exit_keeps_the_changes) {
    Suite suite;
    ScriptedPrompts prompts;
    shell::frmMAIN window;
    ASSERT_TRUE(window.MDIForm_Load());
    // A sample data set in the working copy gives the save something to write.
    data::writeDataSet(*window.session().cnnX(), samples::homogeneousEmbankment());
    window.session().setModified(true);
    // The byte snapshot proves that the failed saves leave the project untouched.
    const QByteArray before = dbfiles::bytes(suite.projectDatabase());
    const QString refusal = "VB-Error: 70\nDie Projektdatenbank " + suite.projectDatabase() +
                            " kann nicht gespeichert werden: Zugriff verweigert.";
    {
        // Write access returns when this block ends.
        WriteProtection readOnly(suite.projectFolder());
        prompts->answer(ui::vbOK);
        window.mnuSPEICHERN_Click();
        ASSERT_EQ(prompts->recorded().size(), 1u);
        EXPECT_EQ(prompts->last().text, refusal);
        EXPECT_EQ(prompts->last().title, "Speichern");
        // Yes at the exit question saves, which fails again: the program stays with its changes.
        prompts->answer(ui::vbYes).answer(ui::vbOK);
        window.mnuBEENDEN_Click();
        // Three messages: the save error, the exit question and the repeated error.
        ASSERT_EQ(prompts->recorded().size(), 3u);
        EXPECT_EQ(prompts->recorded()[1].title, "Beenden");
        EXPECT_EQ(prompts->last().text, refusal);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.session().modified());
        EXPECT_TRUE(window.session().hasConnection());
    }
    EXPECT_EQ(dbfiles::bytes(suite.projectDatabase()), before);
    // No temporary or backup file may remain beside the project database.
    EXPECT_EQ(QDir(suite.projectFolder()).entryList(QDir::Files), QStringList{"ZAB.mdb"});
    // Once the folder takes the file again, the same Yes saves and the program ends.
    prompts->answer(ui::vbYes);
    window.mnuBEENDEN_Click();
    EXPECT_EQ(prompts->recorded().size(), 4u);
    EXPECT_FALSE(window.isVisible());
    // The saved data set leaves exactly one E1 row in the project.
    EXPECT_EQ(db::Connection::open(suite.projectDatabase())
                  ->scalar(QStringLiteral("SELECT count(*) FROM E1"))
                  .toLong(),
              1);
}

} // namespace
