#pragma once

#include "data/ProjectContext.h"
#include "data/ProjectDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseFile.h"
#include "platform/vb/Error.h"

namespace ui {
class StepRunner;
}

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace shell {

// The main window's lasting state and its commands that work without widgets: the start-up
// hand-over from the frame program, the project context, the per-user working copy with Save
// and compaction, and the exit handling. frmMAIN owns one session for the whole run and shows
// what it settles; tests drive the session directly.
class ShellSession : public data::ProjectContext {
public:
    // Hooks to the world around the session; the defaults start the frame program detached and
    // have no other forms to unload.
    struct Hooks {
        std::function<void(const QString& program)> startFrameProgram = {};
        std::function<void()> unloadForms = {};
        std::function<void()> showHelpForCompaction = {};
    };

    enum class StartResult {
        Running, // the main window goes on to show itself
        End,     // another run holds the user's folder, or a hand-over or installation check
                 // ended the program
    };

    // Reasons the main window is asked to close.
    enum UnloadMode { CloseBox = 0, Code = 1, System = 2 };

    ShellSession();
    explicit ShellSession(Hooks hooks);
    ~ShellSession() override;
    ShellSession(const ShellSession&) = delete;
    ShellSession& operator=(const ShellSession&) = delete;

    // The start-up: language, decimal character, the lock of the user's folder, hand-over from
    // the ADMIN row (or development mode), installation checks, working copy and its connection.
    // Messages and errors go to the prompt service. While another run holds the user's folder
    // the start-up says so and ends before it touches any file. A database that cannot be opened is
    // told once, naming its file: without the archive or its ADMIN row OK leads to the frame
    // program's message and the end, Cancel to a run without a project; without the project
    // database or a working copy the run goes on without one. No later step then reports the
    // missing connection again.
    StartResult start();

    // The project context.
    std::shared_ptr<db::Connection> cnnX() const override { return cnnX_; }
    std::shared_ptr<db::Connection> cnnX_V() const override { return cnnX_V_; }
    // True while the working copy is open. Without it (a damaged project database or working
    // copy, a failed start) every command that needs it is disabled and refuses.
    bool hasConnection() const { return cnnX_ && cnnX_->isOpen(); }
    static QString BENUTZER();
    static bool EBOINF() { return false; }
    static QString DATENBANKPFAD();
    static void setDATENBANKPFAD(const QString& folder);
    // Path of the working copy; creates its folders on every read.
    QString XMDBPFAD() const override;
    // Beside the working copy: the lock that a running program holds on the user's folder, and
    // the file that names the project database the working copy was made from.
    QString userFolderLockPath() const;
    QString projectMarkerPath() const;
    QString PROJEKT() const override { return projekt_; }
    QString PROJEKTSPFAD() const override { return projektspfad_; }
    QString BEARBEITER() const override { return bearbeiter_; }
    std::int16_t SPRACHE() const override { return sprache_; }
    QString DEZIMALPUNKT() const override { return dezimalpunkt_; }

    // A program folder whose path contains "SOURCE" runs without the frame program.
    bool isDevelopmentMode() const override { return developmentMode_; }
    const QString& programFolder() const { return programFolder_; }
    QString projectDatabasePath() const;
    QString compactionPath() const;
    QString frameProgramPath() const;

    bool modified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }
    bool frameReturn() const { return frameReturn_; }
    void setFrameReturn(bool frameReturn) { frameReturn_ = frameReturn; }

    // The caption of a menu item in the language in force, as plain text without its
    // accelerator (titles of the commands' boxes).
    QString menuCaption(const char* object) const;

    // File/Save: checks the working copy, offers compaction above 10 MB, puts a copy of the
    // working copy in the place of the project database and clears the modified flag. Returns
    // whether the project database was written; without a working copy, or with a damaged one
    // (after its message), nothing is written.
    bool save();
    // Extras/Compact: rebuilds the working copy without its free space and reopens cnnX on it.
    // The working copy is never lost: any failure before the swap keeps it. Does nothing without
    // a working copy; a damaged one is refused with its message.
    void compact();

    // The question before the main window closes; returns true when the closing is cancelled.
    bool queryUnload(int unloadMode);
    // Unloads the other forms, hands the ADMIN row back, closes the connections and deletes the
    // working copy with the name of its project (one that was never opened stays), and lets the
    // user's folder go.
    void unload();

    // Panel 6: the current data sets' names and, as tool tip, the comment or the list of names.
    struct DataSetStatus {
        QString text;
        QString toolTip;
    };
    DataSetStatus currentDataSets() const;

    // Size of a file in decimal megabytes, rounded to one decimal.
    static float sizeInMegabytes(std::int64_t bytes);

private:
    // Takes the lock of the user's folder; End after the message when another run holds it.
    StartResult lockUserFolder(ui::StepRunner& run);
    StartResult handOver(ui::StepRunner& run);
    StartResult checkInstallation();
    // Makes the working copy from the project database, or keeps the one an interrupted run
    // left, and opens cnnX on it; a damaged database leaves the session without a connection.
    // The changes of an interrupted run on another project go to that project, those of a
    // working copy that names no project are set aside.
    void openWorkingCopy();
    // The interrupted-run question for the changes of `project` (its database's path).
    bool rescueAsked(const QString& project) const;
    // Saves the working copy an interrupted run left into its own project, the way Save does;
    // where that cannot be done the copy is set aside, and the message says why and where.
    void rescueInto(const QString& project);
    // Moves the working copy an interrupted run left, with its journal, into a folder of its
    // own beside it, where Export-Import finds it; returns its new path.
    QString setAside(const QString& projectName) const;
    // Removes the scratch files of copies and compactions that an earlier run left in the
    // user's folder and the project's, unless a running copy holds them.
    void removeLeftScratchFiles() const;
    // False, after the message that names the file, when the working copy is damaged.
    bool checkWorkingCopy(const QString& title, data::StructureCheck check);
    void startFrameProgram() const;

    Hooks hooks_;
    std::shared_ptr<db::Connection> cnnX_;
    std::shared_ptr<db::Connection> cnnX_V_;
    std::shared_ptr<db::Connection> archive_;
    QString programFolder_;
    QString projekt_;
    QString projektspfad_;
    QString bearbeiter_;
    std::int16_t sprache_ = 3;
    QString dezimalpunkt_;
    bool developmentMode_ = false;
    bool modified_ = false;
    bool frameReturn_ = false;
    // True once PROG of the user's ADMIN row names this program: only then is it handed back.
    bool handedOver_ = false;
    // The user's folder, held from the start-up to the end of the exit: no other run touches
    // the working copy meanwhile.
    db::FileLock userFolderLock_;
    // The language of the error boxes before this session set its own.
    vb::Language previousInterfaceLanguage_;
};

} // namespace shell
