// One program on a user's folder at a time, and a working copy that knows its project: a second
// start is refused without touching a file, the run that holds the folder keeps its working
// copy, and the changes of a killed run go to the project they were made in and to no other.
#include "SuiteFixture.h"
#include "platform/ui/PromptService.h"
#include "shell/ShellSession.h"
#include "support/DamagedDatabases.h"
#include "support/DatabaseFiles.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using shell::ShellSession;

// A child process that shares this process's open files (the lock of a session started here
// among them) and keeps them until it is killed with SIGKILL, as a program is killed.
class SharingChild {
public:
    SharingChild() : pid_(::fork()) {
        if (pid_ == 0) {
            for (;;) {
                ::pause();
            }
        }
    }
    ~SharingChild() { kill(); }
    SharingChild(const SharingChild&) = delete;
    SharingChild& operator=(const SharingChild&) = delete;

    bool running() const { return pid_ > 0; }
    // True when the child died of the signal.
    bool kill() {
        if (pid_ <= 0) {
            return false;
        }
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_;
};

// The entries of a folder with their inode and content: what a run may not change.
std::map<QString, std::pair<ino_t, QByteArray>> entries(const QString& folder) {
    std::map<QString, std::pair<ino_t, QByteArray>> found;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                      QDir::Hidden | QDir::System)) {
        const QString path = folder + QLatin1Char('/') + name;
        struct stat st {};
        ::stat(QFile::encodeName(path).constData(), &st);
        found[name] = {st.st_ino, dbfiles::bytes(path)};
    }
    return found;
}

TEST(UserFolderLock, a_second_start_is_refused_untouched_until_the_first_run_is_killed) {
    Suite suite;
    ScriptedPrompts prompts;
    std::optional<ShellSession> first;
    first.emplace();
    ASSERT_EQ(first->start(), ShellSession::StartResult::Running);
    first->cnnX()->execute("INSERT INTO E1 (ID,KEN) VALUES (1,'Damm')");
    first->setModified(true);
    SharingChild child;
    ASSERT_TRUE(child.running());

    const QString folders[] = {suite.userFolder(), suite.projectFolder(), suite.databaseFolder(),
                               suite.root() + "/BENUTZER"};
    std::map<QString, std::map<QString, std::pair<ino_t, QByteArray>>> before;
    for (const QString& folder : folders) {
        before[folder] = entries(folder);
    }
    ASSERT_EQ(before[suite.userFolder()].count("ZAB.mdb"), 1u);
    const struct {
        const char* language;
        const char* message;
    } refusals[] = {
        {"de", "Programm ZAB läuft bereits für den Benutzerordner %1!\nEs kann nicht ein "
               "zweites Mal gestartet werden."},
        {"en", "Program ZAB is already running for the user folder %1!\nIt cannot be started a "
               "second time."},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.language);
        env::ScopedUserLocale locale({refusal.language, "."});
        prompts->answer(ui::vbOK);
        ShellSession second;
        EXPECT_EQ(second.start(), ShellSession::StartResult::End);
        EXPECT_EQ(prompts->last().text, QString::fromUtf8(refusal.message).arg(suite.userFolder()));
        EXPECT_EQ(prompts->last().title, "ZAB");
        EXPECT_EQ(prompts->last().buttons, ui::vbOKOnly);
        EXPECT_EQ(prompts->last().icon, ui::vbExclamation);
        // Its Quit deletes nothing: the working copy is the first run's.
        EXPECT_FALSE(second.queryUnload(ShellSession::Code));
        second.unload();
        for (const QString& folder : folders) {
            EXPECT_EQ(entries(folder), before[folder]) << folder.toStdString();
        }
    }
    EXPECT_EQ(prompts->recorded().size(), 2u);
    EXPECT_EQ(first->cnnX()->scalar("SELECT count(*) FROM E1 WHERE KEN='Damm'").toLong(), 1);

    // The first run is killed: the child that shares its lock dies of SIGKILL, and with it the
    // lock. The next start finds the working copy of an interrupted run.
    first.reset();
    EXPECT_TRUE(child.kill());
    prompts->answer(ui::vbYes);
    ShellSession next;
    ASSERT_EQ(next.start(), ShellSession::StartResult::Running);
    EXPECT_EQ(prompts->last().text,
              "Programm wurde während der Ausführung unterbrochen!\nSoll die bis zum Abbruch "
              "vorhandenen Daten in Projekt HANG01 gepeichert werden?");
    EXPECT_EQ(Suite::dataSets(suite.workingCopy(), "Damm"), 1);
    EXPECT_TRUE(next.modified());
    // A run that ends in order leaves the folder as it found it before its first start.
    prompts->answer(ui::vbNo);
    EXPECT_FALSE(next.queryUnload(ShellSession::Code));
    next.unload();
    EXPECT_TRUE(entries(suite.userFolder()).empty());
}

