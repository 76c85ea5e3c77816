/*
 * Tests the session that starts the program from the hand-over in ADMIN, works on a working copy
 * of the project database, saves it back and ends, plus its size and folder-text helpers. Each
 * test builds a Suite installation and a ScriptedPrompts recorder that answers and logs every
 * message box in order. start() must come first; the running tests then act through cnnX(),
 * save(), compact(), queryUnload() and unload(). The exit tests drive queryUnload() and unload()
 * the way a window would, and they check the ADMIN row (PROG), the project database and the
 * working copy afterwards.
 */
#include "shell/ShellSession.h"

#include "SuiteFixture.h"
#include "platform/ui/PromptService.h"
#include "platform/vb/NumberLocale.h"
#include "shell/ShellTexts.h"
#include "support/DatabaseFiles.h"
#include "support/ScriptedPrompts.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using shell::ShellSession;

// The default Suite holds a complete hand-over. A good start shows no message, opens the working
// copy and leaves the session unmodified.
TEST(ShellStartUp, hands_over_the_project_and_makes_the_working_copy) {
    Suite suite;
    ScriptedPrompts prompts;
    ShellSession session;
    ASSERT_EQ(session.start(), ShellSession::StartResult::Running);
    // 3 is the code that languageCode gives for any locale other than English.
    EXPECT_EQ(session.SPRACHE(), 3);
    EXPECT_EQ(session.DEZIMALPUNKT(), ",");
    EXPECT_EQ(session.PROJEKT(), "HANG01");
    EXPECT_EQ(session.PROJEKTSPFAD(), suite.projectsFolder());
    EXPECT_EQ(session.BEARBEITER(), "Dr. Meier");
    EXPECT_EQ(session.XMDBPFAD(), suite.workingCopy());
    EXPECT_TRUE(QFile::exists(suite.workingCopy()));
    ASSERT_TRUE(session.cnnX() && session.cnnX()->isOpen());
    EXPECT_EQ(session.cnnX()->path(), suite.workingCopy());
    // While the program runs, PROG of the user's row holds its own name. The exit matrix expects
    // it to change at unload and to stay on a cancelled exit.
    EXPECT_EQ(suite.prog(), "ZAB");
    EXPECT_FALSE(session.modified());
    EXPECT_FALSE(session.isDevelopmentMode());
    EXPECT_TRUE(prompts->recorded().empty());
}

