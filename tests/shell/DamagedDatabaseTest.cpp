// Damaged files where the project database, the working copy or the other project of an export
// should be: the start-up and every command of the main window, offscreen.
#include "CommandWalk.h"
#include "ShellWindow.h"
#include "data/DataSet.h"
#include "samples/SampleDataSets.h"
#include "samples/Templates.h"
#include "shell/FolderList.h"
#include "shell/frmEXPIMP.h"
#include "support/DamagedDatabases.h"
#include "support/DatabaseFiles.h"

#include <QDir>

namespace {

using walk::addDocuments;
using walk::expectWithoutWorkingCopy;
using walk::quietHooks;
using walk::walkEveryCommand;

// The damaged files are built once for the whole suite and shared by every test. The static
// pointers live from SetUpTestSuite to TearDownTestSuite, so files() may only be called between
// the two.
class DamagedDatabases : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new QTemporaryDir;
        // The sound database is the template with the sample embankment written into it. Every
        // damaged file is then derived from it by damaged::makeFiles, which also gets the folder
        // it writes to and the ZAB_PROGRAM_DIR environment variable.
        const QString sound = folder_->filePath("sound.mdb");
        samples::copyTemplate("ZAB.mdb", sound);
        data::writeDataSet(*db::Connection::open(sound), samples::homogeneousEmbankment());
        QDir().mkpath(folder_->filePath("files"));
        files_ = new std::vector<damaged::File>(damaged::makeFiles(
            sound, folder_->filePath("files"), qEnvironmentVariable("ZAB_PROGRAM_DIR")));
    }
    static void TearDownTestSuite() {
        delete files_;
        // Deleting the QTemporaryDir removes its directory, which holds the sound database and
        // every damaged file.
        delete folder_;
    }
    static const std::vector<damaged::File>& files() { return *files_; }

    static QTemporaryDir* folder_;
    static std::vector<damaged::File>* files_;
};

// Both stay null until SetUpTestSuite runs; files() dereferences files_ without a check.
QTemporaryDir* DamagedDatabases::folder_ = nullptr;
std::vector<damaged::File>* DamagedDatabases::files_ = nullptr;

TEST_F(DamagedDatabases, as_the_project_database_start_up_names_it_once_and_nothing_is_written) {
    for (const damaged::File& file : files()) {
        SCOPED_TRACE((file.kind + ": " + file.name).toStdString());
        Suite suite;
        addDocuments(suite);
        // QFile::copy does not overwrite an existing file, so the project database of the fresh
        // suite must go first or the copy below fails.
        QFile::remove(suite.projectDatabase());
        ASSERT_TRUE(QFile::copy(file.path, suite.projectDatabase()));
        // These bytes are taken before start-up, so the comparison at the end shows that neither
        // start-up nor any command wrote to the file.
        const QByteArray before = dbfiles::bytes(suite.projectDatabase());
        ScriptedPrompts prompts;
        prompts->answer(ui::vbOK);
        QStringList documents;
        shell::frmMAIN window({}, quietHooks(documents));
        ASSERT_TRUE(window.MDIForm_Load());
        // This is an ASSERT because the checks of last() below rely on start-up's message being
        // the only one.
        ASSERT_EQ(prompts->recorded().size(), 1u);
        EXPECT_EQ(prompts->last().text, "Die Projektdatenbank " + suite.projectDatabase() +
                                            " ist beschädigt oder keine Projektdatenbank.");
        EXPECT_EQ(prompts->last().title, "ZAB");
        EXPECT_EQ(prompts->last().icon, ui::vbExclamation);
        expectWithoutWorkingCopy(window);

        // Every command is walked without a working copy. The count is unchanged afterwards, which
        // shows that no command raised a further message.
        walkEveryCommand(window);
        window.mnuBEENDEN_Click(); // no question: there is nothing to save
        EXPECT_EQ(prompts->recorded().size(), 1u);
        EXPECT_FALSE(QFile::exists(suite.workingCopy()));
        EXPECT_EQ(dbfiles::bytes(suite.projectDatabase()), before);
        // A journal file beside the database would mean that a write had been begun on it.
        EXPECT_FALSE(QFile::exists(suite.projectDatabase() + "-journal"));
        EXPECT_EQ(suite.prog(), "Karnolt");
    }
}

