#include "shell/ShellSession.h"

#include "data/DataSets.h"
#include "data/HandOver.h"
#include "data/ProjectDatabase.h"
#include "platform/db/DatabaseFile.h"
#include "platform/draw/PlainTitle.h"
#include "platform/env/Environment.h"
#include "platform/env/Files.h"
#include "platform/env/Settings.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/FileError.h"
#include "shell/ShellTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <filesystem>

namespace shell {

namespace {

const QString developmentProject = QStringLiteral("TE0000.00");

QString databaseFile() {
    return programTitle + QStringLiteral(".mdb");
}

const QString settingKey = QStringLiteral("Datenbankpfad");
const QString settingSection = QStringLiteral("Extras");

void startDetached(const QString& program) {
    QProcess::startDetached(program, {}, QFileInfo(program).absolutePath());
}

// What failed on the project database, for the messages that name it.
vb::Phrase projectDatabaseFailure(const char* english, const char* german, const QString& path) {
    return vb::Phrase{QString::fromUtf8(english), QString::fromUtf8(german)}.arg(path);
}

// A text of the interface in its language (1 English, else German).
QString inLanguage(std::int16_t sprache, const char* english, const char* german) {
    return QString::fromUtf8(sprache == 1 ? english : german);
}

vb::Phrase projectSaveFailure(const QString& path) {
    return projectDatabaseFailure("The project database %1 cannot be saved",
                                  "Die Projektdatenbank %1 kann nicht gespeichert werden", path);
}

// Puts a copy of `source` in the place of the project database `target` in one rename; a
// failure names the project database.
void saveIntoProject(db::Connection& source, const QString& target) {
    try {
        db::copyDatabase(source, target);
    } catch (vb::FileError& failure) {
        failure.retell(projectSaveFailure(target), target);
        throw;
    }
}

// The project database a working copy was made from, as the file beside it names it; empty
// when there is none (a working copy made before working copies knew their project) or when
// it is not whole (it is written whole, with its line end).
QString workingCopyProject(const QString& marker) {
    QFile file(marker);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray line = file.readAll();
    return line.endsWith('\n') ? QFile::decodeName(line.chopped(1)) : QString();
}

void removeProjectMarker(const QString& marker) {
    if (env::fileExists(marker)) {
        env::deleteFile(marker);
    }
}

// A project is named after its folder, the one that holds its database.
QString projectNameOf(const QString& database) {
    return env::fileName(env::parentFolder(database));
}

// Two paths name the same database file, whatever links or letter case lead to it; a file
// that is gone is known by its path alone.
bool sameDatabaseFile(const QString& a, const QString& b) {
    return env::sameFile(a, b) || QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
                                      QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// One of the suite's databases in the folder of the setting (the root folder when the setting
// is missing).
QString suiteDatabasePath(const QString& name) {
    const QString folder = ShellSession::DATENBANKPFAD();
    return env::resolvePath(env::joinPath(folder.isEmpty() ? QStringLiteral("/") : folder, name));
}

// Opens ARCHIV.mdb or VORGABE.mdb; a missing file's message names the setting and the file that
// holds it.
std::shared_ptr<db::Connection> openSuiteDatabase(const QString& name) {
    const QString folder = ShellSession::DATENBANKPFAD();
    const QString path = suiteDatabasePath(name);
    try {
        return db::Connection::open(path);
    } catch (const vb::RuntimeError& failure) {
        if (!folder.isEmpty() && env::fileExists(path)) {
            throw; // the file is there: its own trouble, not the setting's
        }
        // The file is not where the setting says: the message says where the setting is.
        const vb::Phrase where =
            folder.isEmpty()
                ? vb::Phrase{QStringLiteral("The setting %1 (group %2) in %3 names no folder."),
                             QStringLiteral("Die Einstellung %1 (Gruppe %2) in %3 nennt keinen "
                                            "Ordner.")}
                : vb::Phrase{QStringLiteral("The folder comes from the setting %1 (group %2) in "
                                            "%3."),
                             QStringLiteral("Der Ordner kommt aus der Einstellung %1 (Gruppe %2) "
                                            "in %3.")};
        const vb::Phrase hint =
            where.arg(settingKey, settingSection, env::settingsFile(frameProgramTitle));
        vb::Error told = failure.error();
        told.english += QLatin1Char('\n') + hint.english;
        told.german += QLatin1Char('\n') + hint.german;
        throw vb::RuntimeError(told);
    }
}

} // namespace

ShellSession::ShellSession() : ShellSession(Hooks{}) {}

ShellSession::ShellSession(Hooks hooks)
    : hooks_(std::move(hooks)), previousInterfaceLanguage_(ui::interfaceLanguage()) {
    if (!hooks_.startFrameProgram) {
        hooks_.startFrameProgram = startDetached;
    }
}

ShellSession::~ShellSession() {
    ui::setInterfaceLanguage(previousInterfaceLanguage_);
}

QString ShellSession::BENUTZER() {
    return env::userName();
}

QString ShellSession::DATENBANKPFAD() {
    return env::GetSetting(frameProgramTitle, settingSection, settingKey);
}

void ShellSession::setDATENBANKPFAD(const QString& folder) {
    env::SaveSetting(frameProgramTitle, settingSection, settingKey, folder);
}

QString ShellSession::XMDBPFAD() const {
    const QString users =
        env::joinPath(env::parentFolder(programFolder_), QStringLiteral("BENUTZER"));
    const QString own = env::joinPath(users, BENUTZER());
    if (!env::folderExists(own)) {
        env::createFolders(own);
    }
    return env::joinPath(env::resolvePath(own), databaseFile());
}

QString ShellSession::userFolderLockPath() const {
    return XMDBPFAD() + QStringLiteral(".lock");
}

QString ShellSession::projectMarkerPath() const {
    return XMDBPFAD() + QStringLiteral(".project");
}

QString ShellSession::projectDatabasePath() const {
    return env::joinPath(env::joinPath(projektspfad_, projekt_), databaseFile());
}

QString ShellSession::compactionPath() const {
    const QString copy = XMDBPFAD();
    const qsizetype at = copy.indexOf(QLatin1String(".mdb"), 0, Qt::CaseInsensitive);
    return copy.left(at) + QStringLiteral("TEMP.mdb");
}

QString ShellSession::frameProgramPath() const {
    return env::joinPath(env::parentFolder(programFolder_), frameProgramTitle);
}

QString ShellSession::menuCaption(const char* object) const {
    for (const MenuItemText& item : menuItemTexts) {
        if (qstrcmp(item.object, object) == 0) {
            const char* text = sprache_ == 1 && *item.english != 0 ? item.english : item.german;
            return draw::plainTitle(QString::fromUtf8(text));
        }
    }
    return {};
}

float ShellSession::sizeInMegabytes(std::int64_t bytes) {
    return vb::CSng(vb::Round(static_cast<double>(bytes) / 1'000'000.0, 1));
}

// ---------------------------------------------------------------------------------------------
// Start-up

ShellSession::StartResult ShellSession::start() {
    ui::StepRunner run(ui::ErrorBoxStyle::english(programTitle));
    programFolder_ = env::programFolder();
    const env::LocaleInfo locale = env::userLocale();
    sprache_ = static_cast<std::int16_t>(languageCode(locale.language));
    ui::setInterfaceLanguage(sprache_ == 1 ? vb::Language::English : vb::Language::German);
    dezimalpunkt_ = locale.decimalSeparator;
    developmentMode_ = programFolder_.contains(QLatin1String("SOURCE"), Qt::CaseInsensitive);

    // The user's folder first: a second start on it must not touch a file, the ADMIN row of the
    // same user included.
    if (lockUserFolder(run) == StartResult::End) {
        return StartResult::End;
    }
    if (run.left()) {
        return StartResult::Running;
    }
    if (developmentMode_) {
        projektspfad_ = env::parentFolder(programFolder_);
        projekt_ = developmentProject;
        bearbeiter_ = BENUTZER();
    } else {
        if (handOver(run) == StartResult::End) {
            return StartResult::End;
        }
        if (run.left()) {
            return StartResult::Running;
        }
        if (checkInstallation() == StartResult::End) {
            return StartResult::End;
        }
    }
    // Without the lock (its file could not be made) no working copy is touched.
    if (userFolderLock_.held()) {
        run.step([&] { openWorkingCopy(); });
    }
    return StartResult::Running;
}

ShellSession::StartResult ShellSession::lockUserFolder(ui::StepRunner& run) {
    bool refused = false;
    run.step([&] {
        userFolderLock_ = db::FileLock::take(userFolderLockPath());
        refused = !userFolderLock_.held();
    });
    if (!refused) {
        return StartResult::Running;
    }
    const QString message =
        inLanguage(sprache_,
                   "Program %1 is already running for the user folder %2!\nIt cannot be started a "
                   "second time.",
                   "Programm %1 läuft bereits für den Benutzerordner %2!\nEs kann nicht ein "
                   "zweites Mal gestartet werden.");
    ui::prompts().MsgBox(message.arg(programTitle, env::parentFolder(XMDBPFAD())),
                         ui::vbOKOnly | ui::vbExclamation, programTitle);
    return StartResult::End;
}

ShellSession::StartResult ShellSession::handOver(ui::StepRunner& run) {
    // Each failure is told once. Without the archive there is no hand-over to read (OK goes on
    // to the frame program's message and the end); the defaults database is not needed for a
    // project, so OK at its message goes on. Cancel at any of them leaves the start-up: the
    // program runs without a project.
    run.step([&] { archive_ = openSuiteDatabase(QStringLiteral("ARCHIV.mdb")); });
    if (archive_) {
        run.step([&] { cnnX_V_ = openSuiteDatabase(QStringLiteral("VORGABE.mdb")); });
    }
    if (run.left()) {
        return StartResult::Running;
    }
    std::optional<data::HandOver> admin;
    if (archive_) {
        run.step([&] { admin = data::readHandOver(*archive_, BENUTZER()); });
    }
    if (run.left()) {
        return StartResult::Running;
    }
    if (!admin) {
        const QString message =
            sprache_ == 1
                ? QStringLiteral("Program ") + programTitle +
                      QStringLiteral(" can used only via the frame program!")
                : QStringLiteral("Programm ") + programTitle +
                      QStringLiteral(" kann nur über das Rahmenprogramm ausgeführt werden!");
        ui::prompts().MsgBox(message, ui::vbOKOnly | ui::vbExclamation, programTitle);
        return StartResult::End;
    }
    run.step([&] {
        data::setHandOverProgram(*archive_, BENUTZER(), programTitle);
        handedOver_ = true;
    });
    run.assign(projektspfad_, [&] { return admin->PROJEKTSPFAD.toString(); });
    run.assign(projekt_, [&] { return admin->PROJEKT.toString(); });
    run.assign(bearbeiter_, [&] { return admin->BEARBEITER.toString(); });
    return StartResult::Running;
}

ShellSession::StartResult ShellSession::checkInstallation() {
    const int style = ui::vbOKOnly | ui::vbExclamation;
    if (!env::folderExists(env::joinPath(projektspfad_, projekt_))) {
        ui::prompts().MsgBox(sprache_ == 1 ? QStringLiteral("Project directory ") + projekt_ +
                                                 QStringLiteral(" dosn't exist!")
                                           : QStringLiteral("Projektsverzeichnis ") + projekt_ +
                                                 QStringLiteral(" existiert nicht!"),
                             style, programTitle);
        return StartResult::End;
    }
    if (!env::fileExists(env::joinPath(programFolder_, databaseFile()))) {
        ui::prompts().MsgBox(
            sprache_ == 1
                ? QStringLiteral("The empty database ") + databaseFile() +
                      QStringLiteral(" dosn't exist!\nTalvero has to be installed again!")
                : QStringLiteral("Die leere Datenbank ") + databaseFile() +
                      QStringLiteral(" existiert nicht!\nTalveros muß neu installiert werden!"),
            style, programTitle);
        return StartResult::End;
    }
    return StartResult::Running;
}

void ShellSession::removeLeftScratchFiles() const {
    // A run killed in a copy or compaction leaves its scratch file (and journal) behind; one that
    // a running copy still holds (another instance saving the same project) stays.
    const QString scratchFiles[] = {db::scratchPath(XMDBPFAD()), compactionPath(),
                                    db::scratchPath(env::resolvePath(projectDatabasePath()))};
    for (const QString& scratch : scratchFiles) {
        db::removeLeftScratch(scratch);
    }
}

void ShellSession::openWorkingCopy() {
    const QString copy = XMDBPFAD();
    removeLeftScratchFiles();
    const QString projectPath = env::resolvePath(projectDatabasePath());
    if (env::fileExists(copy)) {
        // The previous run on this folder ended without its exit. Its changes belong to the
        // project it was made from, and to no other.
        const QString origin = workingCopyProject(projectMarkerPath());
        if (origin.isEmpty()) {
            const QString aside = setAside({});
            const QString message = inLanguage(
                sprache_,
                "Program was interuped during the execution!\nThe project of the changes made "
                "before the interruption is not known. They were not saved and are kept in %1.",
                "Programm wurde während der Ausführung unterbrochen!\nZu welchem Projekt die bis "
                "zum Abbruch vorhandenen Daten gehören, ist nicht bekannt. Sie wurden nicht "
                "gespeichert und liegen jetzt in %1.");
            ui::prompts().MsgBox(message.arg(aside), ui::vbOKOnly | ui::vbExclamation,
                                 programTitle);
        } else if (sameDatabaseFile(origin, projectPath)) {
            if (rescueAsked(origin)) {
                try {
                    cnnX_ = data::openProjectDatabase(copy);
                } catch (const data::DamagedDatabase& damaged) {
                    // The run goes on without a working copy; the file stays for the next
                    // start.
                    damaged.show(data::DatabaseRole::WorkingCopy, sprache_, programTitle);
                    return;
                }
                // The rescued changes are not in the project database yet: the exit asks
                // about them.
                modified_ = true;
                return;
            }
        } else if (rescueAsked(origin)) {
            // Another project: its changes go to it, and this one gets a working copy of its
            // own.
            rescueInto(origin);
        }
    }
    // The copy is read through a connection on the project database, which first rolls back
    // what a cut-off write (an export into this project, say) left in its journal; a damaged
    // project database is not copied at all, and an old working copy stays as it was.
    std::shared_ptr<db::Connection> project;
    try {
        // The working copy takes the file over whole: every index is compared with its table.
        project = data::openProjectDatabase(projectPath, data::LayoutRule::EveryColumn,
                                            data::StructureCheck::Full);
    } catch (const data::DamagedDatabase& damaged) {
        damaged.show(data::DatabaseRole::Project, sprache_, programTitle);
        return;
    } catch (vb::FileError& failure) {
        // Missing, not readable, locked: the message says it is the project database.
        failure.retell(projectDatabaseFailure("The project database %1 cannot be opened",
                                              "Die Projektdatenbank %1 kann nicht geöffnet werden",
                                              projectPath),
                       projectPath);
        throw;
    }
    // A working copy never names a project it was not made from, and never stands without the
    // name of its project. Once the new copy is whole: a working copy left there from another
    // project (its changes were saved into it, or dropped, above) goes first, then this
    // project's name is written, and only then does the copy take its place. A start cut off
    // anywhere leaves no working copy, or one that names the project it was made from.
    const QString marker = projectMarkerPath();
    db::copyDatabase(*project, copy, db::CopyMethod::Pages, [&] {
        const QString named = workingCopyProject(marker);
        if (named.isEmpty() || !sameDatabaseFile(named, projectPath)) {
            db::removeDatabase(copy);
            env::writeFile(marker, QFile::encodeName(projectPath) + '\n');
        }
    });
    project->close();
    modified_ = false;
    cnnX_ = db::Connection::open(copy);
}

bool ShellSession::rescueAsked(const QString& project) const {
    const QString question = inLanguage(
        sprache_,
        "Program was interuped during the execution!\nDo you want to save the changes till the "
        "interuption to project %1?",
        "Programm wurde während der Ausführung unterbrochen!\nSoll die bis zum Abbruch "
        "vorhandenen Daten in Projekt %1 gepeichert werden?");
    return ui::prompts().MsgBox(question.arg(projectNameOf(project)), ui::vbYesNo | ui::vbQuestion,
                                programTitle) == ui::vbYes;
}

void ShellSession::rescueInto(const QString& project) {
    const QString copy = XMDBPFAD();
    bool damaged = false;
    QString failure;
    try {
        // A project whose database is gone is not made anew.
        if (!QFileInfo(project).isFile()) {
            vb::raiseFileError(vb::FileNotFound, project, projectSaveFailure(project));
        }
        // Save's check: the copy takes the project database's place whole.
        const std::shared_ptr<db::Connection> rescued = data::openProjectDatabase(
            copy, data::LayoutRule::EveryColumn, data::StructureCheck::Full);
        saveIntoProject(*rescued, project);
        return;
    } catch (const data::DamagedDatabase&) {
        damaged = true;
    } catch (const vb::RuntimeError& error) {
        failure =
            error.error().description(sprache_ == 1 ? vb::Language::English : vb::Language::German);
    }
    const QString name = projectNameOf(project);
    const QString aside = setAside(name);
    if (damaged) {
        failure = data::damagedDatabaseText(data::DatabaseRole::WorkingCopy, aside, sprache_);
    }
    const QString kept =
        inLanguage(sprache_,
                   "The changes to project %1 made before the interruption were not saved and "
                   "are kept in %2.",
                   "Die bis zum Abbruch vorhandenen Daten von Projekt %1 wurden nicht gespeichert "
                   "und liegen jetzt in %2.");
    ui::prompts().MsgBox(failure + QLatin1Char('\n') + kept.arg(name, aside),
                         ui::vbOKOnly | ui::vbExclamation, programTitle);
}

QString ShellSession::setAside(const QString& projectName) const {
    const QString copy = XMDBPFAD();
    const QString stamp = env::now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = env::joinPath(
        env::parentFolder(copy),
        QStringLiteral("UNTERBROCHEN-") +
            (projectName.isEmpty() ? QString() : projectName + QLatin1Char('-')) + stamp);
    QString folder = base;
    for (int n = 2; QFileInfo::exists(folder); ++n) {
        folder = base + QLatin1Char('-') + QString::number(n);
    }
    env::createFolder(folder);
    // What a cut-off commit left in the journal is rolled back first, so that the file moves
    // as the database it is; the journal of a file that does not open moves with it.
    try {
        db::Connection::open(copy)->close();
    } catch (const vb::RuntimeError&) {
        // Moved as it is.
    }
    const QString aside = env::joinPath(folder, databaseFile());
    env::moveFile(copy, aside);
    if (env::fileExists(db::journalPath(copy))) {
        env::moveFile(db::journalPath(copy), db::journalPath(aside));
    }
    return aside;
}

ShellSession::DataSetStatus ShellSession::currentDataSets() const {
    DataSetStatus status;
    if (!hasConnection()) {
        status.text = QStringLiteral("-");
        return status;
    }
    const std::vector<data::DataSetEntry> current = data::currentDataSets(*cnnX_);
    if (current.empty()) {
        status.text = QStringLiteral("-");
        return status;
    }
    if (current.size() == 1) {
        status.text = current.front().name;
        status.toolTip = current.front().comment;
        return status;
    }
    status.text = current.front().name + QStringLiteral(",...");
    QStringList names;
    for (const data::DataSetEntry& set : current) {
        names << set.name;
    }
    status.toolTip = names.join(QStringLiteral(", "));
    return status;
}

// ---------------------------------------------------------------------------------------------
// Save and compaction

bool ShellSession::checkWorkingCopy(const QString& title, data::StructureCheck check) {
    try {
        data::checkProjectDatabase(*cnnX_, data::LayoutRule::EveryColumn, check);
    } catch (const data::DamagedDatabase& damaged) {
        damaged.show(data::DatabaseRole::WorkingCopy, sprache_, title);
        return false;
    }
    return true;
}

bool ShellSession::save() {
    // Without a working copy there is nothing to save (the commands are disabled then).
    if (!hasConnection()) {
        return false;
    }
    const QString title = menuCaption("mnuSPEICHERN");
    removeLeftScratchFiles();
    // A damaged working copy never replaces the project database; the copy back takes it over
    // whole, so its indexes are compared with their tables as well.
    if (!checkWorkingCopy(title, data::StructureCheck::Full)) {
        return false;
    }
    ui::StepRunner run(ui::ErrorBoxStyle::english(title));
    float size = 0.0f;
    run.assign(size, [&] { return sizeInMegabytes(env::fileSize(XMDBPFAD())); });
    run.step([&] {
        if (size > 10.0f) {
            const QString offer =
                sprache_ == 1 ? QStringLiteral("Database reaches ") + vb::CStr(size) +
                                    QStringLiteral(" MB! \nDo you want to compact the file?")
                              : QStringLiteral("Datenbank hat ") + vb::CStr(size) +
                                    QStringLiteral(" MB erreicht! \nSoll die Datei komprimiert "
                                                   "werden?");
            ui::ScopedHelpHandler help(hooks_.showHelpForCompaction);
            if (ui::prompts().MsgBox(offer, ui::vbYesNo | ui::vbQuestion | ui::vbMsgBoxHelpButton,
                                     title) == ui::vbYes) {
                compact();
            }
        }
    });
    bool written = false;
    {
        ui::BusyCursor busy;
        run.step([&] {
            if (!hasConnection()) {
                vb::raise(vb::ObjectNotSet);
            }
            // The copy of the open working copy replaces the project database in one rename.
            saveIntoProject(*cnnX_, env::resolvePath(projectDatabasePath()));
            written = true;
        });
    }
    // A failed copy keeps the flag: the changes are still only in the working copy.
    if (written) {
        modified_ = false;
    }
    return written;
}

void ShellSession::compact() {
    if (!hasConnection()) {
        return;
    }
    const QString title = menuCaption("mnuKOMPRIMIEREN");
    if (!checkWorkingCopy(title, data::StructureCheck::Quick)) {
        return;
    }
    ui::StepRunner run(ui::ErrorBoxStyle::english(title));
    ui::BusyCursor busy;
    const QString source = XMDBPFAD();
    const QString target = compactionPath();
    float before = 0.0f;
    run.assign(before, [&] { return sizeInMegabytes(env::fileSize(source)); });
    bool compacted = false;
    // The compacted file stays held against other runs' clean-up until it is in place.
    db::ScratchHold hold;
    run.step([&] {
        // A file left by an interrupted compaction is removed first.
        hold = db::writeDatabaseCopy(*cnnX_, target, db::CopyMethod::Compacted);
        compacted = true;
    });
    bool swapped = false;
    if (compacted) {
        run.step([&] {
            cnnX_->close();
            // One rename replaces the working copy with the compacted file: there is no moment
            // without a working copy.
            db::replaceDatabase(target, source);
            swapped = true;
        });
    }
    if (!swapped) {
        try {
            db::removeDatabase(target);
        } catch (const vb::RuntimeError&) {
            // The stale file is removed before the next compaction.
        }
    }
    // Whatever happened, the working copy is open again for every holder of cnnX.
    try {
        if (!cnnX_->isOpen()) {
            cnnX_->reopen(source);
        }
    } catch (...) {
        ui::showErrorBox(ui::errorOf(std::current_exception()), run.style());
        return;
    }
    if (!swapped) {
        return;
    }
    float after = 0.0f;
    run.assign(after, [&] { return sizeInMegabytes(env::fileSize(source)); });
    run.step([&] {
        // A working copy below 0.05 MB counts as 0 MB: no percentage to speak of.
        const float percent =
            before > 0.0f
                ? vb::CSng(vb::Round(static_cast<double>((before - after) * 100.0f / before), 1))
                : 0.0f;
        const QString message =
            sprache_ == 1 ? QStringLiteral("Database was compact about ") + vb::CStr(percent) +
                                QStringLiteral(" % to ") + vb::CStr(after) + QStringLiteral(" MB!")
                          : QStringLiteral("Datenbank wurde um ") + vb::CStr(percent) +
                                QStringLiteral(" % auf ") + vb::CStr(after) +
                                QStringLiteral(" MB komprimiert !");
        ui::prompts().MsgBox(message, ui::vbOKOnly | ui::vbInformation, title);
    });
}

// ---------------------------------------------------------------------------------------------
// Exit

void ShellSession::startFrameProgram() const {
    const QFileInfo program(frameProgramPath());
    if (program.isFile() && program.isExecutable()) {
        hooks_.startFrameProgram(program.absoluteFilePath());
    }
}

bool ShellSession::queryUnload(int unloadMode) {
    ui::StepRunner run(ui::ErrorBoxStyle::english(programTitle));
    bool cancel = false;
    run.step([&] {
        // Without a working copy there is nothing to save.
        if ((unloadMode == CloseBox || unloadMode == Code) && modified_ && hasConnection()) {
            const QString question =
                sprache_ == 1 ? QStringLiteral("Do you want to save changes to project ") +
                                    projekt_ + QStringLiteral("?")
                              : QStringLiteral("Sollen die Änderungen in Projekt ") + projekt_ +
                                    QStringLiteral(" gespeichert werden?");
            const int answer = ui::prompts().MsgBox(question, ui::vbYesNoCancel | ui::vbQuestion,
                                                    menuCaption("mnuBEENDEN"));
            // A failed save keeps the program running: the changes are still in the working
            // copy, which the exit would delete.
            if (answer == ui::vbCancel || (answer == ui::vbYes && !save())) {
                cancel = true;
                return run.leave();
            }
        }
        return ui::Flow::Next;
    });
    run.step([&] {
        if (unloadMode == CloseBox || frameReturn_) {
            startFrameProgram();
        }
    });
    return cancel;
}

void ShellSession::unload() {
    ui::StepRunner run(ui::ErrorBoxStyle::english(programTitle));
    run.step([&] {
        if (hooks_.unloadForms) {
            hooks_.unloadForms();
        }
    });
    if (!developmentMode_) {
        // Only a hand-over that took place is handed back: a start-up that could not read or
        // mark the user's row has nothing to give back.
        if (handedOver_) {
            run.step([&] { data::setHandOverProgram(*archive_, BENUTZER(), frameProgramTitle); });
        }
        run.step([&] {
            if (archive_) {
                archive_->close();
            }
            if (cnnX_V_) {
                cnnX_V_->close();
            }
        });
    }
    // A working copy that was never opened (damaged, or kept beside a damaged project
    // database) stays on disk: it is the user's only copy of the changes it may hold, and the
    // next start asks about it again. Only a run that holds the user's folder deletes one.
    const bool opened = hasConnection() && userFolderLock_.held();
    run.step([&] {
        if (cnnX_) {
            cnnX_->close();
        }
    });
    if (opened) {
        // The working copy before the name of its project: a run cut off in between leaves
        // nothing to rescue.
        run.step([&] { db::removeDatabase(XMDBPFAD()); });
        run.step([&] { removeProjectMarker(projectMarkerPath()); });
    }
    if (userFolderLock_.held()) {
        run.step([&] { userFolderLock_.removeAndRelease(userFolderLockPath()); });
    }
}

} // namespace shell