// Each case breaks one part of the installation. The start must end after exactly one exclamation
// message titled by the program, and no working copy may remain.
TEST(ShellStartUp, ends_with_its_message_when_the_hand_over_or_the_installation_is_missing) {
    struct Case {
        const char* name;
        SuiteOptions options;
        const char* message;
        // Empty where there is no ADMIN row to read. Where the folder or template is missing, it
        // already reads ZAB, so the row is marked before those checks fail.
        const char* prog; // PROG afterwards
    };
    // The French case expects the German text, which matches languageCode returning 3 for "fr".
    const Case cases[] = {
        {"no ADMIN row, German",
         {.adminRow = false},
         "Programm ZAB kann nur über das Rahmenprogramm ausgeführt werden!",
         ""},
        {"no ADMIN row, French is German",
         {.language = "fr", .adminRow = false},
         "Programm ZAB kann nur über das Rahmenprogramm ausgeführt werden!",
         ""},
        {"no ADMIN row, English",
         {.language = "en", .adminRow = false},
         "Program ZAB can used only via the frame program!",
         ""},
        {"missing project folder",
         {.projectFolder = false},
         "Projektsverzeichnis HANG01 existiert nicht!",
         "ZAB"},
        {"missing project folder, English",
         {.language = "en", .projectFolder = false},
         "Project directory HANG01 dosn't exist!",
         "ZAB"},
        {"missing template",
         {.templateDatabase = false},
         "Die leere Datenbank ZAB.mdb existiert nicht!\nTalveros muß neu installiert werden!",
         "ZAB"},
        {"missing template, English",
         {.language = "en", .templateDatabase = false},
         "The empty database ZAB.mdb dosn't exist!\nTalvero has to be installed again!",
         "ZAB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Suite suite(c.options);
        ScriptedPrompts prompts;
        // The single vbOK matches the single message that is expected.
        prompts->answer(ui::vbOK);
        ShellSession session;
        EXPECT_EQ(session.start(), ShellSession::StartResult::End);
        ASSERT_EQ(prompts->recorded().size(), 1u);
        EXPECT_EQ(prompts->last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(prompts->last().title, "ZAB");
        EXPECT_EQ(prompts->last().icon, ui::vbExclamation);
        EXPECT_EQ(suite.prog(), QString::fromUtf8(c.prog));
        EXPECT_FALSE(QFile::exists(suite.workingCopy()));
    }
}

// Only "en" gives 1. Every other locale, including the empty one, gives 3.
TEST(ShellStartUp, chooses_the_language_by_the_locale_alone) {
    for (const auto& [language, code] :
         {std::pair{"de", 3}, std::pair{"fr", 3}, std::pair{"en", 1}, std::pair{"", 3}}) {
        SCOPED_TRACE(language);
        EXPECT_EQ(shell::languageCode(QString::fromUtf8(language)), code);
    }
}

// A program folder below Opensource lets the session run in development mode without any hand-over
// from ADMIN.
TEST(ShellStartUp, runs_without_the_frame_program_below_a_source_folder) {
    Suite suite({.programFolderName = "Opensource/ZAB"});
    // The development project lies beside the program folder.
    const QString parent = suite.root() + "/Opensource";
    // The development project is made here by copying the installed template from ZAB_PROGRAM_DIR.
    QDir().mkpath(parent + "/TE0000.00");
    env::copyFile(qEnvironmentVariable("ZAB_PROGRAM_DIR") + "/ZAB.mdb",
                  parent + "/TE0000.00/ZAB.mdb");
    // The fault tests show that a missing archive is reported at a normal start, so a silent
    // Running here shows that development mode skips it.
    QFile::remove(suite.databaseFolder() + "/ARCHIV.mdb"); // never opened
    ScriptedPrompts prompts;
    ShellSession session;
    ASSERT_EQ(session.start(), ShellSession::StartResult::Running);
    EXPECT_TRUE(session.isDevelopmentMode());
    EXPECT_EQ(session.PROJEKT(), "TE0000.00");
    EXPECT_EQ(session.PROJEKTSPFAD(), parent);
    EXPECT_EQ(session.BEARBEITER(), "MEIER");
    // The working copy lies in the project parent, under BENUTZER and the user's folder.
    EXPECT_EQ(session.XMDBPFAD(), parent + "/BENUTZER/MEIER/ZAB.mdb");
    EXPECT_TRUE(session.cnnX() && session.cnnX()->isOpen());
    EXPECT_FALSE(session.cnnX_V());
    // The exit leaves ADMIN alone and still removes the working copy.
    EXPECT_FALSE(session.queryUnload(ShellSession::Code));
    session.unload();
    EXPECT_FALSE(QFile::exists(session.XMDBPFAD()));
}

// Two sessions share one Suite. The first is destroyed without queryUnload or unload, so its
// working copy stays for the second start to find.
TEST(ShellStartUp, asks_after_an_interrupted_run_whether_to_keep_its_working_copy) {
    for (const int answer : {ui::vbYes, ui::vbNo}) {
        SCOPED_TRACE(answer == ui::vbYes ? "Yes" : "No");
        Suite suite;
        {
            // An earlier run that never reached its exit left a working copy with a data set.
            ScriptedPrompts prompts;
            ShellSession first;
            ASSERT_EQ(first.start(), ShellSession::StartResult::Running);
            first.cnnX()->execute("INSERT INTO E1 (ID,KEN) VALUES (1,'Damm')");
        }
        ScriptedPrompts prompts;
        prompts->answer(answer);
        ShellSession session;
        ASSERT_EQ(session.start(), ShellSession::StartResult::Running);
        EXPECT_EQ(prompts->last().text,
                  "Programm wurde während der Ausführung unterbrochen!\nSoll die bis zum Abbruch "
                  "vorhandenen Daten in Projekt HANG01 gepeichert werden?");
        EXPECT_EQ(prompts->last().buttons, ui::vbYesNo);
        EXPECT_EQ(prompts->last().icon, ui::vbQuestion);
        // Yes keeps the leftover working copy with its row. No replaces it with a fresh copy of
        // the project, which lacks that row.
        EXPECT_EQ(Suite::dataSets(suite.workingCopy(), "Damm"), answer == ui::vbYes ? 1 : 0);
        // Kept changes are not yet in the project database, so the exit will ask about them.
        EXPECT_EQ(session.modified(), answer == ui::vbYes);
    }
}

// makeTornCopy rebuilds the file from its committed content plus a statement that is never
// committed. The start must recover the committed state, and neither that row nor a journal may
// remain.
TEST(ShellStartUp, a_journal_left_by_a_cut_off_write_never_mixes_into_the_working_copy) {
    // A process killed while it committed leaves the file with pages of the new content and,
    // beside it, the journal with the old ones: only the pair is the database.
    const QByteArray neverCommitted = "INSERT INTO E1 (ID,KEN) VALUES (99,'Nie gespeichert')";
    // Project tears the project database, so no working copy is left over and nothing is asked.
    // WorkingCopy lets a first session leave a working copy, which is then torn.
    enum Torn { Project, WorkingCopy };
    struct Case {
        const char* name;
        Torn torn;
        int answer; // to the interrupted-run question; 0: there is none
    };
    const Case cases[] = {
        {"an export into the project was cut off", Project, 0},
        {"the working copy was cut off, No", WorkingCopy, ui::vbNo},
        {"the working copy was cut off, Yes", WorkingCopy, ui::vbYes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Suite suite;
        // One committed row makes the project differ from the empty template.
        db::Connection::open(suite.projectDatabase())
            ->execute("INSERT INTO E1 (ID,KEN) VALUES (1,'Damm')");
        if (c.torn == WorkingCopy) {
            ScriptedPrompts prompts;
            ShellSession first;
            ASSERT_EQ(first.start(), ShellSession::StartResult::Running);
            // A second row makes the working copy differ from the project, so Yes and No lead to
            // different file contents.
            first.cnnX()->execute("INSERT INTO E1 (ID,KEN) VALUES (2,'Einschnitt')");
        }
        const QString tornFile = c.torn == Project ? suite.projectDatabase() : suite.workingCopy();
        // These snapshots are taken before the tear. In the Project case both read the same file.
        const QByteArray committed = dbfiles::content(tornFile);
        const QByteArray project = dbfiles::content(suite.projectDatabase());
        ASSERT_TRUE(dbfiles::makeTornCopy(tornFile, tornFile, neverCommitted));

        ScriptedPrompts prompts;
        // In the Project case no answer is queued, because no interrupted-run question is
        // expected.
        if (c.answer != 0) {
            prompts->answer(c.answer);
        }
        ShellSession session;
        ASSERT_EQ(session.start(), ShellSession::StartResult::Running);
        ASSERT_TRUE(session.hasConnection());
        // The connection is closed so that the file on disk can be compared and checked by itself.
        session.cnnX()->close();
        EXPECT_FALSE(QFile::exists(suite.workingCopy() + "-journal"));
        // No: the project as it is; Yes: the working copy as it was last committed.
        EXPECT_EQ(dbfiles::content(suite.workingCopy()),
                  c.answer == ui::vbYes ? committed : project);
        EXPECT_EQ(Suite::dataSets(suite.workingCopy(), "Nie gespeichert"), 0);
        EXPECT_EQ(dbfiles::integrity(suite.workingCopy()), "ok");
    }
}

// Bytes are divided by 1,000,000 and rounded to one decimal. 10,049,999 gives 10.049999, then
// 10.0. 10,050,001 gives 10.1. 10,485,760 gives 10.48576, then 10.5. 49,999 gives 0.049999, then
// 0.0.
TEST(ShellSave, sizes_are_decimal_megabytes_rounded_to_one_decimal) {
    for (const auto& [bytes, megabytes] : {std::pair<std::int64_t, float>{10'049'999, 10.0f},
                                           {10'050'001, 10.1f},
                                           {10'485'760, 10.5f},
                                           {49'999, 0.0f},
                                           {0, 0.0f}}) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(ShellSession::sizeInMegabytes(bytes), megabytes);
    }
}

// Starts a session and adds one current row marked as modified, so that every save has something
// to copy. The members are built in declaration order, so the number locale is in force before the
// session exists and ends after it.
class ShellRunning : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(session.start(), ShellSession::StartResult::Running);
        session.cnnX()->execute("INSERT INTO E1 (ID,KEN,AKT) VALUES (1,'Damm',true)");
        session.setModified(true);
    }
    // Fills the working copy beyond `megabytes` and frees most of it again, so that a
    // compaction has something to gain.
    void growWorkingCopy(int megabytes) {
        session.cnnX()->execute("CREATE TABLE ballast (x LONGTEXT)");
        const QString block(1'000'000, QLatin1Char('x'));
        for (int i = 0; i < megabytes; ++i) {
            session.cnnX()->execute("INSERT INTO ballast VALUES (?)", {vb::Variant(block)});
        }
        session.cnnX()->execute("DELETE FROM ballast");
    }

    // Comma as decimal separator, under which the sizes in the offer and compaction texts are
    // formatted.
    vb::ScopedNumberLocale numbers{vb::NumberLocale{QLatin1Char(','), "de"}};
    Suite suite;
    ScriptedPrompts prompts;
    ShellSession session;
};

TEST_F(ShellRunning, save_copies_the_working_copy_back_without_an_offer_below_ten_megabytes) {
    // A working copy with a single row stays far below ten megabytes, so no offer is shown.
    EXPECT_TRUE(session.save());
    EXPECT_EQ(Suite::dataSets(suite.projectDatabase(), "Damm"), 1);
    EXPECT_FALSE(session.modified());
    EXPECT_TRUE(prompts->recorded().empty());
}

// No to the offer copies the file uncompacted, so the project grows past ten megabytes.
TEST_F(ShellRunning, save_offers_compaction_above_ten_megabytes) {
    growWorkingCopy(11);
    prompts->answer(ui::vbNo);
    EXPECT_TRUE(session.save());
    ASSERT_EQ(prompts->recorded().size(), 1u);
    const ui::Prompt& offer = prompts->last();
    // A size of about eleven megabytes begins with the digit 1.
    EXPECT_TRUE(offer.text.startsWith("Datenbank hat 1")) << offer.text.toStdString();
    EXPECT_TRUE(offer.text.endsWith(" MB erreicht! \nSoll die Datei komprimiert werden?"));
    EXPECT_EQ(offer.title, "Speichern");
    EXPECT_EQ(offer.buttons, ui::vbYesNo);
    // The offer carries the help-button flag in its style.
    EXPECT_NE(offer.style & ui::vbMsgBoxHelpButton, 0);
    EXPECT_GT(QFileInfo(suite.projectDatabase()).size(), 10'000'000);
}

TEST_F(ShellRunning, yes_to_the_offer_compacts_before_the_copy) {
    growWorkingCopy(11);
    // A second handle to the connection is taken before the save. It must stay usable after
    // compaction replaces the file beneath it.
    const auto holder = session.cnnX(); // e.g. a table object of an open window
    // Yes to the offer, then OK to the report of how much was gained.
    prompts->answer(ui::vbYes).answer(ui::vbOK);
    EXPECT_TRUE(session.save());
    ASSERT_EQ(prompts->recorded().size(), 2u);
    EXPECT_EQ(prompts->last().title, "Komprimieren");
    EXPECT_EQ(prompts->last().icon, ui::vbInformation);
    EXPECT_TRUE(prompts->last().text.startsWith("Datenbank wurde um "));
    EXPECT_TRUE(prompts->last().text.endsWith(" MB komprimiert !"));
    // Compaction drops the freed ballast, so the copied project falls below 1,000,000 bytes.
    EXPECT_LT(QFileInfo(suite.projectDatabase()).size(), 1'000'000);
    EXPECT_EQ(Suite::dataSets(suite.projectDatabase(), "Damm"), 1);
    // Holders of the connection work on with the compacted working copy.
    EXPECT_TRUE(holder->isOpen());
    EXPECT_EQ(holder->scalar("SELECT count(*) FROM E1").toLong(), 1);
    EXPECT_FALSE(QFile::exists(session.compactionPath()));
}

// A file already at compactionPath must not block compaction. It is removed and compaction
// proceeds.
TEST_F(ShellRunning, compaction_removes_a_stale_file_of_an_interrupted_compaction) {
    QFile stale(session.compactionPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("left over");
    stale.close();
    prompts->answer(ui::vbOK);
    // A direct compaction shows no offer, only the report, which the queued OK dismisses.
    session.compact();
    EXPECT_TRUE(prompts->last().text.startsWith("Datenbank wurde um "));
    EXPECT_FALSE(QFile::exists(session.compactionPath()));
    EXPECT_EQ(session.cnnX()->scalar("SELECT count(*) FROM E1").toLong(), 1);
}

// A folder at compactionPath makes compaction fail before the working copy is swapped. Only an
// error message titled Komprimieren is shown, and the connection and data stay as they were.
TEST_F(ShellRunning, a_compaction_that_fails_before_the_swap_keeps_the_working_copy) {
    // A folder where the compacted file should go: neither removed nor written.
    ASSERT_TRUE(QDir().mkpath(session.compactionPath()));
    prompts->answer(ui::vbOK);
    session.compact();
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_TRUE(prompts->last().text.startsWith("VB-Error: "));
    EXPECT_EQ(prompts->last().title, "Komprimieren");
    EXPECT_TRUE(session.cnnX()->isOpen());
    EXPECT_EQ(session.cnnX()->scalar("SELECT count(*) FROM E1").toLong(), 1);
    EXPECT_TRUE(QFile::exists(suite.workingCopy()));
}

// Close and the close box start the frame program unless the exit is cancelled, while Quit never
// starts it. Yes saves the row into the project, No drops it, and Cancel keeps the working copy
// with PROG still ZAB. An unmodified session asks nothing.
TEST(ShellExit, the_exit_matrix) {
    enum Command { Close, Quit, CloseBox };
    struct Case {
        Command command;
        bool modified;
        int answer; // 0: no question expected
        bool frameStarted;
        bool projectChanged;
        bool workingCopyGone;
        const char* prog;
    };
    const Case cases[] = {
        {Close, false, 0, true, false, true, "Karnolt"},
        {Close, true, ui::vbYes, true, true, true, "Karnolt"},
        {Close, true, ui::vbNo, true, false, true, "Karnolt"},
        {Close, true, ui::vbCancel, false, false, false, "ZAB"},
        {Quit, false, 0, false, false, true, "Karnolt"},
        {Quit, true, ui::vbYes, false, true, true, "Karnolt"},
        {Quit, true, ui::vbNo, false, false, true, "Karnolt"},
        {Quit, true, ui::vbCancel, false, false, false, "ZAB"},
        {CloseBox, false, 0, true, false, true, "Karnolt"},
        {CloseBox, true, ui::vbYes, true, true, true, "Karnolt"},
        {CloseBox, true, ui::vbNo, true, false, true, "Karnolt"},
        {CloseBox, true, ui::vbCancel, false, false, false, "ZAB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << c.command << ", modified " << c.modified
                                        << ", answer " << c.answer);
        Suite suite;
        suite.installFrameProgram();
        ScriptedPrompts prompts;
        QStringList started;
        // The hook records each start of the frame program instead of launching it.
        ShellSession session({.startFrameProgram = [&](const QString& p) { started << p; }});
        ASSERT_EQ(session.start(), ShellSession::StartResult::Running);
        session.cnnX()->execute("INSERT INTO E1 (ID,KEN) VALUES (1,'Damm')");
        session.setModified(c.modified);
        if (c.answer != 0) {
            prompts->answer(c.answer);
        }
        // Close sets the frame return to true and Quit to false. The close box sets nothing and is
        // recognised by the CloseBox mode.
        if (c.command != CloseBox) {
            session.setFrameReturn(c.command == Close);
        }
        const int mode = c.command == CloseBox ? ShellSession::CloseBox : ShellSession::Code;
        // unload follows only when the exit was not cancelled, as a window that stays open would
        // do.
        const bool cancelled = session.queryUnload(mode);
        if (!cancelled) {
            session.unload();
        }
        EXPECT_EQ(cancelled, c.answer == ui::vbCancel);
        if (c.answer != 0) {
            // Where a question is asked, the exit question is the first message.
            EXPECT_EQ(prompts->recorded().front().text,
                      "Sollen die Änderungen in Projekt HANG01 gespeichert werden?");
            EXPECT_EQ(prompts->recorded().front().title, "Beenden");
            EXPECT_EQ(prompts->recorded().front().buttons, ui::vbYesNoCancel);
        }
        EXPECT_EQ(started.size(), c.frameStarted ? 1 : 0);
        EXPECT_EQ(Suite::dataSets(suite.projectDatabase(), "Damm"), c.projectChanged ? 1 : 0);
        EXPECT_EQ(!QFile::exists(suite.workingCopy()), c.workingCopyGone);
        EXPECT_EQ(suite.prog(), QString::fromUtf8(c.prog));
    }
}

// After a cancelled Close, an exit in System mode asks nothing and still starts the frame program
// once, because the earlier frame return stays set. The queued vbNo remains unused, and clear()
// drops it at the end.
TEST(ShellExit, a_cancelled_close_still_starts_the_frame_program_at_a_later_exit) {
    Suite suite;
    suite.installFrameProgram();
    ScriptedPrompts prompts;
    int started = 0;
    ShellSession session({.startFrameProgram = [&](const QString&) { ++started; }});
    ASSERT_EQ(session.start(), ShellSession::StartResult::Running);
    session.setModified(true);
    prompts->answer(ui::vbCancel).answer(ui::vbNo);
    session.setFrameReturn(true); // Close
    EXPECT_TRUE(session.queryUnload(ShellSession::Code));
    EXPECT_FALSE(session.queryUnload(ShellSession::System)); // the desktop ends: no question
    EXPECT_EQ(started, 1);
    EXPECT_EQ(prompts->pendingAnswers(), 1u);
    prompts->clear();
}

// Yes to the exit question saves, and the save fails on the folder in place of the project. The
// error appears under Speichern, queryUnload reports a cancelled exit, and the changes and working
// copy stay.
TEST(ShellExit, a_save_that_fails_inside_the_question_keeps_the_program_running) {
    Suite suite;
    ScriptedPrompts prompts;
    ShellSession session;
    ASSERT_EQ(session.start(), ShellSession::StartResult::Running);
    session.setModified(true);
    // The project database cannot be replaced: a folder stands in its place.
    QFile::remove(suite.projectDatabase());
    QDir().mkpath(suite.projectDatabase());
    // Yes to the exit question, then OK to the save error.
    prompts->answer(ui::vbYes).answer(ui::vbOK);
    EXPECT_TRUE(session.queryUnload(ShellSession::Code));
    EXPECT_TRUE(prompts->last().text.startsWith("VB-Error: "));
    EXPECT_EQ(prompts->last().title, "Speichern");
    EXPECT_TRUE(session.modified());
    EXPECT_TRUE(QFile::exists(suite.workingCopy()));
}

// Up to 20 characters the folder is shown whole with a trailing slash. Longer ones get " ... " and
// a shorter tail: at 21 characters only the leading slash goes, and a deep path keeps only its
// last part.
TEST(ShellPanels, the_project_folder_is_shortened_from_the_left_at_a_separator) {
    struct Case {
        const char* folder;
        const char* text;
    };
    const Case cases[] = {
        {"/daten", "/daten/"},
        {"/daten/projekte/hang", "/daten/projekte/hang/"},       // 20 characters
        {"/daten/projekte/hang1", " ... daten/projekte/hang1/"}, // 21: one goes
        {"/home/meier/Projekte/Hangsicherung", " ... /Hangsicherung/"},
        {"/abcdefghijklmnopqrstuvwxyz", " ... abcdefghijklmnopqrstuvwxyz/"}, // no cut left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(shell::shortenedFolderText(QString::fromUtf8(c.folder)),
                  QString::fromUtf8(c.text));
    }
}

} // namespace