TEST_F(DamagedDatabases, as_the_kept_working_copy_it_is_named_once_and_stays_as_it_was) {
    for (const damaged::File& file : files()) {
        SCOPED_TRACE((file.kind + ": " + file.name).toStdString());
        Suite suite;
        addDocuments(suite);
        // The folder of the working copy need not exist in a fresh suite, and the copy into it
        // would fail without it.
        QDir().mkpath(QFileInfo(suite.workingCopy()).absolutePath());
        ASSERT_TRUE(QFile::copy(file.path, suite.workingCopy()));
        suite.markWorkingCopy();
        const QByteArray before = dbfiles::bytes(suite.workingCopy());
        const QByteArray project = dbfiles::bytes(suite.projectDatabase());
        ScriptedPrompts prompts;
        // The answers are used in order. Yes goes to the question about the kept working copy, as
        // in the damaged-index test, and OK goes to the damage message.
        prompts->answer(ui::vbYes).answer(ui::vbOK);
        QStringList documents;
        shell::frmMAIN window({}, quietHooks(documents));
        ASSERT_TRUE(window.MDIForm_Load());
        // There are two messages: the question about the working copy, then the one naming the
        // damaged file.
        ASSERT_EQ(prompts->recorded().size(), 2u);
        EXPECT_EQ(prompts->last().text, "Die Datenbank " + suite.workingCopy() +
                                            " ist beschädigt oder keine Projektdatenbank.");
        expectWithoutWorkingCopy(window);

        walkEveryCommand(window);
        window.mnuBEENDEN_Click();
        EXPECT_EQ(prompts->recorded().size(), 2u);
        // The file is the user's only copy of what the interrupted run changed: it stays for
        // the next start, which asks about it again.
        EXPECT_EQ(dbfiles::bytes(suite.workingCopy()), before);
        // The project database is untouched too, because the damaged working copy was never copied
        // back.
        EXPECT_EQ(dbfiles::bytes(suite.projectDatabase()), project);
    }
}

// One window and one export/import dialog serve every file. Each file is copied into DEFEKT and
// offered through the export folder list.
TEST_F(DamagedDatabases, as_the_other_project_of_an_export_it_is_named_once_and_left_alone) {
    Suite suite;
    ScriptedPrompts prompts;
    shell::frmMAIN window;
    ASSERT_TRUE(window.MDIForm_Load());
    // The session's working database gets a data set, so the export side holds something.
    data::writeDataSet(*window.session().cnnX(), samples::homogeneousEmbankment());
    QString tag;
    shell::frmEXPIMP dialog(window.session(), tag);
    for (const damaged::File& file : files()) {
        // Another layout of the columns is matched by name in an export (see the export
        // tests); every other file is refused.
        if (file.kind == "column") {
            continue;
        }
        SCOPED_TRACE((file.kind + ": " + file.name).toStdString());
        const QString folder = suite.projectsFolder() + "/DEFEKT";
        QDir().mkpath(folder);
        // This removes the previous iteration's file, because QFile::copy does not overwrite.
        QFile::remove(folder + "/ZAB.mdb");
        ASSERT_TRUE(QFile::copy(file.path, folder + "/ZAB.mdb"));
        const QByteArray before = dbfiles::bytes(folder + "/ZAB.mdb");
        // Messages add up over the loop, so the count is taken per file and exactly one more is
        // expected.
        const std::size_t shown = prompts->recorded().size();
        prompts->answer(ui::vbOK);
        dialog.dirEXP()->setPath(folder);
        ASSERT_EQ(prompts->recorded().size(), shown + 1);
        EXPECT_EQ(prompts->last().text, "Die Datenbank " + folder +
                                            "/ZAB.mdb ist beschädigt oder keine Projektdatenbank.");
        EXPECT_EQ(prompts->last().title, "Export/Import");
        EXPECT_FALSE(dialog.BOEXTERN());
        EXPECT_FALSE(dialog.cmdEXP()->isEnabled());
        EXPECT_EQ(dbfiles::bytes(folder + "/ZAB.mdb"), before);
        // The list leaves DEFEKT before the next file is copied there.
        dialog.dirEXP()->setPath(suite.projectsFolder());
    }
    dialog.cmdSCHLIESSEN_Click();
    window.mnuBEENDEN_Click();
}

} // namespace