TEST(UserFolderLock, the_changes_of_a_killed_run_go_to_their_own_project_never_to_the_next) {
    enum Answer { None = 0, Yes = ui::vbYes, No = ui::vbNo };
    struct Case {
        const char* name;
        const char* language;
        Answer answer;
        void (*make)(const Suite&); // what else happened before the next start
        bool savedToHang01;         // the rescued data set arrived in its project
        // The message after the question (%1 the copy set aside, %2 the project database);
        // nullptr: none.
        const char* message;
    };
    const Case cases[] = {
        {"Yes", "de", Yes, [](const Suite&) {}, true, nullptr},
        {"No", "de", No, [](const Suite&) {}, false, nullptr},
        {"Yes, but its project is gone", "en", Yes,
         [](const Suite& s) { QDir(s.projectFolder()).removeRecursively(); }, false,
         "The project database %2 cannot be saved: the file does not exist.\nThe changes to "
         "project HANG01 made before the interruption were not saved and are kept in %1."},
        {"Yes, but the copy is damaged", "de", Yes,
         [](const Suite& s) { damaged::detail::write(s.workingCopy(), QByteArray(8192, 'Z')); },
         false,
         "Die Datenbank %1 ist beschädigt oder keine Projektdatenbank.\nDie bis zum Abbruch "
         "vorhandenen Daten von Projekt HANG01 wurden nicht gespeichert und liegen jetzt in %1."},
        {"a working copy of an older version names no project", "de", None,
         [](const Suite& s) { QFile::remove(s.projectMarker()); }, false,
         "Programm wurde während der Ausführung unterbrochen!\nZu welchem Projekt die bis zum "
         "Abbruch vorhandenen Daten gehören, ist nicht bekannt. Sie wurden nicht gespeichert und "
         "liegen jetzt in %1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Suite suite({.language = c.language});
        env::ScopedClock clock([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); });
        const QString zwei = suite.projectDatabaseOf("ZWEI");
        db::Connection::open(zwei)->execute("INSERT INTO E1 (ID,KEN) VALUES (1,'Zwei')");
        const QByteArray hang01 = dbfiles::bytes(suite.projectDatabase());
        ScriptedPrompts prompts;
        {
            // A run on HANG01 adds "Damm" and is killed: no exit.
            ShellSession killed;
            ASSERT_EQ(killed.start(), ShellSession::StartResult::Running);
            killed.cnnX()->execute("INSERT INTO E1 (ID,KEN) VALUES (1,'Damm')");
        }
        c.make(suite);
        suite.switchProject("ZWEI");
        const QByteArray zweiBefore = dbfiles::content(zwei);
        const QByteArray left = dbfiles::bytes(suite.workingCopy());

        if (c.answer != None) {
            prompts->answer(c.answer);
        }
        if (c.message != nullptr) {
            prompts->answer(ui::vbOK);
        }
        ShellSession session;
        ASSERT_EQ(session.start(), ShellSession::StartResult::Running);
        ASSERT_TRUE(session.hasConnection());
        const QString aside = suite.userFolder() + "/UNTERBROCHEN-" +
                              (c.answer == None ? "" : "HANG01-") + "20240305-140709/ZAB.mdb";
        std::size_t shown = 0;
        if (c.answer != None) {
            EXPECT_EQ(prompts->recorded().at(shown++).text,
                      QString(c.language == QLatin1String("en")
                                  ? "Program was interuped during the execution!\nDo you want to "
                                    "save the changes till the interuption to project HANG01?"
                                  : "Programm wurde während der Ausführung unterbrochen!\nSoll "
                                    "die bis zum Abbruch vorhandenen Daten in Projekt HANG01 "
                                    "gepeichert werden?"));
        }
        if (c.message != nullptr) {
            EXPECT_EQ(prompts->recorded().at(shown++).text,
                      QString::fromUtf8(c.message)
                          .replace("%1", aside)
                          .replace("%2", suite.projectDatabase()));
            EXPECT_EQ(dbfiles::bytes(aside), left);
        }
        EXPECT_EQ(prompts->recorded().size(), shown);
        EXPECT_EQ(QFile::exists(aside), c.message != nullptr);

        // This run works on ZWEI, and Save writes ZWEI as it was (a new file of the same
        // content: its header counts the change).
        EXPECT_EQ(session.PROJEKT(), "ZWEI");
        EXPECT_EQ(Suite::dataSets(suite.workingCopy(), "Zwei"), 1);
        EXPECT_EQ(Suite::dataSets(suite.workingCopy(), "Damm"), 0);
        EXPECT_FALSE(session.modified());
        EXPECT_EQ(dbfiles::bytes(suite.projectMarker()), QFile::encodeName(zwei) + '\n');
        EXPECT_TRUE(session.save());
        EXPECT_EQ(dbfiles::content(zwei), zweiBefore);
        if (QFile::exists(suite.projectDatabase())) {
            EXPECT_EQ(Suite::dataSets(suite.projectDatabase(), "Damm"), c.savedToHang01 ? 1 : 0);
            if (!c.savedToHang01) {
                EXPECT_EQ(dbfiles::bytes(suite.projectDatabase()), hang01);
            }
        }
    }
}

} // namespace
